#pragma once
// Quiz files: the quiz's collection of lines as the whole file, read and written through
// the data file layer.

#include <filesystem>
#include <string>

#include "data/datafile.h"

struct TQuizLoad {
  TFileState state = TFileState::missing;
  std::string problem;    // names the file and what was wrong; "" when clean
  bool replaced = false;  // thequiz now holds the lines read from the file
};

// Reads a quiz file into thequiz. A clean file replaces the quiz. A damaged file replaces
// it with the lines that read cleanly, if there are any; with none, or with no file at
// all, thequiz is left as it was and `replaced` is false.
TQuizLoad loadquizfile(const std::filesystem::path& file, PCollection& thequiz, TFileSystem& files);

// Writes the quiz as the whole file, as a TAtomicSave does. Returns "" on success, else a
// message naming the file; the old file is then whole.
std::string savequizfile(const std::filesystem::path& file, const TCollection& thequiz,
                         TFileSystem& files);
