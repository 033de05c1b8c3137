// Any bytes as an ion list file on disk: the loader gives a usable list and a verdict,
// saving that list gives a file that loads clean, and every pair composes within bounds.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "chem/formula.h"
#include "data/filesystem.h"
#include "data/ionfiles.h"
#include "fuzz/scratch.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  registerdatatypes();
  const fs::path& folder = scratchfolder("kelvora-fuzz-");
  const fs::path file = folder / "kelvora.cat";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  PCollection list;
  TLoadReport report = readionfile(file, list, defaultfilesystem());
  if (!list || report.state == TFileState::missing) std::abort();
  if ((report.state == TFileState::clean) != report.status.ok()) std::abort();

  const int n = list->Count();
  for (int i = 0; i < n; ++i) {
    const Tion& a = *list->at<Tion>(i);
    const Tion& b = *list->at<Tion>(n - 1 - i);
    if (!ionflaw(a).empty()) std::abort();
    if (makeformula(a, b).size() > maxformula) std::abort();
    if (compoundname(a, b).size() > maxcompoundname) std::abort();
  }

  if (!writeobjectfile(file, list.get(), {}, defaultfilesystem()).ok()) std::abort();
  PCollection back;
  if (readionfile(file, back, defaultfilesystem()).state != TFileState::clean || back->Count() != n)
    std::abort();
  return 0;
}
