/*
 * Builds quiz lines, moves them to and from a stream, and registers their type.
 */
#include "quiz/quiz.h"

#include <algorithm>

#include "data/ion.h"

TQuiz::TQuiz(std::string_view aletters, bool asub) : sub(asub) {
  // Without a zero byte find gives npos, so min picks maxletters; substr stops by itself at a
  // shorter text's end.
  aletters = aletters.substr(0, std::min(aletters.find('\0'), maxletters));
  letters.assign(aletters);
}

PObject TQuiz::load(TStream& s) {
  std::string text = s.readtext(sentencesize);
  bool sub = s.readboolean();
  return std::make_unique<TQuiz>(text, sub);
}

void TQuiz::store(const TObject& obj, TStream& s) {
  const auto& line = static_cast<const TQuiz&>(obj);
  s.writetext(line.letters, sentencesize);
  s.writeboolean(line.sub);
}

const TStreamRec RQuiz{QuizTypeId, &typeid(TQuiz), &TQuiz::load, &TQuiz::store};

void registerstreamtypes() {
  registerdatatypes();
  registeronce(RQuiz);
}
