/*
 * Checks how ions are picked for a quiz: by kind, by a typed list of numbers, or as the first so
 * many of a list. All three ways end in positions counted from 0, while the typed text counts from
 * 1. Two constant lists serve the tests, so the positions expected depend on the order of their
 * rows.
 */
#include "chem/selection.h"

#include <gtest/gtest.h>

#include "data/ion.h"

namespace {

// Copies each ion into an object that the list then owns. A refused insert aborts, since the lists
// are built while constants are initialised and no test is running that could report it.
PCollection listof(const std::vector<Tion>& ions) {
  auto list = std::make_unique<TCollection>(10, 5);
  for (const Tion& ion : ions)
    if (!list->Insert(std::make_unique<Tion>(ion))) std::abort();
  return list;
}

// Numbers from 1 in the comments, positions from 0 in the expectations.
const PCollection cations = listof({
    {"Sodium", "Na", 1},       // 1
    {"Iron(II)", "Fe", 2},     // 2
    {"Iron(III)", "Fe", 3},    // 3
    {"Ammonium", "NH4", 1},    // 4
    {"Copper", "Cu", 1},       // 5: named without a numeral, but Cu comes twice
    {"Copper", "Cu", 2},       // 6
    {"Mercury(I)", "Hg2", 2},  // 7
    {"Aluminum", "Al", 3},     // 8
});

// One element twice or more is polyatomic too: peroxide, azide, mercury(I).
const PCollection anions = listof({
    {"Chloride", "Cl", 1},  // 1
    {"Peroxide", "O2", 2},  // 2
    {"Sulfate", "SO4", 2},  // 3
    {"Azide", "N3", 1},     // 4
    {"Oxide", "O", 2},      // 5
});

TEST(IonKinds, EachKindPicksItsIons) {
  struct Case {
    const TCollection& list;
    TIonKind kind;
    std::vector<int> positions;
  };
  // Monatomic and polyatomic split a list between them: 0, 1, 2, 4, 5, 7 and 3, 6 cover all eight
  // cations. Mercury(I) counts as multicharge through its numeral, although Hg2 comes only once.
  const Case cases[] = {
      {*cations, TIonKind::monatomic, {0, 1, 2, 4, 5, 7}},
      {*cations, TIonKind::polyatomic, {3, 6}},  // Hg2: two mercury atoms
      {*cations, TIonKind::multicharge, {1, 2, 4, 5, 6}},
      {*cations, TIonKind::charge1, {0, 3, 4}},
      {*cations, TIonKind::charge2, {1, 5, 6}},
      {*cations, TIonKind::charge3, {2, 7}},
      {*anions, TIonKind::monatomic, {0, 4}},
      {*anions, TIonKind::polyatomic, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(ionsofkind(c.list, c.kind), c.positions);
  }
}

TEST(IonList, NumbersRangesAndKindsAreRead) {
  struct Case {
    const char* text;
    std::optional<std::vector<int>> positions;
    const char* why;
  };
  // Positions come out ascending and without repeats, whatever the order typed: "5,1,5,2-2" gives
  // 0, 1, 4.
  const Case cases[] = {
      {"1-3,5,8", std::vector<int>{0, 1, 2, 4, 7}, ""},
      {"5,1,5,2-2", std::vector<int>{0, 1, 4}, ""},
      {"poly", std::vector<int>{3, 6}, ""},
      {"charge=3", std::vector<int>{2, 7}, ""},
      {"multi", std::vector<int>{1, 2, 4, 5, 6}, ""},
      {"9", std::nullopt, "9 is past the end of a list of 8"},
      {"4-2", std::nullopt, "the range 4-2 runs backwards"},
      {"0", std::nullopt, "\"0\" is no number"},
      {"1,,2", std::nullopt, "\"\" is no number"},
      {"metals", std::nullopt, "\"metals\" is no number"},
      {"", std::nullopt, "\"\" is no number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string why;
    EXPECT_EQ(readionlist(c.text, *cations, why), c.positions);
    // Only the start of the message is compared, so it may go on after the text given. For rows
    // that succeed the empty text matches anything.
    EXPECT_EQ(why.rfind(c.why, 0), 0u) << why;
  }
}

TEST(Selection, HighestNumbersAreTheFirstIonsAndTheSmallerCount) {
  const TSelection s = TSelection::highest(3, 5);
  EXPECT_EQ(s.cations, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(s.anions, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(s.questions, 3);
  // Each cation can meet each anion: 3 x 5.
  EXPECT_EQ(s.mostquestions(), 15);
  // A list shortened below its number: the smaller of what is left.
  EXPECT_EQ(s.within(2, 9).questions, 2);
  // The five anions fit in a list of 9, so only the cations are cut, and the count falls to the
  // smaller side, 2.
  EXPECT_EQ(s.within(2, 9).cations, (std::vector<int>{0, 1}));
  // A chosen selection keeps its count: the generator says when it is too many.
  EXPECT_EQ(TSelection::chosen({5, 1, 1}, {0}, 2).within(3, 3).cations, std::vector<int>{1});
  // In a list of 3, position 5 is dropped and the repeated 1 stays once. One pair is left, yet the
  // count is still 2.
  EXPECT_EQ(TSelection::chosen({5, 1, 1}, {0}, 2).within(3, 3).questions, 2);
}

}  // namespace
