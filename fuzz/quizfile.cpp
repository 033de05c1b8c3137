// Any bytes as a quiz file on disk: opening it either replaces the quiz with lines that
// fit their field or leaves the teacher's quiz alone, the verdict matches what was read,
// and a quiz that was read saves to a file that opens clean with the same lines.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/filesystem.h"
#include "fuzz/scratch.h"
#include "quiz/quiz.h"
#include "quiz/quizfile.h"

namespace fs = std::filesystem;

namespace {

const TQuiz& lineof(const TCollection& quiz, int i) {
  const TObject* item = quiz.At(i);
  const auto* line = dynamic_cast<const TQuiz*>(item);
  if (!line) std::abort();  // only quiz lines are kept
  return *line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  registerstreamtypes();
  const fs::path file = scratchfolder("kelvora-fuzz-quiz-") / "quiz.qz";
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }

  auto before = std::make_unique<TCollection>(10, 5);
  TCollection* teachers = before.get();
  PCollection quiz = std::move(before);
  TQuizLoad load = loadquizfile(file, quiz, defaultfilesystem());
  if (load.state == TFileState::missing) std::abort();
  if ((load.state == TFileState::clean) != load.status.ok()) std::abort();
  if (!quiz) std::abort();
  if (!load.replaced) {
    if (quiz.get() != teachers || load.state == TFileState::clean) std::abort();
    return 0;
  }
  if (quiz.get() == teachers) std::abort();
  if (load.state == TFileState::damaged && quiz->Count() == 0) std::abort();
  if (quiz->Count() > quiz->Limit || quiz->Limit > MaxCollectionSize || quiz->Delta < 1)
    std::abort();

  const int n = quiz->Count();
  for (int i = 0; i < n; ++i) {
    const TQuiz& line = lineof(*quiz, i);
    if (line.letters.size() > maxletters || line.letters.find('\0') != std::string::npos)
      std::abort();
  }

  if (!savequizfile(file, *quiz, defaultfilesystem())) std::abort();
  PCollection back;
  TQuizLoad again = loadquizfile(file, back, defaultfilesystem());
  if (again.state != TFileState::clean || !again.replaced || !back || back->Count() != n ||
      back->Limit != quiz->Limit || back->Delta != quiz->Delta)
    std::abort();
  for (int i = 0; i < n; ++i) {
    const TQuiz& a = lineof(*quiz, i);
    const TQuiz& b = lineof(*back, i);
    if (a.letters != b.letters || a.sub != b.sub) std::abort();
  }
  return 0;
}
