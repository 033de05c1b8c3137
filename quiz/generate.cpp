#include "quiz/generate.h"

#include <algorithm>
#include <numeric>

#include "chem/formula.h"
#include "data/ion.h"
#include "quiz/quiz.h"

namespace {

// Distinct positions 0 .. n-1 in random order, one per draw: a partial shuffle, so every
// position not yet drawn is equally likely at each draw and a draw costs the same however
// many came before it.
class TPositions {
 public:
  explicit TPositions(int n) : left(static_cast<std::size_t>(n)) {
    std::iota(left.begin(), left.end(), 0);
  }
  // REQUIRES: fewer than n draws so far.
  int draw(TRandom& random) {
    std::size_t pick = drawn + static_cast<std::size_t>(random.next(remaining()));
    std::swap(left[drawn], left[pick]);
    return left[drawn++];
  }

 private:
  int remaining() const { return static_cast<int>(left.size() - drawn); }
  std::vector<int> left;
  std::size_t drawn = 0;
};

std::vector<std::string> quizheading(const std::vector<std::string>& heading) {
  if (heading.empty()) return {std::string()};
  return wrapheading(heading);
}

void append(TCollection& c, PObject item) {
  // generatequiz checked that every line fits before it appended the first one.
  [[maybe_unused]] bool inserted = c.Insert(std::move(item));
}

void appendline(TCollection& thequiz, std::string_view letters, bool sub) {
  append(thequiz, std::make_unique<TQuiz>(letters, sub));
}

// The one rule of a quiz's length: the heading, six title lines (blank, title, blank for
// each section) and three lines a question.
constexpr int titlelines = 6;
constexpr int linesperquestion = 3;
int linecount(std::size_t headinglines, int questions) {
  return static_cast<int>(headinglines) + titlelines + linesperquestion * questions;
}

TGenerated refused(TGenerated result, TQuizError error, std::string message) {
  result.error = error;
  result.status = TStatus::failure(std::move(message));
  return result;
}

}  // namespace

std::vector<std::string> headinglines(std::string_view text) {
  std::vector<std::string> lines;
  for (;;) {
    std::size_t end = text.find_first_of("\r\n");
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    const bool pair = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (pair ? 2 : 1));
  }
}

std::vector<std::string> wrapheading(const std::vector<std::string>& heading) {
  std::vector<std::string> lines;
  for (std::string_view rest : heading) {
    while (rest.size() > headingwidth) {
      std::size_t space = rest.substr(0, headingwidth).rfind(' ');
      std::size_t cut = space == std::string_view::npos ? headingwidth : space + 1;
      lines.emplace_back(rest.substr(0, cut));
      rest.remove_prefix(cut);
    }
    lines.emplace_back(rest);
  }
  return lines;
}

int quizlinecount(const std::vector<std::string>& heading, int questions) {
  return linecount(quizheading(heading).size(), questions);
}

TGenerated generatequiz(const std::vector<std::string>& heading, const TCollection& cations,
                        const TCollection& anions, int cationlimit, int anionlimit, TRandom& random,
                        TCollection& thequiz, TCollection& thechoices) {
  TGenerated result;
  // A list may have been shortened after the limits were chosen.
  result.cationlimit = std::min(cationlimit, static_cast<int>(cations.Count()));
  result.anionlimit = std::min(anionlimit, static_cast<int>(anions.Count()));
  if (cations.Count() == 0)
    return refused(result, TQuizError::noions, "There are no cations to make a quiz from.");
  if (anions.Count() == 0)
    return refused(result, TQuizError::noions, "There are no anions to make a quiz from.");
  if (result.cationlimit < 1 || result.anionlimit < 1)
    return refused(result, TQuizError::noions,
                   "The highest cation and anion numbers must be at least 1.");

  const std::vector<std::string> lines = quizheading(heading);
  const int mostquestions = std::min(result.cationlimit, result.anionlimit);
  const int total = linecount(lines.size(), mostquestions);
  if (total > MaxCollectionSize) {
    const int fitting = (MaxCollectionSize - linecount(lines.size(), 0)) / linesperquestion;
    std::string message = "This quiz would have " + std::to_string(total) +
                          " lines, but a quiz holds at most " + std::to_string(MaxCollectionSize) +
                          ". ";
    if (fitting >= 1)
      message += "With this heading it can ask at most " + std::to_string(fitting) +
                 " questions: choose smaller highest cation and anion numbers.";
    else
      message += "The heading alone is too long: shorten it.";
    return refused(result, TQuizError::toolong, std::move(message));
  }
  result.questions = mostquestions;

  TPositions cationchoices(result.cationlimit);
  TPositions anionchoices(result.anionlimit);
  random.seedfromclock();
  thequiz.FreeAll();
  thechoices.FreeAll();
  thequiz.items.reserve(static_cast<std::size_t>(total));
  thechoices.items.reserve(static_cast<std::size_t>(mostquestions));
  for (const std::string& line : lines) appendline(thequiz, line, false);

  // One question per call; the cation is settled before the anion is drawn.
  auto question = [&](bool asksformula) {
    const int cationchoice = cationchoices.draw(random);
    const int anionchoice = anionchoices.draw(random);
    append(thechoices, std::make_unique<TChosen>(static_cast<int16_t>(cationchoice),
                                                 static_cast<int16_t>(anionchoice)));
    const auto& currentcation = *cations.at<Tion>(cationchoice);
    const auto& currentanion = *anions.at<Tion>(anionchoice);
    appendline(thequiz,
               asksformula ? compoundname(currentcation, currentanion)
                           : makeformula(currentcation, currentanion),
               true);
    appendline(thequiz, blankline, false);
    appendline(thequiz, blankline, false);
  };

  int count = 1;
  appendline(thequiz, blankline, false);
  appendline(thequiz, formulatitle, false);
  appendline(thequiz, blankline, false);
  for (; count <= mostquestions / 2; ++count) question(true);
  appendline(thequiz, blankline, false);
  appendline(thequiz, nametitle, false);
  appendline(thequiz, blankline, false);
  for (; count <= mostquestions; ++count) question(false);
  return result;
}
