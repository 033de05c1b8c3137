/*
 * Checks where the ion list painter puts its text, by painting into a recording canvas and
 * comparing the recorded positions and strings with written-out ones. The helpers build the lists
 * and reduce each recorded text to x, y and string, so a test can compare whole vectors, draw
 * order included. Further tests change the font size, leave lists empty, grow one to 10000 rows or
 * limit the area painted. The partial-paint test takes a whole paint as its reference instead of
 * fixed numbers.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "chem/render.h"
#include "data/ion.h"
#include "ions/paintions.h"
#include "platform/testing/recordingcanvas.h"

namespace {

using Drawn = std::tuple<int, int, std::string>;
const std::string titles = "Name:                 Symbol:               Charge";

// Charges are given without a sign: being painted as cations or anions decides it, so 2 comes out
// as "2+" or "2-". A refused Insert fails the running test but lets it go on.
TCollection makelist(const std::vector<std::tuple<std::string, std::string, int16_t>>& rows) {
  TCollection list(10, 5);
  for (const auto& [name, symbol, charge] : rows)
    EXPECT_TRUE(list.Insert(std::make_unique<Tion>(name, symbol, charge)));
  return list;
}

std::vector<Drawn> drawn(const TRecordingCanvas& dc) {
  std::vector<Drawn> out;
  for (const auto& t : dc.drawn) out.emplace_back(t.x, t.y, t.text);
  return out;
}

// The worked example's font: 8 x 13, so W = 192 and H = 13.
TEST(IonListPaint, WorkedExampleRowsColumnsAndLoweredDigits) {
  TCollection cations = makelist({{"sodium", "Na", 1}, {"ammonium", "NH4", 1}, {"zinc", "Zn", 2}});
  TCollection anions = makelist({{"sulfate", "SO4", 2}, {"dichromate", "Cr2O7", 2}});
  TRecordingCanvas dc;
  int bottom = paintionlists(dc, cations, anions);

  // Rows step by H + 4 = 17: 35, 52, 69. The cations end at 35 + 3 x 17 = 86, and the anion
  // heading stands 2 x H lower, at 112, with titles and first row 15 apart below it. Symbols start
  // at W and advance 8 a character, charges stand at 2 x W, and a symbol's digits drop by 4.
  std::vector<Drawn> expected = {
      {20, 5, "Cations:"},
      {15, 20, titles},
      {0, 35, "1"},
      {25, 35, "sodium"},
      {192, 35, "N"},
      {200, 35, "a"},
      {384, 35, "1+"},
      {0, 52, "2"},
      {25, 52, "ammonium"},
      {192, 52, "N"},
      {200, 52, "H"},
      {208, 56, "4"},
      {384, 52, "1+"},
      {0, 69, "3"},
      {25, 69, "zinc"},
      {192, 69, "Z"},
      {200, 69, "n"},
      {384, 69, "2+"},
      {20, 112, "Anions:"},
      {15, 127, titles},
      {0, 142, "1"},
      {25, 142, "sulfate"},
      {192, 142, "S"},
      {200, 142, "O"},
      {208, 146, "4"},
      {384, 142, "2-"},
      // Both digits of Cr2O7 are lowered, the 7 as much as the 2.
      {0, 159, "2"},
      {25, 159, "dichromate"},
      {192, 159, "C"},
      {200, 159, "r"},
      {208, 163, "2"},
      {216, 159, "O"},
      {224, 163, "7"},
      {384, 159, "2-"},
  };
  EXPECT_EQ(drawn(dc), expected);
  // The bottom is where a next anion row would start: 142 + 2 x 17 = 176.
  EXPECT_EQ(bottom, 176);
}

TEST(IonListPaint, DrawsInTheFixedFontAndSelectsTheOldOneBack) {
  TCollection cations = makelist({{"sodium", "Na", 1}});
  TCollection anions(10, 5);
  TRecordingCanvas dc;
  paintionlists(dc, cations, anions);
  for (const auto& t : dc.drawn) EXPECT_EQ(t.font, TFont::ansifixed) << t.text;
  // The canvas outlives the call, so a font left selected would carry over to whatever is drawn on
  // it next.
  EXPECT_EQ(dc.font, TFont::defaultfont);
}

TEST(IonListPaint, EmptyListsShowHeadingsAndTitlesOnly) {
  TCollection none(10, 5);
  TCollection anions = makelist({{"oxide", "O", 2}});

  TRecordingCanvas bothempty;
  paintionlists(bothempty, none, none);
  EXPECT_EQ(drawn(bothempty),
            (std::vector<Drawn>{
                {20, 5, "Cations:"}, {15, 20, titles}, {20, 61, "Anions:"}, {15, 76, titles}}));

  // No cations: "Anions:" at 35 + 2 x H, its first row at 91.
  TRecordingCanvas nocations;
  paintionlists(nocations, none, anions);
  std::vector<Drawn> all = drawn(nocations);
  // Two headings and two title lines, then four texts for the oxide row. The assertion ends the
  // test before begin() + 4 could run past a shorter vector.
  ASSERT_EQ(all.size(), 8u);
  std::vector<Drawn> rows(all.begin() + 4, all.end());
  EXPECT_EQ(rows,
            (std::vector<Drawn>{{0, 91, "1"}, {25, 91, "oxide"}, {192, 91, "O"}, {384, 91, "2-"}}));
}

// The positions come from the font's measure of 24 X, not from the example's numbers.
TEST(IonListPaint, ColumnsAndRowsFollowTheFont) {
  TCollection cations = makelist({{"lead(II)", "Pb", 2}, {"tin(IV)", "Sn", 4}});
  TCollection anions = makelist({{"nitrate", "NO3", 1}});
  TRecordingCanvas dc(10, 16);  // W = 240, H = 16
  paintionlists(dc, cations, anions);
  // Rows now step by 16 + 4 = 20, and the anion heading comes at 35 + 2 x 20 + 2 x 16 = 107. The
  // left margins, the 15 between heading, titles and first row, and the drop of 4 do not scale
  // with the font.
  std::vector<Drawn> expected = {
      {20, 5, "Cations:"},  {15, 20, titles},  {0, 35, "1"},    {25, 35, "lead(II)"},
      {240, 35, "P"},       {250, 35, "b"},    {480, 35, "2+"}, {0, 55, "2"},
      {25, 55, "tin(IV)"},  {240, 55, "S"},    {250, 55, "n"},  {480, 55, "4+"},
      {20, 107, "Anions:"}, {15, 122, titles}, {0, 137, "1"},   {25, 137, "nitrate"},
      {240, 137, "N"},      {250, 137, "O"},   {260, 141, "3"}, {480, 137, "1-"},
  };
  EXPECT_EQ(drawn(dc), expected);
}

TEST(IonListPaint, DigitsInANameStayOnTheRow) {
  TCollection cations = makelist({{"iron2", "Fe", 2}});
  TCollection none(10, 5);
  TRecordingCanvas dc;
  paintionlists(dc, cations, none);
  // Index 3 is the first row's name, after the heading, the titles and the row number.
  ASSERT_GE(dc.drawn.size(), 4u);
  EXPECT_EQ(drawn(dc)[3], (Drawn{25, 35, "iron2"}));
}

// Numbers of four or more digits are drawn whole; the name of such a row moves right so
// that the number stays readable, rows of three digits or fewer keep the name at 25.
TEST(IonListPaint, LongRowNumbersAreShownWhole) {
  TCollection cations(10, 5);
  for (int i = 0; i < 10000; ++i)
    ASSERT_TRUE(cations.Insert(std::make_unique<Tion>("ion", "X", 1)));
  TCollection none(10, 5);
  TRecordingCanvas dc;
  paintionlists(dc, cations, none);

  // Finds a row's number and name by their y; x below 192 leaves out the symbol and charge
  // columns. Rows count from 1, so row 1000 is at 35 + 999 x 17 = 17018.
  auto rowat = [&](int number) {
    int y = 35 + (number - 1) * 17;
    std::vector<Drawn> row;
    for (const auto& t : dc.drawn)
      if (t.y == y && t.x < 192) row.emplace_back(t.x, t.y, t.text);
    return row;
  };
  // At 8 pixels a digit, 999 ends at 24 and the name stays at 25; 1000 ends at 32 and moves it to
  // 33, 10000 ends at 40 and moves it to 41.
  EXPECT_EQ(rowat(999),
            (std::vector<Drawn>{{0, 35 + 998 * 17, "999"}, {25, 35 + 998 * 17, "ion"}}));
  EXPECT_EQ(rowat(1000),
            (std::vector<Drawn>{{0, 35 + 999 * 17, "1000"}, {33, 35 + 999 * 17, "ion"}}));
  EXPECT_EQ(rowat(10000),
            (std::vector<Drawn>{{0, 35 + 9999 * 17, "10000"}, {41, 35 + 9999 * 17, "ion"}}));
}

// Rows 10 apart from y 35: which of three meet an area (edges just outside count as apart).
TEST(RowsMeeting, GivesTheRowsAnAreaTouches) {
  struct Case {
    const char* what;
    TPageRect area;
    int first, last;
  };
  // The three rows cover y 35 to 44, 45 to 54 and 55 to 64. Bottom and right edges are exclusive:
  // bottom 45 stays within row 0, while 46 takes in row 1.
  const Case cases[] = {
      {"the whole page", wholepage, 0, 2},
      {"above the rows", {0, 0, 100, 35}, 0, -1},
      {"the first pixel row", {0, 35, 100, 36}, 0, 0},
      {"the last pixel row of row 0", {0, 44, 100, 45}, 0, 0},
      {"across rows 0 and 1", {0, 44, 100, 46}, 0, 1},
      {"from inside row 1 down", {0, 50, 100, 1000}, 1, 2},
      {"just below the rows", {0, 65, 100, 80}, 0, -1},
      {"an empty area", {0, 40, 100, 40}, 0, -1},
      {"no width", {50, 0, 50, 100}, 0, -1},
      {"scrolled above the page", {0, -500, 100, 36}, 0, 0},
  };
  for (const Case& c : cases) {
    TRowSpan rows = rowsmeeting(c.area, 35, 10, 3);
    // Any span with first after last means no rows; the exact pair 0, -1 is not required.
    if (c.first > c.last) {
      EXPECT_GT(rows.first, rows.last) << c.what;
    } else {
      EXPECT_EQ(rows.first, c.first) << c.what;
      EXPECT_EQ(rows.last, c.last) << c.what;
    }
  }
  EXPECT_GT(rowsmeeting(wholepage, 35, 10, 0).first, rowsmeeting(wholepage, 35, 10, 0).last);
}

// A paint of part of the page draws exactly what a whole paint draws there, at the same
// places, and gives the same bottom; nothing far outside is drawn.
TEST(IonListPaint, APartialPaintDrawsTheRowsThatMeetItWhereTheWholePaintDoes) {
  TCollection cations(10, 5), anions(10, 5);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_TRUE(cations.Insert(std::make_unique<Tion>("c" + std::to_string(i), "Na", 1)));
    ASSERT_TRUE(anions.Insert(std::make_unique<Tion>("a" + std::to_string(i), "SO4", 2)));
  }
  TRecordingCanvas whole;
  const int bottom = paintionlists(whole, cations, anions);
  // The cation rows end at 34035, the anion rows start 26 + 15 + 15 later at 34091, and the bottom
  // is 68091.
  EXPECT_EQ(bottom, 35 + 2000 * 17 + 26 + 15 + 15 + 2000 * 17);

  const TPageRect parts[] = {{0, 0, 640, 480},
                             {0, 17000, 640, 17480},
                             {100, 34000, 300, 34200},  // across the anion heading
                             {0, bottom - 100, 640, bottom + 400}};
  for (const TPageRect& part : parts) {
    TRecordingCanvas dc;
    dc.area = part;
    EXPECT_EQ(paintionlists(dc, cations, anions), bottom);
    // An area 480 high meets about 29 rows of five texts, while the whole paint draws some 22000
    // texts.
    EXPECT_LT(dc.drawn.size(), 200u) << "rows far from the area were drawn";
    // Every row text that reaches into the area is there, at its whole-paint place.
    std::vector<Drawn> expected;
    // A text counts when its 13 pixels overlap the area. Both recordings go through the same
    // filter, so a partial paint may also draw a little outside the area. A lowered digit is
    // judged by its own y and reaches down to its row's y + 17, where the next row starts.
    for (const auto& t : whole.drawn)
      if (t.y + 13 > part.top && t.y < part.bottom && t.y >= 35 && t.text != "Anions:" &&
          t.text != titles)
        expected.emplace_back(t.x, t.y, t.text);
    std::vector<Drawn> got;
    for (const auto& t : dc.drawn)
      if (t.y + 13 > part.top && t.y < part.bottom && t.y >= 35 && t.text != "Anions:" &&
          t.text != titles)
        got.emplace_back(t.x, t.y, t.text);
    // Two empty vectors would compare equal and prove nothing.
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(got, expected) << "area from y " << part.top;
  }
}

}  // namespace
