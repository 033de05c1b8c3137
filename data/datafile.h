#pragma once
// Data files: one collection object per file, read whole and written atomically.

#include <filesystem>
#include <string>

#include "data/collection.h"

enum class TFileState { missing, clean, damaged };

struct TLoadReport {
  TFileState state = TFileState::missing;
  std::string problem;  // names the file and what was wrong; "" when clean
};

// Reads the collection a data file holds, keeping only items of type `itemtype`.
// missing: no such file; `out` is left null. damaged: `out` holds every item that read
// cleanly, or is null when not even the collection could be read. clean: `out` holds it all.
TLoadReport readcollectionfile(const std::filesystem::path& file, uint16_t itemtype,
                               PCollection& out);

// Writes one object record as the whole file, through a temporary file beside it.
// Returns "" on success, else a message naming the file; the old file is then whole.
std::string writeobjectfile(const std::filesystem::path& file, const TObject* obj);
