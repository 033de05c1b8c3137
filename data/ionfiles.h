#pragma once
// The two ion list files, kelvora.cat (cations) and kelvora.ani (anions), in one folder.

#include <filesystem>
#include <string>
#include <vector>

#include "data/datafile.h"
#include "data/ion.h"

inline constexpr const char* cationfilename = "kelvora.cat";
inline constexpr const char* anionfilename = "kelvora.ani";

class TIonFiles {
public:
  explicit TIonFiles(std::filesystem::path folder);

  struct Report {
    TLoadReport cations;
    TLoadReport anions;
  };
  // Reads both lists. Neither is ever null: a missing or unreadable file gives an empty
  // list (capacity 10, step 5). A damaged file is copied to <name>.bak before the first
  // save overwrites it, so nothing the user had is lost.
  Report loadions(PCollection& cations, PCollection& anions);

  // Writes both files, cations first, always both. Returns one message per file that could
  // not be written (empty on success); a failed file keeps its old contents.
  std::vector<std::string> saveions(const TCollection& cations, const TCollection& anions);

  std::filesystem::path cationpath() const;
  std::filesystem::path anionpath() const;

private:
  std::filesystem::path folder;
  bool backupcations = false;  // loaded damaged, not yet kept as .bak
  bool backupanions = false;
};
