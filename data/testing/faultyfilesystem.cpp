/*
 * Wraps another file system and makes chosen operations fail with the error code a test has set.
 * An open goes to the base, and the file it gives is wrapped in File, which looks at the owner's
 * switches again at every call. A test can therefore open a file first and make it fail later.
 * With no switch set and no space limit, calls pass through with the base's results.
 */
#include "data/testing/faultyfilesystem.h"

#include <algorithm>
#include <cerrno>

namespace fs = std::filesystem;

class TFaultyFileSystem::File : public TFile {
 public:
  File(TFaultyFileSystem& owner, std::unique_ptr<TFile> real)
      : owner(owner), real(std::move(real)) {}

  std::size_t read(void* dst, std::size_t n, int& err) override {
    if (owner.failread) {
      err = owner.failread;
      return 0;
    }
    return real->read(dst, n, err);
  }

  std::size_t write(const void* src, std::size_t n, int& err) override {
    if (owner.failwrite) {
      err = owner.failwrite;
      return 0;
    }
    // The space left is shared by all files of this owner. With diskspace 10 and n 16, at most 10
    // bytes go to the real file; if all 10 are taken, diskspace drops to 0 and err becomes ENOSPC
    // unless the real write gave an error.
    std::size_t allowed = n;
    if (owner.diskspace >= 0) allowed = std::min<std::size_t>(n, owner.diskspace);
    std::size_t put = real->write(src, allowed, err);
    if (owner.diskspace >= 0) owner.diskspace -= static_cast<long long>(put);
    if (err == 0 && put < n) err = ENOSPC;
    return put;
  }

  int sync() override {
    // The real sync runs even when a failure is to be reported, so the bytes may well be on disk
    // although the caller is told otherwise. close() works in the same way.
    int err = real->sync();
    return owner.failclose ? owner.failclose : err;
  }

  int lock() override { return owner.faillock ? owner.faillock : real->lock(); }

  bool named(const fs::path& p) override { return real->named(p); }

  int stamp(TFileStamp& out) override { return owner.failstat ? owner.failstat : real->stamp(out); }

  int close(bool sync) override {
    int err = real->close(sync);
    return owner.failclose ? owner.failclose : err;
  }

 private:
  // A reference, not a copy of the switches, so the owner must outlive every file it has opened.
  TFaultyFileSystem& owner;
  std::unique_ptr<TFile> real;
};

std::unique_ptr<TFile> TFaultyFileSystem::open(TOpen how, int fault, const fs::path& p, int& err) {
  // The base is not called for a forced failure, so a failed createnew leaves no file behind.
  if (fault) {
    err = fault;
    return nullptr;
  }
  auto f = (base.*how)(p, err);
  return f ? std::make_unique<File>(*this, std::move(f)) : nullptr;
}

std::unique_ptr<TFile> TFaultyFileSystem::openappend(const fs::path& p, int& err) {
  return open(&TFileSystem::openappend, failopen, p, err);
}

std::unique_ptr<TFile> TFaultyFileSystem::opendevice(const fs::path& p, int& err) {
  return open(&TFileSystem::opendevice, failopen, p, err);
}

std::unique_ptr<TFile> TFaultyFileSystem::openread(const fs::path& p, int& err) {
  return open(&TFileSystem::openread, failopen, p, err);
}

std::unique_ptr<TFile> TFaultyFileSystem::createnew(const fs::path& p, int& err) {
  return open(&TFileSystem::createnew, failcreate, p, err);
}

int TFaultyFileSystem::rename(const fs::path& from, const fs::path& to) {
  return failrename ? failrename : base.rename(from, to);
}

int TFaultyFileSystem::keepcopy(const fs::path& from, const fs::path& to) {
  return failcopy ? failcopy : base.keepcopy(from, to);
}

int TFaultyFileSystem::remove(const fs::path& p) {
  return failremove ? failremove : base.remove(p);
}

int TFaultyFileSystem::syncdir(const fs::path& dir) {
  return failsyncdir ? failsyncdir : base.syncdir(dir);
}

int TFaultyFileSystem::resolve(const fs::path& p, fs::path& target) {
  // The result is set before the fault is considered, so a forced failure leaves the caller with
  // the path it gave rather than an old value.
  target = p;
  return failresolve ? failresolve : base.resolve(p, target);
}

int TFaultyFileSystem::keepmode(const fs::path& from, const fs::path& to) {
  return failmode ? failmode : base.keepmode(from, to);
}

int TFaultyFileSystem::listfolder(const fs::path& dir, std::vector<std::string>& names) {
  names.clear();
  return faillist ? faillist : base.listfolder(dir, names);
}

int TFaultyFileSystem::stat(const fs::path& p, TFileStamp& out) {
  out = {};
  return failstat ? failstat : base.stat(p, out);
}
