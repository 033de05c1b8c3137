#include "data/ionfiles.h"

TLoadReport readionfile(const std::filesystem::path& file, PCollection& out, TFileSystem& files) {
  auto check = [](const TObject& obj) { return ionflaw(static_cast<const Tion&>(obj)); };
  TLoadReport report = readcollectionfile(file, IonTypeId, out, check, files);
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
  return report;
}

std::vector<std::string> TIonFiles::saveions(const TCollection& cations,
                                             const TCollection& anions) {
  std::vector<std::string> failures;
  auto save = [&](const std::filesystem::path& file, const TCollection& list, bool& backup) {
    std::string problem =
        writeobjectfile(file, &list, backup ? backupname(file) : std::filesystem::path{}, *files);
    if (problem.empty())
      backup = false;
    else
      failures.push_back(problem);
  };
  save(cationpath(), cations, backupcations);
  save(anionpath(), anions, backupanions);
  return failures;
}
