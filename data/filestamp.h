#pragma once
// Apart from the file system's interface, so that the stream and the data files can keep a
// stamp without depending on it.

#include <cstdint>

// One version of what a name stands for. Two stamps are equal only for the same file
// (device and file number) with the same size and modification time (in nanoseconds): a save
// that renames a new file into place always changes the file number, and one that rewrites in
// place changes the time. The change time is left out, as a rename or a new link changes it
// without changing a byte.
struct TFileStamp {
  enum Kind : uint8_t { none, regular, folder, other };
  Kind kind = none;  // none: nothing of that name
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t mtime = 0;
  bool operator==(const TFileStamp&) const = default;
};
