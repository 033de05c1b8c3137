// The emulated ESC/P printer: the program's three printouts, written here byte by byte as
// the program sends them, come out as pages of characters at their columns and lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "data/testing/testcatalogue.h"
#include "platform/escp.h"

namespace {
using namespace std::string_literals;

const std::string crlf = "\r\n";
// The parameter of ESC S is the byte 1, not the character '1'. The result is six bytes long, yet
// only the digit takes a column: after "NH" in columns 22 and 23, sub('4') fills column 24 and the
// next blank stands in 25.
std::string sub(char digit) {
  return "\x1BS\x01"s + digit + "\x1BT";
}

// A page as text lines (UTF-8) with subscripts as _x and superscripts as ^x, so that one
// string shows columns and marks at once. Every mark takes the column of its character.
std::map<int, std::string> text(const TPrintedPage& page) {
  // Keyed by line number, so a line on which nothing was printed has no entry. That is why the
  // expected maps below jump from one number to another.
  std::map<int, std::u32string> lines;
  std::map<int, std::map<int, char32_t>> marks;
  for (const TPrintedChar& c : printedchars(page)) {
    std::u32string& line = lines[c.line];
    // Pads with blanks up to the character's column: a line holding 24 characters grows to 25 for
    // one in column 24. Characters may come in any order, and a later one in the same column
    // replaces the earlier.
    if (line.size() <= static_cast<std::size_t>(c.column)) line.resize(c.column + 1, U' ');
    line[c.column] = c.ch;
    // Marks are held apart from the line, because putting them in at once would shift the columns
    // of the characters still to come.
    if (c.script != TScript::normal)
      marks[c.line][c.column] = c.script == TScript::subscript ? U'_' : U'^';
  }
  std::map<int, std::string> out;
  for (const auto& [n, line] : lines) {
    std::u32string marked;
    for (std::size_t i = 0; i < line.size(); ++i) {
      // The index i counts printed columns, not marks already added, so it still matches the key
      // stored above. Looking up marks[n] makes an empty entry for a line without marks, which
      // changes nothing.
      auto m = marks[n].find(static_cast<int>(i));
      if (m != marks[n].end()) marked += m->second;
      marked += line[i];
    }
    std::string utf8;
    // Encodes by hand in one, two or three bytes: U+00E9 becomes C3 A9 and U+20AC becomes E2 82
    // AC. There is no four-byte branch, so this works for characters below U+10000, which covers
    // the printer's code page.
    for (char32_t c : marked) {
      if (c < 0x80) {
        utf8 += static_cast<char>(c);
      } else if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | (c >> 6));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
      } else {
        utf8 += static_cast<char>(0xE0 | (c >> 12));
        utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    out[n] = utf8;
  }
  return out;
}

// A run as a test names it: where it starts, small or not, and its text.
struct TRun {
  int line = 0, column = 0;
  bool small = false;
  std::string text;
  // Equality and the stream operator are friends so that GoogleTest can compare whole vectors of
  // runs and print the ones that differ.
  friend bool operator==(const TRun&, const TRun&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TRun& r) {
    return out << r.line << ":" << r.column << (r.small ? " small" : "") << " \"" << r.text << "\"";
  }
};
// Superscript and subscript both count as small here; text() is the helper that tells them apart.
// The text is copied into a string, so the result may outlive the page.
std::vector<TRun> runsof(const TPrintedPage& page) {
  std::vector<TRun> runs;
  for (const TPrintedRun& r : page.runs)
    runs.push_back({r.line, r.column, r.script != TScript::normal, std::string(page.textof(r))});
  return runs;
}

const std::string titles = "Name:                 Symbol:               Charge";
}  // namespace

TEST(Escp, ThePrintedIonListIsOnePageWithItsColumnsAndSubscripts) {
  const std::string stream = "Cations:" + crlf + titles + crlf + crlf + "ammonium              NH" +
                             sub('4') + "                   1+" + crlf +
                             "sodium                Na                    1+" + crlf + crlf + crlf +
                             "Anions:" + crlf + titles + crlf + crlf + "sulfate               SO" +
                             sub('4') + "                   2-" + crlf + "\f" + crlf;
  auto pages = escppages(stream);
  ASSERT_EQ(pages.size(), 1u);
  const std::map<int, std::string> expected = {
      {0, "Cations:"},
      {1, titles},
      {3, "ammonium              NH_4                   1+"},
      {4, "sodium                Na                    1+"},
      {7, "Anions:"},
      {8, titles},
      {10, "sulfate               SO_4                   2-"},
  };
  EXPECT_EQ(text(pages[0]), expected);
  // The control codes take no column: the charge stands in column 45 (from 1) either way.
  const TPrintedChar four = {3, 24, U'4', TScript::subscript};
  const auto chars = printedchars(pages[0]);
  EXPECT_NE(std::find(chars.begin(), chars.end(), four), chars.end());
}

TEST(Escp, APrintedQuizNumbersItsQuestionsAndSubscriptsOnlyTheirDigits) {
  std::string stream;
  for (std::string line :
       {"Chemistry 3, period 2"s, " "s, "Write formulas for the following compounds: "s, " "s,
        "1.    sodium sulfate"s, " "s, " "s, "2.    calcium chloride"s, " "s, " "s, " "s,
        "Write names for the following compounds: "s, " "s,
        "3.    Al" + sub('2') + "(SO" + sub('4') + ")" + sub('3'), " "s, " "s,
        "12.   Cr" + sub('2') + "O7"})
    stream += line + crlf;
  stream += "\f" + crlf;
  auto pages = escppages(stream);
  ASSERT_EQ(pages.size(), 1u);
  const std::map<int, std::string> expected = {
      {0, "Chemistry 3, period 2"},
      {2, "Write formulas for the following compounds:"},
      {4, "1.    sodium sulfate"},
      {7, "2.    calcium chloride"},
      {11, "Write names for the following compounds:"},
      {13, "3.    Al_2(SO_4)_3"},
      {16, "12.   Cr_2O7"},
  };
  EXPECT_EQ(text(pages[0]), expected);
}

TEST(Escp, PracticeResultsWithoutAFormFeedStillMakeTheirPage) {
  // Only the end of the stream can bring this page out, as no form feed does. The empty lines at
  // the end add no entries.
  const std::string stream = "Symbols and Charges Practice Results for:  Ann Lee" + crlf +
                             "Number tried:7 out of 12" + crlf + crlf + crlf;
  auto pages = escppages(stream);
  ASSERT_EQ(pages.size(), 1u);
  const std::map<int, std::string> expected = {
      {0, "Symbols and Charges Practice Results for:  Ann Lee"},
      {1, "Number tried:7 out of 12"},
  };
  EXPECT_EQ(text(pages[0]), expected);
}

TEST(Escp, PrintableBytesAreWindows1252Characters) {
  struct Case {
    unsigned char byte;
    char32_t ch;
  };
  // From 0xA0 up a byte and its Unicode character have the same number; between 0x80 and 0x9F they
  // differ, as 0x80 does with U+20AC, so that range needs a table of its own.
  const Case cases[] = {{'A', U'A'},       {0xE9, U'\u00E9'}, {0xFC, U'\u00FC'},
                        {0xDF, U'\u00DF'}, {0x80, U'\u20AC'}, {0x9C, U'\u0153'},
                        {0x96, U'\u2013'}, {0xB0, U'\u00B0'}, {0xFF, U'\u00FF'}};
  for (const Case& c : cases) {
    // The letters on both sides show that the byte takes exactly one column and swallows no
    // neighbour.
    auto pages = escppages(std::string{'x', static_cast<char>(c.byte), 'y'});
    ASSERT_EQ(pages.size(), 1u);
    const auto chars = printedchars(pages[0]);
    ASSERT_EQ(chars.size(), 3u) << int(c.byte);
    EXPECT_EQ(chars[1].ch, c.ch) << int(c.byte);
    EXPECT_EQ(chars[1].column, 1);
  }
  // A byte the code page leaves undefined takes its column but prints nothing.
  auto pages = escppages("a\x81z");
  ASSERT_EQ(pages.size(), 1u);
  const auto chars = printedchars(pages[0]);
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[1], (TPrintedChar{0, 2, U'z', TScript::normal}));
}

TEST(Escp, OtherControlBytesAndEscapeSequencesAreSkippedWithTheirParameters) {
  struct Case {
    const char* what;
    std::string between;  // between "A" and "B"
    int column;           // where B lands
  };
  // Literals are split after an escape where the next character is a hex digit: "\x1BE" in one
  // piece would be read as a single number. The s suffix keeps strings with zero bytes whole,
  // since a plain literal would end at the first one.
  const Case cases[] = {
      {"bell, backspace, shift out, cancel, DEL", "\x07\x08\x0E\x18\x7F", 1},
      {"a tab goes to column 8", "\t", 8},
      {"bold on and off",
       "\x1B"
       "E\x1B"
       "F",
       1},
      {"reset", "\x1B@", 1},
      {"an unknown command drops only itself", "\x1B~", 1},
      {"line spacing takes its parameter",
       "\x1B"
       "3\x41",
       1},
      {"absolute position takes two", "\x1B$\x42\x43", 1},
      {"page length in inches: ESC C NUL n",
       "\x1B"
       "C\x00\x41"s,
       1},
      {"graphics with their data", "\x1BK\x03\x00XYZ"s, 1},
      {"24-pin graphics: three bytes a column",
       "\x1B*\x27\x02\x00"
       "CCCCCC"s,
       1},
      {"extended command with its data", "\x1B(U\x01\x00\x0A"s, 1},
      {"tab stops up to their zero byte",
       "\x1B"
       "D\x04\x08\x00"s,
       1},
      {"ESC S with a digit character", "\x1BS1\x1BT", 1},
  };
  // B shows where the head stands after the skipped bytes. Too few skipped would print part of the
  // data, too many would eat B. For ESC * the count 2 at three bytes a column means six data
  // bytes; the data byte of ESC ( is 0x0A, which would move B to the next line if it were obeyed.
  for (const Case& c : cases) {
    auto pages = escppages("A" + c.between + "B");
    ASSERT_EQ(pages.size(), 1u) << c.what;
    const std::vector<TPrintedChar> expected = {{0, 0, U'A', TScript::normal},
                                                {0, c.column, U'B', TScript::normal}};
    EXPECT_EQ(printedchars(pages[0]), expected) << c.what;
  }
}

TEST(Escp, ASequenceCutOffByTheEndOfTheStreamIsHarmless) {
  // Each tail stops inside a command or right after one, before any text. ESC K announces 0xFFFF,
  // that is 65535, data bytes of which none arrive. The text already printed must come out all the
  // same.
  for (std::string tail : {"\x1B"s, "\x1BS"s, "\x1B$\x01"s, "\x1BK\xFF\xFF"s, "\x1B*\x27"s,
                           "\x1B"
                           "D\x04"s,
                           "\x1BS\x01"s}) {
    auto pages = escppages("AB" + tail);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(text(pages[0]), (std::map<int, std::string>{{0, "AB"}}));
  }
}

TEST(Escp, SuperscriptAndSubscriptMarkTheirCharactersUntilCancelled) {
  // ESC S with 0 raises and with 1 lowers, and the second ESC S takes over without an ESC T
  // between them. The script holds for every character until changed, so both "2" and "y" are
  // raised.
  auto pages = escppages(
      "x\x1BS\x00"
      "2y\x1BS\x01"
      "3\x1BTz"s);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(text(pages[0]), (std::map<int, std::string>{{0, "x^2^y_3z"}}));
  // A reset ends a subscript the stream never cancelled.
  pages = escppages(
      "\x1BS\x01"
      "4\x1B@5");
  EXPECT_EQ(text(pages[0]), (std::map<int, std::string>{{0, "_45"}}));
}

TEST(Escp, SplittingTheStreamAnywhereChangesNothing) {
  const std::string stream = "Al" + sub('2') + "(SO" + sub('4') + ")" + sub('3') + crlf +
                             "\x1BK\x02\x00\x01\x02"s + "\xE9t\xE9" + crlf + "\f" + crlf;
  auto whole = escppages(stream);
  TEscpPrinter printer;
  // One byte per call forces the printer to keep its state between calls, in the middle of ESC S,
  // of the graphics count and of the graphics data. finish() then hands over the last page.
  for (char b : stream) printer.feed(std::string(1, b));
  auto pieces = printer.finish();
  // The sizes are asserted before the pages are indexed; both lists are known to hold one page
  // afterwards.
  ASSERT_EQ(pieces.size(), whole.size());
  ASSERT_EQ(whole.size(), 1u);
  EXPECT_EQ(runsof(pieces[0]), runsof(whole[0]));
  EXPECT_EQ(text(whole[0]),
            (std::map<int, std::string>{{0, "Al_2(SO_4)_3"}, {1, "\u00E9t\u00E9"}}));
}

TEST(Escp, SeventyLinesMakeTwoPagesAndAFullPageNeedsNoBlankSheet) {
  std::string seventy;
  for (int i = 1; i <= 70; ++i) seventy += "Line " + std::to_string(i) + crlf;
  auto pages = escppages(seventy + "\f" + crlf);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(text(pages[0]).size(), 66u);
  EXPECT_EQ(text(pages[0]).at(65), "Line 66");
  const std::map<int, std::string> second = {
      {0, "Line 67"}, {1, "Line 68"}, {2, "Line 69"}, {3, "Line 70"}};
  EXPECT_EQ(text(pages[1]), second);

  // 66 lines fill the page; the form feed after them ejects no empty sheet.
  std::string sixtysix;
  for (int i = 1; i <= 66; ++i) sixtysix += "x" + crlf;
  EXPECT_EQ(escppages(sixtysix + "\f" + crlf).size(), 1u);
  // A form feed between two texts starts a new page.
  EXPECT_EQ(escppages("one\fTwo").size(), 2u);
}

TEST(Escp, ALineLongerThanThePaperGoesOnInTheNextLine) {
  const std::string line(85, 'w');
  auto pages = escppages(line + "!" + crlf + "next");
  ASSERT_EQ(pages.size(), 1u);
  const std::map<int, std::string> expected = {
      {0, std::string(80, 'w')}, {1, "wwwww!"}, {2, "next"}};
  EXPECT_EQ(text(pages[0]), expected);
}

TEST(Escp, NothingPrintedMakesNoPage) {
  // Blanks, paper movement and script changes alone never count as print. The message shows the
  // length because the streams are invisible; 0, 3, 9 and 6 tell them apart.
  for (std::string stream : {""s, "\f\r\n"s, "\r\n\r\n   \r\n"s, "\x1BS\x01\x1BT\f"s})
    EXPECT_TRUE(escppages(stream).empty()) << stream.size();
}

TEST(Escp, CharactersOnALineInOneScriptMakeOneRun) {
  struct Case {
    const char* what;
    std::string stream;
    std::vector<TRun> runs;
  };
  // A run goes from the first to the last visible character of one script on one line, with the
  // blanks between them kept. "  Na  SO  " therefore starts at column 2 and ends with the O. After
  // a bare carriage return a new run starts at column 0 and the old one stays, so overprinting is
  // not lost. An undefined byte and a no-break space both count as blanks.
  const std::vector<Case> cases = {
      {"blanks inside kept, around left out", "  Na  SO  \r\n", {{0, 2, false, "Na  SO"}}},
      {"a tab's blanks inside", "a\tb", {{0, 0, false, "a       b"}}},
      {"the script changes",
       "Al" + sub('2') + "(SO" + sub('4') + ")",
       {{0, 0, false, "Al"},
        {0, 2, true, "2"},
        {0, 3, false, "(SO"},
        {0, 6, true, "4"},
        {0, 7, false, ")"}}},
      {"a subscript of two digits",
       "x\x1BS\x01"
       "12\x1BT",
       {{0, 0, false, "x"}, {0, 1, true, "12"}}},
      {"the head goes back", "abc\rXY", {{0, 0, false, "abc"}, {0, 0, false, "XY"}}},
      {"each line", "ab\r\n\r\ncd", {{0, 0, false, "ab"}, {2, 0, false, "cd"}}},
      {"a line that runs on",
       std::string(82, 'w'),
       {{0, 0, false, std::string(80, 'w')}, {1, 0, false, "ww"}}},
      {"a blank the code page lacks",
       "a\x81"
       "b\xA0"
       "c",
       {{0, 0, false, "a b c"}}},
  };
  for (const Case& c : cases) {
    auto pages = escppages(c.stream);
    ASSERT_EQ(pages.size(), 1u) << c.what;
    EXPECT_EQ(runsof(pages[0]), c.runs) << c.what;
  }
}

// Footers: a printout counts its pages in the whole; a printout in parts counts each part's
// pages on their own under the part's name; a part (or printout) of one page has none.
TEST(EscpFooters, EachPartCountsItsOwnPagesAndAOnePagePartHasNoFooter) {
  using F = TSheetFooter;
  const struct Case {
    const char* what;
    std::size_t pages;
    std::vector<TPrintPart> parts;
    std::vector<F> footers;
  } cases[] = {
      {"one page, no parts", 1, {}, {F{}}},
      {"three pages, no parts", 3, {}, {F{"Quiz", 1, 3}, F{"Quiz", 2, 3}, F{"Quiz", 3, 3}}},
      {"versions of one, two and one pages",
       4,
       {{"Class set, Version A", 0}, {"Class set, Version B", 1}, {"Class set, Version C", 3}},
       {F{}, F{"Class set, Version B", 1, 2}, F{"Class set, Version B", 2, 2}, F{}}},
      {"pages before the first part count as the document's",
       3,
       {{"Part", 2}},
       {F{"Quiz", 1, 2}, F{"Quiz", 2, 2}, F{}}},
      {"a part with no pages takes none", 2, {{"A", 0}, {"B", 2}}, {F{"A", 1, 2}, F{"A", 2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(sheetfooters(c.pages, c.parts, "Quiz"), c.footers);
  }
  EXPECT_EQ((F{"Class set, Version B", 1, 2}.text()), "Class set, Version B: page 1 of 2");
  EXPECT_EQ(F{}.text(), "");
}

// The footer in the teacher's language: one sentence whose page numbers and name are filled
// into the translation, in Windows-1252 as the rest of the page. The name is the program's
// text already (a part named "Série B" holds the byte E9) and is neither converted again nor
// read for %-places.
TEST(EscpFooters, ATranslatedFooterIsOneWindows1252Sentence) {
  TTestCatalogue catalogue;
  catalogue.texts["platform|%1: page %2 of %3"] = "Página %2 de %3 — %1";
  EXPECT_EQ((TSheetFooter{"S\xE9rie B", 1, 2}.text()), "P\xE1gina 1 de 2 \x97 S\xE9rie B");
  EXPECT_EQ((TSheetFooter{"50%3 off", 2, 3}.text()), "P\xE1gina 2 de 3 \x97 50%3 off");
  EXPECT_EQ(TSheetFooter{}.text(), "") << "a page of one still has none";

  // Through the printer: the footer a page of a part gets.
  const TPrintedDocument doc = escpdocument({{"Cl\xE9", "one\r\n\x0C\r\ntwo"}}, "Doc");
  ASSERT_EQ(doc.footers.size(), 2u);
  EXPECT_EQ(doc.footers[1].text(), "P\xE1gina 2 de 2 \x97 Cl\xE9");
}

// A part starts on a sheet of its own, also where the bytes before it left the page open;
// an empty page before it (the line end after a form feed) is no sheet.
TEST(EscpFooters, APartBeginsANewSheet) {
  const TPrintedDocument doc = escpdocument(
      {{"A", "one\r\n\x0C\r\n"}, {"B", "two\r\n"}, {"C", "three"}, {"", "\x0C\r\nfour"}}, "Doc");
  ASSERT_EQ(doc.pages.size(), 4u);
  EXPECT_EQ(doc.pages[1].text, "two");
  EXPECT_EQ(doc.pages[2].text, "three");
  EXPECT_EQ(doc.pages[3].text, "four");
  EXPECT_EQ(doc.footers, (std::vector<TSheetFooter>{{}, {}, {"C", 1, 2}, {"C", 2, 2}}));
}
