// Any bytes as an ion list file on disk: the loader gives a usable list and a verdict,
// saving that list gives a file that loads clean, and every pair composes within bounds.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "chem/formula.h"
#include "data/ionfiles.h"

namespace fs = std::filesystem;

namespace {

// Kept for the whole run (never destroyed, so the exit handler can still use it).
const fs::path& scratchfolder() {
  static const fs::path* folder = [] {
    auto* p =
        new fs::path(fs::temp_directory_path() / ("kelvora-fuzz-" + std::to_string(getpid())));
    fs::create_directories(*p);
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(scratchfolder(), ec);
    });
    return p;
  }();
  return *folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  registerdatatypes();
  const fs::path& folder = scratchfolder();
  const fs::path file = folder / "kelvora.cat";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  PCollection list;
  TLoadReport report = readionfile(file, list);
  if (!list || report.state == TFileState::missing) std::abort();
  if ((report.state == TFileState::clean) != report.problem.empty()) std::abort();

  const int n = list->Count();
  for (int i = 0; i < n; ++i) {
    const Tion& a = *list->at<Tion>(i);
    const Tion& b = *list->at<Tion>(n - 1 - i);
    if (!ionflaw(a).empty()) std::abort();
    if (makeformula(a, b).size() > maxformula) std::abort();
    if (compoundname(a, b).size() > maxcompoundname) std::abort();
  }

  if (!writeobjectfile(file, list.get()).empty()) std::abort();
  PCollection back;
  if (readionfile(file, back).state != TFileState::clean || back->Count() != n) std::abort();
  return 0;
}
