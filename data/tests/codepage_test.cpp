#include "data/codepage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The five byte values to which Windows-1252 assigns no character; they cannot round-trip, so the
// loop below skips them.
bool undefined(int b) {
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

TEST(Codepage, EveryDefinedByteRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    if (undefined(b)) continue;
    const std::string one(1, static_cast<char>(b));
    auto back = utf8tocp1252(cp1252toutf8(one));
    ASSERT_TRUE(back.has_value()) << b;
    EXPECT_EQ(*back, one) << b;
  }
}

TEST(Codepage, KnownCharacters) {
  EXPECT_EQ(cp1252toutf8("Cuivre\xE9"), "Cuivre\xC3\xA9");
  EXPECT_EQ(cp1252toutf8("\x80"), "\xE2\x82\xAC");               // the euro sign
  EXPECT_EQ(utf8tocp1252("\xE2\x80\x93"), std::string("\x96"));  // en dash
  EXPECT_EQ(utf8tocp1252(""), std::string());
}

TEST(Codepage, UndefinedBytesBecomeTheReplacementCharacter) {
  // The literals are split because a hex escape takes in every hex digit that follows: "\x81b"
  // would be read as one escape.
  EXPECT_EQ(cp1252toutf8("a\x81"
                         "b\x9D"),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
}

TEST(Codepage, CharacterWithoutAWindows1252FormIsRefusedAndNamed) {
  std::string bad;
  EXPECT_EQ(utf8tocp1252("Na\xE2\x82\x82 ok", &bad), std::nullopt);  // subscript two
  EXPECT_EQ(bad, "\xE2\x82\x82");
  EXPECT_EQ(utf8tocp1252("\xF0\x9F\x98\x80", &bad), std::nullopt);
  EXPECT_EQ(bad, "\xF0\x9F\x98\x80");
}

TEST(Codepage, InvalidUtf8IsRefused) {
  std::string bad;
  // 0xE9 opens a three-byte sequence in UTF-8, but nothing follows it here.
  EXPECT_EQ(utf8tocp1252("ab\xE9", &bad), std::nullopt);  // Latin-1 byte, not UTF-8
  EXPECT_EQ(bad, "\xE9");
  EXPECT_EQ(utf8tocp1252("\xC3", &bad), std::nullopt);  // cut short
  EXPECT_EQ(utf8tocp1252("\xC0\xAF"), std::nullopt);    // overlong
}

TEST(Codepage, Utf8IsToldFromOtherBytes) {
  const std::pair<std::string_view, bool> cases[] = {
      {"", true},
      {"plain", true},
      {"caf\xC3\xA9", true},
      {"\xE2\x86\x92 \xF0\x9F\x98\x80", true},
      {"caf\xE9", false},           // Windows-1252, as kelvora stores text
      {"\xC3", false},              // cut short
      {"\xC0\xAF", false},          // overlong
      {"\xE2\x86", false},          // cut short
      {"\xF5\x80\x80\x80", false},  // beyond U+10FFFF
      {"\x80", false},              // a stray continuation byte
  };
  for (const auto& [bytes, utf8] : cases) EXPECT_EQ(isutf8(bytes), utf8) << bytes;
}

// The system's messages in the desktop's language reach the program's text as letters, not
// as the bytes of their UTF-8.
TEST(Codepage, TheSystemsMessagesBecomeTheProgramsText) {
  const struct {
    const char* system;
    const char* program;
  } cases[] = {
      {"No space left on device", "No space left on device"},
      {"Aucun espace disponible sur le p\xC3\xA9riph\xC3\xA9rique",
       "Aucun espace disponible sur le p\xE9riph\xE9rique"},
      {"Keine Berechtigung \xE2\x80\x93 \xE2\x86\x92", "Keine Berechtigung \x96 ?"},
      {"Permiso denegado (p\xE9riph\xE9rique)", "Permiso denegado (p\xE9riph\xE9rique)"},
  };
  for (const auto& c : cases) EXPECT_EQ(systemtext(c.system), c.program) << c.system;
}

TEST(CodePage, ATranslationReachesTheProgramInWindows1252) {
  EXPECT_EQ(ansitext("Vérifiez l’orthographe"), "V\xE9rifiez l\x92orthographe");
  // A character Windows-1252 lacks is shown as a question mark, the rest kept.
  EXPECT_EQ(ansitext("a\xE2\x86\x92" "b"), "a?b");
}

}  // namespace
