#pragma once
// Where the program runs when it is started from a terminal: the folder it was started in
// when that holds an ion list file, else the program folder (drive C:'s KELVORA, as the
// menu's start command uses), made and given the default lists the first time.
//
// The default lists are chosen here alone, for the program's own start and for
// kelvora-setupdir --lists (which the start commands run): the lists of the desktop's
// language when they are shipped, else the US English ones.

#include <filesystem>
#include <string>
#include <vector>

#include "data/filesystem.h"
#include "data/language.h"

struct TStartFolder {
  std::filesystem::path folder;  // where the program runs
  // What to say on standard error about it ("" when the folder is the one started in).
  std::string said;
};

// The folder that stands for drive C, for the program and kelvora-setupdir alike:
// $KELVORA_DRIVE_C, else the home folder ($HOME, else the user's entry) or C:\ on Windows.
std::filesystem::path drivefolder();

// `started`: the folder the program was started in. `drive`: the folder that stands for
// drive C ($KELVORA_DRIVE_C, else the home folder). `data`: the installed data folder with
// the default lists and the help files; empty when the program is not installed, which then
// runs in `started` as it always has. `wanted`: the desktop's languages, first choice first.
TStartFolder startfolder(const std::filesystem::path& started, const std::filesystem::path& drive,
                         const std::filesystem::path& data, TFileSystem& files,
                         const std::vector<std::string>& wanted = desktoplanguages());

// What putdefaultlists did.
struct TDefaultLists {
  enum class TOutcome {
    kept,    // the folder holds a list already: at most the other one was put beside it
    put,     // both lists are there now, with kelvora.lng when they are not US English
    failed,  // a file could not be written: `file` names it, `error` says why
  };
  TOutcome outcome = TOutcome::kept;
  std::string language;  // the lists' language code; "" for US English
  // The language the desktop asked for, when `data` has no lists of it and the US English
  // ones were taken instead; else "".
  std::string missing;
  std::filesystem::path from;  // the folder the lists came from (`data` or data/CODE)
  std::string putback;         // kept: the list put beside the teacher's one, or ""
  std::string file;            // the file that could not be written
  int error = 0;               // the errno behind `failed`
};

// Gives `folder` the default lists when it holds neither kelvora.cat nor kelvora.ani: those of
// the first of `wanted` that `data` has a folder of lists for (data/CODE, the codes of
// listlanguages()), else data's own US English ones. kelvora.lng is written before the lists
// for another language, and a stale one is taken away for US English, so a copy cut short
// never leaves lists that read as another language. A folder with either list keeps it and
// its kelvora.lng; the other list is put beside it in that list's language.
TDefaultLists putdefaultlists(const std::filesystem::path& folder,
                              const std::filesystem::path& data,
                              const std::vector<std::string>& wanted, TFileSystem& files);


