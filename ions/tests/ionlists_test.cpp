/*
 * Runs the editable cation and anion lists against real files in the fixture's folder, which
 * starts with sodium and calcium as cations and chloride as the one anion. The tests open a
 * TIonLists there, issue commands, and read the outcome from the returned TListResult, from the
 * lists in memory, or from disk through a second TIonLists or a file's last write time. changed()
 * tells whether the lists were altered, separately from status, which can be false after a change
 * that stands but could not be saved. Commands within a test build on one another, so the indexes
 * used depend on the order of calls.
 */
#include "ions/ionlists.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ions/tests/fixture.h"

namespace {

class IonListsTest : public SeededLists {
 protected:
  IonListsTest() : SeededLists("kelvora-ions-") {}
};

TEST_F(IonListsTest, EachCommandSaysWhatItDidAndSavesBothFiles) {
  TIonLists lists(dir, defaultfilesystem());
  ASSERT_TRUE(lists.loadproblems());

  // The dollar sign is Pascal's mark for a hexadecimal number; the charge text is parsed with it
  // and stored as the number 2. The new ion goes behind chloride, hence index 1.
  TListResult added = lists.add(TIonSide::anion, {"oxide", "O", "$2"});
  ASSERT_TRUE(added.changed());
  EXPECT_TRUE(added.status);
  EXPECT_EQ(added.edit.kind, TIonEdit::TKind::added);
  EXPECT_EQ(added.edit.side, TIonSide::anion);
  EXPECT_EQ(added.edit.index, 1);
  // An assertion rather than an expectation, because the next line dereferences it.
  ASSERT_TRUE(added.edit.after);
  EXPECT_EQ(added.edit.after->charge, 2) << "the charge as the dialogs read numbers";

  TListResult changed = lists.change(TIonSide::cation, 0, {"lithium", "Li", "1"});
  EXPECT_EQ(changed.edit.kind, TIonEdit::TKind::changed);
  ASSERT_TRUE(changed.edit.before && changed.edit.after);
  EXPECT_EQ(changed.edit.before->name, "sodium");
  EXPECT_EQ(changed.edit.after->name, "lithium");

  TListResult removed = lists.remove(TIonSide::cation, 1);
  EXPECT_EQ(removed.edit.kind, TIonEdit::TKind::deleted);
  ASSERT_TRUE(removed.edit.before);
  EXPECT_EQ(removed.edit.before->name, "calcium");

  // What is on disk is what the lists hold.
  TIonLists again(dir, defaultfilesystem());
  // A second object reads the folder afresh, so this compares the saved files and not the memory
  // of the first. Sodium became lithium and calcium was removed, which leaves one cation.
  EXPECT_EQ(names(again.cations()), (std::vector<std::string>{"lithium"}));
  EXPECT_EQ(names(again.anions()), (std::vector<std::string>{"chloride", "oxide"}));
}

TEST_F(IonListsTest, SortGivesWhereEachIonStoodBefore) {
  TIonLists lists(dir, defaultfilesystem());
  ASSERT_TRUE(lists.add(TIonSide::cation, {"ammonium", "NH4", "1"}).status);
  // A second calcium, told from the first by its symbol, makes the stability of the sort visible.
  // The order is now sodium 0, calcium 1, ammonium 2, calcium 3.
  ASSERT_TRUE(lists.add(TIonSide::cation, {"calcium", "Ca2", "2"}).status);
  TListResult sorted = lists.sort();
  EXPECT_EQ(sorted.edit.kind, TIonEdit::TKind::sorted);
  EXPECT_EQ(names(lists.cations()),
            (std::vector<std::string>{"ammonium", "calcium", "calcium", "sodium"}));
  EXPECT_EQ(lists.ion(TIonSide::cation, 2).symbol, "Ca2") << "equal names keep their order";
  // Each position holds the index the ion had before the sort: ammonium came from 2, the calciums
  // from 1 and 3, sodium from 0.
  EXPECT_EQ(sorted.edit.cationorder, (std::vector<int>{2, 1, 3, 0}));
  EXPECT_EQ(sorted.edit.anionorder, (std::vector<int>{0}));
}

// The rule the dialogs apply, in the order they warn; a refused entry changes nothing and
// writes nothing.
TEST_F(IonListsTest, RefusedEntriesLeaveListsAndFilesAlone) {
  struct Case {
    TIonEntry entry;
    const char* warning;
  };
  // The cases keep bare pointers into these strings, so they must outlive the array.
  const std::string emptyentry = "You must put an entry in the name and symbol box!!";
  const std::string badcharge = "You must put an reasonable oxidation state in the charge box!!";
  const std::string negative = "Do not use negative numbers!!";
  // The first entry breaks two rules, an empty name and an unreadable charge, and gets the warning
  // for the empty field, which shows that check comes first. Zero shares the warning for negative
  // numbers, and a trailing space is enough to spoil a charge.
  const Case cases[] = {
      {{"", "Na", "x"}, emptyentry.c_str()},
      {{"sodium", "", "1"}, emptyentry.c_str()},
      {{"sodium", "Na", ""}, badcharge.c_str()},
      {{"sodium", "Na", "7"}, badcharge.c_str()},
      {{"sodium", "Na", "1 "}, badcharge.c_str()},
      {{"sodium", "Na", "0"}, negative.c_str()},
      {{"sodium", "Na", "-3"}, negative.c_str()},
      {{std::string(21, 'x'), "Na", "1"}, "A name or symbol may have at most 20 characters!!"},
  };
  TIonLists lists(dir, defaultfilesystem());
  const auto stamp = std::filesystem::last_write_time(lists.files().cationpath());
  for (const Case& c : cases) {
    // Both commands run, add first, before either result is checked.
    for (TListResult r :
         {lists.add(TIonSide::cation, c.entry), lists.change(TIonSide::cation, 0, c.entry)}) {
      EXPECT_FALSE(r.changed()) << c.entry.name << "/" << c.entry.charge;
      EXPECT_EQ(r.status.message(), c.warning) << c.entry.name << "/" << c.entry.charge;
    }
  }
  EXPECT_EQ(names(lists.cations()), (std::vector<std::string>{"sodium", "calcium"}));
  EXPECT_EQ(std::filesystem::last_write_time(lists.files().cationpath()), stamp);
}

// A symbol is read as a formula of the periodic table's symbols; one that is not is asked
// about, naming the fault and the ion of the list whose symbol it is in another case, and
// taken only once the teacher says Yes.
TEST_F(IonListsTest, ASymbolThatIsNotAFormulaIsAskedAboutBeforeAnythingIsWritten) {
  struct Case {
    TIonSide side;
    const char* symbol;
    const char* fault;  // nullptr: a formula, added at once
  };
  const Case cases[] = {
      {TIonSide::anion, "SO4", nullptr},
      {TIonSide::anion, "Cr2O7", nullptr},
      {TIonSide::anion, "C2H3O2", nullptr},
      {TIonSide::anion, "Fe(CN)6", nullptr},
      {TIonSide::anion, "[Fe(CN)6]", nullptr},
      {TIonSide::anion, "(SO4)", nullptr},
      {TIonSide::cation, "Hg2", nullptr},
      {TIonSide::cation, "Og", nullptr},
      {TIonSide::anion, "so4",
       "so4 is not a chemical formula: s is not an element (SO4 is sulfate's)"},
      {TIonSide::anion, "CL",
       "CL is not a chemical formula: L is not an element (Cl is chloride's)"},
      {TIonSide::cation, "na",
       "na is not a chemical formula: n is not an element (Na is sodium's)"},
      {TIonSide::cation, "NA",
       "NA is not a chemical formula: A is not an element (Na is sodium's)"},
      // Which list is asked: only the one the ion goes to.
      {TIonSide::anion, "NA", "NA is not a chemical formula: A is not an element"},
      {TIonSide::cation, "Xy2", "Xy2 is not a chemical formula: Xy is not an element"},
      {TIonSide::anion, "SO4)", "SO4) is not a chemical formula: ) has no ("},
      {TIonSide::anion, "Fe(CN6", "Fe(CN6 is not a chemical formula: ( is not closed"},
      {TIonSide::anion, "[Fe(CN)6)", "[Fe(CN)6) is not a chemical formula: ) has no ("},
      {TIonSide::anion, "2SO4", "2SO4 is not a chemical formula: 2 follows nothing it could count"},
  };
  TIonLists lists(dir, defaultfilesystem());
  // Gives the so4 case an ion to be matched with, and must stay the only sulfate-like symbol for
  // the hint to name it.
  ASSERT_TRUE(lists.add(TIonSide::anion, {"sulfate", "SO4", "2"}).status);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    const TIonEntry entry{"ion", c.symbol, "2"};
    const int count = lists.list(c.side).Count();
    // Taken anew for each case, since the adds and undos of earlier cases write the files too.
    const auto stamp = std::filesystem::last_write_time(
        c.side == TIonSide::cation ? lists.files().cationpath() : lists.files().anionpath());
    TListResult r = lists.add(c.side, entry);
    if (!c.fault) {
      EXPECT_FALSE(r.badsymbol);
      EXPECT_TRUE(r.changed()) << r.status.message();
      // Takes the ion out again, so the next case meets the same lists and its hint cannot name a
      // leftover "ion".
      ASSERT_TRUE(lists.undo().status);
      continue;
    }
    EXPECT_TRUE(r.badsymbol);
    EXPECT_FALSE(r.changed());
    EXPECT_EQ(r.status.message(), std::string(c.fault) + ". Add it anyway?");
    EXPECT_EQ(lists.list(c.side).Count(), count);
    EXPECT_EQ(
        std::filesystem::last_write_time(c.side == TIonSide::cation ? lists.files().cationpath()
                                                                    : lists.files().anionpath()),
        stamp);

    // Index 0 is itself the ion named in the hints for CL, na and NA: the entry being replaced
    // still counts as a match.
    TListResult changed = lists.change(c.side, 0, entry);
    EXPECT_TRUE(changed.badsymbol);
    EXPECT_FALSE(changed.changed());
    EXPECT_EQ(changed.status.message(), std::string(c.fault) + ". Change it anyway?");

    // The symbol flag stands for the teacher's Yes. The same entry now goes through, appended at
    // the old count.
    TListResult added = lists.add(c.side, entry, {.symbol = true});
    ASSERT_TRUE(added.changed());
    EXPECT_TRUE(added.status) << added.status.message();
    EXPECT_EQ(lists.ion(c.side, count).symbol, c.symbol);
    ASSERT_TRUE(lists.undo().status);
  }
  TListResult changed = lists.change(TIonSide::cation, 1, {"calcium", "ca", "2"}, {.symbol = true});
  ASSERT_TRUE(changed.changed());
  EXPECT_EQ(lists.ion(TIonSide::cation, 1).symbol, "ca");
}

TEST_F(IonListsTest, NumbersAndLimitsMustNameIonsThatExist) {
  TIonLists lists(dir, defaultfilesystem());
  int index = -1;
  // The text counts from 1 and the index from 0, so "2" gives 1. With two cations "0" and "3" are
  // out of range, and with one anion so is "2".
  EXPECT_TRUE(lists.pick(TIonSide::cation, "2", index));
  EXPECT_EQ(index, 1);
  for (const char* bad : {"0", "3", "", "x"})
    EXPECT_FALSE(lists.pick(TIonSide::cation, bad, index));
  EXPECT_FALSE(lists.pick(TIonSide::anion, "2", index));

  int16_t c = 0, a = 0;
  EXPECT_TRUE(lists.readlimits("2", "1", c, a));
  EXPECT_EQ(c, 2);
  EXPECT_EQ(a, 1);
  // A value no accepted limit here could give. The second refusal has a valid first number, "1",
  // yet c stays 9: nothing is stored until both numbers pass.
  c = a = 9;
  EXPECT_FALSE(lists.readlimits("3", "1", c, a));
  EXPECT_FALSE(lists.readlimits("1", "0", c, a));
  EXPECT_EQ(c, 9) << "a refused limit leaves the numbers alone";
}

// A folder in a list file's place: the change stays and the warning names the file. (A
// folder put there after the lists were read is another program's change, which the lists
// read again.) A change to the other list saves as ever.
TEST_F(IonListsTest, AFailedSaveKeepsTheChangeAndSaysSo) {
  // The file has to go first, as a directory cannot be created over it. Chloride goes with it,
  // which is why oxide is later the only anion.
  std::filesystem::remove(dir / anionfilename);
  std::filesystem::create_directory(dir / anionfilename);
  TIonLists lists(dir, defaultfilesystem());
  TListResult r = lists.add(TIonSide::anion, {"oxide", "O", "2"});
  EXPECT_TRUE(r.changed());
  ASSERT_FALSE(r.status);
  // rfind with position 0 can match only at the start, so this tests how the message begins.
  EXPECT_EQ(r.status.message().rfind("The ion lists could not be saved.\n\n", 0), 0u)
      << r.status.message();
  EXPECT_NE(r.status.message().find(anionfilename), std::string::npos);
  EXPECT_EQ(r.status.message().find(cationfilename), std::string::npos) << r.status.message();
  EXPECT_EQ(names(lists.anions()), (std::vector<std::string>{"oxide"}));
  EXPECT_TRUE(lists.dirty());

  // The cation Add saves its file, and tries the anions' again, which fails again.
  TListResult cation = lists.add(TIonSide::cation, {"lithium", "Li", "1"});
  ASSERT_FALSE(cation.status);
  EXPECT_NE(cation.status.message().find(anionfilename), std::string::npos);
  EXPECT_EQ(TIonLists(dir, defaultfilesystem()).cations().Count(), 3)
      << "the cation file was written all the same";
  EXPECT_TRUE(lists.dirty());
}

TEST_F(IonListsTest, ALoadReplacesTheListsInPlace) {
  TIonLists lists(dir, defaultfilesystem());
  // A reference to the list's pointer, not a copy of it, so that it still leads to the current
  // collection after a load.
  const PCollection& cations = lists.cationlist();
  TIonLists other(dir, defaultfilesystem());
  // Rewrites the cation file behind the first object's back; load() then has to pick up the loss
  // of sodium.
  ASSERT_TRUE(other.remove(TIonSide::cation, 0).status);
  lists.load();
  EXPECT_EQ(&lists.cationlist(), &cations);
  EXPECT_EQ(names(*cations), (std::vector<std::string>{"calcium"}));
}

}  // namespace
