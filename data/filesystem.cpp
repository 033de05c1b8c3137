#include "data/filesystem.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <system_error>

#include "data/catalogue.h"
#include "data/codepage.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
int sysopen(const fs::path& p, int flags) {
  int fd = -1;
  _wsopen_s(&fd, p.c_str(), flags | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, _S_IREAD | _S_IWRITE);
  return fd;
}
long sysread(int fd, void* dst, std::size_t n) {
  return _read(fd, dst, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
}
long syswrite(int fd, const void* src, std::size_t n) {
  return _write(fd, src, static_cast<unsigned>(std::min<std::size_t>(n, 1u << 30)));
}
int syssync(int fd) {
  return _commit(fd);
}
int sysclose(int fd) {
  return _close(fd);
}
// Files here are not locked, so that no leftover is ever taken for a dead save's: an open
// file cannot be removed here, but one between its close and its rename could.
int syslock(int) {
  return ENOLCK;
}
bool sysnamed(int, const fs::path&) {
  return true;
}
int sysstamp(const struct _stat64& st, TFileStamp& out) {
  out = {};
  out.kind = (st.st_mode & _S_IFMT) == _S_IFREG   ? TFileStamp::regular
             : (st.st_mode & _S_IFMT) == _S_IFDIR ? TFileStamp::folder
                                                  : TFileStamp::other;
  out.device = static_cast<uint64_t>(st.st_dev);
  out.inode = static_cast<uint64_t>(st.st_ino);
  out.size = st.st_size;
  out.mtime = static_cast<int64_t>(st.st_mtime) * 1000000000;
  return 0;
}
int sysfstat(int fd, TFileStamp& out) {
  struct _stat64 st {};
  if (_fstat64(fd, &st) != 0) return errno;
  return sysstamp(st, out);
}
int sysstat(const fs::path& p, TFileStamp& out) {
  struct _stat64 st {};
  if (_wstat64(p.c_str(), &st) != 0) {
    out = {};
    return errno == ENOENT ? 0 : errno;
  }
  return sysstamp(st, out);
}
constexpr int readflags = _O_RDONLY;
int sysblocking(int) {
  return 0;
}
constexpr int createflags = _O_WRONLY | _O_CREAT | _O_EXCL;
constexpr int appendflags = _O_RDWR | _O_APPEND | _O_CREAT;
#else
int sysopen(const fs::path& p, int flags) {
  int fd;
  do fd = ::open(p.c_str(), flags | O_CLOEXEC, 0666);
  while (fd < 0 && errno == EINTR);
  return fd;
}
long sysread(int fd, void* dst, std::size_t n) {
  return ::read(fd, dst, n);
}
long syswrite(int fd, const void* src, std::size_t n) {
  return ::write(fd, src, n);
}
int syssync(int fd) {
  return ::fsync(fd);
}
int sysclose(int fd) {
  return ::close(fd);
}
int syslock(int fd) {
  // flock, not fcntl: its lock belongs to this open file, so a second open of the same file
  // in this process is refused as another process's would be.
  int r;
  do r = ::flock(fd, LOCK_EX | LOCK_NB);
  while (r != 0 && errno == EINTR);
  if (r == 0) return 0;
  return errno == EAGAIN ? EWOULDBLOCK : errno;
}
bool sysnamed(int fd, const fs::path& p) {
  struct stat mine {
  }, there{};
  if (::fstat(fd, &mine) != 0 || ::stat(p.c_str(), &there) != 0) return false;
  return mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}
int sysstamp(const struct stat& st, TFileStamp& out) {
  out = {};
  out.kind = S_ISREG(st.st_mode)   ? TFileStamp::regular
             : S_ISDIR(st.st_mode) ? TFileStamp::folder
                                   : TFileStamp::other;
  out.device = static_cast<uint64_t>(st.st_dev);
  out.inode = static_cast<uint64_t>(st.st_ino);
  out.size = static_cast<int64_t>(st.st_size);
#ifdef __APPLE__
  out.mtime = static_cast<int64_t>(st.st_mtimespec.tv_sec) * 1000000000 + st.st_mtimespec.tv_nsec;
#else
  out.mtime = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
#endif
  return 0;
}
int sysfstat(int fd, TFileStamp& out) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return errno;
  return sysstamp(st, out);
}
int sysstat(const fs::path& p, TFileStamp& out) {
  struct stat st {};
  if (::stat(p.c_str(), &st) != 0) {
    out = {};
    return errno == ENOENT ? 0 : errno;
  }
  return sysstamp(st, out);
}
// Opened without waiting (a pipe with no writer would hold the open, a device whatever it
// likes); reads block again once it is known to be a regular file, whose reads never wait.
constexpr int readflags = O_RDONLY | O_NONBLOCK;
int sysblocking(int fd) {
  return ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0 ? errno : 0;
}
constexpr int createflags = O_WRONLY | O_CREAT | O_EXCL;
// As a read: a FIFO or a device in the log's place must not hold the open.
constexpr int appendflags = O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY;
#endif

// Why `p` could not be opened: a socket cannot be opened at all (ENXIO) and is refused by
// what it is, as a pipe or a device is once open.
int openfault(const fs::path& p, int err) {
  if (err != ENXIO) return err;
  TFileStamp st;
  return sysstat(p, st) == 0 && st.kind == TFileStamp::other ? enotregular : err;
}

// Kept only when it is a regular file: a folder, pipe or device is refused by what it is.
int sysopenregular(const fs::path& p, int flags, int& err) {
  int fd = sysopen(p, flags);
  if (fd < 0) {
    err = openfault(p, errno);
    return -1;
  }
  TFileStamp st;
  err = sysfstat(fd, st);
  if (err == 0 && st.kind != TFileStamp::regular)
    err = st.kind == TFileStamp::folder ? EISDIR : enotregular;
  if (err == 0) err = sysblocking(fd);
  if (err) {
    sysclose(fd);
    return -1;
  }
  return fd;
}

class TSystemFile : public TFile {
 public:
  explicit TSystemFile(int fd) : fd(fd) {}
  ~TSystemFile() override {
    if (fd >= 0) sysclose(fd);
  }

  std::size_t read(void* dst, std::size_t n, int& err) override {
    err = 0;
    std::size_t done = 0;
    while (done < n) {
      long got = sysread(fd, static_cast<char*>(dst) + done, n - done);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) {
        err = errno;
        break;
      }
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  }

  std::size_t write(const void* src, std::size_t n, int& err) override {
    err = 0;
    std::size_t done = 0;
#ifndef _WIN32
    // The patience counts from the last byte the device took, however often it says it has
    // room and then takes nothing.
    auto lasttaken = std::chrono::steady_clock::now();
#endif
    while (done < n) {
      long put = syswrite(fd, static_cast<const char*>(src) + done, n - done);
      if (put < 0 && errno == EINTR) continue;
#ifndef _WIN32
      // A device opened without waiting: wait for room, but not for ever.
      if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
        pollfd room{fd, POLLOUT, 0};
        int ready;
        do {
          const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
              lasttaken + std::chrono::milliseconds(devicepatience) -
              std::chrono::steady_clock::now());
          ready = left.count() > 0 ? ::poll(&room, 1, static_cast<int>(left.count())) : 0;
        } while (ready < 0 && errno == EINTR);
        if (ready > 0) continue;
        err = ready == 0 ? ETIMEDOUT : errno;
        break;
      }
      if (put > 0) lasttaken = std::chrono::steady_clock::now();
#endif
      if (put <= 0) {
        err = put < 0 ? errno : ENOSPC;
        break;
      }
      done += static_cast<std::size_t>(put);
    }
    return done;
  }

  int sync() override {
    if (fd < 0) return EBADF;
    return syssync(fd) == 0 ? 0 : errno;
  }

  int lock() override {
    return fd < 0 ? EBADF : syslock(fd);
  }

  bool named(const fs::path& p) override {
    return fd >= 0 && sysnamed(fd, p);
  }

  int descriptor() const {
    return fd;
  }

  int stamp(TFileStamp& out) override {
    return fd < 0 ? EBADF : sysfstat(fd, out);
  }

  int close(bool sync) override {
    if (fd < 0) return EBADF;
    int err = 0;
    if (sync && syssync(fd) != 0) err = errno;
    if (sysclose(fd) != 0 && err == 0) err = errno;
    fd = -1;
    return err;
  }

 private:
  int fd;
};

class TSystemFileSystem : public TFileSystem {
 public:
  std::unique_ptr<TFile> openread(const fs::path& p, int& err) override {
    int fd = sysopenregular(p, readflags, err);
    if (fd < 0) return nullptr;
    return std::make_unique<TSystemFile>(fd);
  }
  std::unique_ptr<TFile> createnew(const fs::path& p, int& err) override {
    return open(p, createflags, err);
  }
  std::unique_ptr<TFile> openappend(const fs::path& p, int& err) override {
    int fd = sysopenregular(p, appendflags, err);
    if (fd < 0) return nullptr;
    return std::make_unique<TSystemFile>(fd);
  }

  std::unique_ptr<TFile> opendevice(const fs::path& p, int& err) override {
#ifdef _WIN32
    return open(p, _O_WRONLY | _O_CREAT | _O_TRUNC, err);
#else
    // A FIFO whose reader goes away is a write that fails (EPIPE), not the end of the
    // program.
    static const bool nosigpipe = [] { return std::signal(SIGPIPE, SIG_IGN) != SIG_ERR; }();
    (void)nosigpipe;
    // Not O_TRUNC: a device is not a file to empty, and a FIFO must not wait for a reader.
    auto file = open(p, O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY, err);
    if (!file) return nullptr;
    struct stat st;
    const int fd = static_cast<TSystemFile&>(*file).descriptor();
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
      err = errno;
      return nullptr;
    }
    return file;
#endif
  }

  int rename(const fs::path& from, const fs::path& to) override {
#ifdef _WIN32
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return EIO;
    return 0;
#else
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#endif
  }

  int remove(const fs::path& p) override {
    std::error_code ec;
    fs::remove(p, ec);
    return ec.value();
  }

  int keepcopy(const fs::path& from, const fs::path& to) override {
    // Made beside the backup and renamed over it, so an older backup goes only once the
    // new one is whole.
    fs::path fresh = to;
    fresh += ".new";
    std::error_code ec;
    fs::remove(fresh, ec);
    bool made = false;
#ifndef _WIN32
    // A hard link keeps the bytes without reading them, so even a file we may not read is
    // kept; where links are not possible, copy.
    made = ::link(from.c_str(), fresh.c_str()) == 0;
#endif
    if (!made) {
      ec.clear();
      fs::copy_file(from, fresh, fs::copy_options::overwrite_existing, ec);
      if (ec) {
        const int err = ec.value();
        fs::remove(fresh, ec);
        return err;
      }
    }
    if (int err = rename(fresh, to)) {
      fs::remove(fresh, ec);
      return err;
    }
    // A rename between two names of one file (a backup made by a save that then failed)
    // does nothing and leaves `fresh`.
    fs::remove(fresh, ec);
    return 0;
  }

  int syncdir(const fs::path& dir) override {
#ifdef _WIN32
    (void)dir;
    return 0;
#else
    int fd = sysopen(dir.empty() ? fs::path(".") : dir, O_RDONLY);
    if (fd < 0) return errno;
    int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err == EINVAL ? 0 : err;  // some file systems cannot sync a directory
#endif
  }

  bool exists(const fs::path& p) override {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
  }

  bool readonly(const fs::path& p) override {
    std::error_code ec;
    auto st = fs::status(p, ec);
    if (ec || !fs::is_regular_file(st)) return false;
    // The write bit refuses even where the user may write anything (root); the access
    // check refuses a file this user may not write, whoever owns the folder.
    if ((st.permissions() & fs::perms::owner_write) == fs::perms::none) return true;
#ifndef _WIN32
    if (::access(p.c_str(), W_OK) != 0 && errno != ENOENT) return true;
#endif
    return false;
  }

  int resolve(const fs::path& p, fs::path& target) override {
    target = p;
    for (int hops = 0; hops < 40; ++hops) {
      std::error_code ec;
      auto st = fs::symlink_status(target, ec);
      if (ec || !fs::is_symlink(st)) return 0;
      fs::path to = fs::read_symlink(target, ec);
      if (ec) return ec.value();
      target = to.is_absolute() ? to : target.parent_path() / to;
    }
    return ELOOP;
  }

  int keepmode(const fs::path& from, const fs::path& to) override {
    std::error_code ec;
    auto old = fs::status(from, ec);
    if (ec || !fs::is_regular_file(old)) return 0;
    auto fresh = fs::status(to, ec);
    if (ec) return ec.value();
    // Set only when they differ: a file system that keeps no permissions refuses to set
    // any, though it gives both files the same.
    if (fresh.permissions() == old.permissions()) return 0;
    fs::permissions(to, old.permissions(), ec);
    return ec.value();
  }

  int listfolder(const fs::path& dir, std::vector<std::string>& names) override {
    names.clear();
    std::error_code ec;
    fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec))
      names.push_back(it->path().filename().string());
    return ec.value();
  }

  int stat(const fs::path& p, TFileStamp& out) override {
    return sysstat(p, out);
  }

  int makefolder(const fs::path& p) override {
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec && ec != std::errc::file_exists) return ec.value();
    auto st = fs::status(p, ec);
    if (ec) return ec.value();
    return fs::is_directory(st) ? 0 : ENOTDIR;
  }

 private:
  static std::unique_ptr<TFile> open(const fs::path& p, int flags, int& err) {
    int fd = sysopen(p, flags);
    if (fd < 0) {
      err = errno;
      return nullptr;
    }
    err = 0;
    return std::make_unique<TSystemFile>(fd);
  }
};

}  // namespace

std::string faulttext(int code) {
  switch (code) {
    // Ours are the program's text; the system's stays as the system gives it.
    //: Why a file cannot be used: it follows "cannot save FILE: " and the like.
    case enotregular:
      return ansitext(ktr("data", "it is not a regular file"));
    case echanged:
      return ansitext(ktr("data", "it was changed by another program"));
    case eoutside:
      return ansitext(ktr("data", "it is a link that leads outside the program's folder"));
    default:
      return systemtext(std::generic_category().message(code));
  }
}

int readwholefile(const fs::path& p, std::string& out, TFileSystem& files) {
  out.clear();
  int err = 0;
  std::unique_ptr<TFile> in = files.openread(p, err);
  if (!in) return err;
  char block[65536];
  for (;;) {
    const std::size_t got = in->read(block, sizeof block, err);
    out.append(block, got);
    if (err || got < sizeof block) break;
  }
  in->close(false);  // read only: a failing close loses nothing
  return err;
}

TFileSystem& defaultfilesystem() {
  static TSystemFileSystem system;
  return system;
}
