#pragma once
// What kelvora-tool's command groups share: the usage text, the complaints on stderr, the
// options of the commands that read ion lists, and reading a list or a limit as the program
// would.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chem/naming.h"
#include "chem/selection.h"
#include "data/catalogue.h"  // every command's messages are marked
#include "data/collection.h"
#include "data/filesystem.h"

// The usage in the catalogue's language.
std::string toolusagetext();

// Prints the usage text; returns 2.
int usage();
// Prints "kelvora-tool: MESSAGE" on stderr.
void complain(const std::string& message);
// complain(), then 1.
int fail(const std::string& message);
// The bytes on stdout exactly, flushed.
void writeout(const std::string& bytes);
// A line's tab-separated fields, as a spreadsheet exports them.
std::vector<std::string> splittabs(const std::string& line);
// Reads an ion list as the program would draw from it: nothing when it is clean, else what
// was wrong, in UTF-8 for the terminal (a damaged list makes no quiz and judges nothing).
std::optional<std::string> readlist(const std::string& file, PCollection& list, TFileSystem& files);

// The language of the lists, as the program reads it: the kelvora.lng beside the cation
// list `cationfile`, English without one.
TNameLanguage listslanguage(const std::string& cationfile, TFileSystem& files);
// A limit as the limit prompt takes it: the program's number reading, then 1 to the list's
// length.
std::optional<int> limitfield(const std::string& text, int listlength);

// The options of quiz make, set and key and of judge, each given at most once, and the one
// word that is not an option.
struct TOptions {
  std::string cationfile, anionfile, headingfile, cationtext, aniontext, versionstext, out;
  std::optional<uint32_t> seed;
  bool limits = false;
  bool force = false;  // --force: files that exist may be replaced
  // --select CATIONS ANIONS, --questions N, --misses FILE.
  bool select = false;
  std::string selectcations, selectanions, questionstext, missesfile;
};

// The selection of --limits (the highest numbers, or with --questions that many questions
// over those ions) or of --select: nothing when it is fine, else why not, saying that
// nothing was written when `writes`. Wrong usage (both or neither of --limits and --select)
// is the caller's.
std::optional<std::string> readselection(const TOptions& o, const TCollection& cations,
                                         const TCollection& anions, TSelection& selection,
                                         bool writes = false);
// The number of --questions: 1 to `most`; nothing when it is fine, else the range.
std::optional<std::string> readquestions(const std::string& text, int most, int& questions);

// False on wrong usage: an option not in `accepted`, one given twice or without its value,
// or a second word.
bool readoptions(const std::vector<std::string>& args,
                 std::initializer_list<std::string_view> accepted, TOptions& o);
