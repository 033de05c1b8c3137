#pragma once
// The lists the benchmarks run on: the default lists of a new installation and two full
// ones (16380 ions each), written once per run into folders that are removed at exit.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "data/datafile.h"
#include "data/filesystem.h"
#include "data/ion.h"

namespace benchlists {

// n ions named prefix + number; `falling`: the names in falling order.
inline PCollection ionlist(int n, const std::string& prefix, bool falling = false) {
  static const char* const symbols[] = {"Na", "Ca", "Al", "NH4", "SO4", "PO4", "O", "Cr2O7"};
  auto list = std::make_unique<TCollection>(static_cast<int16_t>(n), 5);
  for (int i = 0; i < n; ++i) {
    const int number = falling ? 200000 - i : 100000 + i;
    if (!list->Insert(std::make_unique<Tion>(prefix + std::to_string(number), symbols[i % 8],
                                             static_cast<int16_t>(i % 6 + 1))))
      std::abort();
  }
  return list;
}

inline std::filesystem::path scratch(const char* name) {
  static const std::filesystem::path* root = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvora-bench-XXXXXX");
    if (!mkdtemp(pattern.data())) std::abort();
    auto* p = new std::filesystem::path(pattern);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*root, ec);
    });
    return p;
  }();
  std::filesystem::path folder = *root / name;
  std::filesystem::create_directories(folder);
  return folder;
}

inline const std::filesystem::path& fullfolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path f = scratch("full");
    registerdatatypes();
    if (!writeobjectfile(f / "kelvora.cat", ionlist(MaxCollectionSize, "Cation").get(), {},
                         defaultfilesystem())
             .ok() ||
        !writeobjectfile(f / "kelvora.ani", ionlist(MaxCollectionSize, "Anion").get(), {},
                         defaultfilesystem())
             .ok())
      std::abort();
    return f;
  }();
  return folder;
}

// The lists a new installation gets, as the build made them.
inline const std::filesystem::path& defaultfolder() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path f = scratch("default");
    for (const char* name : {"kelvora.cat", "kelvora.ani"})
      std::filesystem::copy_file(std::filesystem::path(KELVORA_DEFAULT_LISTS) / name, f / name);
    return f;
  }();
  return folder;
}

}  // namespace benchlists
