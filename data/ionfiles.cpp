#include "data/ionfiles.h"

#include "data/ownfile.h"

std::string ionfileflaw(const TObject& item) {
  return ionflaw(static_cast<const Tion&>(item));
}

TLoadReport readionfile(const std::filesystem::path& file, PCollection& out, TFileSystem& files) {
  TLoadReport report = readcollectionfile(file, IonTypeId, out, ionfileflaw, files);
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

TIonFiles::Report TIonFiles::loadions(PCollection& cations, PCollection& anions) {
  Report report;
  report.cations = readionfile(cationpath(), cations, *files);
  report.anions = readionfile(anionpath(), anions, *files);
  // A folder, a device or a pipe in a list's place has nothing to keep, and no save replaces it.
  auto keep = [](const TLoadReport& r) {
    return r.state == TFileState::damaged && !r.folder && !r.special;
  };
  backupcations = keep(report.cations);
  backupanions = keep(report.anions);
  cationstamp = report.cations.stamp;
  anionstamp = report.anions.stamp;
  return report;
}

std::vector<TStatus> TIonFiles::saveions(const TCollection& cations, const TCollection& anions) {
  std::vector<TStatus> failures;
  auto save = [&](const std::filesystem::path& file, const TCollection& list, bool& backup,
                  std::optional<TFileStamp>& stamp) {
    if (TStatus own = withinfolder(folder, file, "cannot save", *files); !own) {
      failures.push_back(std::move(own));
      return;
    }
    TDosStream s(file, stCreate, *files);
    if (backup) s.keepoldas(backupname(file));
    if (stamp) s.expect(*stamp);
    s.Put(&list);
    if (!s.done()) {
      failures.push_back(s.status());
      return;
    }
    backup = false;
    stamp = s.stamp();
  };
  save(cationpath(), cations, backupcations, cationstamp);
  save(anionpath(), anions, backupanions, anionstamp);
  return failures;
}
