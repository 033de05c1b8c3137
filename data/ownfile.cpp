#include "data/ownfile.h"

#include <cerrno>
#include <string>
#include <system_error>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/filesystem.h"

namespace fs = std::filesystem;

namespace {

// As many links as the system follows for one name before it gives up.
constexpr int maxhops = 40;

int walk(const fs::path& p, fs::path& out, TFileSystem& files, int& hops) {
  std::error_code ec;
  const fs::path whole = fs::absolute(p.empty() ? fs::path(".") : p, ec);
  if (ec) return ec.value();
  fs::path at = whole.root_path();
  for (const fs::path& part : whole.relative_path()) {
    if (part.empty() || part == ".") continue;
    // `at` has no link left in it, so its parent is the real one.
    if (part == "..") {
      at = at.parent_path();
      continue;
    }
    const fs::path next = at / part;
    fs::path target;
    if (int e = files.resolve(next, target)) return e;
    if (target == next) {
      at = next;
      continue;
    }
    // The link's end may name folders that are links themselves, or "..".
    if (++hops > maxhops) return ELOOP;
    if (int e = walk(target, at, files, hops)) return e;
  }
  out = at;
  return 0;
}

bool inside(const fs::path& place, const fs::path& folder) {
  const fs::path below = place.lexically_relative(folder);
  return !below.empty() && *below.begin() != "..";
}

}  // namespace

int realplace(const fs::path& p, fs::path& out, TFileSystem& files) {
  int hops = 0;
  return walk(p, out, files, hops);
}

TStatus withinfolder(const fs::path& folder, const fs::path& p, TFileSystem& files) {
  return withinfolder(folder, p, ansitext(ktr("data", "cannot save %1: %2")), files);
}

TStatus withinfolder(const fs::path& folder, const fs::path& p, std::string_view clause,
                     TFileSystem& files) {
  auto said = [&](const std::string& fault) { return fill(clause, {pathtext(p), fault}); };
  auto failed = [&](int e) { return TStatus::failure(said(faulttext(e)), e, p); };
  // What it is comes before where it is: a device is never written, wherever it lies.
  TFileStamp there;
  if (files.stat(p, there) == 0 && there.kind == TFileStamp::other) return failed(enotregular);
  fs::path real;
  if (int e = realplace(folder, real, files)) return failed(e);
  std::error_code ec;
  const fs::path base = folder.empty() ? fs::path(".") : folder;
  const fs::path below = fs::absolute(p, ec).lexically_normal().lexically_relative(
      fs::absolute(base, ec).lexically_normal());
  if (ec) return failed(ec.value());
  if (below.empty() || *below.begin() == ".." || below == ".") return failed(eoutside);

  fs::path named = folder;  // as the caller names it, for the message
  fs::path at = real;
  for (const fs::path& part : below) {
    named /= part;
    const fs::path next = at / part;
    fs::path target;
    if (int e = files.resolve(next, target)) return failed(e);
    if (target == next) {
      at = next;
      continue;
    }
    if (int e = realplace(target, at, files)) return failed(e);
    if (!inside(at, real)) {
      const std::string fault =
          named == p
              ? fill(ansitext(ktr("data", "it is a link to %1 outside the program's folder")),
                     {pathtext(at)})
              : fill(ansitext(ktr("data", "%1 is a link to %2 outside the program's folder")),
                     {pathtext(named), pathtext(at)});
      return TStatus::failure(said(fault), eoutside, p);
    }
  }
  return TStatus::success();
}
