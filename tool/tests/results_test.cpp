/*
 * Runs the results command on small logs and compares the whole report, with the ion lists beside
 * the log and without them. One log and one set of expected student tables serve both cases, since
 * the lists change nothing but how missed compounds are split into ions. The remaining tests cover
 * lines that are no entries, logs that are missing or foreign, and an empty log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ionfiles.h"
#include "tool/tests/toolrun.h"

namespace fs = std::filesystem;

namespace {

// The first line a log must have. A file that starts otherwise is refused as no results log.
const std::string header = "time\tfirst name\tlast name\tright\ttried\tmissed\n";

class ResultsTool : public ToolTest {
 protected:
  // A cation whose name has a blank, so only the lists tell where the anion's name starts.
  void writelists() {
    // Written under the names the command looks for in the log's folder.
    TCollection cations(10, 5), anions(10, 5);
    for (Tion ion : {Tion("Lead (II)", "Pb", 2), Tion("Calcium", "Ca", 2)})
      ASSERT_TRUE(cations.Insert(std::make_unique<Tion>(ion)));
    for (Tion ion : {Tion("Oxide", "O", 2), Tion("Nitrate", "NO3", 1)})
      ASSERT_TRUE(anions.Insert(std::make_unique<Tion>(ion)));
    ASSERT_EQ(writeobjectfile(folder / cationfilename, &cations, {}, defaultfilesystem()).message(),
              "");
    ASSERT_EQ(writeobjectfile(folder / anionfilename, &anions, {}, defaultfilesystem()).message(),
              "");
  }
  void writelog() {
    // Ann Lee's two entries stand apart with another student between them, so the rows must be
    // grouped by name. The second student has no last name, and the heading must not end in a
    // blank.
    writetext("results.tsv",
              header +
                  "2026-12-24T06:30:05\tAnn\tLee\t1\t4\tLead (II) Oxide; Calcium Nitrate; Lead "
                  "(II) Nitrate\n"
                  "2026-12-24T07:00:00\tJos\xC3\xA9\t\t2\t3\tCalcium Nitrate\n"
                  "2026-12-24T07:10:00\tAnn\tLee\t2\t2\t\n");
  }
  // Students come in the order of their first entry. Ann's total is 3 of 6, so 50%, and 2 of 3 is
  // rounded up to 67%.
  const std::string students =
      "Ann Lee\n"
      "  time                 tried  right  percent\n"
      "  2026-12-24T06:30:05      4      1      25%\n"
      "  2026-12-24T07:10:00      2      2     100%\n"
      "  all                      6      3      50%\n"
      "\n"
      "Jos\xC3\xA9\n"
      "  time                 tried  right  percent\n"
      "  2026-12-24T07:00:00      3      2      67%\n"
      "  all                      3      2      67%\n"
      "\n";
};

TEST_F(ResultsTool, PrintsATablePerStudentAndTheIonsMissedMostOften) {
  writelists();
  writelog();
  ASSERT_EQ(run({"results", path("results.tsv")}), 0) << err;
  // Nitrate is missed twice by Ann and once by the other student, so 3 times by 2 students.
  // Calcium and Lead (II) are level at 2, and Calcium comes first because two students missed it.
  EXPECT_EQ(out, students +
                     "Ions missed most often\n"
                     "  ion        times missed  students\n"
                     "  Nitrate               3         2\n"
                     "  Calcium               2         2\n"
                     "  Lead (II)             2         1\n"
                     "  Oxide                 1         1\n");
  EXPECT_EQ(err, "");
}

TEST_F(ResultsTool, WithoutListsBesideItACompoundSplitsAtItsFirstBlank) {
  writelog();
  // No file is named, so the command looks in the current folder, which the tool takes over from
  // the test's process.
  fs::current_path(folder);
  const int status = run({"results"});
  // Moves away before the assert, which could end the test early and leave the process in the
  // scratch folder.
  fs::current_path(fs::temp_directory_path());
  ASSERT_EQ(status, 0) << err;
  // "Lead (II) Nitrate" now splits into "Lead" and "(II) Nitrate", so Nitrate drops from 3 to 2.
  // It is then level with Calcium in both counts, and the order of the names decides.
  EXPECT_EQ(out, students +
                     "Ions missed most often\n"
                     "  ion           times missed  students\n"
                     "  Calcium                  2         2\n"
                     "  Nitrate                  2         2\n"
                     "  Lead                     2         1\n"
                     "  (II) Nitrate             1         1\n"
                     "  (II) Oxide               1         1\n");
}

TEST_F(ResultsTool, ALineThatIsNoEntryIsLeftOutAndReported) {
  writetext("results.tsv", header + "2026-12-24T06:30:05\t\t\t0\t1\tCalcium Oxide\n2026-12\n" +
                               "x\ty\tz\tmany\t1\t\n");
  // The exit code is 1 although the report is complete for the lines that could be read.
  EXPECT_EQ(run({"results", path("results.tsv")}), 1);
  EXPECT_EQ(out,
            "(no name)\n"
            "  time                 tried  right  percent\n"
            "  2026-12-24T06:30:05      1      0       0%\n"
            "  all                      1      0       0%\n"
            "\n"
            "Ions missed most often\n"
            "  ion      times missed  students\n"
            "  Calcium             1         1\n"
            "  Oxide               1         1\n");
  EXPECT_EQ(
      err, "kelvora-tool: " + path("results.tsv") + ": lines 3, 4 not a results entry, left out\n");
}

TEST_F(ResultsTool, AMissingOrForeignLogFails) {
  EXPECT_EQ(run({"results", path("none.tsv")}), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "kelvora-tool: cannot read " + path("none.tsv") + ": No such file or directory\n");
  writetext("other.tsv", "name\tscore\n");
  EXPECT_EQ(run({"results", path("other.tsv")}), 1);
  EXPECT_NE(err.find(path("other.tsv") + " is not a results log"), std::string::npos) << err;
  // A log with its heading and no entries is good: exit code 0, no student tables and "none" for
  // the ions.
  writetext("empty.tsv", header);
  ASSERT_EQ(run({"results", path("empty.tsv")}), 0) << err;
  EXPECT_EQ(out, "Ions missed most often\n  none\n");
  EXPECT_EQ(run({"results", "a", "b"}), 2);
  EXPECT_NE(err.find("kelvora-tool results [FILE]"), std::string::npos) << err;
}

}  // namespace
