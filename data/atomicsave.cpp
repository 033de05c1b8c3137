#include "data/atomicsave.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

#include "data/catalogue.h"
#include "data/codepage.h"

namespace fs = std::filesystem;

namespace {

constexpr int tagdigits = 8;

fs::path tempnamefor(const fs::path& target, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  unsigned tag = static_cast<unsigned>(now) ^ (counter++ * 2654435761u) ^ attempt;
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, ".%08x.tmp", tag);
  fs::path temp = target;
  temp += suffix;
  return temp;
}

}  // namespace

bool istemporaryname(const std::string& name, const std::string& filename) {
  const std::string tail = ".tmp";
  if (name.size() != filename.size() + 1 + tagdigits + tail.size()) return false;
  if (name.compare(0, filename.size(), filename) != 0 || name[filename.size()] != '.') return false;
  for (int i = 0; i < tagdigits; ++i) {
    const char c = name[filename.size() + 1 + i];
    if (!std::isdigit(static_cast<unsigned char>(c)) && (c < 'a' || c > 'f')) return false;
  }
  return name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

TAtomicSave::TAtomicSave(const fs::path& name, TFileSystem& files)
    : files(files), name(name), target(name) {
  if (int e = files.resolve(name, target)) {
    stop(cannotsave(e), e);
    return;
  }
  if (files.readonly(target)) {
    failwith(fill(ansitext(ktr("data", "cannot save %1: the file is read-only")), {pathtext(name)}),
             EACCES);
    return;
  }
  // A device or a pipe is never replaced by a file (and a device is no place for a temporary).
  TFileStamp there;
  if (int e = files.stat(target, there)) {
    stop(cannotsave(e), e);
    return;
  }
  if (there.kind == TFileStamp::other) {
    stop(cannotsave(enotregular), enotregular);
    return;
  }
  removeleftovers();
  int e = 0;
  for (unsigned attempt = 0; attempt < 100; ++attempt) {
    temp = tempnamefor(target, attempt);
    file = files.createnew(temp, e);
    if (!file) {
      if (e == EEXIST) continue;
      break;
    }
    // Locked, and still ours: a clean-up that took this file for a dead save's between
    // its making and its lock holds the lock or has removed it.
    const int locked = file->lock();
    if (locked == EWOULDBLOCK || (locked == 0 && !file->named(temp))) {
      file->close(false);
      file.reset();
      e = EEXIST;
      continue;
    }
    // Another lock failure (ENOLCK): no clean-up can lock it either, so it is safe.
    break;
  }
  if (!file) stop(cannotsave(e), e);
}

TAtomicSave::~TAtomicSave() {
  if (!finished) abandon();
}

void TAtomicSave::removeleftovers() {
  const fs::path dir = target.parent_path();
  const std::string filename = target.filename().string();
  std::vector<std::string> names;
  if (files.listfolder(dir, names) != 0) return;  // best effort: the save goes on
  for (const std::string& entry : names) {
    if (!istemporaryname(entry, filename)) continue;
    const fs::path leftover = dir / entry;
    int e = 0;
    auto f = files.openread(leftover, e);
    if (!f) continue;
    // Removed only while locked here, so no save can be writing it.
    if (f->lock() == 0 && f->named(leftover)) files.remove(leftover);
    f->close(false);
  }
}

void TAtomicSave::failwith(std::string text, int error) {
  if (first.ok()) first = TStatus::failure(std::move(text), error, name);
}

std::string TAtomicSave::cannotsave(int error) const {
  return fill(ansitext(ktr("data", "cannot save %1: %2")), {pathtext(name), faulttext(error)});
}

void TAtomicSave::stop(std::string text, int error) {
  failwith(std::move(text), error);
  abandon();
}

TStatus TAtomicSave::fail(std::string text, int error) {
  stop(std::move(text), error);
  return first;
}

std::size_t TAtomicSave::write(const void* src, std::size_t n, int& e) {
  e = first.code();
  if (!first.ok() || !file || n == 0) return 0;
  const std::size_t put = file->write(src, n, e);
  if (e == ENOSPC)
    failwith(fill(ansitext(ktr("data", "cannot save %1: the disk is full")), {pathtext(name)}), e);
  else if (e)
    failwith(cannotsave(e), e);
  return put;
}

void TAtomicSave::keepoldas(const fs::path& b) {
  backup = b;
}

void TAtomicSave::expect(const TFileStamp& version) {
  expected = version;
}

TStatus TAtomicSave::commit() {
  if (!first.ok() || !file) {
    abandon();
    return first;
  }
  // The temporary file stays open, and so locked, until it has been renamed.
  if (int e = file->sync()) return fail(cannotsave(e), e);
  if (expected) {
    TFileStamp now;
    if (int e = files.stat(target, now)) return fail(cannotsave(e), e);
    if (!(now == *expected)) return fail(cannotsave(echanged), echanged);
  }
  // Taken before the rename, which keeps the file's number, size and time.
  TFileStamp fresh;
  const bool stamped = file->stamp(fresh) == 0;
  if (!backup.empty() && files.exists(target)) {
    if (int e = files.keepcopy(target, backup))
      return fail(fill(ansitext(ktr("data", "cannot keep a copy of %1 as %2: %3")),
                       {pathtext(name), pathtext(backup), faulttext(e)}),
                  e);
  }
  // The new file takes the old one's permissions, so a shared list stays shared.
  if (int e = files.keepmode(target, temp))
    return fail(fill(ansitext(ktr("data", "cannot save %1 with its permissions: %2")),
                     {pathtext(name), faulttext(e)}),
                e);
  if (int e = files.rename(temp, target)) return fail(cannotsave(e), e);
  finished = true;
  if (stamped) stamp = fresh;
  file->close(false);  // synced above: nothing is left for the close to lose
  file.reset();
  files.syncdir(target.parent_path());  // best effort: the file itself is whole
  return TStatus::success();
}

void TAtomicSave::abandon() {
  if (finished) return;
  finished = true;
  if (!file) return;
  file->close(false);
  file.reset();
  files.remove(temp);  // if this fails, the next save of the file removes it
}
