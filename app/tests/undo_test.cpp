// List → Undo (and Ctrl+Z), the duplicate question of Add, and a list changed by another
// program, as the main window shows them.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/kelvora.h"
#include "app/tests/fixture.h"
#include "platform/application.h"

namespace {

using ListUndo = MainWindowTest;
using Stored = std::pair<std::string, std::string>;

// The steps the tests below share. Screen answers are queued before the command that uses them,
// since choosemenu runs the whole command, dialogs included, before it returns.
class ListUndoSteps : public MainWindowTest {
 protected:
  // Both files' bytes as one value, so that a single comparison also catches a change that landed
  // in the wrong list's file.
  Stored stored() const { return {readbytes(catfile()), readbytes(anifile())}; }
  // Makes one Add through the menu. The first dialog picks the list, 102 for anions and 101 for
  // cations; the second takes the texts, where the same ids 101 to 103 are name, symbol and
  // charge. A message box the Add may raise is not answered here: a caller that expects one queues
  // its answer first.
  void add(TSymbolWindow& w, bool anion, const std::string& name, const std::string& symbol,
           const std::string& charge) {
    screen.answerdialog(anion ? TScriptedPlatform::ok({}, {102})
                              : TScriptedPlatform::ok({}, {101}));
    screen.answerdialog(TScriptedPlatform::ok({{101, name}, {102, symbol}, {103, charge}}));
    screen.choosemenu(w, cmadd);
  }
};

TEST_F(ListUndoSteps, UndoTakesBackEachKindOfChangeInBothFiles) {
  TSymbolWindow& w = open();
  // Entry 0 is the starting state, then one entry after each of add, change and delete, so entry i
  // is what undoing step i (counted from 0) must bring back.
  std::vector<Stored> before;
  std::vector<std::vector<std::string>> shown;
  auto record = [&] {
    before.push_back(stored());
    shown.push_back(column(25));
  };
  record();
  add(w, true, "oxide", "O", "2");
  record();
  // The number 1 names the first cation, so sodium becomes potassium, while the Add before it
  // changed the anions: the undos must cross from one file to the other.
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "potassium"}, {102, "K"}, {103, "1"}}));
  screen.choosemenu(w, cmchange);
  record();
  // Choosing 106 turns the delete to the anions, so number 1 is chloride here and not the cation
  // just changed.
  screen.answerdialog(TScriptedPlatform::ok({{101, "1"}}, {106}));
  screen.answermessagebox(id_yes);
  screen.choosemenu(w, cmdelete);
  record();
  // The state after the sort is not recorded, because no undo returns to it. Each list is sorted
  // by itself: oxide stays behind potassium, as the anions follow the cations in the column.
  screen.choosemenu(w, cmsort);
  ASSERT_EQ(column(25),
            (std::vector<std::string>{"ammonium", "calcium", "potassium", "oxide", "sulfate"}));
  ASSERT_EQ(screen.messageboxes.size(), 1u) << "only the delete's question";

  const char* undone[] = {"sort", "delete", "change", "add"};
  // Newest first: i = 3 undoes the sort and expects the state after the delete, and i = 0 undoes
  // the add and expects the starting state.
  for (int i = 3; i >= 0; --i) {
    SCOPED_TRACE(undone[3 - i]);
    // Counted afresh for each undo, since the four commands and the earlier undos have left
    // invalidations of their own; each undo must add exactly one.
    const std::size_t repaints = screen.state(w).invalidations.size();
    screen.choosemenu(w, cmundo);
    EXPECT_EQ(stored(), before[static_cast<std::size_t>(i)]);
    EXPECT_EQ(column(25), shown[static_cast<std::size_t>(i)]);
    EXPECT_EQ(screen.state(w).invalidations.size(), repaints + 1);
  }
  EXPECT_EQ(stored(), Stored(listbytes(somecations), listbytes(someanions)));
  EXPECT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.beeps, 0);
  // Two dialogs for the add, two for the change and one for the delete; the sort and the four
  // undos open none.
  EXPECT_EQ(screen.dialogs.size(), 5u) << "Undo asks nothing";

  // Nothing more to undo: the beep, and the files stay as they are.
  auto files = inodes();
  screen.choosemenu(w, cmundo);
  EXPECT_EQ(screen.beeps, 1);
  EXPECT_EQ(inodes(), files);
  EXPECT_EQ(screen.messageboxes.size(), 1u);
}

TEST_F(ListUndo, UndoWithNothingToUndoBeepsAndChangesNothing) {
  TSymbolWindow& w = open();
  // Compared beside the bytes, because a file replaced by one with equal contents would pass a
  // comparison of contents.
  auto files = inodes();
  screen.choosemenu(w, cmundo);
  screen.choosemenu(w, cmundo);
  EXPECT_EQ(screen.beeps, 2);
  EXPECT_EQ(inodes(), files);
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
  EXPECT_TRUE(screen.messageboxes.empty());
  EXPECT_TRUE(screen.dialogs.empty());
  EXPECT_TRUE(screen.state(w).invalidations.empty());
}

TEST_F(ListUndoSteps, TwentyOneChangesThenTwentyUndosLeaveTheFirst) {
  TSymbolWindow& w = open();
  // The names differ while symbol and charge repeat, which must not raise the duplicate question;
  // the empty message box list below checks that.
  for (int i = 0; i < 21; ++i) add(w, false, "ion " + std::to_string(i), "Xe", "1");
  ASSERT_EQ(w.ionlists().cations().Count(), 24);
  // Takes back "ion 20" down to "ion 1", so the three starting cations and "ion 0" are left.
  for (int i = 0; i < 20; ++i) screen.choosemenu(w, cmundo);
  std::vector<TIonRow> cations = somecations;
  cations.push_back({"ion 0", "Xe", 1});
  EXPECT_EQ(readbytes(catfile()), listbytes(cations));
  EXPECT_EQ(readbytes(anifile()), listbytes(someanions));
  EXPECT_EQ(screen.beeps, 0);
  EXPECT_TRUE(screen.messageboxes.empty());
  // and the twenty-first takes the first back too
  screen.choosemenu(w, cmundo);
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
}

// Ctrl+Z is List → Undo from the program's accelerators, where the main window has the
// keyboard.
TEST_F(ListUndo, ControlZUndoesInTheRunningProgram) {
  // The program opens its own main window on the folder, so the lists must be there before
  // kelvoramain runs.
  writelists(somecations, someanions);
  screen.clockset.now = {10, 0, 0, 0};
  std::string afteradd, inpractice, afterundo;
  // A value no count of beeps can have, so a posted step that stops early at an ASSERT cannot pass
  // for a good run.
  int beepsafter = -1;
  // Posted before the program starts and run from inside it, once its main window exists. What the
  // checks need is copied out, as they are made after kelvoramain has returned.
  screen.post([&] {
    auto* w = dynamic_cast<TSymbolWindow*>(TApplication::current()->MainWindow.get());
    ASSERT_NE(w, nullptr);
    // No button is chosen, so the dialog's own preset stands: the cations, as lithium's place in
    // the cation file shows.
    screen.answerdialog(TScriptedPlatform::ok());
    screen.answerdialog(TScriptedPlatform::ok({{101, "lithium"}, {102, "Li"}, {103, "1"}}));
    screen.choosemenu(*w, cmadd);
    afteradd = readbytes(catfile());
    // Typed while an answer is being written, it is not the lists'.
    screen.answerdialog(TScriptedPlatform::ok({{101, "1"}, {102, "1"}}));
    screen.choosemenu(*w, cmpractice);
    ASSERT_NE(w->practicewindow(), nullptr);
    w->practicewindow()->setfocus();
    screen.key(*w->practicewindow(), {.code = 'z', .control = true});
    inpractice = readbytes(catfile());
    w->setfocus();
    screen.key(*w, {.code = 'Z', .shift = true, .control = true});  // not Ctrl+Z
    screen.key(*w, {.code = 'z', .alt = true});
    screen.key(*w, {.code = 'z', .control = true});
    afterundo = readbytes(catfile());
    screen.key(*w, {.code = 'z', .control = true});
    beepsafter = screen.beeps;
    screen.choosemenu(*w, cm_Exit);
  });
  EXPECT_EQ(kelvoramain(dir), 0);
  std::vector<TIonRow> added = somecations;
  added.push_back({"lithium", "Li", 1});
  EXPECT_EQ(afteradd, listbytes(added));
  EXPECT_EQ(inpractice, afteradd);
  EXPECT_EQ(afterundo, listbytes(somecations));
  // The one beep is the last Ctrl+Z, with nothing left to undo. Had the Shift or Alt key undone
  // the Add, afterundo would look the same, but the next two Ctrl+Z would both beep and make it 2.
  EXPECT_EQ(beepsafter, 1);
}

// --- The duplicate question ---

TEST_F(ListUndoSteps, AnEqualIonIsAskedAboutAndYesAddsIt) {
  TSymbolWindow& w = open();
  screen.answerdialog(TScriptedPlatform::ok());
  // The charge is typed with a leading space and still counts as 2, so the entry equals the
  // calcium already listed.
  screen.answerdialog(TScriptedPlatform::ok({{101, "calcium"}, {102, "Ca"}, {103, " 2"}}));
  screen.answermessagebox(id_yes);
  screen.choosemenu(w, cmadd);
  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].text, "calcium (Ca) is already number 2. Add it again?");
  EXPECT_EQ(screen.messageboxes[0].caption, "Confirmation");
  EXPECT_EQ(screen.messageboxes[0].flags, 36u);
  EXPECT_EQ(screen.messageboxes[0].owner, &w);
  EXPECT_EQ(screen.dialogs.size(), 2u);
  std::vector<TIonRow> cations = somecations;
  cations.push_back({"calcium", "Ca", 2});
  EXPECT_EQ(readbytes(catfile()), listbytes(cations));
  // Index 3 is the row after the three old cations and before the first anion.
  EXPECT_EQ(column(25).at(3), "calcium");
  // The second calcium is an Add like any other.
  screen.choosemenu(w, cmundo);
  EXPECT_EQ(readbytes(catfile()), listbytes(somecations));
}

TEST_F(ListUndoSteps, NoGivesTheDialogBackWithTheTexts) {
  TSymbolWindow& w = open();
  auto files = inodes();
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "sulfate"}, {102, "SO4"}, {103, "2"}}));
  screen.answermessagebox(id_no);
  // The same entry again after No is asked about again.
  screen.answerdialog(TScriptedPlatform::ok({{101, "sulfate"}, {102, "SO4"}, {103, "2"}}));
  screen.answermessagebox(id_no);
  screen.answerdialog(TScriptedPlatform::cancel());
  screen.choosemenu(w, cmadd);

  ASSERT_EQ(screen.dialogs.size(), 4u);
  // Dialogs 0 and 1 are the choice of list and the first entry; 2 and 3 are the entry dialog
  // opened again after each No, and must start with the refused texts.
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(screen.dialogs[i].found, "ADDAN") << i;
    EXPECT_EQ(screen.dialogs[i].opentexts,
              (std::map<int, std::string>{{101, "sulfate"}, {102, "SO4"}, {103, "2"}}))
        << i;
  }
  ASSERT_EQ(screen.messageboxes.size(), 2u);
  EXPECT_EQ(screen.messageboxes[1].text, "sulfate (SO4) is already number 2. Add it again?");
  EXPECT_EQ(inodes(), files) << "No and Cancel write nothing";
  EXPECT_EQ(w.ionlists().anions().Count(), 2);
  EXPECT_TRUE(screen.state(w).invalidations.empty());

  // After No the dialog takes a mended entry.
  screen.messageboxes.clear();
  screen.answerdialog(TScriptedPlatform::ok({}, {102}));
  screen.answerdialog(TScriptedPlatform::ok({{101, "sulfate"}, {102, "SO4"}, {103, "2"}}));
  screen.answermessagebox(id_no);
  // The charge is left out on purpose: sulfite is stored with 2, which can come only from the text
  // the dialog kept.
  screen.answerdialog(TScriptedPlatform::ok({{101, "sulfite"}, {102, "SO3"}}));
  screen.choosemenu(w, cmadd);
  EXPECT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(readbytes(anifile()),
            listbytes({{"chloride", "Cl", 1}, {"sulfate", "SO4", 2}, {"sulfite", "SO3", 2}}));
}

// --- Another program's change ---

TEST_F(ListUndoSteps, AListChangedByAnotherProgramIsReadAgainAndTheAddMadeOnIt) {
  TSymbolWindow& w = open();
  {
    // Writes the cation file behind the main window, whose lists were read in open() and now lack
    // Potassium.
    TIonLists other(dir, defaultfilesystem());  // a second window on the folder
    ASSERT_TRUE(other.add(TIonSide::cation, {"Potassium", "K", "1"}).status);
  }
  screen.answermessagebox(id_ok);
  add(w, false, "Lithium", "Li", "1");

  ASSERT_EQ(screen.messageboxes.size(), 1u);
  EXPECT_EQ(screen.messageboxes[0].caption, "Warning");
  EXPECT_EQ(screen.messageboxes[0].flags, 48u);
  // Number 5 counts the other program's ion: three starting cations, Potassium as 4, then Lithium.
  EXPECT_EQ(screen.messageboxes[0].text,
            "The cation list file " + catfile().string() +
                " was changed by another program after this program read it. The lists were "
                "read again from the files. Your new ion, Lithium (Li), was added to what was "
                "read, as number 5 of the cation list.");
  std::vector<TIonRow> both = somecations;
  both.push_back({"Potassium", "K", 1});
  both.push_back({"Lithium", "Li", 1});
  EXPECT_EQ(readbytes(catfile()), listbytes(both));
  EXPECT_EQ(column(25), (std::vector<std::string>{"sodium", "calcium", "ammonium", "Potassium",
                                                  "Lithium", "chloride", "sulfate"}));
  // Undo takes back this window's Add, not the other program's.
  screen.choosemenu(w, cmundo);
  // Removes Lithium and leaves Potassium. An undo that went back to the list as this window first
  // read it would lose the other program's ion.
  both.pop_back();
  EXPECT_EQ(readbytes(catfile()), listbytes(both));
  EXPECT_EQ(screen.messageboxes.size(), 1u);
}

}  // namespace
