/*
 * Rebuilds the answers to a finished quiz and lays them out as text. A single pass over the quiz's
 * lines sorts them into heading, section titles and questions, and looks each question up in an
 * index made from the two ion lists. The resulting key holds plain, unwrapped text. Both the
 * printed page and the tab-separated text are made from it, so only the printing code deals with
 * columns, line breaks and subscripts.
 */
#include "quiz/answerkey.h"

#include <algorithm>

#include "chem/compounds.h"
#include "chem/render.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "quiz/generate.h"
#include "quiz/printquiz.h"
#include "quiz/quiz.h"

namespace {

constexpr std::size_t paperwidth = 80;
constexpr std::size_t questioncolumn = 6;  // after the number and its space, as on the quiz
constexpr std::size_t columngap = 2;
constexpr std::size_t narrowestanswer = 32;  // room for "Lead(IV) Oxide or Lead(II) Peroxide"

enum class TSection { none, formulas, names };

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string out;
  for (const std::string& part : parts) {
    if (!out.empty()) out += between;
    out += part;
  }
  return out;
}

// Pieces of at most `width` characters, broken at spaces (which are dropped there); a word
// longer than `width` is cut. An empty text is one empty piece.
std::vector<std::string> wrapwords(std::string_view text, std::size_t width) {
  std::vector<std::string> pieces;
  while (text.size() > width) {
    // The extra character lets a space just after a full piece count as a break: at width 4, "Lead
    // Oxide" gives "Lead" first. A space at 0 would make an empty piece, so such text is cut
    // instead. The width must be at least 1, or the loop would never shorten the text.
    std::size_t space = text.substr(0, width + 1).rfind(' ');
    if (space == std::string_view::npos || space == 0) {
      pieces.emplace_back(text.substr(0, width));
      text.remove_prefix(width);
    } else {
      pieces.emplace_back(text.substr(0, space));
      text.remove_prefix(space + 1);
    }
  }
  pieces.emplace_back(text);
  return pieces;
}

}  // namespace

std::string TKeyLine::answer() const {
  return answers.empty() ? std::string(unknownanswer) : joined(answers, answerjoin);
}

TAnswerKey answerkey(const TCollection& thequiz, const TCollection& cations,
                     const TCollection& anions, TNameLanguage language) {
  const TCompoundIndex index(cations, anions, language);
  TAnswerKey key;
  TSection section = TSection::none;
  // True until the first title or question. Later lines that are neither are dropped, so they
  // cannot end up in the heading.
  bool inheading = true;
  for (int i = 0; i < thequiz.Count(); ++i) {
    const TQuiz& line = *thequiz.at<TQuiz>(i);
    if (!line.sub) {
      const bool formulas = line.letters == formulatitle;
      if (formulas || line.letters == nametitle) {
        section = formulas ? TSection::formulas : TSection::names;
        // The generator puts a blank line between the heading and the first title.
        if (inheading && !key.heading.empty() && key.heading.back() == blankline)
          key.heading.pop_back();
        inheading = false;
      } else if (inheading) {
        key.heading.push_back(line.letters);
      }
      continue;
    }
    inheading = false;
    TKeyLine q;
    q.number = static_cast<int>(key.questions.size()) + 1;
    q.question = line.letters;
    // Before any title the formula lookup goes first, and the text is taken as a formula only when
    // that finds nothing. After the formula title `asksformula` is true even without an answer,
    // which keeps a failed lookup from being retried as a name.
    if (section != TSection::names) {
      q.answers = index.formulasof(line.letters);
      q.asksformula = section == TSection::formulas || !q.answers.empty();
    }
    if (!q.asksformula) q.answers = index.namesof(line.letters);
    if (q.answers.empty()) ++key.unknown;
    key.questions.push_back(std::move(q));
  }
  return key;
}

std::string unknownnote(int unknown) {
  if (unknown <= 0) return {};
  // "1 question ... it" and "2 questions ... them" are two sources, each with its plurals.
  if (unknown == 1)
    return ansitext(
        ktr("quiz", "%n question is marked ?: no pair of today's ion lists gives it.", nullptr, 1));
  return ansitext(ktr("quiz", "%n questions are marked ?: no pair of today's ion lists gives them.",
                      nullptr, unknown));
}

std::string printanswerkey(const TAnswerKey& key) {
  std::string out;
  for (const std::string& line : wrapheading(key.heading)) out += line + "\r\n";
  out += ansitext(ktr("quiz", answerkeytitle.data()));
  out += "\r\n";

  std::size_t longest = 0;
  for (const TKeyLine& q : key.questions) longest = std::max(longest, q.question.size());
  // With a longest question of 15 characters the answers start at column 23; with one of 60 they
  // start at 48, and questions wrap at 40. Counting an empty question as 1 keeps the wrapping
  // width above zero.
  const std::size_t answercolumn = std::min(
      questioncolumn + std::max<std::size_t>(longest, 1) + columngap, paperwidth - narrowestanswer);
  const std::size_t questionwidth = answercolumn - questioncolumn - columngap;
  for (const TKeyLine& q : key.questions) {
    const std::vector<std::string> asked = wrapwords(q.question, questionwidth);
    const std::vector<std::string> answered = wrapwords(q.answer(), paperwidth - answercolumn);
    const std::size_t rows = std::max(asked.size(), answered.size());
    for (std::size_t row = 0; row < rows; ++row) {
      out += row == 0 ? questionnumber(q.number) + " " : std::string(questioncolumn, ' ');
      const std::string_view piece = row < asked.size() ? asked[row] : std::string_view();
      // A question that asks for a formula shows a name, whose digits are not subscripts.
      printsubscripted(out, piece, q.asksformula ? namedigits : subscriptdigits);
      if (row < answered.size()) {
        // A piece is never wider than `questionwidth`, so this unsigned subtraction leaves at
        // least `columngap` spaces. Once the question has run out the piece is empty and the
        // padding spans its whole column.
        out.append(answercolumn - questioncolumn - piece.size(), ' ');
        if (q.asksformula)
          printsubscripted(out, answered[row], subscriptdigits);
        else
          out += answered[row];
      }
      out += "\r\n";
    }
  }
  if (key.unknown > 0) {
    out += blankline;
    out += "\r\n" + unknownnote(key.unknown) + "\r\n";
  }
  out += "\x0C\r\n";
  return out;
}

// Heading and note are left out; a question without an answer still gets its line, ending in
// `unknownanswer`.
std::string answerkeytext(const TAnswerKey& key) {
  std::string out;
  for (const TKeyLine& q : key.questions)
    out += std::to_string(q.number) + "\t" + q.question + "\t" + q.answer() + "\n";
  return out;
}
