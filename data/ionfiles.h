#pragma once
// The two ion list files, kelvora.cat (cations) and kelvora.ani (anions), in one folder.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/datafile.h"
#include "data/ion.h"
#include "data/status.h"

// Which of the two lists: the cations (kelvora.cat) or the anions (kelvora.ani).
enum class TIonSide { cation, anion };

inline constexpr const char* cationfilename = "kelvora.cat";
inline constexpr const char* anionfilename = "kelvora.ani";

// Reads one ion list file. `out` is never null afterwards: a file that is missing or holds
// no list gives an empty list (capacity 10, step 5). Ions unfit for a list (see ionflaw)
// are dropped and make the file count as damaged.
TLoadReport readionfile(const std::filesystem::path& file, PCollection& out, TFileSystem& files);

// The check every item of an ion list file gets as it is read (see ionflaw).
// REQUIRES: the item is a Tion (the file layer checked its type id).
std::string ionfileflaw(const TObject& item);

inline constexpr int16_t newlistlimit = 10;
inline constexpr int16_t newlistdelta = 5;

class TIonFiles {
 public:
  explicit TIonFiles(std::filesystem::path folder, TFileSystem& files);

  struct Report {
    TLoadReport cations;
    TLoadReport anions;
  };
  // Reads both lists. Neither is ever null: a missing or unreadable file gives an empty
  // list (capacity 10, step 5). A damaged file is copied to <name>.bak before the first
  // save overwrites it, so nothing the user had is lost (a folder in its place is not).
  Report loadions(PCollection& cations, PCollection& anions);
  // Reads one list as loadions does, leaving the other one's file and version alone.
  TLoadReport load(TIonSide side, PCollection& list);

  // Writes one list's file: success, or the failure with file() naming that file (which
  // keeps its old contents). The other file is not touched. A file that is a link leading
  // out of the folder is not written (see withinfolder).
  //
  // A file is replaced only while it is still the version the last loadions read or the last
  // save here wrote: when another program (another window on the folder, kelvora-tool) has
  // changed, made or removed it since, that file is left as the other program left it and its
  // failure has the code echanged. load then reads what is there now, and saves check
  // against that.
  TStatus save(TIonSide side, const TCollection& list);
  // Both files, cations first, as save does each. One failure per file that could not be
  // written (empty on success).
  std::vector<TStatus> saveions(const TCollection& cations, const TCollection& anions);

  std::filesystem::path cationpath() const;
  std::filesystem::path anionpath() const;
  std::filesystem::path path(TIonSide side) const;

  // The name a damaged file is kept under: <name>.bak.
  static std::filesystem::path backupname(const std::filesystem::path& file);

 private:
  std::filesystem::path folder;
  TFileSystem* files;
  struct TKept {
    bool backup = false;  // loaded damaged, not yet kept as .bak
    // The version read or last written; empty when it could not be told, and then the
    // next save replaces whatever is there.
    std::optional<TFileStamp> stamp;
  };
  TKept& kept(TIonSide side) { return side == TIonSide::cation ? cations : anions; }
  TKept cations, anions;
};
