// Undo, the duplicate question on Add, and two programs saving into one folder.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ions/ionlists.h"

#include <cerrno>

#include "data/codepage.h"
#include "data/testing/faultyfilesystem.h"
#include "data/tests/savefaults.h"
#include "ions/tests/fixture.h"

namespace {

namespace fs = std::filesystem;

// Gives the tests three views of one seeded folder to hold against each other: the lists in
// memory, the raw bytes of both files, and what a fresh reader makes of them. A change that
// reached memory but not the disk, or the other way round, shows as a difference between them.
class ListHistory : public SeededLists {
 protected:
  ListHistory() : SeededLists("kelvora-history-") {}
  fs::path cat() const { return dir / cationfilename; }
  fs::path ani() const { return dir / anionfilename; }
  // Both files' bytes.
  std::pair<std::string, std::string> stored() const { return {filetext(cat()), filetext(ani())}; }
  // The cation names as another reader of the folder finds them.
  std::vector<std::string> storedcations() const {
    // The temporary lists read the folder afresh, so the names come from the disk and not from the
    // lists under test. They live until names() has copied the strings out.
    return names(TIonLists(dir, defaultfilesystem()).cations());
  }
};

// --- Undo ---

TEST_F(ListHistory, UndoTakesBackEachKindOfChangeToTheBytesOfBothFiles) {
  TIonLists lists(dir, defaultfilesystem());
  // Ten cations fill the first capacity, so the Add below grows it and its Undo must give
  // the old capacity back for the file to be as it was.
  for (int i = 0; i < 8; ++i)
    ASSERT_TRUE(lists.add(TIonSide::cation, {"zion" + std::to_string(i), "Zn", "1"}).status);
  // Two seeded cations and eight added ones make ten, with no slot free. If this did not hold, the
  // potassium below would not grow the list and the capacity checks would prove nothing.
  ASSERT_EQ(lists.cations().Limit, 10);

  using K = TIonEdit::TKind;
  // The commands run in this order and are undone from the last to the first, so a step's place
  // depends on the steps before it. An undone Add is expected as a deletion at the place it
  // filled, an undone Delete as an addition at the place it emptied.
  struct Step {
    const char* label;
    std::function<TListResult(TIonLists&)> change;
    K undone;   // the kind of what its Undo does
    int index;  // and at which place (-1 for a sort)
  } steps[] = {
      {"add",
       [](TIonLists& l) {
         return l.add(TIonSide::cation, {"potassium", "K", "1"});
       },
       K::deleted, 10},
      {"change",
       [](TIonLists& l) {
         return l.change(TIonSide::anion, 0, {"bromide", "Br", "1"});
       },
       K::changed, 0},
      {"delete", [](TIonLists& l) { return l.remove(TIonSide::cation, 1); }, K::added, 1},
      {"sort", [](TIonLists& l) { return l.sort(); }, K::sorted, -1},
      {"add again",
       [](TIonLists& l) {
         return l.add(TIonSide::anion, {"oxide", "O", "2"});
       },
       K::deleted, 1},
  };
  std::vector<std::pair<std::string, std::string>> before;
  std::vector<std::vector<std::string>> cationnames;
  // The snapshots are taken before the step runs: before[i] is the state that undoing step i must
  // bring back.
  for (const Step& s : steps) {
    before.push_back(stored());
    cationnames.push_back(names(lists.cations()));
    TListResult r = s.change(lists);
    ASSERT_TRUE(r.changed()) << s.label;
    ASSERT_TRUE(r.status) << s.label << ": " << r.status.message();
  }
  EXPECT_EQ(lists.cations().Limit, 15);
  ASSERT_EQ(lists.undoable(), 13u);  // with the eight adds above

  for (int i = static_cast<int>(std::size(steps)) - 1; i >= 0; --i) {
    SCOPED_TRACE(steps[i].label);
    TListResult r = lists.undo();
    EXPECT_TRUE(r.status) << r.status.message();
    // Nobody else writes to the folder, so a reread here would mean the lists took their own last
    // save for another program's.
    EXPECT_FALSE(r.reread);
    EXPECT_EQ(r.edit.kind, steps[i].undone);
    if (steps[i].index >= 0) {
      EXPECT_EQ(r.edit.index, steps[i].index);
    }
    // Both files are compared whole, so an Undo that restored the ions but not the capacity, or
    // touched the other list, would fail here.
    EXPECT_EQ(stored(), before[static_cast<std::size_t>(i)]);
    EXPECT_EQ(names(lists.cations()), cationnames[static_cast<std::size_t>(i)]);
  }
  // Back at 10, since the Undo of the potassium Add returned the capacity that Add had found. The
  // five steps are used up, and 13 - 5 = 8 adds remain.
  EXPECT_EQ(lists.cations().Limit, 10);
  EXPECT_EQ(lists.undoable(), 8u);
}

TEST_F(ListHistory, UndoKeepsTheLastHundredChanges) {
  TIonLists lists(dir, defaultfilesystem());
  // The changes write n0 to n104 over one ion. The last hundred are n5 to n104, and taking back n5
  // brings n4 in its place, which is why n4 is expected at the end.
  for (int i = 0; i < 105; ++i)
    ASSERT_TRUE(lists.change(TIonSide::cation, 0, {"n" + std::to_string(i), "N", "1"}).status);
  ASSERT_EQ(lists.undoable(), TIonLists::undolimit);
  for (std::size_t i = 0; i < TIonLists::undolimit; ++i) ASSERT_TRUE(lists.undo().status) << i;
  EXPECT_EQ(lists.undoable(), 0u);
  EXPECT_EQ(lists.ion(TIonSide::cation, 0).name, "n4") << "the change before the last hundred";
  EXPECT_EQ(storedcations(), (std::vector<std::string>{"n4", "calcium"}));
}

TEST_F(ListHistory, ReadingTheListsAgainForgetsTheHistory) {
  TIonLists lists(dir, defaultfilesystem());
  // The fixture's seeding went through another TIonLists object; a history belongs to its object
  // and is not read from the folder.
  EXPECT_EQ(lists.undoable(), 0u) << "nothing of an earlier run";
  ASSERT_TRUE(lists.remove(TIonSide::cation, 0).status);
  EXPECT_EQ(lists.undoable(), 1u);
  lists.load();
  EXPECT_EQ(lists.undoable(), 0u);
}

// A refused command is no change to take back.
TEST_F(ListHistory, RefusedCommandsAreNotInTheHistory) {
  TIonLists lists(dir, defaultfilesystem());
  // changed() is false for a refusal and for an unanswered question alike, and neither may leave
  // an entry: an Undo would then take back something that was not done.
  EXPECT_FALSE(lists.add(TIonSide::cation, {"", "X", "1"}).changed());
  EXPECT_FALSE(lists.change(TIonSide::cation, 0, {"x", "X", "9"}).changed());
  EXPECT_FALSE(lists.add(TIonSide::cation, {"sodium", "Na", "1"}).changed());  // a duplicate
  EXPECT_EQ(lists.undoable(), 0u);
}

TEST_F(ListHistory, AnUndoWhoseSaveFailsIsReportedAndStaysInTheLists) {
  TFaultyFileSystem files;
  TIonLists lists(dir, files);
  ASSERT_TRUE(lists.add(TIonSide::cation, {"lithium", "Li", "1"}).status);
  const auto written = stored();
  // Set after the Add, so that its save goes through and the Undo's is the one that fails. A
  // failed rename is a failed save, not another program's change, hence no reread.
  files.failrename = EACCES;
  TListResult r = lists.undo();
  EXPECT_TRUE(r.changed());
  EXPECT_FALSE(r.reread);
  ASSERT_FALSE(r.status);
  EXPECT_EQ(r.status.message().rfind("The ion lists could not be saved.\n\n", 0), 0u)
      << r.status.message();
  EXPECT_NE(r.status.message().find(cat().string()), std::string::npos);
  EXPECT_EQ(names(lists.cations()), (std::vector<std::string>{"sodium", "calcium"}));
  EXPECT_EQ(stored(), written);
  EXPECT_EQ(lists.undoable(), 0u);
  // The next change saves the undone lists with it.
  files.failrename = 0;
  // The Sort comes on top of the unsaved Undo. Were the Undo lost, lithium would stand between
  // calcium and sodium in the file.
  ASSERT_TRUE(lists.sort().status);
  EXPECT_EQ(storedcations(), (std::vector<std::string>{"calcium", "sodium"}));
}

// --- The duplicate question ---

TEST_F(ListHistory, AnIonEqualInNameSymbolAndChargeIsAskedAbout) {
  struct Case {
    TIonSide side;
    TIonEntry entry;
    int duplicate;  // -1: added without a question
  } cases[] = {
      {TIonSide::cation, {"sodium", "Na", "1"}, 0},
      {TIonSide::cation, {"calcium", "Ca", "2"}, 1},
      // the charge as it is read, not as it was typed
      {TIonSide::cation, {"calcium", "Ca", "$2"}, 1},
      {TIonSide::cation, {"calcium", "Ca", "  +2"}, 1},
      // the name in any letter case and with any blanks
      {TIonSide::cation, {"Sodium", "Na", "1"}, 0},
      {TIonSide::cation, {"CALCIUM", "Ca", "2"}, 1},
      {TIonSide::cation, {"sodium ", "Na", "1"}, 0},
      {TIonSide::cation, {"so dium", "Na", "1"}, 0},
      {TIonSide::cation, {"sodium ion", "Na", "1"}, -1},
      // the symbol and the charge exactly
      {TIonSide::cation, {"sodium", "NA", "1"}, -1},
      {TIonSide::cation, {"sodium", "Na", "2"}, -1},
      {TIonSide::anion, {"sodium", "Na", "1"}, -1},  // the other list
      {TIonSide::anion, {"chloride", "Cl", "1"}, 0},
      {TIonSide::anion, {"Chloride", "Cl", "1"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry.name + "/" + c.entry.symbol + "/" + c.entry.charge);
    TIonLists lists(dir, defaultfilesystem());
    const auto files = stored();
    const int count = lists.list(c.side).Count();
    // The symbol question ("NA") is answered: only the duplicate one is looked at here.
    TListResult r = lists.add(c.side, c.entry, {.symbol = true});
    EXPECT_EQ(r.duplicate, c.duplicate);
    if (c.duplicate < 0) {
      EXPECT_TRUE(r.changed());
      EXPECT_TRUE(r.status) << r.status.message();
      ASSERT_TRUE(lists.undo().status);  // the folder as the next case expects it
      continue;
    }
    EXPECT_FALSE(r.changed());
    // The question shows the ion as the list spells it, not as it was typed: for CALCIUM, found at
    // place 1, it reads "calcium (Ca) is already number 2. Add it again?"
    const Tion& there = lists.ion(c.side, c.duplicate);
    EXPECT_EQ(r.status.message(), there.name + " (" + there.symbol + ") is already number " +
                                      std::to_string(c.duplicate + 1) + ". Add it again?");
    EXPECT_EQ(stored(), files) << "nothing written before the answer";
    EXPECT_EQ(lists.undoable(), 0u);

    // The same entry with the question answered Yes is added, so the list holds two matching ions
    // until the Undo below takes the new one out.
    TListResult again = lists.add(c.side, c.entry, {.symbol = true, .duplicate = true});
    ASSERT_TRUE(again.changed());
    EXPECT_TRUE(again.status);
    EXPECT_EQ(again.duplicate, -1);
    EXPECT_EQ(lists.list(c.side).Count(), count + 1);
    ASSERT_TRUE(lists.undo().status);
  }
  EXPECT_EQ(storedcations(), (std::vector<std::string>{"sodium", "calcium"}));
}

// --- Two programs on one folder ---

TEST_F(ListHistory, TwoProgramsKeepEachOthersChanges) {
  // Both read the seeded files before either one writes. From here each holds its own picture of
  // the folder, and the first save makes the other's out of date.
  TIonLists a(dir, defaultfilesystem()), b(dir, defaultfilesystem());
  const std::string anions = filetext(ani());
  TListResult ra = a.add(TIonSide::cation, {"Potassium", "K", "1"});
  EXPECT_TRUE(ra.status);
  EXPECT_FALSE(ra.reread);
  EXPECT_EQ(filetext(ani()), anions) << "an Add of a cation leaves the anion file alone";

  // A wrote the cation file only, so B finds only that one changed.
  TListResult rb = b.add(TIonSide::cation, {"Lithium", "Li", "1"});
  EXPECT_TRUE(rb.reread);
  ASSERT_TRUE(rb.changed());
  // In the list B first read, Lithium would have taken place 2. In the list read again Potassium
  // has that place, so the result must report place 3.
  EXPECT_EQ(rb.edit.index, 3);
  EXPECT_EQ(rb.status.message(),
            "The cation list file " + cat().string() +
                " was changed by another program after this program read it. The lists were "
                "read again from the files. Your new ion, Lithium (Li), was added to what was "
                "read, as number 4 of the cation list.");
  const std::vector<std::string> both = {"sodium", "calcium", "Potassium", "Lithium"};
  EXPECT_EQ(storedcations(), both);
  EXPECT_EQ(names(b.cations()), both);
  EXPECT_EQ(b.undoable(), 1u);

  // A's next change meets B's save in its turn and sorts what B left.
  TListResult sorted = a.sort();
  EXPECT_TRUE(sorted.reread);
  EXPECT_NE(sorted.status.message().find(
                "The lists were read again from the files. The lists as read were sorted again."),
            std::string::npos)
      << sorted.status.message();
  // Names sort by character code: capital L and P (76 and 80) come before small c and s (99 and
  // 115).
  const std::vector<std::string> inorder = {"Lithium", "Potassium", "calcium", "sodium"};
  EXPECT_EQ(storedcations(), inorder);
  EXPECT_EQ(names(a.cations()), inorder);
  EXPECT_EQ(a.undoable(), 2u) << "the Sort, and A's Add, whose ion the reread found again";

  // B's Undo finds Lithium where A's Sort put it, and takes it out there.
  TListResult undone = b.undo();
  EXPECT_TRUE(undone.reread);
  ASSERT_TRUE(undone.changed());
  // Lithium was at place 3 when B added it. The Undo has to follow the ion to place 0; going by
  // the old place, it would take sodium out.
  EXPECT_EQ(undone.edit.index, 0);
  EXPECT_EQ(undone.status.message(),
            "The cation list file " + cat().string() +
                " was changed by another program after this program read it. The lists were "
                "read again from the files. The Undo was made again to what was read.");
  const std::vector<std::string> nolithium = {"Potassium", "calcium", "sodium"};
  EXPECT_EQ(storedcations(), nolithium);
  EXPECT_EQ(names(b.cations()), nolithium);
  EXPECT_EQ(b.undoable(), 0u);

  // A's Sort no longer fits the list B left: not undone over it. Its Add still is.
  TListResult unsorted = a.undo();
  EXPECT_TRUE(unsorted.reread);
  // The order to be undone covers four places and the list as read has three. The refused Undo is
  // reported as no change, yet its history entry is gone, which leaves the Add as the next to take
  // back.
  EXPECT_FALSE(unsorted.changed());
  EXPECT_NE(unsorted.status.message().find("The Undo was not made, as the lists are no longer "
                                           "the ones it would undo."),
            std::string::npos)
      << unsorted.status.message();
  EXPECT_EQ(storedcations(), nolithium);
  ASSERT_EQ(a.undoable(), 1u);
  TListResult back = a.undo();
  EXPECT_TRUE(back.status) << back.status.message();
  EXPECT_EQ(storedcations(), (std::vector<std::string>{"calcium", "sodium"}));
}

// After another program's change the lists read again are compared with the change before it
// is made again: nothing is made twice, a Change or Delete follows its ion, and the warning
// says what the file now holds.
TEST_F(ListHistory, AChangeMetByAnotherProgramsIsComparedWithWhatWasRead) {
  struct Case {
    const char* label;
    // Gives nothing back because ASSERT_TRUE may stand only in a function returning void. A
    // failure there leaves the lambda, not the test.
    std::function<void(TIonLists&)> other;  // what the other program does first
    std::function<TListResult(TIonLists&)> mine;
    bool made;
    std::vector<std::string> cations;  // what is stored afterwards
    const char* outcome;
  } cases[] = {
      {"add of an ion the other program added",
       [](TIonLists& o) {
         ASSERT_TRUE(o.add(TIonSide::cation, {"lithium", "Li", "1"}).status);
       },
       [](TIonLists& l) {
         // The list held one lithium after this Add, and the list as read holds one too, so the
         // Add counts as already made.
         return l.add(TIonSide::cation, {"lithium", "Li", "1"});
       },
       false,
       {"sodium", "calcium", "lithium"},
       "Your new ion, lithium (Li), is already in what was read, as number 3 of the cation list, "
       "so it was not added again."},
      {"add again of an ion the list held, while the other program added another",
       [](TIonLists& o) {
         ASSERT_TRUE(o.add(TIonSide::cation, {"barium", "Ba", "2"}).status);
       },
       [](TIonLists& l) {
         // After this Add the list held two sodiums. The list as read holds one, so the Add is
         // still missing and is made again, behind barium.
         return l.add(TIonSide::cation, {"sodium", "Na", "1"}, {.duplicate = true});
       },
       true,
       {"sodium", "calcium", "barium", "sodium"},
       "Your new ion, sodium (Na), was added to what was read, as number 4 of the cation list."},
      {"delete of an ion the other program deleted",
       [](TIonLists& o) { ASSERT_TRUE(o.remove(TIonSide::cation, 0).status); },
       [](TIonLists& l) { return l.remove(TIonSide::cation, 0); },
       false,
       {"calcium"},
       "The cation list as read no longer holds sodium (Na) with charge 1, so there was nothing "
       "to delete."},
      {"delete of an ion the other program changed",
       [](TIonLists& o) {
         // The charge is part of what makes ions equal: calcium with charge 3 is not the calcium
         // with charge 2 that was to be deleted, so it stays.
         ASSERT_TRUE(o.change(TIonSide::cation, 1, {"calcium", "Ca", "3"}).status);
       },
       [](TIonLists& l) { return l.remove(TIonSide::cation, 1); },
       false,
       {"sodium", "calcium"},
       "The cation list as read no longer holds calcium (Ca) with charge 2, so there was nothing "
       "to delete."},
      {"delete of an ion that moved up",
       [](TIonLists& o) { ASSERT_TRUE(o.remove(TIonSide::cation, 0).status); },
       [](TIonLists& l) { return l.remove(TIonSide::cation, 1); },
       true,
       {},
       "Your change of number 1 of the cation list, calcium (Ca), was made again to what was "
       "read."},
      {"delete after another program added an ion",
       [](TIonLists& o) {
         ASSERT_TRUE(o.add(TIonSide::cation, {"barium", "Ba", "2"}).status);
       },
       [](TIonLists& l) { return l.remove(TIonSide::cation, 0); },
       true,
       {"calcium", "barium"},
       "Your change of number 1 of the cation list, sodium (Na), was made again to what was "
       "read."},
      {"change the other program made too",
       [](TIonLists& o) {
         ASSERT_TRUE(o.change(TIonSide::cation, 0, {"lithium", "Li", "1"}).status);
       },
       [](TIonLists& l) {
         // Both programs turn sodium into lithium. The ion as it was is gone, but the ion as it
         // should be is there, which tells this case apart from an ion that was deleted.
         return l.change(TIonSide::cation, 0, {"lithium", "Li", "1"});
       },
       false,
       {"lithium", "calcium"},
       "Your change is already made in what was read: number 1 of the cation list is lithium "
       "(Li)."},
      {"change of an ion that moved up",
       [](TIonLists& o) { ASSERT_TRUE(o.remove(TIonSide::cation, 0).status); },
       [](TIonLists& l) {
         // Calcium is at place 1 when the command is given and at place 0 in the list read again.
         // The old place no longer exists there, so the change has to follow the ion.
         return l.change(TIonSide::cation, 1, {"barium", "Ba", "2"});
       },
       true,
       {"barium"},
       "Your change of number 1 of the cation list, calcium (Ca), was made again to what was "
       "read."},
      {"change of an ion the other program deleted",
       [](TIonLists& o) { ASSERT_TRUE(o.remove(TIonSide::cation, 0).status); },
       [](TIonLists& l) {
         // Neither sodium nor lithium is in the list as read, so there is nothing to change and no
         // sign that it was changed already; the teacher is asked to look again.
         return l.change(TIonSide::cation, 0, {"lithium", "Li", "1"});
       },
       false,
       {"calcium"},
       "Your change was not made, as the cation list as read no longer holds sodium (Na) with "
       "charge 1: look at the lists and make it again if it is still wanted."},
      {"change after another program changed another ion",
       [](TIonLists& o) {
         ASSERT_TRUE(o.change(TIonSide::cation, 1, {"cesium", "Cs", "1"}).status);
       },
       [](TIonLists& l) {
         return l.change(TIonSide::cation, 0, {"lithium", "Li", "1"});
       },
       true,
       {"lithium", "cesium"},
       "Your change of number 1 of the cation list, sodium (Na), was made again to what was "
       "read."},
  };
  const auto seeded = stored();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before the lists below read it.
    std::ofstream(cat(), std::ios::binary | std::ios::trunc) << seeded.first;
    std::ofstream(ani(), std::ios::binary | std::ios::trunc) << seeded.second;
    // Must read before the other program writes: lists read afterwards would know the new file,
    // and there would be no reread to test.
    TIonLists mine(dir, defaultfilesystem());
    {
      TIonLists other(dir, defaultfilesystem());
      c.other(other);
    }
    const auto left = stored();
    TListResult r = c.mine(mine);
    EXPECT_TRUE(r.reread);
    EXPECT_EQ(r.changed(), c.made);
    // The status is a failure even where the change was made and saved, since it carries the
    // warning to show; changed() tells whether the change is in the lists.
    ASSERT_FALSE(r.status);
    EXPECT_EQ(r.status.message(), "The cation list file " + cat().string() +
                                      " was changed by another program after this program read "
                                      "it. The lists were read again from the files. " +
                                      c.outcome);
    EXPECT_EQ(storedcations(), c.cations);
    EXPECT_EQ(names(mine.cations()), c.cations);
    if (!c.made) {
      EXPECT_EQ(stored(), left) << "nothing written over the other program's files";
    }
    EXPECT_EQ(filetext(ani()), seeded.second);
    EXPECT_EQ(mine.undoable(), c.made ? 1u : 0u);
  }
}

// Of two equal ions, each program deletes one: the list as read still holds the ion, as
// often as this program's Delete left it, and the warning says so rather than that it is gone.
TEST_F(ListHistory, ADeleteOfOneOfTwoEqualIonsMetByAnotherIsNotMadeTwice) {
  {
    TIonLists seed(dir, defaultfilesystem());
    ASSERT_TRUE(seed.add(TIonSide::cation, {"sodium", "Na", "1"}, {.duplicate = true}).status);
  }
  TIonLists mine(dir, defaultfilesystem());
  {
    TIonLists other(dir, defaultfilesystem());
    ASSERT_TRUE(other.remove(TIonSide::cation, 0).status);
  }
  // The places are sodium, calcium, sodium; this takes the last and leaves one sodium. The other
  // program took the first, so the file holds one as well. Deleting again would leave none, though
  // each program meant to take one.
  TListResult r = mine.remove(TIonSide::cation, 2);
  EXPECT_TRUE(r.reread);
  EXPECT_FALSE(r.changed());
  EXPECT_EQ(r.status.message(),
            "The cation list file " + cat().string() +
                " was changed by another program after this program read it. The lists were "
                "read again from the files. The cation list as read holds sodium (Na) with "
                "charge 1 no more often than your Delete left it, so it was not deleted again.");
  EXPECT_EQ(storedcations(), (std::vector<std::string>{"calcium", "sodium"}));
  EXPECT_EQ(names(mine.cations()), (std::vector<std::string>{"calcium", "sodium"}));
}

// kelvora-tool, run as a user runs it, rewrites the cation list under a program that holds it.
TEST_F(ListHistory, TheToolRewritingAListIsNotOverwritten) {
  TIonLists lists(dir, defaultfilesystem());
  std::ofstream(dir / "new.tsv") << "iron\tFe\t3\ncopper\tCu\t2\n";
  const std::string command = std::string("'") + TOOL_PROGRAM + "' ions build '" +
                              (dir / "new.tsv").string() + "' '" + cat().string() + "'";
  // system() gives a wait status, not the exit code. WEXITSTATUS has meaning only after a normal
  // exit, so WIFEXITED is asked first.
  const int raw = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << command;
  const std::string anions = filetext(ani());

  TListResult r = lists.add(TIonSide::cation, {"lithium", "Li", "1"});
  EXPECT_TRUE(r.reread);
  EXPECT_EQ(r.status.message(),
            "The cation list file " + cat().string() +
                " was changed by another program after this program read it. The lists were "
                "read again from the files. Your new ion, lithium (Li), was added to what was "
                "read, as number 3 of the cation list.");
  // Sodium and calcium, still in memory when the Add was given, must not come back: the tool's two
  // ions are the list, with lithium behind them.
  EXPECT_EQ(storedcations(), (std::vector<std::string>{"iron", "copper", "lithium"}));
  EXPECT_EQ(names(lists.cations()), (std::vector<std::string>{"iron", "copper", "lithium"}));
  EXPECT_EQ(names(lists.anions()), (std::vector<std::string>{"chloride"}));
  EXPECT_EQ(filetext(ani()), anions);
}

// A folder whose name has an accent (a teacher's home folder) is named as the program's text,
// and another program's change in it is still told apart from a failed save.
TEST_F(ListHistory, AFolderWithAnAccentIsNamedAndWatchedAsAnyOther) {
  const fs::path folder = dir / "Jos\xC3\xA9";  // "José" in UTF-8, as the system names it
  const std::string shown = pathtext(dir) + "/Jos\xE9/";  // and in Windows-1252
  ASSERT_TRUE(fs::create_directory(folder));
  // The new folder has no list files, so the lists start empty and the load problem names the
  // path, the first place where the accent shows.
  TIonLists mine(folder, defaultfilesystem());
  EXPECT_EQ(mine.loadproblems().message().find("The cation list file " + shown + cationfilename +
                                               " was not found."),
            0u)
      << mine.loadproblems().message();
  ASSERT_TRUE(mine.add(TIonSide::cation, {"sodium", "Na", "1"}).status);
  TIonLists other(folder, defaultfilesystem());
  ASSERT_TRUE(other.add(TIonSide::cation, {"iron", "Fe", "3"}).status);

  TListResult r = mine.add(TIonSide::cation, {"lithium", "Li", "1"});
  EXPECT_TRUE(r.reread);
  EXPECT_EQ(r.status.message().find("The cation list file " + shown + cationfilename +
                                    " was changed by another program"),
            0u)
      << r.status.message();
  EXPECT_EQ(names(TIonLists(folder, defaultfilesystem()).cations()),
            (std::vector<std::string>{"sodium", "iron", "lithium"}));
}

}  // namespace
