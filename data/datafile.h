#pragma once
// Data files: one collection object per file, read whole and written atomically.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "data/collection.h"
#include "data/status.h"

enum class TFileState { missing, clean, damaged };

struct TLoadReport {
  TFileState state = TFileState::missing;
  // Success when clean; else what was wrong, naming the file, with the error code when
  // the system gave one (0 for a fault of the contents).
  TStatus status;
  bool folder = false;  // damaged: the name is a folder's, so there is no file to keep
  // damaged: the name is a device's, a pipe's or a socket's, or a link that cannot be
  // followed; there is no file to keep, and no save replaces it.
  bool special = false;
  // The version of the file that was read (kind none: there was none), for a later save
  // to check that it replaces only that; empty when it could not be told.
  std::optional<TFileStamp> stamp;
};

// Says why an item is unfit to keep ("" when it is fit).
using TItemCheck = std::function<std::string(const TObject&)>;

// Reads the collection a data file holds, keeping only items of type `itemtype` (and, when
// `check` is given, only those it passes). The file is opened for reading only.
// missing: no such file; `out` is left null. damaged: `out` holds every item that read
// cleanly, or is null when not even the collection could be read. clean: `out` holds it all.
// Damage is anything the program itself would not have written: a header out of range,
// empty items, items of other types or cut short, unknown types, bytes after the list. A
// folder of that name is damaged too (with `folder` set).
TLoadReport readcollectionfile(const std::filesystem::path& file, uint16_t itemtype,
                               PCollection& out, const TItemCheck& check, TFileSystem& files);

// Writes one object record as the whole file, through a temporary file beside it.
// Success, or the failure with a message naming the file; the old file is then whole.
// With `backup`, the old file is first kept under that name.
TStatus writeobjectfile(const std::filesystem::path& file, const TObject* obj,
                        const std::filesystem::path& backup, TFileSystem& files);
