// The default lists a new program folder is given: which language's, from the desktop's
// settings, and that a teacher's lists are never replaced.

#include "app/startfolder.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "data/filesystem.h"
#include "data/language.h"
#include "data/testing/testcatalogue.h"
#include "data/testing/faultyfilesystem.h"

namespace fs = std::filesystem;

namespace {

// The settings a case reads through desktoplanguages(): a plain function, as it takes.
const std::map<std::string, std::string>* settings = nullptr;
const char* fromsettings(const char* name) {
  const auto it = settings->find(name);
  return it == settings->end() ? nullptr : it->second.c_str();
}
std::vector<std::string> asked(const std::map<std::string, std::string>& with) {
  settings = &with;
  return desktoplanguages(fromsettings);
}

std::string readfile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writefile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// A data folder as installed: US English lists at its top, each other language's in a
// folder of its code; every list file says whose it is.
class StartFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    top = fs::temp_directory_path() /
          ("kelvora-startfolder-" + std::to_string(std::random_device{}()));
    fs::remove_all(top);
    data = top / "share";
    folder = top / "KELVORA";
    fs::create_directories(folder);
    fs::create_directories(data);
    writefile(data / "kelvora.cat", "US cat");
    writefile(data / "kelvora.ani", "US ani");
    writefile(data / "kelvora.HLP", "help");
    for (std::string_view code : listlanguages()) {
      fs::create_directories(data / code);
      writefile(data / code / "kelvora.cat", std::string(code) + " cat");
      writefile(data / code / "kelvora.ani", std::string(code) + " ani");
    }
  }
  void TearDown() override { fs::remove_all(top); }

  // Whose lists `where` holds ("US", "es", ...), and its kelvora.lng ("-" when none).
  std::string lists(const fs::path& where) {
    const std::string cat = readfile(where / "kelvora.cat");
    const std::string ani = readfile(where / "kelvora.ani");
    const std::string owner = cat.substr(0, cat.find(' '));
    EXPECT_EQ(ani, owner + " ani") << "the two lists are not of one language in " << where;
    return owner;
  }
  std::string languagefile(const fs::path& where) {
    return fs::exists(where / "kelvora.lng") ? readfile(where / "kelvora.lng") : "-";
  }

  fs::path top, data, folder;
};

// Drive C for the program and for kelvora-setupdir alike: the setting, else the home folder,
// else the user's own entry when HOME is unset or empty.
TEST(DriveFolder, TheSettingThenHomeThenTheUsersEntry) {
  const auto keep = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> drive = keep("KELVORA_DRIVE_C"), home = keep("HOME");
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  const std::string own = entry->pw_dir;

  setenv("KELVORA_DRIVE_C", "/tmp/drive-c", 1);
  setenv("HOME", "/tmp/home", 1);
  EXPECT_EQ(drivefolder(), "/tmp/drive-c");
  setenv("KELVORA_DRIVE_C", "", 1);
  EXPECT_EQ(drivefolder(), "/tmp/home");
  unsetenv("KELVORA_DRIVE_C");
  setenv("HOME", "", 1);
  EXPECT_EQ(drivefolder(), own);
  unsetenv("HOME");
  EXPECT_EQ(drivefolder(), own);

  for (const auto& [name, value] : {std::pair("KELVORA_DRIVE_C", drive), std::pair("HOME", home)})
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

TEST_F(StartFolder, TheDesktopsLanguageChoosesTheLists) {
  const struct {
    std::map<std::string, std::string> settings;
    std::string lists;  // whose lists the folder gets
    std::string lng;    // its kelvora.lng, "-" for none
  } cases[] = {
      {{{"LANG", "es_MX.UTF-8"}}, "es", "es\n"},
      {{{"LANG", "fr_CA.UTF-8"}}, "fr", "fr\n"},
      {{{"LANG", "de_AT.UTF-8"}}, "de", "de\n"},
      {{{"LANG", "en_GB.UTF-8"}}, "en_GB", "en_GB\n"},
      // Another English, a language not shipped, the C locale, nothing set: US English,
      // which needs no kelvora.lng.
      {{{"LANG", "en_US.UTF-8"}}, "US", "-"},
      {{{"LANG", "en_AU.UTF-8"}}, "US", "-"},
      {{{"LANG", "ja_JP.UTF-8"}}, "US", "-"},
      {{{"LANG", "C"}}, "US", "-"},
      {{{"LC_ALL", "POSIX"}, {"LANG", "de_DE.UTF-8"}}, "US", "-"},
      {{}, "US", "-"},
      // LANGUAGE comes first, its first shipped language before the rest; LC_ALL before LANG.
      {{{"LANGUAGE", "fr:de"}, {"LANG", "es_ES.UTF-8"}}, "fr", "fr\n"},
      {{{"LANGUAGE", "ja:pt_BR:de"}}, "de", "de\n"},
      {{{"LANGUAGE", "en_US:es"}}, "US", "-"},
      {{{"LC_ALL", "de_CH.UTF-8"}, {"LANG", "fr_FR.UTF-8"}}, "de", "de\n"},
  };
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const TDefaultLists put = putdefaultlists(folder, data, asked(c.settings), defaultfilesystem());
    std::string shown = "with";
    for (const auto& [name, value] : c.settings) shown += " " + name + "=" + value;
    EXPECT_EQ(put.outcome, TDefaultLists::TOutcome::put) << shown;
    EXPECT_EQ(put.language, c.lists == "US" ? "" : c.lists) << shown;
    EXPECT_EQ(lists(folder), c.lists) << shown;
    EXPECT_EQ(languagefile(folder), c.lng) << shown;
  }
}

TEST_F(StartFolder, AFolderWithEitherListKeepsItAndGetsTheOtherInItsLanguage) {
  const struct {
    const char* teachers;
    const char* lng;      // the folder's kelvora.lng, "" for none
    const char* other;    // what the missing list is then made from
  } cases[] = {{"kelvora.cat", "", "US ani"},
               {"kelvora.ani", "", "US cat"},
               {"kelvora.cat", "fr\n", "fr ani"},
               {"kelvora.ani", "../../elsewhere\n", "US cat"}};
  for (const auto& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    writefile(folder / c.teachers, "the teacher's");
    if (*c.lng) writefile(folder / "kelvora.lng", c.lng);
    const TDefaultLists put = putdefaultlists(folder, data, {"es"}, defaultfilesystem());
    EXPECT_EQ(put.outcome, TDefaultLists::TOutcome::kept) << c.teachers;
    EXPECT_EQ(readfile(folder / c.teachers), "the teacher's") << c.teachers;
    const std::string other = std::string(c.teachers) == "kelvora.cat" ? "kelvora.ani" : "kelvora.cat";
    EXPECT_EQ(readfile(folder / other), c.other) << c.teachers << " " << c.lng;
    // No kelvora.lng that would make the teacher's read as Spanish, and the teacher's kept.
    EXPECT_EQ(languagefile(folder), *c.lng ? c.lng : "-") << c.teachers;
  }
}

TEST_F(StartFolder, AStaleLanguageFileGoesWithTheListsItWasFor) {
  // The lists were taken away but their kelvora.lng was not: it must not make new US
  // English lists read as Spanish, and a new language replaces it.
  writefile(folder / "kelvora.lng", "es\n");
  EXPECT_EQ(putdefaultlists(folder, data, {"C"}, defaultfilesystem()).outcome,
            TDefaultLists::TOutcome::put);
  EXPECT_EQ(lists(folder), "US");
  EXPECT_EQ(languagefile(folder), "-");

  fs::remove(folder / "kelvora.cat");
  fs::remove(folder / "kelvora.ani");
  writefile(folder / "kelvora.lng", "es\n");
  EXPECT_EQ(putdefaultlists(folder, data, {"fr_FR"}, defaultfilesystem()).outcome,
            TDefaultLists::TOutcome::put);
  EXPECT_EQ(lists(folder), "fr");
  EXPECT_EQ(languagefile(folder), "fr\n");
}

TEST_F(StartFolder, ALanguageWithoutListsInTheDataFolderGetsTheUSEnglishOnes) {
  fs::remove_all(data / "de");
  fs::remove(data / "fr" / "kelvora.ani");  // half there counts as missing
  for (const char* code : {"de_DE.UTF-8", "fr"}) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const TDefaultLists put = putdefaultlists(folder, data, {code}, defaultfilesystem());
    EXPECT_EQ(put.outcome, TDefaultLists::TOutcome::put) << code;
    EXPECT_EQ(put.language, "") << code;
    EXPECT_EQ(put.missing, std::string(code).substr(0, 2)) << code;
    EXPECT_EQ(lists(folder), "US") << code;
    EXPECT_EQ(languagefile(folder), "-") << code;
  }
}

TEST_F(StartFolder, ALanguageFileThatCannotBeWrittenLeavesNoListsBehind) {
  // Lists without their kelvora.lng would read as US English for good, since a folder with
  // a list is never given anything again.
  TFaultyFileSystem files;
  files.failcreate = ENOSPC;
  const TDefaultLists put = putdefaultlists(folder, data, {"es"}, files);
  EXPECT_EQ(put.outcome, TDefaultLists::TOutcome::failed);
  EXPECT_EQ(put.file, "kelvora.lng");
  EXPECT_EQ(put.error, ENOSPC);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(StartFolder, TheProgramsStartInAFolderWithoutListsGivesTheProgramFolderTheDesktopsOnes) {
  const fs::path started = top / "started";
  fs::create_directories(started);
  fs::remove_all(folder);
  const TStartFolder start = startfolder(started, top, data, defaultfilesystem(), {"de_DE"});
  EXPECT_EQ(start.folder, folder);
  EXPECT_EQ(start.said, "kelvora: " + started.string() +
                            " holds no ion list files; running in the program folder " +
                            folder.string());
  EXPECT_EQ(lists(folder), "de");
  EXPECT_EQ(languagefile(folder), "de\n");
  EXPECT_EQ(readfile(folder / "kelvora.HLP"), "help");
  EXPECT_TRUE(fs::is_empty(started));

  // The program folder keeps a teacher's single list and is given the other beside it, as
  // it always was (US English, as the teacher's has no kelvora.lng); the help is brought up
  // to date.
  fs::remove(folder / "kelvora.cat");
  fs::remove(folder / "kelvora.lng");
  writefile(folder / "kelvora.ani", "the teacher's");
  writefile(data / "kelvora.HLP", "newer help");
  EXPECT_EQ(startfolder(started, top, data, defaultfilesystem(), {"es"}).folder, folder);
  EXPECT_EQ(readfile(folder / "kelvora.cat"), "US cat");
  EXPECT_FALSE(fs::exists(folder / "kelvora.lng"));
  EXPECT_EQ(readfile(folder / "kelvora.ani"), "the teacher's");
  EXPECT_EQ(readfile(folder / "kelvora.HLP"), "newer help");
}

TEST_F(StartFolder, TheProgramsStartSaysWhichListCouldNotBeCopiedAndFromWhere) {
  const fs::path started = top / "started";
  fs::create_directories(started);
  TFaultyFileSystem files;
  files.failcopy = ENOSPC;
  const TStartFolder start = startfolder(started, top, data, files, {"fr"});
  EXPECT_EQ(start.folder, folder);
  EXPECT_EQ(start.said, "kelvora: running in the program folder " + folder.string() +
                            "; its default kelvora.cat could not be copied from " +
                            (data / "fr").string() + " (No space left on device)");
}

// What the start says goes to a terminal: the catalogue's UTF-8 as it is, and our own fault
// texts, which are the program's Windows-1252, turned into UTF-8 too.
TEST_F(StartFolder, TheProgramsStartSaysItInTheTeachersLanguageInUtf8) {
  TTestCatalogue catalogue;
  catalogue.texts["data|it is a link that leads outside the program's folder"] =
      "c'est un lien qui mène hors du dossier";
  catalogue.texts["app|kelvora: running in the program folder %1; its default %2 could not be "
                  "copied from %3 (%4)"] = "kelvora : dossier %1 ; %2 n'a pu être copié de %3 (%4)";
  catalogue.texts["app|kelvora: %1 holds no ion list files and the program folder %2 could not "
                  "be made (%3); running in %1"] = "kelvora : %1 sans listes, %2 pas créé (%3) ; dans %1";
  catalogue.texts["app|kelvora: %1 holds no ion list files; running in the program folder %2"] =
      "kelvora : %1 sans listes ; dans le dossier %2";
  const fs::path started = top / "started";
  fs::create_directories(started);
  TFaultyFileSystem copying, making;
  copying.failcopy = eoutside;
  making.failmakefolder = eoutside;
  const struct {
    TFileSystem& files;
    std::string said;
  } cases[] = {
      {copying, "kelvora : dossier " + folder.string() + " ; kelvora.cat n'a pu être copié de " +
                    (data / "fr").string() + " (c'est un lien qui mène hors du dossier)"},
      {making, "kelvora : " + started.string() + " sans listes, " + folder.string() +
                   " pas créé (c'est un lien qui mène hors du dossier) ; dans " + started.string()},
      {defaultfilesystem(),
       "kelvora : " + started.string() + " sans listes ; dans le dossier " + folder.string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    fs::remove_all(folder);
    EXPECT_EQ(startfolder(started, top, data, c.files, {"fr"}).said, c.said);
  }
}

}  // namespace
