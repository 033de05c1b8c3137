/*
 * Checks that a save either puts the complete new file in place or leaves the old one whole, and
 * that leftovers of dead saves are cleared by the next save. Most tests save through
 * writeobjectfile and compare the file byte for byte with the same object written to a memory
 * stream. Failures come from a faulty file system, from a staged race over the temporary file, and
 * from child processes that are paused or killed. The last tests save through symbolic links.
 */
#include "data/atomicsave.h"
#include "data/testing/faultyfilesystem.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "data/datafile.h"
#include "data/ion.h"
#include "data/ionfiles.h"
#include "data/tests/bytes.h"
#include "data/tests/savefaults.h"

namespace fs = std::filesystem;

namespace {

// The number passed to each ion runs 1 to 6 and starts again: i = 5 gives 6, i = 6 gives 1.
// Different name prefixes or lengths make lists whose stored bytes differ, which the comparisons
// depend on.
PCollection ionlist(int ions, const std::string& name) {
  auto list = std::make_unique<TCollection>(std::max(ions, 10), 5);
  for (int i = 0; i < ions; ++i)
    EXPECT_TRUE(list->Insert(std::make_unique<Tion>(name + std::to_string(i), "X", i % 6 + 1)));
  return list;
}

// Gives the bytes an object file should hold: one Put record and nothing around it.
std::string stored(const TObject& obj) {
  TMemoryStream s;
  s.Put(&obj);
  return {s.bytes.begin(), s.bytes.end()};
}

class AtomicSaveTest : public ScratchFolder {
 protected:
  void SetUp() override {
    ScratchFolder::SetUp();
    registerdatatypes();
    file = folder / "kelvora.cat";
  }
  // Lets one test body run several scenarios, each from an empty folder, so that a backup or
  // temporary file of one cannot affect the next.
  void emptyfolder() {
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
  }
  fs::path file;
};

// --- A fault at each call of a save, for each way the data files are saved ---

class SaveFaultTest : public AtomicSaveTest, public ::testing::WithParamInterface<TSaveFault> {};

TEST_P(SaveFaultTest, LeavesTheOldFileWholeAndSaysSoOrSavesWhereTheCallIsBestEffort) {
  const TSaveFault& fault = GetParam();
  PCollection oldlist = ionlist(2, "Old"), newlist = ionlist(3, "New");
  const std::string old = stored(*oldlist), fresh = stored(*newlist);

  // A fault that concerns only the backup cannot show in a save that keeps none, so the first and
  // third scenarios are left out for it.
  if (!fault.backuponly) {
    SCOPED_TRACE("object file");
    expectsaveunder(fault, {{file, old, fresh}}, [&](TFileSystem& files) {
      return writeobjectfile(file, newlist.get(), {}, files).message();
    });
    emptyfolder();
  }
  {
    SCOPED_TRACE("object file with a backup");
    const fs::path bak = folder / "kelvora.cat.bak";
    expectsaveunder(fault, {{file, old, fresh}}, [&](TFileSystem& files) {
      std::string problem = writeobjectfile(file, newlist.get(), bak, files).message();
      // A save that failed after keeping the backup may leave it: it is the old file.
      if (fault.saves) {
        EXPECT_TRUE(fs::exists(bak));
      }
      // A failed save may or may not have reached the backup, but one that exists must hold the
      // complete old bytes. It is then removed, so that the folder is without it when the callback
      // returns.
      if (fs::exists(bak)) {
        EXPECT_EQ(filetext(bak), old);
      }
      fs::remove(bak);
      return problem;
    });
    emptyfolder();
  }
  if (!fault.backuponly) {
    SCOPED_TRACE("ion files");
    PCollection anions = ionlist(1, "Anion");
    const std::string oldanions = stored(*ionlist(0, "")), freshanions = stored(*anions);
    expectsaveunder(
        fault,
        {{folder / cationfilename, old, fresh}, {folder / anionfilename, oldanions, freshanions}},
        [&](TFileSystem& files) {
          std::string all;
          for (const TStatus& p : TIonFiles(folder, files).saveions(*newlist, *anions))
            all += p.message() + "\n";
          return all;
        });
  }
}

// The label becomes part of the test's name, so each must be unique and made of letters, digits
// and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EachCall, SaveFaultTest, ::testing::ValuesIn(savefaults()),
                         [](const auto& info) { return std::string(info.param.label); });

// --- Leftovers of killed saves ---

TEST_F(AtomicSaveTest, OnlyThisFilesOwnTemporariesAreTakenForLeftovers) {
  // Only the target's full name, a dot, exactly eight lower-case hex digits and .tmp count as a
  // leftover. The other rows each break one part of that: capitals, seven or nine digits, a g,
  // another ending or another file's name.
  struct Case {
    const char* name;
    bool removed;
  } cases[] = {
      {"kelvora.cat.0123abcd.tmp", true},   {"kelvora.cat.ffffffff.tmp", true},
      {"kelvora.cat.0123ABCD.tmp", false},  {"kelvora.cat.0123abc.tmp", false},
      {"kelvora.cat.0123abcde.tmp", false}, {"kelvora.cat.tmp", false},
      {"kelvora.cat.0123abcg.tmp", false},  {"kelvora.cat.0123abcd.tmp.bak", false},
      {"kelvora.cat.0123abcd.txt", false},  {"kelvora.ani.0123abcd.tmp", false},
      {"xkelvora.cat.0123abcd.tmp", false}, {"kelvora.ca.0123abcd.tmp", false},
  };
  for (const Case& c : cases) writebytes(folder / c.name, Bytes{1, 2, 3});
  // A null object is stored as type id 0, hence the two zero bytes expected below.
  EXPECT_EQ(writeobjectfile(file, nullptr, {}, defaultfilesystem()).message(), "");
  for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
  EXPECT_EQ(readbytes(file), (Bytes{0, 0}));
}

TEST_F(AtomicSaveTest, AFailedSaveWhoseTemporaryCannotBeRemovedLeavesItToTheNextSave) {
  writebytes(file, Bytes{0, 0});
  TFaultyFileSystem files;
  // The failed rename makes the save fail after its temporary file is written, and the failed
  // remove keeps it from tidying up.
  files.failrename = EIO;
  files.failremove = EPERM;
  PCollection list = ionlist(2, "A");
  EXPECT_NE(writeobjectfile(file, list.get(), {}, files).message(), "");
  EXPECT_EQ(readbytes(file), (Bytes{0, 0}));
  ASSERT_EQ(names().size(), 2u) << "the temporary file stays behind";
  // Index 1 is the temporary file because the list is expected in sorted order, where kelvora.cat
  // comes before any longer name that begins with it.
  EXPECT_TRUE(istemporaryname(names()[1], "kelvora.cat")) << names()[1];

  EXPECT_EQ(writeobjectfile(file, list.get(), {}, defaultfilesystem()).message(), "");
  EXPECT_EQ(names(), std::vector<std::string>{"kelvora.cat"});
}

TEST_F(AtomicSaveTest, ABackupMadeBySaveThatThenFailedLeavesNothingAtTheNextSave) {
  const fs::path bak = folder / "kelvora.cat.bak";
  writebytes(file, Bytes{0, 0});
  TFaultyFileSystem files;
  files.failrename = EIO;
  PCollection list = ionlist(2, "A");
  EXPECT_NE(writeobjectfile(file, list.get(), bak, files).message(), "");
  EXPECT_EQ(readbytes(bak), (Bytes{0, 0}));  // the old file, kept before the rename failed

  EXPECT_EQ(writeobjectfile(file, list.get(), bak, defaultfilesystem()).message(), "");
  EXPECT_EQ(names(), (std::vector<std::string>{"kelvora.cat", "kelvora.cat.bak"}));
  // The failed save never changed the target, so the second save backs up the same two bytes
  // again.
  EXPECT_EQ(readbytes(bak), (Bytes{0, 0}));
}

// A clean-up in another save can take a fresh temporary file for a dead save's in the moment
// between its making and its lock: it then holds the lock, or has removed the file already.
class RacedFileSystem : public TFaultyFileSystem {
 public:
  enum { locks, removes } cleanup;
  explicit RacedFileSystem(decltype(cleanup) c) : cleanup(c) {}
  std::unique_ptr<TFile> createnew(const fs::path& p, int& err) override {
    auto f = TFaultyFileSystem::createnew(p, err);
    // Only the first file created is raced; the retry gets an undisturbed one. A failed creation
    // is not counted, so made == 2 later proves exactly one retry.
    if (f && ++made == 1) {
      taken = p;
      held = defaultfilesystem().openread(p, err);
      EXPECT_EQ(held->lock(), 0);
      // With the file removed and the handle dropped, nothing holds a lock any more. The save can
      // then lock its own open file, yet that file no longer has a name to rename.
      if (cleanup == removes) {
        defaultfilesystem().remove(p);
        held.reset();
      }
    }
    return f;
  }
  void finishcleanup() {
    // For the locked case the file goes while the lock is still held, so no other save can claim
    // it in between. After the removed case held is null and nothing happens.
    if (held) defaultfilesystem().remove(taken);
    held.reset();
  }
  int made = 0;
  fs::path taken;
  std::unique_ptr<TFile> held;
};

TEST_F(AtomicSaveTest, ASaveWhoseTemporaryIsTakenByAnotherSavesCleanupMakesAnother) {
  for (auto cleanup : {RacedFileSystem::locks, RacedFileSystem::removes}) {
    SCOPED_TRACE(cleanup == RacedFileSystem::locks ? "locked" : "removed");
    writebytes(file, Bytes{0, 0});
    RacedFileSystem files(cleanup);
    PCollection list = ionlist(2, "A");
    EXPECT_EQ(writeobjectfile(file, list.get(), {}, files).message(), "");
    EXPECT_EQ(files.made, 2);
    // Must come before the folder is listed: in the locked case the first temporary file is still
    // there until now.
    files.finishcleanup();
    EXPECT_EQ(filetext(file), stored(*list));
    EXPECT_EQ(names(), std::vector<std::string>{"kelvora.cat"});
  }
}

// A child process that runs `work` and never returns; it reports on `ready` once started.
template <class Work>
pid_t spawn(int (&ready)[2], Work work) {
  pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlives a test that failed early
    close(ready[0]);
    work(ready[1]);
    // _exit keeps the child from running the test program's exit handlers and from flushing its
    // copy of buffered output.
    _exit(0);
  }
  return pid;
}

bool waitfor(int fd) {
  char c;
  // Blocks until a byte arrives. It gives false when every write end is closed, as when the child
  // dies early, which is why the parent closes its own write end before waiting.
  return read(fd, &c, 1) == 1;
}

TEST_F(AtomicSaveTest, ATemporaryThatAnotherProcessIsWritingIsLeftAlone) {
  writebytes(file, Bytes{0, 0});
  PCollection mine = ionlist(2, "Mine"), theirs = ionlist(3, "Theirs");
  const std::string theirbytes = stored(*theirs);
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  pid_t child = spawn(ready, [&](int report) {
    // Without this the child would hold a write end of the pipe it waits on, and would wait
    // forever if the parent went away.
    close(go[1]);
    TAtomicSave save(file, defaultfilesystem());
    int err = 0;
    // Only ten bytes are written before the child reports, so the parent's save meets a temporary
    // file that is unfinished but in use.
    save.write(theirbytes.data(), 10, err);
    (void)!write(report, "w", 1);
    waitfor(go[0]);  // the other save runs meanwhile
    save.write(theirbytes.data() + 10, theirbytes.size() - 10, err);
    _exit(save.commit().ok() ? 0 : 1);
  });
  ASSERT_GT(child, 0);
  close(ready[1]);
  ASSERT_TRUE(waitfor(ready[0]));

  EXPECT_EQ(writeobjectfile(file, mine.get(), {}, defaultfilesystem()).message(), "");
  EXPECT_EQ(filetext(file), stored(*mine));
  EXPECT_EQ(names().size(), 2u) << "the other process's temporary file is still there";

  ASSERT_EQ(write(go[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "its save succeeded";
  // The child commits last, so its list replaces the parent's, and its rename uses up the
  // remaining temporary file.
  EXPECT_EQ(filetext(file), theirbytes);
  EXPECT_EQ(names(), std::vector<std::string>{"kelvora.cat"});
  close(ready[0]);
  close(go[0]);
  close(go[1]);
}

TEST_F(AtomicSaveTest, SavesKilledAtRandomMomentsLeaveTheListWholeAndNextSaveLeavesNothingElse) {
  const fs::path bak = folder / "kelvora.cat.bak";
  PCollection lists[] = {ionlist(2000, "First"), ionlist(1500, "Second"), ionlist(4, "Last")};
  const std::string bytes[] = {stored(*lists[0]), stored(*lists[1]), stored(*lists[2])};
  ASSERT_EQ(writeobjectfile(file, lists[0].get(), {}, defaultfilesystem()).message(), "");

  // Kill moments spread over a few whole saves, as measured here.
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(writeobjectfile(file, lists[i % 2].get(), bak, defaultfilesystem()).message(), "");
  // Time for one save, but at least 100 microseconds. If the three saves take 6000 in all, persave
  // is 2000 and the kill moments range from 0 to 6000, so a kill can fall in any stage of a save.
  const auto persave = std::max<long long>(std::chrono::duration_cast<std::chrono::microseconds>(
                                               std::chrono::steady_clock::now() - start)
                                                   .count() /
                                               3,
                                           100);
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<long long> moment(0, 3 * persave);

  const int trials = 120;
  int leftbehind = 0;
  for (int trial = 0; trial < trials; ++trial) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = spawn(ready, [&](int report) {
      (void)!write(report, "s", 1);
      // Saves without end, alternating the two long lists, so the child is still at work whenever
      // the kill comes.
      for (int n = 0;; ++n)
        writeobjectfile(file, lists[n % 2].get(), bak, defaultfilesystem()).message();
    });
    ASSERT_GT(child, 0);
    close(ready[1]);
    // The answer is kept and asserted only after the child is killed and reaped; asserting here
    // would leave the test with a child still running.
    const bool started = waitfor(ready[0]);
    close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    kill(child, SIGKILL);
    int status = 0;
    // Waiting also makes sure that the child can change nothing more before the folder is
    // examined.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started);
    ASSERT_TRUE(WIFSIGNALED(status));

    const std::string now = filetext(file);
    // Either list may be there, depending on how far the child came, but a mixture or a shortened
    // file would match neither.
    ASSERT_TRUE(now == bytes[0] || now == bytes[1]) << "trial " << trial << ": " << now.size();
    for (const std::string& name : names())
      if (istemporaryname(name, "kelvora.cat")) ++leftbehind;
  }
  // Without any, this run has not shown that they are removed.
  EXPECT_GT(leftbehind, 0);
  RecordProperty("leftbehind", leftbehind);

  // The third list was never saved by a child, so finding its bytes shows that this save did the
  // work; the backup must still be one of the first two.
  ASSERT_EQ(writeobjectfile(file, lists[2].get(), bak, defaultfilesystem()).message(), "");
  EXPECT_EQ(names(), (std::vector<std::string>{"kelvora.cat", "kelvora.cat.bak"}));
  EXPECT_EQ(filetext(file), bytes[2]);
  const std::string kept = filetext(bak);
  EXPECT_TRUE(kept == bytes[0] || kept == bytes[1]) << kept.size();
}

// --- Links ---

TEST_F(AtomicSaveTest, SaveThroughALinkToNoFileYetMakesThatFileAndKeepsTheLink) {
  fs::create_directory(folder / "real");
  // A relative link is resolved from the folder that holds it, so this leads to real/list inside
  // the test folder and not to a path under the current directory.
  fs::create_symlink(fs::path("real") / "list", file);  // relative, as ln -s makes it
  EXPECT_EQ(writeobjectfile(file, nullptr, {}, defaultfilesystem()).message(), "");
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(readbytes(folder / "real" / "list"), (Bytes{0, 0}));
}

TEST_F(AtomicSaveTest, ALinkThatLeadsToItselfIsReportedAndLeftAsItIs) {
  fs::create_symlink("kelvora.cat", file);
  std::string problem = writeobjectfile(file, nullptr, {}, defaultfilesystem()).message();
  // The message has to name the path the caller gave. The checks after it make sure that the link
  // was not replaced by a file and that no temporary file remains.
  EXPECT_NE(problem.find("cannot save " + file.string()), std::string::npos) << problem;
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(names(), std::vector<std::string>{"kelvora.cat"});
}

}  // namespace
