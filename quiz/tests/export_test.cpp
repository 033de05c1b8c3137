#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/testing/faultyfilesystem.h"
#include "quiz/export.h"
#include "quiz/tests/helpers.h"

namespace {

// The spellings accepted for a name: every mix the judge folds to the same key, the name
// as the key gives it first; a name without a spelling of the table is alone.
TEST(ExportAnswers, ANameIsAcceptedInEverySpellingTheJudgeTakes) {
  const struct {
    const char* name;
    std::vector<std::string> spellings;
  } cases[] = {
      {"Sodium Chloride", {"Sodium Chloride"}},
      {"Magnesium Sulfate", {"Magnesium Sulfate", "magnesium sulphate"}},
      {"Aluminum Sulfite",
       {"Aluminum Sulfite", "aluminum sulphite", "aluminium sulphite", "aluminium sulfite"}},
      {"Sodium Hydrogen Carbonate",
       {"Sodium Hydrogen Carbonate", "sodium hydrogencarbonate", "sodium bicarbonate"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> got = namespellings(c.name);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front(), c.name);
    std::sort(got.begin() + 1, got.end());
    std::vector<std::string> want = c.spellings;
    std::sort(want.begin() + 1, want.end());
    EXPECT_EQ(got, want);
  }
}

TEST(ExportAnswers, AFormulaShowsItsDigitsAsSubscriptsAndItsTextEscaped) {
  EXPECT_EQ(htmlformula("Al2(SO4)3"), "Al<sub>2</sub>(SO<sub>4</sub>)<sub>3</sub>");
  EXPECT_EQ(htmlformula("NaCl"), "NaCl");
  EXPECT_EQ(htmlformula("C2H3O2"), "C<sub>2</sub>H<sub>3</sub>O<sub>2</sub>");
  EXPECT_EQ(htmlformula("Fe10"), "Fe<sub>10</sub>");
  EXPECT_EQ(htmlformula("A<&"), "A&lt;&amp;");
}

// Known check values of the zip's CRC-32 (ISO-HDLC): the empty text and "123456789".
TEST(ExportZip, Crc32HasTheStandardCheckValues) {
  EXPECT_EQ(crc32of(""), 0u);
  EXPECT_EQ(crc32of("123456789"), 0xCBF43926u);
  EXPECT_EQ(crc32of("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
}

// A stored entry is its header, its name and its bytes as they are; the archive ends with the
// directory's end record counting the entries.
TEST(ExportZip, StoredEntriesKeepTheirBytesAndTheEndRecordCountsThem) {
  const std::string zip = storedzip({{"a.xml", "<a/>"}, {"b.txt", ""}});
  EXPECT_EQ(zip.substr(0, 4), std::string("PK\x03\x04", 4));
  EXPECT_NE(zip.find(std::string("a.xml<a/>")), std::string::npos);
  const std::string end = zip.substr(zip.size() - 22);
  EXPECT_EQ(end.substr(0, 4), std::string("PK\x05\x06", 4));
  EXPECT_EQ(static_cast<unsigned char>(end[10]), 2u) << "two entries";
}

TEST(ExportFiles, OneFileForMoodleOrOneQuizElseOneAVersion) {
  const struct {
    TExportFormat format;
    const char* path;
    int count;
    std::vector<std::string> files;
  } cases[] = {
      {TExportFormat::moodle, "dir/unit1", 1, {"dir/unit1.xml"}},
      {TExportFormat::moodle, "set.xml", 3, {"set.xml"}},
      {TExportFormat::gift, "set", 2, {"set-a.txt", "set-b.txt"}},
      {TExportFormat::qti, "d/set.pkg", 2, {"d/set-a.pkg", "d/set-b.pkg"}},
      {TExportFormat::csv, "unit.csv", 1, {"unit.csv"}},
      {TExportFormat::csv, "d/.csv", 1, {}},
      {TExportFormat::csv, "d/", 1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(exportfiles(c.format, c.path, c.count), c.files);
  }
}

// A full disk midway: the failure names the file, the old file stays whole and no temporary
// is left beside it.
TEST(ExportFiles, AFileThatCannotBeWrittenIsNamedAndTheOldOneStaysWhole) {
  TScratch scratch;
  const std::string file = (scratch.dir / "set.xml").string();
  writebytes(file, "the old export");
  TExportQuiz quiz{"unit", {{1, "Write formulas", "Sodium Chloride", true, {"NaCl"}}}};
  TFaultyFileSystem files;
  files.diskspace = 10;
  const TStatus saved = writeexport(TExportFormat::moodle, {quiz}, {file}, files);
  ASSERT_FALSE(saved);
  EXPECT_NE(saved.message().find(file), std::string::npos) << saved.message();
  EXPECT_EQ(saved.file(), std::filesystem::path(file));
  EXPECT_EQ(readbytes(file), "the old export");
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(scratch.dir)) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);

  files.diskspace = -1;
  ASSERT_TRUE(writeexport(TExportFormat::moodle, {quiz}, {file}, files)) << "room again";
  EXPECT_NE(readbytes(file).find("<text>NaCl</text>"), std::string::npos);
}

}  // namespace
