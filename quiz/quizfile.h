#pragma once
// Quiz files: the quiz's collection of lines as the whole file, read and written through
// the data file layer.

#include <filesystem>

#include "data/datafile.h"
#include "data/status.h"

struct TQuizLoad {
  TFileState state = TFileState::missing;
  // Success when clean; else what was wrong, in a sentence naming the file, with the file
  // in file().
  TStatus status;
  bool replaced = false;  // thequiz now holds the lines read from the file
};

// Reads a quiz file into thequiz. A clean file replaces the quiz. A damaged file replaces
// it with the lines that read cleanly, if there are any; with none, or with no file at
// all, thequiz is left as it was and `replaced` is false.
TQuizLoad loadquizfile(const std::filesystem::path& file, PCollection& thequiz, TFileSystem& files);

// Writes the quiz as the whole file, as a TAtomicSave does. A failure names the file in its
// sentence and in file(); the old file is then whole.
TStatus savequizfile(const std::filesystem::path& file, const TCollection& thequiz,
                     TFileSystem& files);
