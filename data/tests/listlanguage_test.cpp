/*
 * Checks how a folder's list language code is written to and read from a small file. Reading has
 * to yield the bare code whatever surrounds it, and an empty text when there is none; writing has
 * to refuse a link that leads elsewhere.
 */
#include "data/listlanguage.h"

#include <gtest/gtest.h>

#include <fstream>

#include "data/filesystem.h"
#include "data/tests/bytes.h"

namespace {
class ListLanguage : public ScratchFolder {};

TEST_F(ListLanguage, WrittenCodeIsReadBackAndAMissingOrBlankFileIsUsEnglish) {
  TFileSystem& files = defaultfilesystem();
  EXPECT_EQ(readlistlanguage(folder, files), "");
  ASSERT_TRUE(writelistlanguage(folder, "en_GB", files).ok());
  EXPECT_EQ(readlistlanguage(folder, files), "en_GB");
  // The byte order mark is a separate literal because the e of "es" would otherwise be taken as
  // another hex digit of \xBF.
  const struct {
    const char* bytes;
    const char* code;
  } cases[] = {{"es\r\n", "es"}, {"  fr  \n\n", "fr"}, {"", ""},          {"\n \n", ""},
               {"de", "de"},     {"\xEF\xBB\xBF" "es\r\n", "es"}, {"\xEF\xBB\xBF", ""}};
  for (const auto& c : cases) {
    std::ofstream(folder / listlanguagefile, std::ios::binary | std::ios::trunc) << c.bytes;
    EXPECT_EQ(readlistlanguage(folder, files), c.code) << c.bytes;
  }
}

TEST_F(ListLanguage, ALinkOutOfTheFolderIsNotWrittenThrough) {
  const std::filesystem::path inside = folder / "class", outside = folder / "elsewhere";
  std::filesystem::create_directories(inside);
  std::filesystem::create_directories(outside);
  std::ofstream(outside / "x") << "kept";
  std::filesystem::create_symlink(outside / "x", inside / listlanguagefile);
  EXPECT_FALSE(writelistlanguage(inside, "es", defaultfilesystem()).ok());
  std::ifstream in(outside / "x");
  std::string kept;
  in >> kept;
  // Had the write followed the link, this would read something other than the original word.
  EXPECT_EQ(kept, "kept");
}
}  // namespace
