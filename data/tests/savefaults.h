#pragma once
// One fault at each file call a save makes, for every saver's tests: the data files, the
// quiz files and the heading file all save through TAtomicSave.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "data/filesystem.h"
#include "data/testing/faultyfilesystem.h"

struct TSaveFault {
  const char* label;
  void (*arrange)(TFaultyFileSystem&);
  // The save still succeeds: the call is a best-effort step (clean-up, lock, folder sync).
  bool saves;
  // A dead save's temporary file beside the file is gone afterwards.
  bool cleans;
  const char* phrase;  // in the message of a save that fails
  bool backuponly;     // the call is made only by a save that keeps a backup
  friend void PrintTo(const TSaveFault& f, std::ostream* os) { *os << f.label; }
};

inline const std::vector<TSaveFault>& savefaults() {
  static const std::vector<TSaveFault> faults = {
      {"link_cannot_be_followed", [](TFaultyFileSystem& f) { f.failresolve = ELOOP; }, false, false,
       "Too many levels of symbolic links", false},
      {"file_cannot_be_examined", [](TFaultyFileSystem& f) { f.failstat = EACCES; }, false, false,
       "Permission denied", false},
      {"folder_cannot_be_listed", [](TFaultyFileSystem& f) { f.faillist = EACCES; }, true, false,
       "", false},
      {"leftover_cannot_be_opened", [](TFaultyFileSystem& f) { f.failopen = EACCES; }, true, false,
       "", false},
      {"temporary_cannot_be_made", [](TFaultyFileSystem& f) { f.failcreate = EROFS; }, false, true,
       "Read-only file system", false},
      {"files_cannot_be_locked", [](TFaultyFileSystem& f) { f.faillock = ENOLCK; }, true, false, "",
       false},
      {"write_refused", [](TFaultyFileSystem& f) { f.failwrite = EIO; }, false, true,
       "Input/output error", false},
      {"disk_full", [](TFaultyFileSystem& f) { f.diskspace = 1; }, false, true, "the disk is full",
       false},
      {"flush_refused", [](TFaultyFileSystem& f) { f.failclose = ENOSPC; }, false, true,
       "No space left on device", false},
      {"backup_cannot_be_made", [](TFaultyFileSystem& f) { f.failcopy = ENOSPC; }, false, true,
       "cannot keep a copy of", true},
      {"permissions_cannot_be_kept", [](TFaultyFileSystem& f) { f.failmode = EPERM; }, false, true,
       "with its permissions: Operation not permitted", false},
      {"rename_refused", [](TFaultyFileSystem& f) { f.failrename = EXDEV; }, false, true,
       "Invalid cross-device link", false},
      {"folder_cannot_be_synced", [](TFaultyFileSystem& f) { f.failsyncdir = EIO; }, true, true, "",
       false},
  };
  return faults;
}

// The faults of a save that keeps no backup.
inline std::vector<TSaveFault> savefaultswithoutbackup() {
  std::vector<TSaveFault> faults;
  for (const TSaveFault& f : savefaults())
    if (!f.backuponly) faults.push_back(f);
  return faults;
}

// One file a saver writes: what it holds before and what the save puts there.
struct TSavedFile {
  std::filesystem::path path;
  std::string old, fresh;
};

inline std::string filetext(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes each file's old contents with a dead save's temporary file beside it, runs `save`
// (which returns its messages, "" for none) under `fault`, and checks that each file is
// wholly old with the failure named, or wholly new, and that nothing else is left in the
// folder but the names in `alsoleft`.
inline void expectsaveunder(const TSaveFault& fault, const std::vector<TSavedFile>& files,
                            const std::function<std::string(TFileSystem&)>& save,
                            const std::vector<std::string>& alsoleft = {}) {
  SCOPED_TRACE(fault.label);
  const std::filesystem::path folder = files.at(0).path.parent_path();
  std::vector<std::string> expected = alsoleft;
  for (const TSavedFile& f : files) {
    std::ofstream(f.path, std::ios::binary) << f.old;
    const std::string leftover = f.path.filename().string() + ".0badf00d.tmp";
    std::ofstream(folder / leftover, std::ios::binary) << "part of a save that was killed";
    expected.push_back(f.path.filename().string());
    if (!fault.cleans) expected.push_back(leftover);
  }
  TFaultyFileSystem faulty;
  fault.arrange(faulty);
  const std::string problem = save(faulty);
  for (const TSavedFile& f : files) {
    if (fault.saves) {
      EXPECT_EQ(filetext(f.path), f.fresh) << f.path;
    } else {
      EXPECT_EQ(filetext(f.path), f.old) << f.path;
      EXPECT_NE(problem.find(f.path.string()), std::string::npos) << problem;
    }
  }
  if (fault.saves)
    EXPECT_EQ(problem, "");
  else
    EXPECT_NE(problem.find(fault.phrase), std::string::npos) << problem;
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(left, expected);
}
