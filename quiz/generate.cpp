#include "quiz/generate.h"

#include <algorithm>
#include <numeric>

#include "chem/formula.h"
#include "data/catalogue.h"
#include "data/codepage.h"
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
    // The first `drawn` slots hold positions already given, so the pick starts past them: with 5
    // positions and 2 drawn, it falls on slot 2, 3 or 4.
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
  // wrapheading would give no lines for an empty list; this keeps one empty line above the first
  // title.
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
// With 2 heading lines and 10 questions: 2 + 6 + 30 = 38 lines.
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
    // Without a further break, end is npos and substr takes all the rest, so a text that ends in a
    // break gives a last empty line.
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
      // The space stays at the end of its piece: one at index 75 gives a piece of 76 characters.
      // The cut is at least 1, so the loop always advances.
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

std::vector<TPair> drawpairs(const TSelection& selection, TRandom& random) {
  const int questions = selection.questions;
  std::vector<TPair> out;
  out.reserve(static_cast<std::size_t>(std::max(questions, 0)));
  if (selection.origin == TSelectionOrigin::pairs) {
    TPositions order(questions);
    for (int k = 0; k < questions; ++k)
      out.push_back(selection.pairs[static_cast<std::size_t>(order.draw(random))]);
    return out;
  }
  const auto& cs = selection.cations;
  const auto& as = selection.anions;
  const int c = static_cast<int>(cs.size());
  const int a = static_cast<int>(as.size());
  TPositions cationchoices(c);
  TPositions anionchoices(a);
  // The cation is settled before the anion is drawn, question by question.
  if (questions <= std::min(c, a)) {
    for (int k = 0; k < questions; ++k) {
      const int cationchoice = cs[static_cast<std::size_t>(cationchoices.draw(random))];
      out.push_back({cationchoice, as[static_cast<std::size_t>(anionchoices.draw(random))]});
    }
    return out;
  }
  // More questions than ions: both sets in a random order, drawn as above, then the pairs
  // walked so that the first min(c, a) use each ion once and every ion comes round again
  // before any comes a third time. Question k takes cation k mod c and anion
  // (k + k div lcm) mod a: within each lcm(c, a) questions no pair repeats, and the shift
  // after each lcm reaches the pairs not met yet, so c * a questions ask every pair once.
  std::vector<int> cationorder, anionorder;
  for (int i = 0; i < std::max(c, a); ++i) {
    if (i < c) cationorder.push_back(cs[static_cast<std::size_t>(cationchoices.draw(random))]);
    if (i < a) anionorder.push_back(as[static_cast<std::size_t>(anionchoices.draw(random))]);
  }
  const long long lcm = std::lcm(static_cast<long long>(c), static_cast<long long>(a));
  for (long long k = 0; k < questions; ++k)
    out.push_back({cationorder[static_cast<std::size_t>(k % c)],
                   anionorder[static_cast<std::size_t>((k + k / lcm) % a)]});
  return out;
}

std::string instructiontext(std::string_view letters) {
  if (letters == formulatitle) return ansitext(ktr("quiz", formulatitle.data()));
  if (letters == nametitle) return ansitext(ktr("quiz", nametitle.data()));
  return std::string(letters);
}

TGenerated generatequiz(const std::vector<std::string>& heading, const TCollection& cations,
                        const TCollection& anions, const TSelection& selection, TRandom& random,
                        TCollection& thequiz, TCollection& thechoices, TNameLanguage language) {
  TGenerated result;
  const bool highest = selection.origin == TSelectionOrigin::highest;
  // A list may have been shortened after the selection was made.
  result.selection = selection.within(cations.Count(), anions.Count());
  const TSelection& s = result.selection;
  if (cations.Count() == 0)
    return refused(result, TQuizError::noions,
                   ansitext(ktr("quiz", "There are no cations to make a quiz from.")));
  if (anions.Count() == 0)
    return refused(result, TQuizError::noions,
                   ansitext(ktr("quiz", "There are no anions to make a quiz from.")));
  if (s.cations.empty() || s.anions.empty()) {
    if (highest)
      return refused(
          result, TQuizError::noions,
          ansitext(ktr("quiz", "The highest cation and anion numbers must be at least 1.")));
    if (s.origin == TSelectionOrigin::pairs)
      return refused(result, TQuizError::noions,
                     ansitext(ktr("quiz", "None of these compounds is in the lists any more.")));
    return refused(result, TQuizError::noions, noionschosen());
  }
  if (s.questions < 1 || s.questions > s.mostquestions()) {
    const int most = s.mostquestions();
    return refused(
        result, TQuizError::questions,
        s.questions < 1 ? questionrange(most)
        // "1 question" and "2 questions" are two sources, each with its plurals.
        : most == 1
            ? fill(ansitext(ktr("quiz", "This selection allows at most %n question, not %1.",
                                nullptr, most)),
                   {std::to_string(s.questions)})
            : fill(ansitext(ktr("quiz", "This selection allows at most %n questions, not %1.",
                                nullptr, most)),
                   {std::to_string(s.questions)}));
  }

  const std::vector<std::string> lines = quizheading(heading);
  const int mostquestions = s.questions;
  const int total = linecount(lines.size(), mostquestions);
  if (total > MaxCollectionSize) {
    const int fitting = (MaxCollectionSize - linecount(lines.size(), 0)) / linesperquestion;
    std::string message =
        fill(ansitext(ktr("quiz", "This quiz would have %1 lines, but a quiz holds at most %2.")),
             {std::to_string(total), std::to_string(MaxCollectionSize)}) +
        " ";
    if (fitting >= 1)
      message += highest ? ansitext(ktr("quiz",
                                        "With this heading it can ask at most %n questions: choose "
                                        "smaller highest cation and anion numbers.",
                                        nullptr, fitting))
                         : ansitext(ktr("quiz",
                                        "With this heading it can ask at most %n questions: choose "
                                        "fewer questions.",
                                        nullptr, fitting));
    else
      message += ansitext(ktr("quiz", "The heading alone is too long: shorten it."));
    return refused(result, TQuizError::toolong, std::move(message));
  }
  result.questions = mostquestions;

  random.seedfromclock();
  const std::vector<TPair> drawn = drawpairs(s, random);
  thequiz.FreeAll();
  thechoices.FreeAll();
  thequiz.items.reserve(static_cast<std::size_t>(total));
  thechoices.items.reserve(static_cast<std::size_t>(mostquestions));
  for (const std::string& line : lines) appendline(thequiz, line, false);

  auto question = [&](int count, bool asksformula) {
    const TPair pair = drawn[static_cast<std::size_t>(count - 1)];
    append(thechoices, std::make_unique<TChosen>(static_cast<int16_t>(pair.cation),
                                                 static_cast<int16_t>(pair.anion)));
    const auto& currentcation = *cations.at<Tion>(pair.cation);
    const auto& currentanion = *anions.at<Tion>(pair.anion);
    appendline(thequiz,
               asksformula ? compoundname(currentcation, currentanion, language)
                           : makeformula(currentcation, currentanion),
               true);
    appendline(thequiz, blankline, false);
    appendline(thequiz, blankline, false);
  };

  int count = 1;
  appendline(thequiz, blankline, false);
  appendline(thequiz, formulatitle, false);
  appendline(thequiz, blankline, false);
  for (; count <= mostquestions / 2; ++count) question(count, true);
  appendline(thequiz, blankline, false);
  appendline(thequiz, nametitle, false);
  appendline(thequiz, blankline, false);
  for (; count <= mostquestions; ++count) question(count, false);
  return result;
}
