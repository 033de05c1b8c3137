#include "quiz/quizfile.h"

#include "quiz/quiz.h"

TQuizLoad loadquizfile(const std::filesystem::path& file, PCollection& thequiz,
                       TFileSystem& files) {
  PCollection read;
  TLoadReport report = readcollectionfile(file, QuizTypeId, read, {}, files);
  TQuizLoad result{report.state, report.status.concerning(file), false};
  // A damaged file that gave no line at all is no quiz; keep the one the teacher has.
  if (read && (report.state == TFileState::clean || read->Count() > 0)) {
    thequiz = std::move(read);
    result.replaced = true;
  }
  return result;
}

TStatus savequizfile(const std::filesystem::path& file, const TCollection& thequiz,
                     TFileSystem& files) {
  return writeobjectfile(file, &thequiz, {}, files).concerning(file);
}
