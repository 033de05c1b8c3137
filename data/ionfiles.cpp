#include "data/ionfiles.h"

#include <cerrno>
#include <chrono>
#include <thread>

#include "data/filesystem.h"
#include "data/ownfile.h"

std::string ionfileflaw(const TObject& item) {
  return ionflaw(static_cast<const Tion&>(item));
}

TLoadReport readionfile(const std::filesystem::path& file, PCollection& out, TFileSystem& files) {
  TLoadReport report = readcollectionfile(file, IonTypeId, out, ionfileflaw, files);
  // Only a null list is replaced; one that the reader handed back stays, even when the report says
  // damaged.
  if (!out) out = std::make_unique<TCollection>(newlistlimit, newlistdelta);
  return report;
}

TIonFiles::TIonFiles(std::filesystem::path folder, TFileSystem& files)
    : folder(std::move(folder)), files(&files) {}

std::filesystem::path TIonFiles::cationpath() const {
  return folder / cationfilename;
}
std::filesystem::path TIonFiles::anionpath() const {
  return folder / anionfilename;
}

std::filesystem::path TIonFiles::backupname(const std::filesystem::path& file) {
  std::filesystem::path bak = file;
  bak += ".bak";
  return bak;
}

std::filesystem::path TIonFiles::path(TIonSide side) const {
  return side == TIonSide::cation ? cationpath() : anionpath();
}

TLoadReport TIonFiles::load(TIonSide side, PCollection& list) {
  const std::filesystem::path file = path(side);
  TLoadReport report = readionfile(file, list, *files);
  if (!report.status)
    report.status = TStatus::failure(report.status.message(), report.status.code(), file);
  // A folder, a device or a pipe in a list's place has nothing to keep, and no save replaces it.
  TKept& k = kept(side);
  k.backup = report.state == TFileState::damaged && !report.folder && !report.special;
  k.stamp = report.stamp;
  return report;
}

TIonFiles::Report TIonFiles::loadions(PCollection& cations, PCollection& anions) {
  Report report;
  report.cations = load(TIonSide::cation, cations);
  report.anions = load(TIonSide::anion, anions);
  return report;
}

TStatus TIonFiles::save(TIonSide side, const TCollection& list) {
  const std::filesystem::path file = path(side);
  TKept& k = kept(side);
  if (TStatus own = withinfolder(folder, file, *files); !own) return own;
  // Every save of a list holds the lock of the file it replaces while it checks that the file
  // is still the version it knows and renames its own over it; a save of another window in
  // that instant waits for it, then finds the file changed, where it would have replaced it
  // unseen.
  int e = 0;
  std::unique_ptr<TFile> held = files->openread(file, e);
  if (held) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (held->lock() == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  struct TRelease {
    std::unique_ptr<TFile>& held;
    ~TRelease() {
      if (held) held->close(false);
    }
  } release{held};
  TDosStream s(file, stCreate, *files);
  if (k.backup) s.keepoldas(backupname(file));
  if (k.stamp) s.expect(*k.stamp);
  s.Put(&list);
  if (!s.done()) return TStatus::failure(s.status().message(), s.status().code(), file);
  k.backup = false;
  k.stamp = s.stamp();
  return TStatus::success();
}

std::vector<TStatus> TIonFiles::saveions(const TCollection& cations, const TCollection& anions) {
  std::vector<TStatus> failures;
  if (TStatus saved = save(TIonSide::cation, cations); !saved) failures.push_back(saved);
  if (TStatus saved = save(TIonSide::anion, anions); !saved) failures.push_back(saved);
  return failures;
}
