#pragma once
// The few file operations the data files need, behind an interface so that a test can make
// any of them fail on demand (a full disk, a failing rename) and check what is left behind.
// Every operation reports failure as the system's error code (errno values), 0 on success.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// How long a device may take nothing of a write before the write fails.
inline constexpr int devicepatience = 5000;  // ms

class TFile {
 public:
  virtual ~TFile() = default;
  // Bytes moved. A read that moves fewer bytes with err 0 has met the end of the file; a
  // write that moves fewer bytes sets err (ENOSPC for a full disk).
  virtual std::size_t read(void* dst, std::size_t n, int& err) = 0;
  virtual std::size_t write(const void* src, std::size_t n, int& err) = 0;
  // Forces what was written onto the device.
  virtual int sync() = 0;
  // Takes an advisory lock on the file without waiting for it: EWOULDBLOCK while another
  // open of the file holds it (in this process or another), ENOLCK where files cannot be
  // locked. The lock lasts until the file is closed or its process ends, however it ends.
  virtual int lock() = 0;
  // True while `p` still names this very file (it has been neither removed nor replaced).
  virtual bool named(const std::filesystem::path& p) = 0;
  // Closes the file; with `sync` first forces what was written onto the device.
  virtual int close(bool sync) = 0;
};

class TFileSystem {
 public:
  virtual ~TFileSystem() = default;
  virtual std::unique_ptr<TFile> openread(const std::filesystem::path& p, int& err) = 0;
  // Creates a file that must not exist yet (EEXIST when it does).
  virtual std::unique_ptr<TFile> createnew(const std::filesystem::path& p, int& err) = 0;
  // Opens a device for writing (the printer's): a file made when missing and emptied when
  // it is there, or whatever special file `p` names. Never waits: a FIFO that nothing
  // reads fails at once (ENXIO), and a write the device takes nothing of for
  // `devicepatience` fails (ETIMEDOUT).
  virtual std::unique_ptr<TFile> opendevice(const std::filesystem::path& p, int& err) = 0;
  // Puts `from` in the place of `to`, replacing it in one step.
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual int remove(const std::filesystem::path& p) = 0;
  // Makes `to` a copy of `from`, replacing any earlier `to`.
  virtual int keepcopy(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Forces a directory's entries (a finished rename) onto the device; best effort.
  virtual int syncdir(const std::filesystem::path& dir) = 0;
  virtual bool exists(const std::filesystem::path& p) = 0;
  // True for an existing file whose attributes forbid writing, whoever the user is.
  virtual bool readonly(const std::filesystem::path& p) = 0;
  // The file a save of `p` replaces: `p` itself, or where a link `p` leads, followed to its
  // end (which need not exist yet). Fails only for a link that cannot be followed.
  virtual int resolve(const std::filesystem::path& p, std::filesystem::path& target) = 0;
  // Gives `to` the permissions of `from` when `from` is an existing regular file.
  virtual int keepmode(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // The names of the entries of a folder ("" is the current folder), in no set order.
  virtual int listfolder(const std::filesystem::path& dir, std::vector<std::string>& names) = 0;
};

// The operating system's files.
TFileSystem& defaultfilesystem();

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
  // The disk fills up after this many bytes written over all files (ENOSPC); < 0: never.
  long long diskspace = -1;

  std::unique_ptr<TFile> openread(const std::filesystem::path& p, int& err) override;
  std::unique_ptr<TFile> createnew(const std::filesystem::path& p, int& err) override;
  std::unique_ptr<TFile> opendevice(const std::filesystem::path& p, int& err) override;
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int remove(const std::filesystem::path& p) override;
  int keepcopy(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int syncdir(const std::filesystem::path& dir) override;
  bool exists(const std::filesystem::path& p) override { return base.exists(p); }
  bool readonly(const std::filesystem::path& p) override { return base.readonly(p); }
  int resolve(const std::filesystem::path& p, std::filesystem::path& target) override;
  int keepmode(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int listfolder(const std::filesystem::path& dir, std::vector<std::string>& names) override;

 private:
  class File;
  TFileSystem& base;
};
