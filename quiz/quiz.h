#pragma once
// One line of a quiz and its stream form: 111 bytes of zero-terminated text, then a flag
// that marks a question.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/collection.h"

inline constexpr std::size_t sentencesize = 111;  // 110 characters and the terminator
inline constexpr std::size_t maxletters = sentencesize - 1;
inline constexpr uint16_t QuizTypeId = 202;
inline constexpr std::size_t quizrecordsize = 114;  // type id, letters, sub
static_assert(2 + sentencesize + 1 == quizrecordsize);

class TQuiz : public TObject {
 public:
  // Takes the text up to its first zero byte, at most maxletters of it: a longer text is
  // cut there (the generator wraps long heading lines before they get here).
  TQuiz(std::string_view aletters, bool asub);
  static PObject load(TStream& s);
  static void store(const TObject& obj, TStream& s);

  std::string letters;  // Windows-1252 bytes, at most maxletters
  bool sub;             // a question: numbered, its digits set as subscripts
};
using PQuiz = std::unique_ptr<TQuiz>;

extern const TStreamRec RQuiz;

// Registers RCollection, RIon and RQuiz, in that order, each unless it is registered
// already.
void registerstreamtypes();
