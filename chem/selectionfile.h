#pragma once
// The teacher's selection kept between runs: selection.tsv in the program's folder, UTF-8
// and tab-separated under a header line. Each chosen ion is kept by its name, symbol and
// charge, not its number, so the selection follows Sort, Add and Delete; the number of
// questions is a line of its own.

#include <filesystem>
#include <string>
#include <vector>

#include "chem/selection.h"
#include "data/collection.h"
#include "data/filesystem.h"
#include "data/status.h"

inline constexpr const char* selectionfilename = "selection.tsv";
inline constexpr std::string_view selectionheader = "list\tname\tsymbol\tcharge";

struct TSelectionFile {
  bool found = false;    // a file was there (none: nothing was chosen yet)
  TSelection selection;  // the kept ions at their places in today's lists
  // The kept ions today's lists no longer hold, as "Lead(II) Pb 2+" (Windows-1252).
  std::vector<std::string> dropped;
};

// The file's text for the selection of these lists.
// REQUIRES: the selection's positions are within the lists, which hold only Tion items.
std::string selectiontext(const TSelection& selection, const TCollection& cations,
                          const TCollection& anions);

// Reads the file and finds its ions in the lists (an ion kept twice takes the next equal
// one). A missing file is no failure. Fails, naming the file, for one that cannot be read
// (a folder, no permission) or is damaged (not this header, a line that is no ion or
// number of questions); `out` then holds nothing chosen.
TStatus readselectionfile(const std::filesystem::path& file, const TCollection& cations,
                          const TCollection& anions, TSelectionFile& out, TFileSystem& files);

// Saves the selection whole or not at all (the old file stays on a failure).
TStatus saveselectionfile(const std::filesystem::path& file, const TSelection& selection,
                          const TCollection& cations, const TCollection& anions,
                          TFileSystem& files);
