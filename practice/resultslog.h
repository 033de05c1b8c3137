#pragma once
// The results log, results.tsv: one line per practice score a student printed or left
// unprinted, tab-separated UTF-8 under a header line, for a teacher's spreadsheet. A class
// may share one log: each append holds a lock on the file, so lines from many programs
// neither interleave nor get lost. A file whose first line is not the header is someone
// else's and is never written to.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "chem/compounds.h"
#include "data/collection.h"
#include "data/status.h"

class TFileSystem;

inline constexpr const char* resultsfilename = "results.tsv";
inline constexpr std::string_view resultsheader =
    "time\tfirst name\tlast name\tright\ttried\tmissed";
inline constexpr std::string_view missedseparator = "; ";

struct TDateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// ISO 8601 local date and time: 2026-12-24T06:30:05.
std::string isotime(const TDateTime& time);

struct TResultsEntry {
  TDateTime time;
  std::string firstname;  // Windows-1252, as the name dialog holds them; empty when not given
  std::string lastname;
  int right = 0;
  int tried = 0;
  std::vector<std::string> missed;  // compound names, Windows-1252, in the order missed
};

// The entry's line: UTF-8, tab-separated, ending in "\n". A tab or line end inside a name
// becomes a space, so every line keeps its six fields.
std::string resultsline(const TResultsEntry& entry);

// Adds the entry's line at the end of `file`, after the header when the file is new or
// empty. Waits a while for another program's append to finish. The lines already there are
// never touched: a failure (a full disk, a folder of that name, a pipe or a device, a file
// that is not a results log) leaves them as they were, and a line that a failed append left
// cut short is closed before the next one is added. Never waits for a pipe or a device. The
// log is the program's own file: one that is a link leading out of its folder is refused
// (see withinfolder). A failure names the file as the program's text (Windows-1252), for the
// window to show.
TStatus appendresults(const std::filesystem::path& file, const TResultsEntry& entry,
                      TFileSystem& files);

// One line of the log as read back: its texts UTF-8 as written.
struct TResultsRow {
  std::string time, firstname, lastname;
  int right = 0;
  int tried = 0;
  std::vector<std::string> missed;
};

struct TResultsLog {
  std::vector<TResultsRow> rows;
  std::vector<int> badlines;  // numbers (from 1, the header's) of lines that are no entry
};

// Reads a whole log. Fails for a missing or unreadable file and for one whose first line is
// not the header; a line that is no entry is skipped and its number kept.
TStatus readresults(const std::filesystem::path& file, TResultsLog& log, TFileSystem& files);

// A compound the class missed, as today's lists make it.
struct TClassMiss {
  TPair pair;        // the first pair of the lists, in list order, whose name it is
  std::string name;  // Windows-1252, as the lists spell it
  int times = 0;     // how often it was missed in the log
};

// The compounds missed in `log` that today's lists still make, most often missed first
// (ties in the order first missed). Each name is looked up over the whole lists; a name
// two spellings of one compound share is counted once, as that compound.
// REQUIRES: the lists hold only Tion items.
std::vector<TClassMiss> classmisses(const TResultsLog& log, const TCollection& cations,
                                    const TCollection& anions,
                                    TNameLanguage language = englishlists);

// Reads `file` and gives its misses: fails, naming the file, for a log that cannot be read,
// is someone else's or holds a line that is no entry, and for one whose misses none of
// the lists' compounds are (nobody missed anything, or the compounds are gone).
TStatus readclassmisses(const std::filesystem::path& file, const TCollection& cations,
                        const TCollection& anions, std::vector<TClassMiss>& misses,
                        TFileSystem& files, TNameLanguage language = englishlists);
