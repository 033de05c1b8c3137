#pragma once
// For tests only (kelvora_data_testing; the program never links it).

#include "data/filesystem.h"

// The real file system with failures switched on by a test. Each `fail...` value, when not
// 0, is the error code that operation then gives.
class TFaultyFileSystem : public TFileSystem {
 public:
  explicit TFaultyFileSystem(TFileSystem& base = defaultfilesystem()) : base(base) {}

  int failopen = 0;
  int failcreate = 0;
  int failread = 0;
  int failwrite = 0;
  // The device refuses a file's last bytes: its sync and its close both fail.
  int failclose = 0;
  int faillock = 0;
  int failrename = 0;
  int failremove = 0;
  int failcopy = 0;
  int failsyncdir = 0;
  int failresolve = 0;
  int failmode = 0;
  int faillist = 0;
  int failstat = 0;  // stat, and the stamp of an open file
  int failmakefolder = 0;
  // The disk fills up after this many bytes written over all files (ENOSPC); < 0: never.
  long long diskspace = -1;

  std::unique_ptr<TFile> openread(const std::filesystem::path& p, int& err) override;
  // Fails with `failopen`.
  std::unique_ptr<TFile> openappend(const std::filesystem::path& p, int& err) override;
  // Fails with `failopen`.
  std::unique_ptr<TFile> opendevice(const std::filesystem::path& p, int& err) override;
  std::unique_ptr<TFile> createnew(const std::filesystem::path& p, int& err) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int remove(const std::filesystem::path& p) override;
  int keepcopy(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int syncdir(const std::filesystem::path& dir) override;
  bool exists(const std::filesystem::path& p) override { return base.exists(p); }
  bool readonly(const std::filesystem::path& p) override { return base.readonly(p); }
  int resolve(const std::filesystem::path& p, std::filesystem::path& target) override;
  int keepmode(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int listfolder(const std::filesystem::path& dir, std::vector<std::string>& names) override;
  int stat(const std::filesystem::path& p, TFileStamp& out) override;
  int makefolder(const std::filesystem::path& p) override {
    return failmakefolder ? failmakefolder : base.makefolder(p);
  }

 private:
  class File;
  using TOpen = std::unique_ptr<TFile> (TFileSystem::*)(const std::filesystem::path&, int&);
  // The base's open, failing with `fault` when that is set, its file made faulty.
  std::unique_ptr<TFile> open(TOpen how, int fault, const std::filesystem::path& p, int& err);
  TFileSystem& base;
};
