// Another program writing a list file at the worst moment: between the two saves of one
// change, or racing this one; and a change whose save failed, saved again later.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "data/testing/faultyfilesystem.h"
#include "data/tests/savefaults.h"
#include "ions/ionlists.h"
#include "ions/tests/fixture.h"

namespace {

namespace fs = std::filesystem;

// The real files, with a hook that runs once, right after a save has put the file `after`
// in place: there another program gets its turn.
class TMeddlingFileSystem : public TFaultyFileSystem {
 public:
  fs::path after;
  std::function<void()> meddle;
  int rename(const fs::path& from, const fs::path& to) override {
    const int e = TFaultyFileSystem::rename(from, to);
    if (e == 0 && meddle && to == after) {
      auto hook = std::move(meddle);
      meddle = nullptr;
      hook();
    }
    return e;
  }
};

class Reread : public SeededLists {
 protected:
  Reread() : SeededLists("kelvora-reread-") {}
  fs::path cat() const { return dir / cationfilename; }
  fs::path ani() const { return dir / anionfilename; }
  std::vector<std::string> stored(TIonSide side) const {
    return names(TIonLists(dir, defaultfilesystem()).list(side));
  }
};

// Each command, with the anion file rewritten by another program just after this program
// put its cation file in place: nothing is made twice, the other program's anions stay, and
// the warning tells what the files hold.
TEST_F(Reread, EachCommandWithTheOtherFileRewrittenBetweenTheSaves) {
  struct Case {
    const char* label;
    std::function<void(TIonLists&, TFaultyFileSystem&)> before;  // on this program's lists
    std::function<TListResult(TIonLists&)> command;
    std::vector<std::string> cations, anions;  // stored afterwards
    const char* warning;                       // "" for none; else what follows the file's name
  } cases[] = {
      {"add a cation: the anion file is not this command's",
       nullptr,
       [](TIonLists& l) {
         return l.add(TIonSide::cation, {"lithium", "Li", "1"});
       },
       {"sodium", "calcium", "lithium"},
       {"chloride", "iodide"},
       ""},
      {"change a cation",
       nullptr,
       [](TIonLists& l) {
         return l.change(TIonSide::cation, 1, {"barium", "Ba", "2"});
       },
       {"sodium", "barium"},
       {"chloride", "iodide"},
       ""},
      {"delete a cation",
       nullptr,
       [](TIonLists& l) { return l.remove(TIonSide::cation, 0); },
       {"calcium"},
       {"chloride", "iodide"},
       ""},
      {"sort: the anions sorted again as read",
       nullptr,
       [](TIonLists& l) { return l.sort(); },
       {"calcium", "sodium"},
       {"chloride", "iodide"},
       " was changed by another program after this program read it. The lists were read "
       "again from the files. The lists as read were sorted again."},
      {"delete a cation while an anion Add waits for its save",
       [](TIonLists& l, TFaultyFileSystem& files) {
         files.failrename = EIO;
         ASSERT_FALSE(l.add(TIonSide::anion, {"oxide", "O", "2"}).status);
         files.failrename = 0;
       },
       [](TIonLists& l) { return l.remove(TIonSide::cation, 0); },
       {"calcium"},
       {"chloride", "iodide", "oxide"},
       " was changed by another program after this program read it. The lists were read "
       "again from the files. Your new ion, oxide (O), was added to what was read, as number 3 "
       "of the anion list."},
  };
  const std::string seededcat = filetext(cat()), seededani = filetext(ani());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::ofstream(cat(), std::ios::binary | std::ios::trunc) << seededcat;
    std::ofstream(ani(), std::ios::binary | std::ios::trunc) << seededani;
    TMeddlingFileSystem files;
    TIonLists mine(dir, files);
    if (c.before) c.before(mine, files);
    files.after = cat();
    files.meddle = [&] {
      TIonLists other(dir, defaultfilesystem());
      ASSERT_TRUE(other.add(TIonSide::anion, {"iodide", "I", "1"}).status);
    };
    TListResult r = c.command(mine);
    EXPECT_FALSE(files.meddle) << "the cation file was saved";
    EXPECT_TRUE(r.changed());
    if (*c.warning) {
      EXPECT_TRUE(r.reread);
      EXPECT_EQ(r.status.message(), "The anion list file " + ani().string() + c.warning);
    } else {
      EXPECT_FALSE(r.reread);
      EXPECT_TRUE(r.status) << r.status.message();
    }
    EXPECT_EQ(stored(TIonSide::cation), c.cations);
    EXPECT_EQ(stored(TIonSide::anion), c.anions);
    EXPECT_EQ(names(mine.cations()), c.cations) << "the window shows what the files hold";
    EXPECT_FALSE(mine.dirty());
  }
}

// The history outlives a reread: each change is found again where it now is and taken back
// there; one whose ion another program removed is dropped.
TEST_F(Reread, UndoTakesBackWhatItFindsAfterAReread) {
  TIonLists mine(dir, defaultfilesystem());
  ASSERT_TRUE(mine.add(TIonSide::cation, {"lithium", "Li", "1"}).status);  // number 3
  ASSERT_TRUE(mine.add(TIonSide::cation, {"cesium", "Cs", "1"}).status);   // number 4
  ASSERT_TRUE(mine.change(TIonSide::anion, 0, {"bromide", "Br", "1"}).status);
  {
    TIonLists other(dir, defaultfilesystem());
    ASSERT_TRUE(other.remove(TIonSide::cation, 0).status);  // sodium: lithium moves up
    ASSERT_TRUE(other.remove(TIonSide::cation, 2).status);  // cesium
  }
  TListResult r = mine.add(TIonSide::cation, {"barium", "Ba", "2"});
  ASSERT_TRUE(r.reread);
  EXPECT_EQ(names(mine.cations()), (std::vector<std::string>{"calcium", "lithium", "barium"}));
  ASSERT_EQ(mine.undoable(), 3u) << "the Add of cesium is gone; the rest is kept";

  struct Step {
    TIonEdit::TKind kind;
    int index;
    std::vector<std::string> cations, anions;
  } steps[] = {
      {TIonEdit::TKind::deleted, 2, {"calcium", "lithium"}, {"bromide"}},
      {TIonEdit::TKind::changed, 0, {"calcium", "lithium"}, {"chloride"}},
      {TIonEdit::TKind::deleted, 1, {"calcium"}, {"chloride"}},
  };
  for (const Step& s : steps) {
    TListResult u = mine.undo();
    EXPECT_TRUE(u.status) << u.status.message();
    EXPECT_EQ(u.edit.kind, s.kind);
    EXPECT_EQ(u.edit.index, s.index);
    EXPECT_EQ(stored(TIonSide::cation), s.cations);
    EXPECT_EQ(stored(TIonSide::anion), s.anions);
  }
  EXPECT_EQ(mine.undoable(), 0u);
}

// A save that failed leaves the lists dirty; trying again saves them once the disk has room,
// and says why not while it has none.
TEST_F(Reread, AFailedSaveIsTriedAgainOnRequest) {
  TFaultyFileSystem files;
  TIonLists lists(dir, files);
  EXPECT_FALSE(lists.dirty());
  files.diskspace = 0;
  ASSERT_FALSE(lists.add(TIonSide::cation, {"lithium", "Li", "1"}).status);
  EXPECT_TRUE(lists.dirty());

  TListResult still = lists.retrysave();
  ASSERT_FALSE(still.status);
  EXPECT_EQ(still.status.message(), "cannot save " + cat().string() + ": the disk is full");
  EXPECT_TRUE(lists.dirty());
  EXPECT_EQ(stored(TIonSide::cation), (std::vector<std::string>{"sodium", "calcium"}));

  files.diskspace = -1;
  EXPECT_TRUE(lists.retrysave().status);
  EXPECT_FALSE(lists.dirty());
  EXPECT_EQ(stored(TIonSide::cation), (std::vector<std::string>{"sodium", "calcium", "lithium"}));
  EXPECT_EQ(lists.undoable(), 1u);
}

// A change whose save failed and whose ion another program then removed: the retry saves
// the lists as read and says that the change could not be made, rather than that all is
// saved.
TEST_F(Reread, ARetryThatCanNoLongerMakeTheChangeSaysSo) {
  TFaultyFileSystem files;
  TIonLists lists(dir, files);
  files.diskspace = 0;
  ASSERT_FALSE(lists.change(TIonSide::cation, 0, {"lithium", "Li", "1"}).status);
  {
    TIonLists other(dir, defaultfilesystem());
    ASSERT_TRUE(other.remove(TIonSide::cation, 0).status);  // sodium
  }
  files.diskspace = -1;
  TListResult r = lists.retrysave();
  EXPECT_FALSE(lists.dirty());
  EXPECT_TRUE(r.reread);
  ASSERT_FALSE(r.status);
  EXPECT_EQ(r.status.message(),
            "The cation list file " + cat().string() +
                " was changed by another program after this program read it. The lists were "
                "read again from the files. Your change was not made, as the cation list as "
                "read no longer holds sodium (Na) with charge 1: look at the lists and make it "
                "again if it is still wanted.");
  EXPECT_EQ(stored(TIonSide::cation), std::vector<std::string>{"calcium"});
  EXPECT_EQ(names(lists.cations()), std::vector<std::string>{"calcium"});
}

// A failure of one list's file carries that file, so the lists need not look for it in the
// words; the other file is not touched.
TEST_F(Reread, AListFilesFailureNamesItsFile) {
  for (TIonSide side : {TIonSide::cation, TIonSide::anion}) {
    const fs::path mine = side == TIonSide::cation ? cat() : ani();
    const fs::path theother = side == TIonSide::cation ? ani() : cat();
    TFaultyFileSystem faulty;
    TIonFiles files(dir, faulty);
    PCollection cations, anions;
    files.loadions(cations, anions);
    const std::string untouched = filetext(theother);
    faulty.failrename = EIO;
    TStatus saved = files.save(side, side == TIonSide::cation ? *cations : *anions);
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.file(), mine);
    EXPECT_EQ(saved.code(), EIO);
    EXPECT_EQ(filetext(theother), untouched);

    faulty.failrename = 0;
    {
      TIonLists other(dir, defaultfilesystem());
      ASSERT_TRUE(other.sort().status);  // both files are another program's now
    }
    TStatus refused = files.save(side, side == TIonSide::cation ? *cations : *anions);
    EXPECT_EQ(refused.code(), echanged);
    EXPECT_EQ(refused.file(), mine);
  }
  fs::remove(ani());
  fs::create_directory(ani());
  PCollection list;
  TLoadReport report = TIonFiles(dir, defaultfilesystem()).load(TIonSide::anion, list);
  EXPECT_EQ(report.status.file(), ani());
  EXPECT_EQ(report.status.code(), EISDIR);
}

// Two programs adding to one folder at once, some ions both of them: no ion stored twice,
// none lost, and each one's report true of what the file holds.
TEST_F(Reread, TwoListsRacingDoubleNothing) {
  const std::vector<std::string> seeded = stored(TIonSide::cation);
  std::set<std::string> expected(seeded.begin(), seeded.end());
  constexpr int rounds = 10;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    struct Program {
      std::string prefix;
      std::vector<std::string> added;    // the Adds that said they were made
      std::vector<std::string> already;  // those that said the ion was there (or asked)
      std::vector<std::string> refused;  // those that said anything else
    } programs[2] = {{"a", {}, {}, {}}, {"b", {}, {}, {}}};
    auto run = [&](Program& p) {
      TIonLists lists(dir, defaultfilesystem());
      for (int i = 0; i < 6; ++i) {
        // Odd turns add an ion of this program's own, even ones an ion both add.
        const std::string name = (i % 2 ? p.prefix : std::string("both")) + std::to_string(round) +
                                 "x" + std::to_string(i);
        TListResult r = lists.add(TIonSide::cation, {name, "Xe", "1"});
        const std::string& text = r.status.message();
        if (r.changed() &&
            (r.status || text.find("was added to what was read") != std::string::npos))
          p.added.push_back(name);
        else if (r.duplicate >= 0 || text.find("is already in what was read") != std::string::npos)
          p.already.push_back(name);
        else
          p.refused.push_back(name + ": " + text);
      }
    };
    std::thread a(run, std::ref(programs[0]));
    run(programs[1]);
    a.join();

    const std::vector<std::string> final = stored(TIonSide::cation);
    std::multiset<std::string> counted(final.begin(), final.end());
    for (const std::string& name : final) EXPECT_EQ(counted.count(name), 1u) << name << " doubled";
    for (const Program& p : programs) {
      EXPECT_EQ(p.refused, std::vector<std::string>{});
      for (const std::string& name : p.added) {
        EXPECT_EQ(counted.count(name), 1u) << name << " said added";
        expected.insert(name);
      }
      for (const std::string& name : p.already) EXPECT_EQ(counted.count(name), 1u) << name;
    }
    EXPECT_EQ(std::set<std::string>(final.begin(), final.end()), expected)
        << "every ion in the file was reported added by one of the two";
  }
}

}  // namespace
