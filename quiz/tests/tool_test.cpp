/*
 * Runs the built kelvora-tool as a separate process and checks its exit status, its output and the
 * files it leaves. The fixture writes two ion lists and a heading to a scratch folder; make gives
 * the words of a command, which tests alter by position, and run carries them out and refills out
 * and err. Expected quizzes come from the library in this process: with the same lists and seed 5,
 * a quiz saved here must equal the tool's file byte for byte. Exit status 0 is success, 1 a
 * request that could not be carried out, 2 wrong usage.
 */
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "data/datafile.h"
#include "data/ionfiles.h"
#include "data/random.h"
#include "quiz/answerkey.h"
#include "quiz/classset.h"
#include "quiz/generate.h"
#include "quiz/printquiz.h"
#include "quiz/quizfile.h"
#include "quiz/tests/helpers.h"

namespace {

// Single quotes keep the shell from touching the word: blanks stay inside it, $5 is not expanded,
// and an empty word is still passed as an argument. The word must hold no single quote itself.
std::string quoted(const std::string& word) {
  return "'" + word + "'";
}

class QuizTool : public ::testing::Test {
 protected:
  void SetUp() override {
    registerstreamtypes();
    cations = ionlist(5, "Cation");
    anions = ionlist(6, "Anion");
    ASSERT_EQ(writeobjectfile(path("c.cat"), cations.get(), {}, defaultfilesystem()).message(), "");
    ASSERT_EQ(writeobjectfile(path("a.ani"), anions.get(), {}, defaultfilesystem()).message(), "");
    writebytes(scratch / "heading.txt", "Quiz 1");
  }

  std::string path(const std::string& name) const { return (scratch / name).string(); }

  // Runs kelvora-tool with the words given (each quoted), keeping its output.
  int run(const std::vector<std::string>& words) {
    std::string command = quoted(KELVORA_TOOL);
    for (const std::string& w : words) command += " " + quoted(w);
    // The output goes to files that the next run overwrites, so out and err hold what the latest
    // run wrote.
    command += " >" + quoted(path("stdout")) + " 2>" + quoted(path("stderr"));
    const int raw = std::system(command.c_str());
    out = readbytes(scratch / "stdout");
    err = readbytes(scratch / "stderr");
    // std::system returns a wait status, not the exit code. -1 stands for a command that did not
    // exit normally, a value no test expects.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  std::vector<std::string> make(const std::string& cationlimit, const std::string& anionlimit,
                                const std::string& output = "out.quz") {
    // Tests change these words by position: 1 is the command, 3 and 5 the list files, 7 and 8 the
    // limits, 9 and 10 the heading, 11 and 12 the seed, 13 the output. Moving a word here means
    // changing those tests.
    return {"quiz",     "make",      "--cations", path("c.cat"), "--anions",          path("a.ani"),
            "--limits", cationlimit, anionlimit,  "--heading",   path("heading.txt"), "--seed",
            "5",        path(output)};
  }

  TScratch scratch;
  PCollection cations, anions;
  std::string out, err;
};

// The same seed, lists and heading in the library give the same file byte for byte.
TEST_F(QuizTool, MakeWritesTheQuizTheProgramGenerates) {
  ASSERT_EQ(run(make("5", "6")), 0) << err;
  EXPECT_EQ(err, "");
  // The starting capacity and step end up in the file's header, so they have to match the tool's
  // for the files to be equal.
  TCollection thequiz(10, 5), thechoices(10, 5);
  TSeededRandom random(5);
  ASSERT_TRUE(generatequiz({"Quiz 1"}, *cations, *anions, TSelection::highest(5, 6), random,
                           thequiz, thechoices));
  ASSERT_TRUE(savequizfile(scratch / "expected.quz", thequiz, defaultfilesystem()).ok());
  const std::string made = readbytes(scratch / "out.quz");
  EXPECT_EQ(made.size(), 2516u);
  EXPECT_EQ(made, readbytes(scratch / "expected.quz"));
}

TEST_F(QuizTool, MakeWithoutASeedDrawsAValidQuiz) {
  std::vector<std::string> words = make("3", "4");
  words.erase(words.end() - 3, words.end() - 1);  // drop --seed 5
  ASSERT_EQ(run(words), 0) << err;
  PCollection quiz;
  ASSERT_TRUE(loadquizfile(scratch / "out.quz", quiz, defaultfilesystem()).replaced);
  // Without a seed the compounds cannot be foretold, so the length is checked: 1 heading line, 6
  // lines that do not depend on the number of questions, and 3 for each of the 3 questions, 16 in
  // all.
  EXPECT_EQ(quiz->Count(), 1 + 6 + 9);
}

TEST_F(QuizTool, HeadingFileIsSplitAsTheEditorSplitsIt) {
  struct Case {
    std::string file;
    std::vector<std::string> lines;
  };
  // An empty file is one empty line, and the line end after "Two" opens a third, empty line. The
  // UTF-8 byte order mark is dropped, while blanks at the end of a line stay.
  const Case cases[] = {
      {"", {""}},
      {"One\r\nTwo\r\n", {"One", "Two", ""}},
      {"\xEF\xBB\xBF\xC3\x9C"
       "ber  ",
       {"\xC3\x9C"
        "ber  "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    writebytes(scratch / "heading.txt", c.file);
    ASSERT_EQ(run(make("2", "2")), 0) << err;
    ASSERT_EQ(run({"quiz", "dump", path("out.quz")}), 0) << err;
    // Two questions and a heading of one line make 1 + 6 + 6 = 13 lines, a heading of three makes
    // 15; both need one step beyond 10, hence limit 15 in each case.
    std::string expected = "# limit 15 delta 5\n";
    for (const std::string& line : c.lines) expected += "-\t" + line + "\n";
    EXPECT_EQ(out.substr(0, expected.size()), expected);
  }
  // out.quz is still the one from the last case, so the stored byte can be set against the UTF-8
  // that dump showed: C3 9C in the heading file is DC here. The literal is split because b and e
  // would otherwise count as hex digits of the escape.
  PCollection quiz;
  ASSERT_TRUE(loadquizfile(scratch / "out.quz", quiz, defaultfilesystem()).replaced);
  EXPECT_EQ(lineat(*quiz, 0).letters,
            "\xDC"
            "ber  ")
      << "stored in Windows-1252";
}

TEST_F(QuizTool, HeadingWithoutAWindows1252FormIsRefused) {
  writebytes(scratch / "heading.txt", "Arrow \xE2\x86\x92");
  EXPECT_EQ(run(make("2", "2")), 1);
  EXPECT_NE(err.find("Windows-1252"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(scratch / "out.quz"));
}

TEST_F(QuizTool, AHeadingThatIsNotUtf8IsRefusedWithoutEchoingItsBytes) {
  // E9 followed by a blank is not a UTF-8 sequence, so this heading fails at decoding, before its
  // letters could be converted.
  writebytes(scratch / "heading.txt", "Caf\xE9 quiz");  // as kelvora saves KELVORA.HED
  EXPECT_EQ(run(make("2", "2")), 1);
  EXPECT_NE(err.find("is not UTF-8 text"), std::string::npos) << err;
  EXPECT_EQ(err.find('\xE9'), std::string::npos) << "no raw bytes on the terminal";
  EXPECT_FALSE(std::filesystem::exists(scratch / "out.quz"));
}

// Limits are read as the limit prompt reads them: 1 to the list's length.
TEST_F(QuizTool, LimitsAreCheckedAsThePromptChecksThem) {
  // With lists of 5 and 6, "6" and "7" are each one past the end. A blank after the number is
  // refused, while the good cases below allow a blank, a plus or a dollar sign before it.
  const std::pair<std::string, std::string> bad[] = {
      {"0", "3"}, {"6", "3"}, {"3", "7"}, {"-1", "3"}, {"", "3"}, {"3 ", "3"}, {"five", "3"},
  };
  for (const auto& [c, a] : bad) {
    SCOPED_TRACE(c + "/" + a);
    EXPECT_EQ(run(make(c, a)), 1);
    EXPECT_NE(err.find("Make sure your values are within the range of cations and anions "
                       "listed!!"),
              std::string::npos)
        << err;
    EXPECT_FALSE(std::filesystem::exists(scratch / "out.quz"));
  }
  // These come after the bad limits because they leave an out.quz behind, which would upset the
  // checks that none exists.
  const std::pair<std::string, std::string> good[] = {
      {"5", "6"}, {" 3", "+2"}, {"$5", "$6"}, {"1", "1"}};
  for (const auto& [c, a] : good) {
    SCOPED_TRACE(c + "/" + a);
    EXPECT_EQ(run(make(c, a)), 0) << err;
  }
}

TEST_F(QuizTool, WrongUsageIsExitStatus2) {
  std::vector<std::string> noout = make("2", "2");
  noout.pop_back();
  std::vector<std::string> twoouts = make("2", "2");
  twoouts.push_back(path("more.quz"));
  std::vector<std::string> badseed = make("2", "2");
  badseed[badseed.size() - 2] = "x5";
  std::vector<std::string> noheading = make("2", "2");
  noheading.erase(noheading.begin() + 9, noheading.begin() + 11);
  std::vector<std::string> unknown = make("2", "2");
  unknown.insert(unknown.begin() + 2, "--colour");
  const std::vector<std::vector<std::string>> cases = {
      {"quiz"}, {"quiz", "frob"}, {"quiz", "dump"}, {"quiz", "print", "a", "b"}, noout, twoouts,
      badseed,  noheading,        unknown,
  };
  for (const auto& words : cases) {
    EXPECT_EQ(run(words), 2) << words.size();
    EXPECT_NE(err.find("usage:"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(scratch / "out.quz"));
}

TEST_F(QuizTool, MissingOrDamagedIonListMakesNoQuiz) {
  writebytes(scratch / "cut.cat", readbytes(scratch / "c.cat").substr(0, 60));
  for (const std::string& list : {path("none.cat"), path("cut.cat")}) {
    SCOPED_TRACE(list);
    std::vector<std::string> words = make("2", "2");
    words[3] = list;
    EXPECT_EQ(run(words), 1);
    EXPECT_NE(err.find(list), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(scratch / "out.quz"));
  }
}

TEST_F(QuizTool, QuizTooLongForACollectionIsRefused) {
  PCollection many = ionlist(5460, "Big");
  ASSERT_EQ(writeobjectfile(path("c.cat"), many.get(), {}, defaultfilesystem()).message(), "");
  ASSERT_EQ(writeobjectfile(path("a.ani"), many.get(), {}, defaultfilesystem()).message(), "");
  // A quiz of n questions under one heading line has 3n + 7 lines: 5460 would give 16387, past the
  // 16380 that the message names, while 5457 gives 16378 and is the largest n that fits.
  EXPECT_EQ(run(make("5460", "5460")), 1);
  EXPECT_NE(err.find("16380"), std::string::npos) << err;
  EXPECT_FALSE(std::filesystem::exists(scratch / "out.quz"));
  EXPECT_EQ(run(make("5457", "5460")), 0) << err;
}

TEST_F(QuizTool, DumpShowsCapacityStepAndEachLineWithItsKind) {
  // Byte E9 is one Windows-1252 letter in the quiz, and dump writes it as the UTF-8 pair C3 A9.
  // The line that is a lone blank keeps it after the tab.
  PCollection quiz = quizof({{"Heading \xE9", false}, {" ", false}, {"Al2(SO4)3", true}});
  quiz->Limit = 40;
  quiz->Delta = 7;
  ASSERT_TRUE(savequizfile(scratch / "q.quz", *quiz, defaultfilesystem()).ok());
  ASSERT_EQ(run({"quiz", "dump", path("q.quz")}), 0) << err;
  EXPECT_EQ(out, "# limit 40 delta 7\n-\tHeading \xC3\xA9\n-\t \nQ\tAl2(SO4)3\n");
}

TEST_F(QuizTool, PrintWritesThePrintersBytes) {
  ASSERT_EQ(run(make("5", "6")), 0) << err;
  ASSERT_EQ(run({"quiz", "print", path("out.quz")}), 0) << err;
  PCollection quiz;
  ASSERT_TRUE(loadquizfile(scratch / "out.quz", quiz, defaultfilesystem()).replaced);
  EXPECT_EQ(out, printquiz(*quiz));
  EXPECT_EQ(out.substr(out.size() - 3), "\x0C\r\n");
  EXPECT_NE(out.find("1.    "), std::string::npos);
}

TEST_F(QuizTool, DumpAndPrintReportMissingAndDamagedFiles) {
  for (const char* command : {"dump", "print"}) {
    SCOPED_TRACE(command);
    EXPECT_EQ(run({"quiz", command, path("none.quz")}), 1);
    EXPECT_NE(err.find("none.quz"), std::string::npos) << err;
    EXPECT_EQ(out, "");
  }
  PCollection quiz = quizof({{"First", false}, {"Second", true}});
  ASSERT_TRUE(savequizfile(scratch / "q.quz", *quiz, defaultfilesystem()).ok());
  // The 8-byte header, the whole first record of 114 bytes and 20 bytes of the second: one line
  // can be read, the next cannot.
  writebytes(scratch / "cut.quz", readbytes(scratch / "q.quz").substr(0, 8 + 114 + 20));
  EXPECT_EQ(run({"quiz", "dump", path("cut.quz")}), 1);
  EXPECT_EQ(out, "# limit 10 delta 5\n-\tFirst\n") << "what could be read is shown";
  EXPECT_NE(err.find("cut.quz"), std::string::npos) << err;
  EXPECT_EQ(run({"quiz", "print", path("cut.quz")}), 1);
  EXPECT_EQ(out, "First\r\n\x0C\r\n");
}

// Real ions, so that every formula reads back to its pairs.
TEST_F(QuizTool, KeyWritesEachQuestionWithEveryAnswerOfTodaysLists) {
  PCollection leads = quizof({});
  // Two leads share the symbol Pb and differ in charge. Lead(IV) with two oxide ions and Lead(II)
  // with one peroxide ion both come out as PbO2, which is why that question has two answers below.
  for (const Tion& ion : {Tion("Lead(IV)", "Pb", 4), Tion("Lead(II)", "Pb", 2),
                          Tion("C\xE9rium", "Ce", 3), Tion("Sodium", "Na", 1)})
    ASSERT_TRUE(leads->Insert(std::make_unique<Tion>(ion)));
  PCollection oxides = quizof({});
  for (const Tion& ion :
       {Tion("Oxide", "O", 2), Tion("Peroxide", "O2", 2), Tion("Chloride", "Cl", 1)})
    ASSERT_TRUE(oxides->Insert(std::make_unique<Tion>(ion)));
  ASSERT_EQ(writeobjectfile(path("c.cat"), leads.get(), {}, defaultfilesystem()).message(), "");
  ASSERT_EQ(writeobjectfile(path("a.ani"), oxides.get(), {}, defaultfilesystem()).message(), "");
  // KBr is made of ions in neither list, so its answer is a question mark and the command still
  // succeeds. Titles, blanks and the heading take no number.
  PCollection quiz = quizof({{"Quiz 1", false},
                             {std::string(formulatitle), false},
                             {"C\xE9rium Chloride", true},
                             {" ", false},
                             {std::string(nametitle), false},
                             {"PbO2", true},
                             {"Na2O", true},
                             {"KBr", true}});
  ASSERT_TRUE(savequizfile(scratch / "q.quz", *quiz, defaultfilesystem()).ok());
  ASSERT_EQ(
      run({"quiz", "key", "--cations", path("c.cat"), "--anions", path("a.ani"), path("q.quz")}), 0)
      << err;
  EXPECT_EQ(out,
            "1\tC\xC3\xA9rium Chloride\tCeCl3\n"
            "2\tPbO2\tLead(IV) Oxide or Lead(II) Peroxide\n"
            "3\tNa2O\tSodium Oxide\n"
            "4\tKBr\t?\n");
  EXPECT_EQ(err, "");
}

TEST_F(QuizTool, KeyReportsMissingFilesAndWrongUsage) {
  ASSERT_EQ(run(make("3", "3")), 0) << err;
  const std::vector<std::string> key = {"quiz",        "key",      "--cations",
                                        path("c.cat"), "--anions", path("a.ani")};
  auto with = [&](std::vector<std::string> words, const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
  };
  const struct {
    std::vector<std::string> words;
    int status;
    std::string named;
  } cases[] = {
      {with(key, {path("none.quz")}), 1, "none.quz"},
      {{"quiz", "key", "--cations", path("none.cat"), "--anions", path("a.ani"), path("out.quz")},
       1,
       "none.cat"},
      {key, 2, "usage:"},
      {with(key, {"--limits", "3", "3", path("out.quz")}), 2, "usage:"},
      {with(key, {path("out.quz"), path("out.quz")}), 2, "usage:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.named);
    EXPECT_EQ(run(c.words), c.status);
    EXPECT_NE(err.find(c.named), std::string::npos) << err;
    EXPECT_EQ(out, "");
  }
}

// The same seed gives the same versions as the library, under the name cut to 8 characters.
TEST_F(QuizTool, SetWritesEveryVersionUnderItsLetter) {
  std::vector<std::string> words = make("5", "6", "Classroom.quz");
  words[1] = "set";
  words.insert(words.end() - 1, {"--versions", "3"});
  ASSERT_EQ(run(words), 0) << err;
  const std::vector<std::string> files = classsetfiles(path("Classroom.quz"), 3);
  // "Classroom" is cut to 6 letters, which with "-c" makes 8; the extension does not count.
  ASSERT_EQ(files.back(), path("Classr-c.quz"));
  EXPECT_EQ(out, files[0] + "\n" + files[1] + "\n" + files[2] + "\n");

  TSeededRandom random(5);
  const TClassSet expected =
      makeclassset({"Quiz 1"}, *cations, *anions, TSelection::highest(5, 6), 3, random);
  ASSERT_TRUE(expected) << expected.status.message();
  for (std::size_t i = 0; i < files.size(); ++i) {
    ASSERT_TRUE(
        savequizfile(scratch / "expected.quz", *expected.versions[i], defaultfilesystem()).ok());
    EXPECT_EQ(readbytes(files[i]), readbytes(scratch / "expected.quz")) << files[i];
  }
  PCollection second;
  ASSERT_TRUE(loadquizfile(files[1], second, defaultfilesystem()).replaced);
  EXPECT_EQ(lineat(*second, 1).letters, "Version B");
}

// Another class's set is never replaced by accident: a file of the set that exists is named
// and nothing is written; --force replaces them.
TEST_F(QuizTool, SetRefusesToReplaceAFileUnlessForced) {
  // "period4" is cut to "period", so the sets of two classes can want the same file names.
  std::vector<std::string> words = make("5", "6", "period4");
  words[1] = "set";
  words.insert(words.end() - 1, {"--versions", "3"});
  writebytes(scratch / "period-b.quz", "period 3's");
  EXPECT_EQ(run(words), 1);
  EXPECT_NE(err.find(path("period-b.quz") + " already exists; nothing written"), std::string::npos)
      << err;
  // The name for version A is free, yet nothing is written to it: the names of the set are checked
  // before its first file is saved.
  EXPECT_FALSE(std::filesystem::exists(scratch / "period-a.quz"));
  EXPECT_EQ(readbytes(scratch / "period-b.quz"), "period 3's");

  writebytes(scratch / "period-c.quz", "period 3's");
  EXPECT_EQ(run(words), 1);
  EXPECT_NE(err.find(path("period-b.quz") + ", " + path("period-c.quz") + " already exist"),
            std::string::npos)
      << err;

  words.insert(words.end() - 1, "--force");
  ASSERT_EQ(run(words), 0) << err;
  PCollection second;
  ASSERT_TRUE(loadquizfile(path("period-b.quz"), second, defaultfilesystem()).replaced);
  EXPECT_EQ(lineat(*second, 1).letters, "Version B");
  words.insert(words.end() - 1, "--force");
  EXPECT_EQ(run(words), 2) << "--force twice is wrong usage";
}

// An export never replaces a file by accident either: the file is named and nothing is
// written; --force replaces it.
TEST_F(QuizTool, ExportRefusesToReplaceAFileUnlessForced) {
  ASSERT_EQ(run(make("5", "6", "u1.quz")), 0) << err;
  const std::vector<std::string> words = {"quiz",         "export",  "--format", "csv",
                                          "--cations",    path("c.cat"), "--anions", path("a.ani"),
                                          path("u1.quz")};
  // The export's name is the quiz's own with the extension of the format, in the same folder:
  // u1.quz gives u1.csv.
  writebytes(scratch / "u1.csv", "the teacher's own");
  EXPECT_EQ(run(words), 1);
  EXPECT_NE(err.find(path("u1.csv") + " already exists; nothing written"), std::string::npos)
      << err;
  EXPECT_EQ(readbytes(scratch / "u1.csv"), "the teacher's own");

  std::vector<std::string> forced = words;
  forced.insert(forced.end() - 1, "--force");
  ASSERT_EQ(run(forced), 0) << err;
  EXPECT_NE(readbytes(scratch / "u1.csv"), "the teacher's own");
  EXPECT_EQ(out, path("u1.csv") + "\n");
  forced.insert(forced.end() - 1, "--force");
  EXPECT_EQ(run(forced), 2) << "--force twice is wrong usage";
}

TEST_F(QuizTool, SetThatCannotBeMadeWritesNothing) {
  auto set = [&](const std::string& c, const std::string& a, const std::string& versions,
                 const std::string& name) {
    std::vector<std::string> words = make(c, a, name);
    words[1] = "set";
    words.insert(words.end() - 1, {"--versions", versions});
    return words;
  };
  std::vector<std::string> noversions = make("5", "6", "set");
  noversions[1] = "set";
  // One cation and one anion allow a single compound, so a second version could not differ. With a
  // letter for each version the alphabet ends at 26; a word that is no number gets the same
  // message as a number out of range.
  const struct {
    std::vector<std::string> words;
    int status;
    std::string said;
  } cases[] = {
      {set("1", "1", "2", "set"), 1,
       "These highest cation and anion numbers allow only 1 different version, not 2."},
      {set("5", "6", "27", "set"), 1, "A class set has 2 to 26 versions"},
      {set("5", "6", "1", "set"), 1, "A class set has 2 to 26 versions"},
      {set("5", "6", "three", "set"), 1, "A class set has 2 to 26 versions"},
      {set("5", "6", "3", "two words"), 1, "You may not use a space in a file name!!"},
      {set("5", "6", "3", ".quz"), 1, "names no file"},
      {set("9", "6", "3", "set"), 1, "Make sure your values are within the range"},
      {noversions, 2, "usage:"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    EXPECT_EQ(run(c.words), c.status);
    EXPECT_NE(err.find(c.said), std::string::npos) << err;
    // The file names differ from case to case, so the test counts .quz files instead of asking for
    // one by name.
    int quizzes = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scratch.dir))
      quizzes += entry.path().extension() == ".quz";
    EXPECT_EQ(quizzes, 0);
  }
}

#ifdef KELVORA_DEFAULT_IONS
// The lists a new installation starts with, at their full lengths.
TEST_F(QuizTool, MakeDumpAndPrintWorkOnTheDefaultLists) {
  const std::filesystem::path& folder = defaultionsfolder;
  PCollection defaultcations, defaultanions;
  // A failed ASSERT in a helper returns from the helper alone; this wrapper ends the test too,
  // before Count is called on a list that was not read.
  ASSERT_NO_FATAL_FAILURE(readdefaultlists(defaultcations, defaultanions));
  const std::string c = std::to_string(defaultcations->Count());
  const std::string a = std::to_string(defaultanions->Count());
  const int questions = std::min(defaultcations->Count(), defaultanions->Count());
  ASSERT_GE(questions, 1);

  std::vector<std::string> words = make(c, a);
  words[3] = (folder / cationfilename).string();
  words[5] = (folder / anionfilename).string();
  ASSERT_EQ(run(words), 0) << err;
  ASSERT_EQ(run({"quiz", "dump", path("out.quz")}), 0) << err;
  int numbered = 0;
  // Dump begins with its # line, so a question line has a line break before it and the first one
  // is counted too.
  for (std::size_t at = out.find("\nQ\t"); at != std::string::npos; at = out.find("\nQ\t", at + 1))
    ++numbered;
  EXPECT_EQ(numbered, questions);
  ASSERT_EQ(run({"quiz", "print", path("out.quz")}), 0) << err;
  EXPECT_NE(out.find(questionnumber(questions) + " "), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 3), "\x0C\r\n");
}
#endif

}  // namespace

namespace {

class QuizToolSelection : public QuizTool {
 protected:
  std::vector<std::string> withlists(std::vector<std::string> words) {
    // Built without make because that always passes --limits, which may not stand beside --select.
    // This local out hides the fixture's member of the same name.
    std::vector<std::string> out = {
        "quiz",        "make",      "--cations",         path("c.cat"), "--anions",
        path("a.ani"), "--heading", path("heading.txt"), "--seed",      "5"};
    out.insert(out.end(), words.begin(), words.end());
    out.push_back(path("out.quz"));
    return out;
  }
  // What the library makes of the selection with seed 5, as a quiz file's bytes.
  std::string expected(const TSelection& selection) {
    TCollection thequiz(10, 5), thechoices(10, 5);
    TSeededRandom random(5);
    // EXPECT_TRUE and not ASSERT_TRUE, because the ASSERT macros need a function that returns void
    // and this one returns a string.
    EXPECT_TRUE(
        generatequiz({"Quiz 1"}, *cations, *anions, selection, random, thequiz, thechoices));
    EXPECT_TRUE(savequizfile(path("expected.quz"), thequiz, defaultfilesystem()).ok());
    return readbytes(scratch / "expected.quz");
  }
};

TEST_F(QuizToolSelection, SelectAndQuestionsMakeTheQuizTheLibraryMakes) {
  struct Case {
    std::vector<std::string> words;
    TSelection selection;
  };
  // The command counts ions from 1 and TSelection from 0, so 2,4 becomes {1, 3}. Without
  // --questions the shorter side decides: 3 cations and 2 anions give 2 questions, though up to 3
  // * 2 = 6 can be asked. ionlist gives ion i the charge i % 3 + 1, so charge=2 picks cations 1
  // and 4. The choice 5,1-2 comes out in list order.
  const Case cases[] = {
      {{"--select", "1-3", "2,4"}, TSelection::chosen({0, 1, 2}, {1, 3}, 2)},
      {{"--select", "1-3", "2,4", "--questions", "6"}, TSelection::chosen({0, 1, 2}, {1, 3}, 6)},
      {{"--select", "charge=2", "5,1-2"}, TSelection::chosen({0, 3}, {0, 1, 4}, 2)},
      {{"--limits", "2", "3", "--questions", "5"}, TSelection::chosen({0, 1}, {0, 1, 2}, 5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[1]);
    ASSERT_EQ(run(withlists(c.words)), 0) << err;
    EXPECT_EQ(readbytes(scratch / "out.quz"), expected(c.selection));
  }
}

TEST_F(QuizToolSelection, BadSelectionsAreRefusedAndWriteNothing) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string says;
  };
  // Two cations and three anions make 6 compounds, so 7 questions are too many. The last two are
  // wrong usage: --select together with --limits, and --questions with nothing to choose from.
  const Case cases[] = {
      {{"--select", "1-9", "1"},
       1,
       "kelvora-tool: --select cations: 9 is past the end of a list of 5. Nothing written.\n"},
      {{"--select", "1", "3-2"},
       1,
       "kelvora-tool: --select anions: the range 3-2 runs backwards. Nothing written.\n"},
      // A kind no ion of the list is (the symbols are all different, no name has a numeral).
      {{"--select", "multi", "1"},
       1,
       "kelvora-tool: Choose at least one cation and one anion. Nothing written.\n"},
      {{"--select", "1,2", "1-3", "--questions", "7"},
       1,
       "kelvora-tool: The number of questions must be from 1 to 6. Nothing written.\n"},
      {{"--select", "1", "1", "--limits", "1", "1"}, 2, ""},
      {{"--questions", "3"}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    EXPECT_EQ(run(withlists(c.words)), c.status);
    if (c.status == 1) {
      EXPECT_EQ(err, c.says);
    } else {
      // rfind with position 0 finds the word at the very start or nowhere, so err must begin with
      // it.
      EXPECT_EQ(err.rfind("usage:", 0), 0u) << err;
    }
    EXPECT_FALSE(std::filesystem::exists(scratch / "out.quz"));
  }
}

TEST_F(QuizToolSelection, MissesMakeAQuizOfTheMostMissedCompounds) {
  // Cation2 Anion5 is missed twice and Cation3 Anion1 once, so the pairs below are {1, 4} and then
  // {2, 0}, counted from 0. A row can hold several compounds, parted by a semicolon.
  writebytes(scratch / "results.tsv",
             "time\tfirst name\tlast name\tright\ttried\tmissed\n"
             "2026-01-01T10:00:00\tA\tB\t0\t2\tCation3 Anion1; Cation2 Anion5\n"
             "2026-01-01T10:01:00\tC\tD\t0\t1\tCation2 Anion5\n");
  ASSERT_EQ(run(withlists({"--misses", path("results.tsv"), "--questions", "1"})), 0) << err;
  EXPECT_EQ(readbytes(scratch / "out.quz"), expected(TSelection::ofpairs({{1, 4}, {2, 0}}, 1)));
  std::filesystem::remove(scratch / "out.quz");
  EXPECT_EQ(run(withlists({"--misses", path("results.tsv"), "--questions", "3"})), 1);
  EXPECT_EQ(err, "kelvora-tool: The number of questions must be from 1 to 2. Nothing written.\n");
  writebytes(scratch / "results.tsv", "time\tfirst name\tlast name\tright\ttried\tmissed\n");
  EXPECT_EQ(run(withlists({"--misses", path("results.tsv")})), 1);
  EXPECT_NE(err.find("holds no missed compound to make a quiz of. Nothing written."),
            std::string::npos)
      << err;
  EXPECT_FALSE(std::filesystem::exists(scratch / "out.quz"));
}

TEST_F(QuizToolSelection, ASetFromASelectionWritesItsVersions) {
  ASSERT_EQ(run({"quiz", "set", "--cations", path("c.cat"), "--anions", path("a.ani"), "--select",
                 "1,3,5", "2-6", "--questions", "4", "--heading", path("heading.txt"), "--versions",
                 "3", "--seed", "5", path("set")}),
            0)
      << err;
  TSeededRandom random(5);
  // 1,3,5 becomes {0, 2, 4} and 2-6 becomes {1, 2, 3, 4, 5}. The 4 questions are more than the 3
  // cations, so a cation has to come up more than once.
  const TClassSet made = makeclassset({"Quiz 1"}, *cations, *anions,
                                      TSelection::chosen({0, 2, 4}, {1, 2, 3, 4, 5}, 4), 3, random);
  ASSERT_TRUE(made) << made.status.message();
  // The third version, index 2, is the file with the letter c; "set" is short enough to keep its
  // whole name.
  ASSERT_TRUE(savequizfile(path("expected.quz"), *made.versions[2], defaultfilesystem()).ok());
  EXPECT_EQ(readbytes(scratch / "set-c.quz"), readbytes(scratch / "expected.quz"));
}

}  // namespace
