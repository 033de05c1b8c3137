#pragma once
// A scratch folder for fuzz targets that go through real files, one per process, removed
// at exit.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

// Kept for the whole run (never destroyed, so the exit handler can still use it).
inline const std::filesystem::path& scratchfolder(std::string_view prefix) {
  static const std::filesystem::path* folder = [prefix] {
    auto* p = new std::filesystem::path(std::filesystem::temp_directory_path() /
                                        (std::string(prefix) + std::to_string(getpid())));
    std::filesystem::create_directories(*p);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(*folder, ec);
    });
    return p;
  }();
  return *folder;
}
