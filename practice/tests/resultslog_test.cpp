#include "practice/resultslog.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <set>

#include "data/collection.h"
#include "data/testing/faultyfilesystem.h"
#include "data/testing/testcatalogue.h"
#include "data/tests/bytes.h"
#include "data/tests/specialfiles.h"

namespace fs = std::filesystem;

namespace {

const std::string header = "time\tfirst name\tlast name\tright\ttried\tmissed\n";

TResultsEntry entry(std::string first, std::string last, int right, int tried,
                    std::vector<std::string> missed = {}) {
  // The fixed time lets the tests spell out whole lines, which begin 2026-12-24T06:30:05. Names
  // are given one byte a character, as in "Jos\xE9", and come out of resultsline as UTF-8.
  return {{2026, 12, 24, 6, 30, 5}, std::move(first), std::move(last), right, tried,
          std::move(missed)};
}

class ResultsLog : public ScratchFolder {
 protected:
  fs::path log() const { return folder / resultsfilename; }
  std::string contents() const {
    const Bytes b = readbytes(log());
    // The bytes are compared as they are, so a carriage return, a byte order mark or a missing
    // last line feed shows up in a failed comparison.
    return std::string(b.begin(), b.end());
  }
  void write(const std::string& text) { writebytes(log(), Bytes(text.begin(), text.end())); }
};

// Each tab, carriage return or line feed inside a field must become one space, or it would split
// the field or the line: "C\r\nD" comes out with two spaces. An entry without misses still keeps
// the tab before its empty last field, and the year 987 is padded to 0987.
TEST(ResultsLine, HoldsSixFieldsInUtf8Whatever_TheNames) {
  const struct {
    TResultsEntry entry;
    const char* line;
  } cases[] = {
      {entry("Ann", "Lee", 7, 12, {"Sodium Chloride", "Iron(III) Oxide"}),
       "2026-12-24T06:30:05\tAnn\tLee\t7\t12\tSodium Chloride; Iron(III) Oxide\n"},
      {entry("", "", 3, 3), "2026-12-24T06:30:05\t\t\t3\t3\t\n"},
      {entry("Jos\xE9", "M\xFCller", 0, 1, {"Fer S\xE9l\xE9niure"}),
       "2026-12-24T06:30:05\tJos\xC3\xA9\tM\xC3\xBCller\t0\t1\tFer S\xC3\xA9l\xC3\xA9niure\n"},
      {entry("A\tB", "C\r\nD", 0, 2, {"X\tY", "Z\nW"}),
       "2026-12-24T06:30:05\tA B\tC  D\t0\t2\tX Y; Z W\n"},
      {{{987, 1, 2, 3, 4, 5}, "x", "y", 1, 1, {}}, "0987-01-02T03:04:05\tx\ty\t1\t1\t\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(resultsline(c.entry), c.line);
  }
}

TEST_F(ResultsLog, ANewLogGetsTheHeaderOnceAndEveryEntryReadsBack) {
  ASSERT_TRUE(
      appendresults(log(), entry("Ann", "Lee", 1, 2, {"Sodium Chloride"}), defaultfilesystem())
          .ok());
  ASSERT_TRUE(appendresults(log(), entry("Bo", "", 2, 2), defaultfilesystem()).ok());
  EXPECT_EQ(contents(), header +
                            "2026-12-24T06:30:05\tAnn\tLee\t1\t2\tSodium Chloride\n"
                            "2026-12-24T06:30:05\tBo\t\t2\t2\t\n");
  TResultsLog read;
  ASSERT_TRUE(readresults(log(), read, defaultfilesystem()).ok());
  // This has to stop the test on failure, since the rows are indexed right after it.
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[0].firstname, "Ann");
  EXPECT_EQ(read.rows[0].missed, std::vector<std::string>{"Sodium Chloride"});
  EXPECT_EQ(read.rows[1].lastname, "");
  EXPECT_TRUE(read.rows[1].missed.empty());
  EXPECT_TRUE(read.badlines.empty());
}

TEST_F(ResultsLog, AnEmptyFileOrOneASpreadsheetSavedAgainIsAdded_To) {
  write("");
  ASSERT_TRUE(appendresults(log(), entry("a", "b", 0, 1), defaultfilesystem()).ok());
  EXPECT_EQ(contents(), header + "2026-12-24T06:30:05\ta\tb\t0\t1\t\n");

  // The same header after a byte order mark and with a carriage return before its line feed. It
  // must still be recognised, the bytes already there must stay, and the added line ends in a line
  // feed alone.
  const std::string resaved = "\xEF\xBB\xBF" + header.substr(0, header.size() - 1) +
                              "\r\n2026-01-01T00:00:00\tx\ty\t1\t1\t\r\n";
  write(resaved);
  ASSERT_TRUE(appendresults(log(), entry("a", "b", 0, 1), defaultfilesystem()).ok());
  EXPECT_EQ(contents(), resaved + "2026-12-24T06:30:05\ta\tb\t0\t1\t\n");
  TResultsLog read;
  ASSERT_TRUE(readresults(log(), read, defaultfilesystem()).ok());
  EXPECT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[0].firstname, "x");
}

TEST_F(ResultsLog, AForeignOrDamagedFileIsNeverWritten) {
  const char* foreign[] = {
      "time,first name,last name,right,tried,missed\n",
      "time\tfirst name\tlast name\tright\ttried\tmissed \n",
      "time\tfirst name\tlast name\tright\ttried\n",
      "time\tfirst na",  // a header cut short
      "PK\x03\x04 a spreadsheet's own file",
      "\n",
  };
  for (const char* text : foreign) {
    SCOPED_TRACE(text);
    write(text);
    const TStatus status = appendresults(log(), entry("a", "b", 0, 1), defaultfilesystem());
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), log().string() + " is not a results log (its first line is not \"" +
                                    header.substr(0, header.size() - 1) +
                                    "\" with tabs): nothing was added");
    EXPECT_EQ(status.file(), log());
    EXPECT_EQ(contents(), text);
    TResultsLog read;
    const TStatus reread = readresults(log(), read, defaultfilesystem());
    EXPECT_FALSE(reread.ok());
    EXPECT_EQ(reread.file(), log());
  }
}

// Each refusal of a log is one translated sentence with the file as its argument, in the
// program's Windows-1252 like every text a message box shows.
TEST_F(ResultsLog, ItsRefusalsAreSaidInTheTeachersLanguage) {
  TTestCatalogue catalogue;
  catalogue.texts["practice|%1 is not a results log (its first line is not \"%2\" with tabs): "
                  "nothing was added"] = "%1 n'est pas un journal de résultats : rien n'a été ajouté";
  catalogue.texts["practice|%1 is not a results log (its first line is not \"%2\" with tabs)"] =
      "%1 n'est pas un journal de résultats";
  catalogue.texts["practice|%1 is damaged: line %2 is no practice result"] =
      "%1 est abîmé : la ligne %2 n'est pas un résultat";
  catalogue.texts["practice|%1 holds no missed compound to make a quiz of"] =
      "%1 ne garde aucun composé manqué";
  const TCollection none(10, 10);
  std::vector<TClassMiss> misses;
  TResultsLog read;
  const std::string name = log().string();
  const struct {
    const char* text;
    std::function<TStatus()> run;
    std::string said;
  } cases[] = {
      {"a,b\n", [&] { return appendresults(log(), entry("a", "b", 0, 1), defaultfilesystem()); },
       name + " n'est pas un journal de r\xE9sultats : rien n'a \xE9t\xE9 ajout\xE9"},
      {"a,b\n", [&] { return readresults(log(), read, defaultfilesystem()); },
       name + " n'est pas un journal de r\xE9sultats"},
      {"time\tfirst name\tlast name\tright\ttried\tmissed\nnot a result\n",
       [&] { return readclassmisses(log(), none, none, misses, defaultfilesystem()); },
       name + " est ab\xEEm\xE9 : la ligne 2 n'est pas un r\xE9sultat"},
      {"time\tfirst name\tlast name\tright\ttried\tmissed\n"
       "2026-12-24T06:30:05\tAnn\tLee\t1\t1\t\n",
       [&] { return readclassmisses(log(), none, none, misses, defaultfilesystem()); },
       name + " ne garde aucun compos\xE9 manqu\xE9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    write(c.text);
    const TStatus status = c.run();
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.message(), c.said);
  }
}

TEST_F(ResultsLog, AFullDiskIsReportedAndTheNextAppendStartsOnALineOfItsOwn) {
  const std::string before = header + "2026-01-01T00:00:00\tx\ty\t1\t1\t\n";
  write(before);
  TFaultyFileSystem files;
  files.diskspace = 10;
  const TStatus status = appendresults(log(), entry("Ann", "Lee", 1, 2), files);
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.code(), ENOSPC);
  EXPECT_EQ(status.message(),
            "cannot add to the results log " + log().string() + ": the disk is full");
  EXPECT_EQ(contents(), before + "2026-12-24");

  files.diskspace = -1;
  ASSERT_TRUE(appendresults(log(), entry("Bo", "", 2, 2), files).ok());
  EXPECT_EQ(contents(), before + "2026-12-24\n2026-12-24T06:30:05\tBo\t\t2\t2\t\n");
  TResultsLog read;
  ASSERT_TRUE(readresults(log(), read, defaultfilesystem()).ok());
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[1].firstname, "Bo");
  EXPECT_EQ(read.badlines, std::vector<int>{3});
}

TEST_F(ResultsLog, FailuresNameTheFileAndLeaveItAsItWas) {
  const std::string before = header + "2026-01-01T00:00:00\tx\ty\t1\t1\t\n";
  const struct {
    const char* what;
    void (*arrange)(TFaultyFileSystem&);
    int code;
    const char* message;
    bool written;  // the line reached the file before the failure
  } cases[] = {
      {"open", [](TFaultyFileSystem& f) { f.failopen = EACCES; }, EACCES,
       "cannot add to the results log ", false},
      {"read", [](TFaultyFileSystem& f) { f.failread = EIO; }, EIO, "cannot read ", false},
      {"write", [](TFaultyFileSystem& f) { f.failwrite = EIO; }, EIO,
       "cannot add to the results log ", false},
      {"lock", [](TFaultyFileSystem& f) { f.faillock = EBADF; }, EBADF,
       "cannot add to the results log ", false},
      {"close", [](TFaultyFileSystem& f) { f.failclose = EIO; }, EIO,
       "cannot add to the results log ", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write(before);
    TFaultyFileSystem files;
    c.arrange(files);
    const TStatus status = appendresults(log(), entry("Ann", "Lee", 1, 2), files);
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.code(), c.code);
    EXPECT_TRUE(status.message().starts_with(c.message + log().string() + ": "))
        << status.message();
    EXPECT_EQ(contents(), c.written ? before + "2026-12-24T06:30:05\tAnn\tLee\t1\t2\t\n" : before);
  }
}

TEST_F(ResultsLog, ALogThatIsAFolderIsReported) {
  fs::create_directory(log());
  fs::create_directory(log() / "inside");
  const TStatus status = appendresults(log(), entry("Ann", "Lee", 1, 2), defaultfilesystem());
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.code(), EISDIR);
  EXPECT_EQ(status.message(),
            "cannot add to the results log " + log().string() + ": Is a directory");
  EXPECT_TRUE(fs::is_directory(log() / "inside"));
  TResultsLog read;
  EXPECT_FALSE(readresults(log(), read, defaultfilesystem()).ok());
}

// Opened without waiting, so a pipe that nothing writes or a device that never ends cannot
// hold the program, and refused by what it is.
TEST_F(ResultsLog, APipeADeviceOrASocketIsRefusedAtOnceAndLeftAsItIs) {
  const struct {
    const char* what;
    void (*make)(const fs::path&);
  } cases[] = {
      {"a pipe with no writer", makefifo},
      {"a socket", makesocket},
      {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"a link to /dev/null", [](const fs::path& p) { fs::create_symlink("/dev/null", p); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(log());
    c.make(log());
    const fs::file_status before = fs::symlink_status(log());
    const TStatus status = appendresults(log(), entry("Ann", "Lee", 1, 2), defaultfilesystem());
    EXPECT_EQ(status.code(), enotregular);
    EXPECT_EQ(status.file(), log());
    EXPECT_EQ(status.message(),
              "cannot add to the results log " + log().string() + ": it is not a regular file");
    EXPECT_EQ(fs::symlink_status(log()).type(), before.type());
    TResultsLog read;
    EXPECT_EQ(readresults(log(), read, defaultfilesystem()).message(),
              "cannot read " + log().string() + ": it is not a regular file");
  }
}

// The log is the program's own file: a link may lead it to another file of the folder,
// never out of it, whether what it leads to is there or not.
TEST_F(ResultsLog, ALogThatIsALinkOutOfItsFolderIsNeverWritten) {
  const fs::path classroom = folder / "class", outside = folder / "elsewhere";
  fs::create_directories(classroom);
  fs::create_directories(outside);
  const fs::path mine = classroom / resultsfilename;
  writebytes(outside / "notes", Bytes{'x'});
  for (const char* target : {"notes", "missing.tsv"}) {
    SCOPED_TRACE(target);
    fs::remove(mine);
    fs::create_symlink(outside / target, mine);
    const TStatus status = appendresults(mine, entry("Ann", "Lee", 1, 2), defaultfilesystem());
    EXPECT_EQ(status.code(), eoutside);
    EXPECT_EQ(status.message(), "cannot add to the results log " + mine.string() +
                                    ": it is a link to " +
                                    fs::weakly_canonical(outside / target).string() +
                                    " outside the program's folder");
  }
  EXPECT_EQ(readbytes(outside / "notes"), Bytes{'x'});
  EXPECT_FALSE(fs::exists(outside / "missing.tsv"));

  fs::remove(mine);
  fs::create_symlink("shared.tsv", mine);
  ASSERT_TRUE(appendresults(mine, entry("Ann", "Lee", 1, 2), defaultfilesystem()).ok());
  EXPECT_TRUE(fs::is_symlink(mine));
  const Bytes added = readbytes(classroom / "shared.tsv");
  EXPECT_EQ(std::string(added.begin(), added.end()),
            header + "2026-12-24T06:30:05\tAnn\tLee\t1\t2\t\n");
}

TEST_F(ResultsLog, AFailureNamesAFolderWithAnAccentAsTheWindowShowsIt) {
  const fs::path inaccented = folder / fs::path(u8"Jos\u00E9") / resultsfilename;
  fs::create_directories(inaccented);  // a folder where the log would go
  const TStatus status = appendresults(inaccented, entry("Ann", "Lee", 1, 2), defaultfilesystem());
  EXPECT_EQ(status.message(), "cannot add to the results log " +
                                  (folder / "Jos\xE9" / resultsfilename).string() +
                                  ": Is a directory");
  // Reading names it the same way.
  const fs::path missing = folder / fs::path(u8"Jos\u00E9") / "none.tsv";
  TResultsLog read;
  EXPECT_EQ(readresults(missing, read, defaultfilesystem()).message(),
            "cannot read " + (folder / "Jos\xE9" / "none.tsv").string() +
                ": No such file or directory");
}

TEST_F(ResultsLog, AnAppendWaitsForTheLockAnotherHolds) {
  int err = 0;
  // Opening creates the log, so the check made while the lock is held reads an empty file and not
  // a missing one.
  auto holder = defaultfilesystem().openappend(log(), err);
  ASSERT_TRUE(holder) << err;
  ASSERT_EQ(holder->lock(), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    holder.reset();  // the child's copy of the holder's descriptor would keep the lock
    // _exit ends the child without running the fixture's cleanup or the remaining tests, which
    // belong to the parent.
    _exit(appendresults(log(), entry("Ann", "Lee", 1, 2), defaultfilesystem()).ok() ? 0 : 1);
  }
  // Nothing is written while the lock is held; the line follows once it is let go.
  usleep(100 * 1000);
  EXPECT_EQ(contents(), "");
  holder->close(false);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(contents(), header + "2026-12-24T06:30:05\tAnn\tLee\t1\t2\t\n");
}

TEST_F(ResultsLog, TwentyProcessesAppendingAtOnceLoseAndMixNothing) {
  constexpr int processes = 20, each = 25;
  int gate[2];
  ASSERT_EQ(pipe(gate), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < processes; ++p) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A read on the pipe ends only when every write end is closed, so a child that kept its own
      // copy would wait for ever.
      close(gate[1]);
      char byte;
      (void)!read(gate[0], &byte, 1);  // all start when the gate closes
      int failures = 0;
      for (int i = 0; i < each; ++i) {
        const std::string name = "p" + std::to_string(p);
        // The number of misses follows from i: 4 gives none, 6 gives "Compound 6" twice. The last
        // name carries i, so the expected list can be rebuilt from the row alone.
        const std::vector<std::string> missed(i % 4, "Compound " + std::to_string(i));
        failures += !appendresults(log(), entry(name, std::to_string(i), 0, i % 4, missed),
                                   defaultfilesystem())
                         .ok();
      }
      // At most 25 failures, which fits in an exit status; the parent accepts only 0.
      _exit(failures);
    }
    children.push_back(child);
  }
  close(gate[0]);
  close(gate[1]);
  for (pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }

  const std::string text = contents();
  ASSERT_TRUE(text.starts_with(header));
  // The search starts at 1 to pass over the header at the very beginning.
  EXPECT_EQ(text.find("time\t", 1), std::string::npos) << "a second header";
  TResultsLog read;
  ASSERT_TRUE(readresults(log(), read, defaultfilesystem()).ok());
  EXPECT_TRUE(read.badlines.empty());
  ASSERT_EQ(read.rows.size(), static_cast<std::size_t>(processes * each));
  std::set<std::pair<std::string, std::string>> seen;
  for (const TResultsRow& row : read.rows) {
    const int i = std::stoi(row.lastname);
    EXPECT_EQ(row.missed, std::vector<std::string>(i % 4, "Compound " + std::to_string(i)));
    seen.emplace(row.firstname, row.lastname);
  }
  // The set drops repeats, so 500 different pairs among 500 rows mean that no entry was lost and
  // none was written twice.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(processes * each));
}

}  // namespace
