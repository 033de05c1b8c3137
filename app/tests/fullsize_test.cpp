// The program's commands on two lists of 16380 ions each, the most a list file holds.

#include <set>

#include "app/tests/fixture.h"
#include "data/random.h"
#include "practice/practice.h"
#include "practice/tests/quietsteps.h"
#include "quiz/generate.h"

namespace {

constexpr int full = MaxCollectionSize;
constexpr int rowpitch = 17;  // 13-pixel rows and 4 between them

std::vector<TIonRow> fulllist(const std::string& prefix) {
  std::vector<TIonRow> rows;
  rows.reserve(full);
  // Names in falling order, so that Sort has the whole list to turn round.
  for (int i = 0; i < full; ++i)
    rows.push_back({prefix + std::to_string(200000 - i), i % 2 ? "NH4" : "Na",
                    static_cast<int16_t>(i % 3 + 1)});
  return rows;
}

class FullLists : public MainWindowTest {
 protected:
  static const std::vector<TIonRow>& cationrows() {
    static const std::vector<TIonRow> rows = fulllist("c");
    return rows;
  }
  static const std::vector<TIonRow>& anionrows() {
    static const std::vector<TIonRow> rows = fulllist("a");
    return rows;
  }
  // The lists as the program saves full ones: capacity 16380.
  TSymbolWindow& openfull() {
    writebytes(catfile(), listbytes(cationrows(), full, 5));
    writebytes(anifile(), listbytes(anionrows(), full, 5));
    return openfolder();
  }

  // A client area of 640 x 480 pixels repainted at the window's scroll position.
  TScriptedCanvas paintscreen() { return screen.paint(*window, {}, TPageRect{0, 0, 640, 480}); }
  // Where the anions' first row stands: below every cation row, a gap, heading and titles.
  static int anionrowy(int number) {
    return 35 + full * rowpitch + 26 + 30 + (number - 1) * rowpitch;
  }
};

TEST_F(FullLists, StartReadsBothListsWholeAndWarnsOfNothing) {
  TSymbolWindow& w = openfull();
  EXPECT_EQ(w.ionlists().cations().Count(), full);
  EXPECT_EQ(w.ionlists().anions().Count(), full);
  w.tellloadproblems();
  EXPECT_TRUE(screen.messageboxes.empty());
}

TEST_F(FullLists, APaintDrawsTheVisibleRowsOnlyAndTheRangeReachesTheLastRow) {
  TSymbolWindow& w = openfull();
  TScriptedCanvas dc = paintscreen();
  // 480 pixels show the headings and rows 1 to 26 (row 26 starts at 460).
  std::vector<std::string> numbers;
  for (const auto& t : dc.drawn)
    if (t.x == 0) numbers.push_back(t.text);
  ASSERT_EQ(numbers.size(), 27u);
  EXPECT_EQ(numbers.front(), "1");
  EXPECT_EQ(numbers.back(), "27");  // starts at 477, inside the area
  EXPECT_LT(dc.drawn.size(), 200u);
  // The last anion's NH4 reaches 4 below its row's 13 pixels; the client area shows 400.
  const int bottom = anionrowy(full) + 13 + 4;
  EXPECT_EQ(w.Scroller->YRange, (bottom - 400 + w.Scroller->YUnit - 1) / w.Scroller->YUnit);
}

TEST_F(FullLists, ScrolledToTheEndTheLastRowIsDrawnAtItsPlaceAndNothingFarOff) {
  TSymbolWindow& w = openfull();
  paintscreen();  // the first paint sets the range
  screen.key(w, {.virtualkey = true, .code = vk_end});
  ASSERT_EQ(w.Scroller->YPos, w.Scroller->YRange);
  TScriptedCanvas dc = paintscreen();
  std::vector<std::pair<int, std::string>> numbers;
  for (const auto& t : dc.drawn)
    if (t.x == 0) numbers.emplace_back(t.y, t.text);
  // The last row stands at its page place, wholly inside the 400-pixel client area.
  ASSERT_FALSE(numbers.empty());
  EXPECT_EQ(numbers.back(), std::make_pair(anionrowy(full), std::to_string(full)));
  EXPECT_LE(numbers.back().first + 13 + 4 + dc.originy, 400);
  EXPECT_GE(numbers.back().first + dc.originy, 0);
  // Only the rows of one screen are drawn, not the lists.
  EXPECT_LE(numbers.size(), 30u);
  EXPECT_LT(dc.drawn.size(), 150u);
}

TEST_F(FullLists, SortTurnsBothListsRoundAndSavesThem) {
  TSymbolWindow& w = openfull();
  screen.choosemenu(w, cmsort);
  for (const TCollection* list : {&w.ionlists().cations(), &w.ionlists().anions()}) {
    ASSERT_EQ(list->Count(), full);
    for (int i = 1; i < full; ++i)
      ASSERT_LT(list->at<Tion>(i - 1)->name, list->at<Tion>(i)->name) << "at " << i;
  }
  EXPECT_EQ(w.ionlists().cations().at<Tion>(0)->name, "c" + std::to_string(200000 - full + 1));
  // The file holds the sorted list (its capacity fields are the collection's own).
  std::vector<TIonRow> sorted(cationrows().rbegin(), cationrows().rend());
  const std::string saved = readbytes(catfile()), expected = listbytes(sorted);
  ASSERT_EQ(saved.size(), expected.size());
  EXPECT_EQ(saved.substr(0, 4), expected.substr(0, 4));
  EXPECT_TRUE(saved.compare(8, std::string::npos, expected, 8) == 0) << "the saved ions differ";
}

TEST_F(FullLists, AddToAFullListIsRefusedWithTheFullListMessage) {
  struct Case {
    int button;  // FirstDialog's radio button
    const char* message;
  };
  const Case cases[] = {
      {0,
       "The cation list is full: it holds 16380 ions, the most a list can hold. Delete an "
       "ion before you add another."},
      {1,
       "The anion list is full: it holds 16380 ions, the most a list can hold. Delete an ion "
       "before you add another."},
  };
  TSymbolWindow& w = openfull();
  const auto before = inodes();
  for (const Case& c : cases) {
    screen.messageboxes.clear();
    screen.answerdialog(TScriptedPlatform::ok({}, {c.button == 0 ? 101 : 102}));
    screen.answermessagebox(id_ok);
    screen.choosemenu(w, cmadd);
    ASSERT_EQ(screen.messageboxes.size(), 1u);
    EXPECT_EQ(screen.messageboxes[0].text, c.message);
    EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  }
  EXPECT_EQ(w.ionlists().cations().Count(), full);
  EXPECT_EQ(w.ionlists().anions().Count(), full);
  EXPECT_EQ(inodes(), before) << "a refused Add wrote a list";
}

// The largest quiz under a one-line heading: 7 + 3 x 5457 = 16378 lines; one question more
// does not fit.
TEST_F(FullLists, TheLargestQuizThatFitsIsDrawnFromTheFullLists) {
  TSymbolWindow& w = openfull();
  TSeededRandom random(7);
  TGenerated made = w.quizdesk().generate({"Heading"}, TSelection::highest(5457, 5457), random);
  ASSERT_TRUE(made) << made.status.message();
  EXPECT_EQ(w.quizdesk().quiz().Count(), 16378);
  EXPECT_EQ(w.quizdesk().choices().Count(), 5457);
  TGenerated refused = w.quizdesk().generate({"Heading"}, TSelection::highest(5458, 5458), random);
  EXPECT_EQ(refused.error, TQuizError::toolong);
  EXPECT_EQ(w.quizdesk().quiz().Count(), 16378) << "a refused quiz changed the one before";
}

TEST_F(FullLists, PracticeDrawsQuestionsFromAllOfBothLists) {
  TQuietSteps steps;
  TSymbolWindow& w = openfull();
  TSeededRandom random(3);
  TPractice practice(w.ionlists().cationlist(), w.ionlists().anionlist(), random, steps);
  practice.initialize(TSelection::highest(full, full));
  ASSERT_TRUE(practice.running());
  std::set<int> cationsdrawn, anionsdrawn;
  for (int i = 0; i < 4000; ++i) {
    ASSERT_GE(practice.cationnumber(), 0);
    ASSERT_LT(practice.cationnumber(), full);
    ASSERT_LT(practice.anionnumber(), full);
    EXPECT_EQ(practice.currentcation().name,
              w.ionlists().cations().at<Tion>(practice.cationnumber())->name);
    EXPECT_EQ(practice.currentanion().name,
              w.ionlists().anions().at<Tion>(practice.anionnumber())->name);
    cationsdrawn.insert(practice.cationnumber());
    anionsdrawn.insert(practice.anionnumber());
    practice.ok();
  }
  EXPECT_FALSE(steps.ended);
  // Drawn from the whole range: some question from the last eighth of each list.
  EXPECT_GE(*cationsdrawn.rbegin(), full * 7 / 8);
  EXPECT_GE(*anionsdrawn.rbegin(), full * 7 / 8);
  EXPECT_GT(cationsdrawn.size(), 3000u);
}

}  // namespace
