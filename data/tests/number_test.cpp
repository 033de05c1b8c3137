/*
 * Runs one table of texts through readnumber, pairing each with its 16-bit value or with nullopt
 * when the text is refused.
 */
#include "data/number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(ReadNumber, AcceptsWhatTheDialogsAccept) {
  // Spaces may lead but not trail, and a sign comes before the $ of a hexadecimal number: -$10 is
  // -16. $8000 is 32768, one past the largest value, and is refused rather than wrapped to -32768.
  const struct {
    const char* text;
    std::optional<int16_t> value;
  } cases[] = {
      {"3", 3},
      {"   3", 3},
      {"+6", 6},
      {"-2", -2},
      {"0", 0},
      {"0007", 7},
      {"$1F", 31},
      {"$a", 10},
      {"-$10", -16},
      {"32767", 32767},
      {"-32768", -32768},
      {"$7FFF", 32767},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"3 ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"$", std::nullopt},
      {"3a", std::nullopt},
      {"$G", std::nullopt},
      {"1.5", std::nullopt},
      {"+-3", std::nullopt},
      {"- 3", std::nullopt},
      {"32768", std::nullopt},
      {"-32769", std::nullopt},
      {"$8000", std::nullopt},
      {"99999999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(readnumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadNumber, StopsAtNothingButTheEndOfTheText) {
  // The length 2 keeps the zero byte in the string; without it the text would be plain 3 and be
  // accepted.
  EXPECT_EQ(readnumber(std::string("3\0", 2)), std::nullopt);
}

}  // namespace
