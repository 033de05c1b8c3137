#pragma once
// The few file operations the data files need, behind an interface so that a test can make
// any of them fail on demand (a full disk, a failing rename) and check what is left behind.
// Every operation reports failure as the system's error code (errno values), 0 on success.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/filestamp.h"

// Fault codes of this program's own, beside the errno values, for faults the system has no
// code for. They fit the stream's 16-bit ErrorInfo.
inline constexpr int enotregular = 0x4b01;  // a device, a pipe or a socket where a file should be
inline constexpr int echanged = 0x4b02;     // the file is no longer the one read or last written
inline constexpr int eoutside = 0x4b03;     // a link that leads out of the program's folder

// A fault code in words: the system's text for an errno value, ours for the codes above.
std::string faulttext(int code);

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
  // The stamp of this open file.
  virtual int stamp(TFileStamp& out) = 0;
  // Closes the file; with `sync` first forces what was written onto the device.
  virtual int close(bool sync) = 0;
};

class TFileSystem {
 public:
  virtual ~TFileSystem() = default;
  // Opens an existing regular file for reading, without ever waiting: a folder gives EISDIR,
  // a device, a pipe or a socket enotregular (a pipe with no writer would block a read).
  virtual std::unique_ptr<TFile> openread(const std::filesystem::path& p, int& err) = 0;
  // Creates a file that must not exist yet (EEXIST when it does).
  virtual std::unique_ptr<TFile> createnew(const std::filesystem::path& p, int& err) = 0;
  // Opens a file to add to its end, creating it when missing: reads start at its beginning,
  // and every write goes to its end, also after another process's writes. Only a regular
  // file, and never waiting, as openread: a folder gives EISDIR, a device, a pipe or a
  // socket enotregular.
  virtual std::unique_ptr<TFile> openappend(const std::filesystem::path& p, int& err) = 0;
  // Opens a device for writing (the printer's): a file made when missing and emptied when
  // it is there, or whatever special file `p` names. Never waits: a FIFO that nothing
  // reads fails at once (ENXIO), and a write fails (ETIMEDOUT) once the device has taken
  // nothing for `devicepatience` since the last byte it took. A reader that goes away is a
  // write that fails (EPIPE), not a signal that ends the program.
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
  // The stamp of what `p` names, following links: kind none (and 0) when nothing is there.
  virtual int stat(const std::filesystem::path& p, TFileStamp& out) = 0;
  // Makes the folder `p` and any missing folders above it; 0 when it is already a folder,
  // ENOTDIR when something else has its name.
  virtual int makefolder(const std::filesystem::path& p) = 0;
};

// Reads the whole of the regular file `p` into `out`, as openread opens it: 0, or the fault
// of the open or of a read (`out` then holds what was read before it).
int readwholefile(const std::filesystem::path& p, std::string& out, TFileSystem& files);

// The operating system's files.
TFileSystem& defaultfilesystem();
