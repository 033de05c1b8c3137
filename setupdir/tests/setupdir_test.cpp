/*
 * Runs the setupdir program as a separate process against a throwaway folder that stands for drive
 * C, then compares its exit status, its output byte for byte and the files it leaves. The fixture
 * makes and removes that folder; run() builds the shell command, and ondrive() and desktop()
 * supply the environment words that go in front of the program. Expected text is either literal
 * English or comes from said(), which picks a catalogue from the same settings string the program
 * is run with. A test must therefore hand the same settings to both, or it compares two languages.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogue.h"
#include "data/language.h"
#ifdef KELVORA_CATALOGUE
#include "platform/qt/qtcatalogue.h"
#endif

namespace fs = std::filesystem;

namespace {

// Literal English with CR LF line ends, so a test comparing with it pins the exact bytes. Runs
// that pass just ondrive() keep the caller's language settings, so those tests expect an
// environment that selects English.
const std::string created =
    "Directory C:\\KELVORA has been created.\r\n"
    "All files for the kelvora program are now being\r\n"
    "tranferred to that directory....\r\n";
const std::string exists = "C:\\KELVORA already exists.\r\n";

// What setupdir says in the catalogue language the desktop `settings` choose, as the build's
// translations have it: the English `source` with its arguments, and its line end.
std::string said(const std::string& settings, const char* source,
                 std::initializer_list<std::string_view> args = {}) {
  std::vector<std::string> wanted;
  // The first name found in this order wins, whatever the order inside `settings`:
  // "LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8" gives fr_FR.UTF-8, and the break keeps LANG from being
  // looked at.
  for (const char* name : {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG="}) {
    const std::size_t at = settings.find(name);
    if (at == std::string::npos) continue;
    std::string value = settings.substr(at + std::string_view(name).size());
    value = value.substr(0, value.find(' '));
    if (std::string_view(name) == "LANGUAGE=") {
      // LANGUAGE may hold several choices, best first. "pt_BR:de" puts pt_BR in `wanted` here and
      // leaves "de" for the push after the loop.
      for (std::size_t colon; (colon = value.find(':')) != std::string::npos;) {
        wanted.push_back(value.substr(0, colon));
        value.erase(0, colon + 1);
      }
    }
    wanted.push_back(value);
    break;
  }
  std::string text;
#ifdef KELVORA_CATALOGUE
  // ktr() is not told which catalogue to use, so the translations are state set up before it is
  // called. They are taken out again after the lookup so that one call's language does not carry
  // over into the next.
  const std::string fault = usetranslations(chooselanguage(wanted, cataloguelanguages()),
                                            KELVORA_BINARY_DIR "/translations");
  EXPECT_EQ(fault, "");
  text = fill(ktr("setupdir", source), args);
  usecatalogue(nullptr);
#else
  // Built without the catalogue, the English source is the expected text whatever the settings
  // say.
  text = fill(source, args);
#endif
  return text + "\r\n";
}
// Three separate catalogue entries, each with its own line end, in the order the program prints
// them.
std::string createdin(const std::string& settings) {
  return said(settings, "Directory C:\\KELVORA has been created.") +
         said(settings, "All files for the kelvora program are now being") +
         said(settings, "tranferred to that directory....");
}

class SetupDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random number keeps test processes that run at the same time out of each other's folder.
    // remove_all() then clears anything an earlier run left under the same name, so a test starts
    // from an empty drive.
    drive =
        fs::temp_directory_path() / ("kelvora-drive-c-" + std::to_string(std::random_device{}()));
    fs::remove_all(drive);
    fs::create_directories(drive);
  }
  void TearDown() override { fs::remove_all(drive); }

  struct Run {
    // The program's exit status, or -1 when it did not end by exiting, for example when a signal
    // killed it.
    int status;
    std::string output;
  };

  // Runs setupdir with `env` in front of it (for example KELVORA_DRIVE_C=...), its output
  // in a file so every byte is seen.
  Run run(const std::string& env, const std::string& args = "") {
    // Beside the drive folder, not in it, so the drive holds nothing but what the test and the
    // program put there.
    const fs::path out = drive.parent_path() / (drive.filename().string() + ".out");
    // The inherited KELVORA_DRIVE_C is dropped first, so it is set just when `env` sets it again.
    // Input from /dev/null gives a read end of file instead of a wait at the terminal. `args` goes
    // in unquoted for the shell to split into words, so callers quote their own paths.
    const std::string command = "env -u KELVORA_DRIVE_C " + env + " '" SETUPDIR_PROGRAM "' " +
                                args + " </dev/null >'" + out.string() + "' 2>&1";
    // std::system() gives a wait status, not an exit status; the macros below take the exit status
    // out of it.
    int raw = std::system(command.c_str());
    std::ifstream in(out, std::ios::binary);
    Run r{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
          std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    fs::remove(out);
    return r;
  }
  // The single quotes keep blanks in the path together; the path itself must hold no apostrophe.
  std::string ondrive(const fs::path& d) { return "KELVORA_DRIVE_C='" + d.string() + "'"; }
  // The drive, with the desktop's language settings as `settings` alone sets them.
  std::string desktop(const std::string& settings) {
    // The -u words are options of env and must stand before the first NAME=value word. That works
    // because run() puts this string directly after its own -u option.
    return "-u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG " + settings + " " + ondrive(drive);
  }
  // Binary mode keeps line ends as they are. A file that cannot be opened reads as an empty
  // string, not as an error.
  static std::string readfile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  fs::path drive;
};

// The second run depends on the folder the first one left; nothing is cleared between them.
TEST_F(SetupDir, FirstRunCreatesTheFolderAndSecondRunSaysItExists) {
  Run first = run(ondrive(drive));
  EXPECT_EQ(first.status, 0);
  EXPECT_EQ(first.output, created);
  EXPECT_TRUE(fs::is_directory(drive / "KELVORA"));

  Run second = run(ondrive(drive));
  EXPECT_EQ(second.status, 0);
  EXPECT_EQ(second.output, exists);
}

TEST_F(SetupDir, PlainFileOfThatNameIsLeftAndCountsAsExisting) {
  { std::ofstream(drive / "KELVORA") << "x"; }
  Run r = run(ondrive(drive));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, exists);
  EXPECT_TRUE(fs::is_regular_file(drive / "KELVORA"));
}

TEST_F(SetupDir, ADriveWhereTheFolderCannotBeMadeSaysWhyAndFails) {
  // A path under a plain file stands for a drive that cannot be written: root, as the
  // tests often run, ignores permission bits but not that.
  { std::ofstream(drive / "a-file") << "x"; }
  // The reasons are the system's own English error texts: a missing parent folder gives the first,
  // a plain file used as a folder the second, also one level further down.
  const struct {
    fs::path drive;
    std::string why;
  } cases[] = {
      {drive / "no-such-drive", "No such file or directory"},
      {drive / "a-file", "Not a directory"},
      {drive / "a-file" / "below", "Not a directory"},
  };
  for (const auto& c : cases) {
    Run r = run(ondrive(c.drive));
    EXPECT_EQ(r.status, 1) << c.drive;
    EXPECT_EQ(r.output, "C:\\KELVORA could not be made (" + (c.drive / "KELVORA").string() +
                            "): " + c.why + ".\r\n")
        << c.drive;
  }
  // The program makes the KELVORA folder but not a missing drive folder above it.
  EXPECT_FALSE(fs::exists(drive / "no-such-drive"));
  EXPECT_TRUE(fs::is_regular_file(drive / "a-file"));
}

TEST_F(SetupDir, WithoutTheSettingDriveCIsTheHomeFolder) {
  Run r = run("HOME='" + drive.string() + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output, created);
  EXPECT_TRUE(fs::is_directory(drive / "KELVORA"));
}

// One word looks like an option and one like a path; the output must match a run without
// arguments, and no "x" may appear on the drive.
TEST_F(SetupDir, ArgumentsAreNotRead) {
  Run r = run(ondrive(drive), "--help /x");
  EXPECT_EQ(r.output, created);
  EXPECT_FALSE(fs::exists(drive / "x"));
}

// The default lists as the build makes them: US English at the top, the others in a folder
// of their code.
const fs::path built = fs::path(KELVORA_BINARY_DIR) / "resources";

TEST_F(SetupDir, ListsPutsTheDefaultListsOfTheDesktopsLanguage) {
  struct Case {
    std::string settings;
    std::string code;  // whose lists: "" for US English
    std::string said;
  };
  // Each case pairs settings with the lists expected. In "LANGUAGE=pt_BR:de LANG=es_ES.UTF-8"
  // pt_BR has no lists, so the next choice, de, is taken before LANG is considered; pt_BR alone
  // falls back to US English.
  std::vector<Case> cases = {
      {"LANG=es_MX.UTF-8", "es",
       "The default ion lists in Spanish have been put in C:\\KELVORA; kelvora.lng there says "
       "es."},
      {"LANG=en_GB.UTF-8", "en_GB",
       "The default ion lists in British English have been put in C:\\KELVORA; kelvora.lng "
       "there says en_GB."},
      {"LC_ALL=fr_FR.UTF-8 LANG=de_DE.UTF-8", "fr",
       "The default ion lists in French have been put in C:\\KELVORA; kelvora.lng there says "
       "fr."},
      {"LANGUAGE=pt_BR:de LANG=es_ES.UTF-8", "de",
       "The default ion lists in German have been put in C:\\KELVORA; kelvora.lng there says "
       "de."},
      {"LANG=pt_BR.UTF-8", "", "The default ion lists in US English have been put in C:\\KELVORA."},
      {"LANG=C", "", "The default ion lists in US English have been put in C:\\KELVORA."},
      {"", "", "The default ion lists in US English have been put in C:\\KELVORA."},
  };
  // Every language the choice knows has lists of its own in the build.
  for (std::string_view code : listlanguages())
    cases.push_back({"LANGUAGE=" + std::string(code), std::string(code), ""});
  for (const Case& c : cases) {
    // Without this the lists of the previous case would still be there, and the program would
    // leave them alone and say that the folder exists.
    fs::remove_all(drive / "KELVORA");
    Run r = run(desktop(c.settings), "--lists '" + built.string() + "'");
    EXPECT_EQ(r.status, 0) << c.settings;
    if (!c.said.empty()) {
      EXPECT_EQ(r.output, createdin(c.settings) + said(c.settings, c.said.c_str())) << c.settings;
    } else if (!c.code.empty()) {
      // In the language's own words, but always a sentence of its own that names the code.
      EXPECT_NE(r.output.find("kelvora.lng"), std::string::npos) << c.settings << r.output;
      // The blank in front makes the whole code match: for "es" the output must end in " es." and
      // the line end, so a longer word ending in those letters does not pass.
      EXPECT_TRUE(r.output.ends_with(" " + c.code + ".\r\n")) << c.settings << r.output;
    }
    const fs::path from = c.code.empty() ? built : built / c.code;
    for (const char* list : {"kelvora.cat", "kelvora.ani"})
      EXPECT_EQ(readfile(drive / "KELVORA" / list), readfile(from / list)) << c.settings << list;
    // US English lists are marked by having no kelvora.lng at all; the others have one holding the
    // code and a newline, such as "es\n".
    if (c.code.empty()) {
      EXPECT_FALSE(fs::exists(drive / "KELVORA" / "kelvora.lng")) << c.settings;
    } else {
      EXPECT_EQ(readfile(drive / "KELVORA" / "kelvora.lng"), c.code + "\n") << c.settings;
    }
  }
}

TEST_F(SetupDir, ListsLeavesATeachersListsAloneAndPutsAMissingOneBeside) {
  fs::create_directories(drive / "KELVORA");
  { std::ofstream(drive / "KELVORA" / "kelvora.ani") << "the teacher's"; }
  Run r = run(desktop("LANG=es_ES.UTF-8"), "--lists '" + built.string() + "'");
  EXPECT_EQ(r.status, 0);
  const std::string es = "LANG=es_ES.UTF-8";
  EXPECT_EQ(r.output, said(es, "C:\\KELVORA already exists.") +
                          said(es,
                               "C:\\KELVORA holds one ion list, left as it is; the missing %1 "
                               "has been put beside it.",
                               {"kelvora.cat"}));
  EXPECT_EQ(readfile(drive / "KELVORA" / "kelvora.ani"), "the teacher's");
  // In the teacher's list's language, US English (it has no kelvora.lng), not Spanish.
  EXPECT_EQ(readfile(drive / "KELVORA" / "kelvora.cat"), readfile(built / "kelvora.cat"));
  // Writing "es" here would declare the teacher's own list Spanish, so the file must stay absent.
  EXPECT_FALSE(fs::exists(drive / "KELVORA" / "kelvora.lng"));

  // Both lists exist now, so the second run has nothing to add and says so in different words.
  r = run(desktop("LANG=es_ES.UTF-8"), "--lists '" + built.string() + "'");
  EXPECT_EQ(r.output,
            said(es, "C:\\KELVORA already exists.") +
                said(es, "C:\\KELVORA holds ion lists already: they are left as they are."));
  EXPECT_EQ(readfile(drive / "KELVORA" / "kelvora.ani"), "the teacher's");
}

TEST_F(SetupDir, ListsOfALanguageTheDataFolderLacksAreTheUSEnglishOnes) {
  // A data folder with the top-level lists but no "de" folder. It lies on the test drive, outside
  // KELVORA, so TearDown() removes it too.
  const fs::path data = drive / "share";
  fs::create_directories(data);
  for (const char* list : {"kelvora.cat", "kelvora.ani"}) fs::copy_file(built / list, data / list);
  Run r = run(desktop("LANGUAGE=de"), "--lists '" + data.string() + "'");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.output,
            createdin("LANGUAGE=de") +
                said("LANGUAGE=de",
                     "There are no default ion lists in German in %1: the US English ones are "
                     "taken.",
                     {data.string()}) +
                said("LANGUAGE=de",
                     "The default ion lists in US English have been put in C:\\KELVORA."));
  EXPECT_EQ(readfile(drive / "KELVORA" / "kelvora.cat"), readfile(built / "kelvora.cat"));
  EXPECT_FALSE(fs::exists(drive / "KELVORA" / "kelvora.lng"));
}

TEST_F(SetupDir, ListsThatCannotBePutSayWhyAndFail) {
  Run r = run(desktop("LANG=C"), "--lists '" + (drive / "no-data").string() + "'");
  EXPECT_EQ(r.status, 1);
  // The folder is made before the copy fails, so the usual creation text comes first and the
  // reason follows it.
  EXPECT_EQ(r.output, created + "The default ion lists could not be put in C:\\KELVORA (" +
                          (drive / "KELVORA").string() +
                          "): kelvora.cat could not be copied from " +
                          (drive / "no-data").string() + ": No such file or directory.\r\n");

  // Without its folder the option makes nothing and says how it is used.
  const std::string usage =
      "Usage: kelvora-setupdir --lists DATAFOLDER (the folder of the default ion lists)\r\n";
  // The failed run above made the folder; it has to go so that the check in the loop shows that
  // wrong usage creates nothing.
  fs::remove_all(drive / "KELVORA");
  // No folder, an empty one and one word too many all count as wrong usage, status 2, unlike the
  // status 1 of a copy that fails.
  for (const char* args : {"--lists", "--lists ''", "--lists a b"}) {
    Run u = run(desktop("LANG=C"), args);
    EXPECT_EQ(u.status, 2) << args;
    EXPECT_EQ(u.output, usage) << args;
    EXPECT_FALSE(fs::exists(drive / "KELVORA")) << args;
  }
}

TEST_F(SetupDir, TheBareFormPutsNoListsWhateverTheLanguage) {
  // --lists counts only as the first argument; elsewhere it is one of the words not read.
  for (const std::string& args : {std::string(), "/x --lists '" + built.string() + "'"}) {
    fs::remove_all(drive / "KELVORA");
    Run r = run(desktop("LANGUAGE=es"), args);
    EXPECT_EQ(r.status, 0) << args;
    EXPECT_EQ(r.output, createdin("LANGUAGE=es")) << args;
    // Guards the comparison above: if the translations were not found on either side, both texts
    // would be English and would still match.
    EXPECT_NE(r.output, created) << "the words are the desktop's language's";
    EXPECT_TRUE(fs::is_empty(drive / "KELVORA")) << args;
  }
}

}  // namespace
