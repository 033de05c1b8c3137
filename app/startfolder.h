#pragma once
// Where the program runs when it is started from a terminal: the folder it was started in
// when that holds an ion list file, else the program folder (drive C:'s KELVORA, as the
// menu's start command uses), made and given the default lists the first time.

#include <filesystem>
#include <string>

#include "data/filesystem.h"

struct TStartFolder {
  std::filesystem::path folder;  // where the program runs
  // What to say on standard error about it ("" when the folder is the one started in).
  std::string said;
};

// `started`: the folder the program was started in. `drive`: the folder that stands for
// drive C ($KELVORA_DRIVE_C, else the home folder). `data`: the installed data folder with
// the default lists and the help files; empty when the program is not installed, which then
// runs in `started` as it always has.
TStartFolder startfolder(const std::filesystem::path& started, const std::filesystem::path& drive,
                         const std::filesystem::path& data, TFileSystem& files);
