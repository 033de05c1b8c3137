/*
 * Runs kelvora-tool's ions and formula commands as a separate process and checks the exit status,
 * what was printed and the files left behind. Each run replaces out and err, so a test looks at
 * them before it runs the tool again. A job that fails ends with 1 and wrong usage with 2. Several
 * tests set the tool's file beside one written in this process by the program's own list code, or
 * beside bytes put together by hand, so tool and program are held to one file format. The last
 * tests check the default lists against their source tables and try every pair of ions.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "chem/formula.h"
#include "data/ionfiles.h"
#include "data/tests/bytes.h"
#include "data/tests/specialfiles.h"
#include "tool/tests/toolrun.h"

namespace fs = std::filesystem;

namespace {

// The program has read the lists; the tool rewrites one while it runs: the program's next
// save leaves the tool's file as the tool wrote it, and says so with its own code.
TEST_F(ToolTest, AListBuiltWhileTheProgramRunsIsNotOverwrittenByItsNextSave) {
  TIonFiles running(folder, defaultfilesystem());
  PCollection cations, anions;
  running.loadions(cations, anions);
  // This save must succeed before the tool steps in, so that the refusal further down can only
  // come from the tool's rewrite.
  ASSERT_TRUE(running.saveions(*cations, *anions).empty());

  writetext("ions.tsv", "Potassium\tK\t1\n");
  ASSERT_EQ(run({"ions", "build", path("ions.tsv"), path(cationfilename)}), 0) << err;
  const Bytes built = readbytes(folder / cationfilename);

  // The list in memory now differs from the tool's file, so an overwrite would show in the bytes
  // compared below.
  ASSERT_TRUE(cations->Insert(std::make_unique<Tion>("Lithium", "Li", 1)));
  const std::vector<TStatus> failures = running.saveions(*cations, *anions);
  // Only the cation file was changed behind the program's back: the anion list is saved in the
  // same call without a failure.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].code(), echanged);
  EXPECT_NE(failures[0].message().find(path(cationfilename)), std::string::npos)
      << failures[0].message();
  EXPECT_EQ(readbytes(folder / cationfilename), built);

  running.loadions(cations, anions);  // the list as the tool left it
  // One item, Potassium: loading replaces the list in memory, and the Lithium that could not be
  // saved is gone from it.
  ASSERT_EQ(cations->Count(), 1);
  EXPECT_EQ(cations->at<Tion>(0)->name, "Potassium");
}

TEST_F(ToolTest, AComplaintNamesTheFileInUtf8AsTheTerminalShowsIt) {
  // A folder with a list's name makes the tool complain about the path, and the path has a
  // two-byte character that must come out unchanged.
  fs::create_directory(folder / "jos\xC3\xA9.cat");
  EXPECT_EQ(run({"ions", "dump", path("jos\xC3\xA9.cat")}), 1);
  EXPECT_EQ(err, "kelvora-tool: " + path("jos\xC3\xA9.cat") + " is a folder, not a file\n");
}

TEST_F(ToolTest, BuildWritesWhatTheProgramWritesAfterAddingEachIon) {
  // A spreadsheet's export: byte order mark, CR LF ends, comments and blank lines.
  std::string tsv = "\xEF\xBB\xBF# cations\r\n\r\n";
  // Room for 10, growing by 5: the eleventh ion raises the limit to 15. The tool's file must carry
  // that same 15, so it has to grow its list as the program does and not size it to the 12 lines.
  TCollection expected(10, 5);
  for (int i = 1; i <= 12; ++i) {
    const std::string name = "Ion " + std::to_string(i);
    const std::string symbol = "Xe" + std::to_string(i);
    // Stays within 1 to 6, the charges a list takes: i = 5 gives 6, i = 6 gives 1, i = 12 gives 1
    // again.
    const int charge = 1 + i % 6;
    tsv += name + "\t" + symbol + "\t" + std::to_string(charge) + "\r\n";
    // A line of blanks and a tab counts as blank, not as a line with missing fields, also in the
    // middle of the table.
    if (i == 6) tsv += "   \t \r\n# a note\r\n";
    ASSERT_TRUE(expected.Insert(std::make_unique<Tion>(name, symbol, charge)));
  }
  writetext("in.tsv", tsv);
  ASSERT_EQ(run({"ions", "build", path("in.tsv"), path("out.cat")}), 0) << err;
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
  ASSERT_EQ(writeobjectfile(folder / "expected.cat", &expected, {}, defaultfilesystem()).message(),
            "");
  const Bytes built = readbytes(folder / "out.cat");
  EXPECT_EQ(built, readbytes(folder / "expected.cat"));
  // 560 bytes: the header's 8 and 46 for each ion. "Ion 1" and "Ion 12" take the same room, so the
  // size does not depend on the length of a name.
  ASSERT_EQ(built.size(), 8u + 12 * 46);
  EXPECT_EQ(Bytes(built.begin(), built.begin() + 8), listheader(12, 15, 5));
}

TEST_F(ToolTest, BuildTakesTextAsUtf8AndStoresWindows1252) {
  // "Cuivre" with e acute: 20 characters although 21 bytes in UTF-8.
  const std::string name = "Cuivre\xC3\xA9 abcdefghijkl";
  // Blanks around a name or symbol are dropped; brackets, hyphens and apostrophes are kept.
  writetext("in.tsv", name + "\tCu\t  +2\nZinc\tZn\t$2\n  O'Neil-ate  \t [Fe(CN)6] \t4\n");
  // The limit of 20 counts characters after conversion, so the first name just fits. The charges "
  // +2" and "$2" are both read as 2.
  ASSERT_EQ(run({"ions", "build", path("in.tsv"), path("out.cat")}), 0) << err;
  PCollection list;
  ASSERT_EQ(readionfile(folder / "out.cat", list, defaultfilesystem()).state, TFileState::clean);
  ASSERT_EQ(list->Count(), 3);
  // One byte, E9, stands for the accented letter in the file, where the table had the two bytes C3
  // A9.
  EXPECT_EQ(list->at<Tion>(0)->name, "Cuivre\xE9 abcdefghijkl");
  EXPECT_EQ(list->at<Tion>(2)->name, "O'Neil-ate");
  EXPECT_EQ(list->at<Tion>(2)->symbol, "[Fe(CN)6]");
  EXPECT_EQ(list->at<Tion>(0)->charge, 2);
  EXPECT_EQ(list->at<Tion>(1)->charge, 2);

  // The way back: dump turns the stored bytes into UTF-8 again, numbers the ions from 1 and writes
  // each charge as a plain number, however the table spelled it.
  ASSERT_EQ(run({"ions", "dump", path("out.cat")}), 0) << err;
  EXPECT_EQ(out, "# limit 10 delta 5\n1\t" + name +
                     "\tCu\t2\n2\tZinc\tZn\t2\n3\tO'Neil-ate\t[Fe(CN)6]\t4\n");
}

TEST_F(ToolTest, BuildReportsTheFirstBadLineAndWritesNothing) {
  // Each line breaks one rule. Blanks before a charge are taken in the test above, but "3 " with a
  // blank after it is refused. A subscript two is not turned into a digit here: it has no
  // Windows-1252 form, so the line fails.
  const struct {
    const char* line;
    // A part of the complaint, enough to tell which rule refused the line.
    const char* phrase;
  } cases[] = {
      {"\tNa\t1", "the name is missing"},
      {"Sodium\t\t1", "the symbol is missing"},
      {"Sodium\tNa", "expected NAME<TAB>SYMBOL<TAB>CHARGE"},
      {"Sodium\tNa\t1\textra", "expected NAME<TAB>SYMBOL<TAB>CHARGE"},
      {"Abcdefghijklmnopqrstu\tNa\t1", "the name is longer than 20 characters"},
      {"Sodium\tAbcdefghijklmnopqrstu\t1", "the symbol is longer than 20 characters"},
      {"Sodium\tNa\t7", "not a reasonable oxidation state"},
      {"Sodium\tNa\t", "not a reasonable oxidation state"},
      {"Sodium\tNa\t3 ", "not a reasonable oxidation state"},
      {"Sodium\tNa\tone", "not a reasonable oxidation state"},
      {"Sodium\tNa\t0", "below 1"},
      {"Sodium\tNa\t-2", "below 1"},
      {"Sodium\tNa\xE2\x82\x82\t1", "has no Windows-1252 form"},
      {"Sodium\xE9\tNa\t1", "has no Windows-1252 form"},  // not UTF-8
      {"Sodium+\tNa\t1", "the name holds \"+\"; a name holds only letters"},
      {"Sodium\tN a\t1", "the symbol holds a blank; a symbol holds only the letters"},
      {"Sodium\tN\xC3\xA9\t1", "the symbol holds \"\xC3\xA9\""},
      {"Sodium\tNa.\t1", "the symbol holds \".\""},
      // A symbol that the program's Add would ask about.
      {"Sulfate\tso4\t2",
       "the symbol so4 is not a chemical formula: s is not an element (--any-symbol takes it as "
       "it is); nothing written"},
      {"Ferricyanide\tFe(CN6\t3", "the symbol Fe(CN6 is not a chemical formula: ( is not closed"},
  };
  // A valid empty list stands at the output path before each run, so a build that wrote the good
  // lines first, or emptied the file, would be noticed.
  const Bytes old = listheader(0, 10, 5);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    writebytes(folder / "out.cat", old);
    writetext("in.tsv", std::string("# two good lines first\nLithium\tLi\t1\n\nSilver\tAg\t1\n") +
                            c.line + "\nZinc\tZn\t2\n");
    EXPECT_EQ(run({"ions", "build", path("in.tsv"), path("out.cat")}), 1);
    EXPECT_EQ(out, "");
    // The bad line is the fifth: a comment, Lithium, a blank line and Silver come before it.
    // Comments and blank lines therefore count in the line number, as they do in an editor.
    EXPECT_NE(err.find(path("in.tsv") + ":5: "), std::string::npos) << err;
    EXPECT_NE(err.find(c.phrase), std::string::npos) << err;
    // One line end means one complaint: the tool stops at the first bad line and adds nothing
    // after it.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(readbytes(folder / "out.cat"), old);
  }
}

TEST_F(ToolTest, BuildTakesSymbolsThatAreNotFormulasOnlyWhenTold) {
  writetext("in.tsv", "Sodium\tNa\t1\nUnobtainium\tUo\t2\nsulfate\tso4\t2\n");
  EXPECT_EQ(run({"ions", "build", path("in.tsv"), path("out.cat")}), 1);
  EXPECT_EQ(err, "kelvora-tool: " + path("in.tsv") +
                     ":2: the symbol Uo is not a chemical formula: Uo is not an element "
                     "(--any-symbol takes it as it is); nothing written\n");
  EXPECT_FALSE(fs::exists(folder / "out.cat"));
  // The option before the table or after the file.
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"ions", "build", "--any-symbol", path("in.tsv"), path("out.cat")},
        {"ions", "build", path("in.tsv"), path("out.cat"), "--any-symbol"}}) {
    // Without this the second round could pass on the file that the first one built.
    fs::remove(folder / "out.cat");
    ASSERT_EQ(run(words), 0) << err;
    PCollection list;
    ASSERT_EQ(readionfile(folder / "out.cat", list, defaultfilesystem()).state, TFileState::clean);
    ASSERT_EQ(list->Count(), 3);
    EXPECT_EQ(list->at<Tion>(1)->symbol, "Uo");
    EXPECT_EQ(list->at<Tion>(2)->symbol, "so4");
  }
}

TEST_F(ToolTest, BuildFromAMissingTableOrIntoAnImpossiblePlaceFails) {
  // The table is read through the file system: a pipe that nothing writes is refused at once,
  // and a folder is no empty table.
  const struct {
    const char* what;
    // Puts the obstacle at the table's path, which is empty when this is called; the missing table
    // puts nothing there.
    void (*make)(const fs::path&);
    const char* fault;
  } tables[] = {
      {"missing", [](const fs::path&) {}, "No such file or directory"},
      {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "Is a directory"},
      {"a pipe", makefifo, "it is not a regular file"},
  };
  for (const auto& t : tables) {
    SCOPED_TRACE(t.what);
    // Clears what the round before left, be it an empty folder or a pipe. On the first round there
    // is nothing to remove, which is no error for fs::remove.
    fs::remove(folder / "table.tsv");
    t.make(folder / "table.tsv");
    EXPECT_EQ(run({"ions", "build", path("table.tsv"), path("out.cat")}), 1);
    EXPECT_EQ(err, "kelvora-tool: cannot read " + path("table.tsv") + ": " + t.fault + "\n");
    EXPECT_FALSE(fs::exists(folder / "out.cat"));
  }

  writetext("in.tsv", "Sodium\tNa\t1\n");
  // A plain file used as a folder: no file can be created below it, so the table reads well and
  // only the save fails.
  writetext("plainfile", "x");
  EXPECT_EQ(run({"ions", "build", path("in.tsv"), path("plainfile") + "/out.cat"}), 1);
  EXPECT_NE(err.find("cannot save " + path("plainfile") + "/out.cat"), std::string::npos) << err;
}

TEST_F(ToolTest, EmptyTableBuildsTheEightByteList) {
  writetext("in.tsv", "# nothing yet\n");
  ASSERT_EQ(run({"ions", "build", path("in.tsv"), path("out.ani")}), 0) << err;
  // A table without ions is not an error. The header alone is written, with count 0 and the
  // starting limit 10 and step 5.
  EXPECT_EQ(readbytes(folder / "out.ani"), listheader(0, 10, 5));
}

TEST_F(ToolTest, DumpOfADamagedFilePrintsWhatReadCleanlyAndFails) {
  Bytes b = listheader(3, 10, 5);
  addion(b, "Sodium", "Na", 1);
  addion(b, "Calcium", "Ca", 2);
  addion(b, "Iron", "Fe", 3);
  // Cuts into the last ion only: Iron keeps 36 of its 46 bytes, while Sodium and Calcium stay
  // whole and are still printed.
  b.resize(b.size() - 10);
  writebytes(folder / "cut.cat", b);
  EXPECT_EQ(run({"ions", "dump", path("cut.cat")}), 1);
  EXPECT_EQ(out, "# limit 10 delta 5\n1\tSodium\tNa\t1\n2\tCalcium\tCa\t2\n");
  EXPECT_EQ(err,
            "kelvora-tool: " + path("cut.cat") + " is damaged: it ends too soon (2 items kept)\n");
}

TEST_F(ToolTest, DumpShowsTheMendedHeaderAndDropsUnfitIons) {
  // The header claims 3 items with a limit of 2 and a step of 0. Dump shows the limit raised to
  // the count, 3, and the step raised to 1.
  Bytes b = listheader(3, 2, 0);
  addion(b, "Sodium", "Na", 1);
  // A zero where an item should start is an empty item. It uses up one of the three counted, so
  // Unobtainium is the third and not a surplus one.
  add16(b, 0);
  addion(b, "Unobtainium", "Uo", 9);
  writebytes(folder / "odd.cat", b + Bytes{0xAA});
  // What could be saved is printed, yet the status is 1, so a script can tell a mended list from a
  // sound one.
  EXPECT_EQ(run({"ions", "dump", path("odd.cat")}), 1);
  EXPECT_EQ(out, "# limit 3 delta 1\n1\tSodium\tNa\t1\n");
  for (const char* phrase : {"capacity 2 is below its count 3", "growth step 0", "1 empty item",
                             "charge 9", "bytes after its list"})
    EXPECT_NE(err.find(phrase), std::string::npos) << phrase << " in " << err;
}

TEST_F(ToolTest, DumpOfAMissingOrForeignFileFails) {
  EXPECT_EQ(run({"ions", "dump", path("none.cat")}), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "kelvora-tool: " + path("none.cat") + ": no such file\n");

  writetext("foreign.cat", "PK\x03\x04 not a list at all");
  EXPECT_EQ(run({"ions", "dump", path("foreign.cat")}), 1);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("cannot be read here"), std::string::npos) << err;
}

TEST_F(ToolTest, FormulaPrintsOneFormulaPerLine) {
  // Charges are crossed and then reduced: Al 3 with SO4 2 gives 2 and 3, Cr 6 with O 2 gives 2 and
  // 6 and so CrO3. Brackets appear only round a group taken more than once, as in Al2(SO4)3; the
  // single Cr2O7 has none.
  ASSERT_EQ(run({"formula"},
                "Na\t1\tCl\t1\n# note\n\nAl\t3\tSO4\t2\r\nCa\t2\tC\t4\nCr\t6\tO\t2\n"
                "NH4\t1\tCr2O7\t2\n"),
            0)
      << err;
  EXPECT_EQ(out, "NaCl\nAl2(SO4)3\nCa2C\nCrO3\n(NH4)2Cr2O7\n");
  EXPECT_EQ(err, "");
}

TEST_F(ToolTest, FormulaStopsAtTheFirstBadLine) {
  EXPECT_EQ(run({"formula"}, "Na\t1\tCl\t1\nFe\t3\tO\t8\nCa\t2\tO\t2\n"), 1);
  // Formulas made before the bad line stay printed; the good third line is not reached.
  EXPECT_EQ(out, "NaCl\n");
  EXPECT_NE(err.find("stdin:2: the charge \"8\""), std::string::npos) << err;
  EXPECT_EQ(run({"formula"}, "Na\t1\tCl\n"), 1);
  EXPECT_NE(err.find("stdin:1: expected"), std::string::npos) << err;
}

TEST_F(ToolTest, WrongUsageShowsTheUsageAndExitsTwo) {
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"ions"},
      {"ions", "dump"},
      {"ions", "dump", "a", "b"},
      {"ions", "build", "a"},
      {"ions", "build", "--any-symbol", "a"},
      {"ions", "build", "--any-symbol", "--any-symbol", "a", "b"},
      {"ions", "list", "a"},
      {"formula", "extra"},
      {"frobnicate"},
  };
  for (const auto& words : wrong) {
    // The first case has no words at all, so words[0] may be read only after the check.
    EXPECT_EQ(run(words), 2) << (words.empty() ? "" : words[0]);
    EXPECT_EQ(out, "");
    // The option is no file: "--any-symbol a" still lacks the output, and giving the option twice
    // is refused too.
    EXPECT_NE(err.find("usage: kelvora-tool ions dump FILE"), std::string::npos) << err;
  }
}

class DefaultLists : public ToolTest {
 protected:
  // The data lines of a table, numbered as dump numbers them.
  static std::string asdumped(const fs::path& tsv) {
    std::ifstream in(tsv);
    std::string line, outtext;
    int n = 0;
    // Comments and blank lines get no number, so the first ion is 1 wherever it stands. The rest
    // of a line is taken as it is: a table with stray blanks or CR LF ends would not match the
    // dump.
    while (std::getline(in, line))
      if (!line.empty() && line[0] != '#') outtext += std::to_string(++n) + "\t" + line + "\n";
    return outtext;
  }
};

TEST_F(DefaultLists, BuiltFilesHoldTheTablesExactly) {
  const struct {
    const char* file;
    const char* table;
  } lists[] = {{"kelvora.cat", "cations.tsv"}, {"kelvora.ani", "anions.tsv"}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.file);
    ASSERT_EQ(run({"ions", "dump", std::string(DEFAULT_IONS_DIR) + "/" + l.file}), 0) << err;
    const std::string rows =
        asdumped(fs::path(KELVORA_SOURCE_DIR) / "resources" / "ions" / l.table);
    // A table that cannot be opened gives an empty text; this keeps it from matching an empty
    // list.
    EXPECT_GT(rows.size(), 100u);
    // Drops dump's first line, the limit and step, which the tables do not have.
    EXPECT_EQ(out.substr(out.find('\n') + 1), rows);
  }
}

TEST_F(DefaultLists, StartWithTheCommonestIonsAndComposeReadableNames) {
  TIonFiles files(DEFAULT_IONS_DIR, defaultfilesystem());
  PCollection cations, anions;
  auto report = files.loadions(cations, anions);
  ASSERT_EQ(report.cations.state, TFileState::clean) << report.cations.status.message();
  ASSERT_EQ(report.anions.state, TFileState::clean) << report.anions.status.message();
  ASSERT_GE(cations->Count(), 25);
  ASSERT_GE(anions->Count(), 25);
  // These refer to ions owned by the two lists, so the lists must outlive them.
  const Tion& sodium = *cations->at<Tion>(0);
  const Tion& chloride = *anions->at<Tion>(0);
  EXPECT_EQ(compoundname(sodium, chloride), "Sodium Chloride");
  EXPECT_EQ(makeformula(sodium, chloride), "NaCl");
  // Every pair composes within the stored sizes.
  for (int c = 0; c < cations->Count(); ++c)
    for (int a = 0; a < anions->Count(); ++a) {
      const Tion& cation = *cations->at<Tion>(c);
      const Tion& anion = *anions->at<Tion>(a);
      EXPECT_LE(makeformula(cation, anion).size(), maxformula);
      EXPECT_LE(compoundname(cation, anion).size(), maxcompoundname);
    }
}

}  // namespace
