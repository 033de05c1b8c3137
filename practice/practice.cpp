/*
 * Runs a practice round: draws a compound from the selected ions, takes the typed answer key by
 * key, judges it and moves on to the next question, or to a missed one during a review.
 * initialize() has to come first, since ok() and startreview() do nothing until a question is
 * live. Every change of state is handed on through tell() before the window is asked to repaint,
 * so the drawing works from a finished view. The judge is built at the first answer that needs it
 * and kept between answers.
 */
#include "practice/practice.h"

#include <algorithm>
#include <limits>

#include "chem/compounds.h"
#include "chem/formula.h"
#include "data/catalogue.h"
#include "data/codepage.h"

// Backspace (8) and Enter (13) must pass here, because addtoanswer() beeps at whatever this
// refuses before it looks at either.
bool isgoodkey(char c) {
  return c == 8 || c == 13 || isnamechar(c) || issymbolchar(c);
}

TPractice::TPractice(const PCollection& acations, const PCollection& aanions, TRandom& random,
                     TPracticeSteps& steps, const TNameLanguage& language)
    : cations(acations), anions(aanions), language(language), random(random), steps(steps) {
  random.seedfromclock();
}

// Gives false, leaving the previous question's name and formula as they were, when nothing can be
// asked. The empty checks must precede the draw, since an index into an empty list would be out of
// range. Selected pairs are drawn whole; otherwise cation and anion are drawn separately, so 3
// cations and 4 anions can give 12 pairs.
bool TPractice::drawquestion() {
  // The lists may have been shortened, or emptied, since the selection was made.
  const TSelection within =
      Selection.within(cations ? cations->Count() : 0, anions ? anions->Count() : 0);
  if (within.origin == TSelectionOrigin::pairs) {
    if (within.pairs.empty()) return false;
    const TPair pair =
        within.pairs[static_cast<std::size_t>(random.next(static_cast<int>(within.pairs.size())))];
    Cationnumber = static_cast<int16_t>(pair.cation);
    Anionnumber = static_cast<int16_t>(pair.anion);
  } else {
    if (within.cations.empty() || within.anions.empty()) return false;
    Cationnumber = static_cast<int16_t>(within.cations[static_cast<std::size_t>(
        random.next(static_cast<int>(within.cations.size())))]);
    Anionnumber = static_cast<int16_t>(
        within
            .anions[static_cast<std::size_t>(random.next(static_cast<int>(within.anions.size())))]);
  }
  Currentcation = *cations->at<Tion>(Cationnumber);
  Currentanion = *anions->at<Tion>(Anionnumber);
  Thename = compoundname(Currentcation, Currentanion, language);
  Formula = makeformula(Currentcation, Currentanion);
  return true;
}

// Outside a review both review counts go out as 0, and a total of 0 keeps the painter from drawing
// the review line.
void TPractice::tell() {
  steps.present({{Name ? TAsked::name : TAsked::formula, Thename, Formula},
                 Studentanswer,
                 last,
                 Numbercorrect,
                 Numbertried,
                 Review.reviewing() ? Review.left() : 0,
                 Review.reviewing() ? Review.total() : 0});
}

void TPractice::initialize(const TSelection& selection) {
  Selection = selection;
  Numbercorrect = 0;
  Numbertried = 0;
  Studentanswer.clear();
  last.reset();
  Review.reset();
  Name = true;
  live = drawquestion();
  if (live) Correctanswer = Thename;
  tell();
  if (!live) {
    steps.runended();
    return;
  }
  steps.show();
  steps.focus();
  steps.startcaret();
}

TJudgement TPractice::judged(TAsked asked, const std::string& shown) {
  TJudgement judgement;
  // The question's own answer, and an empty one, need no look-up over the lists (full
  // lists make it slow): the first is right, the second wrong with nothing to explain.
  const bool own = asked == TAsked::name ? foldname(Studentanswer) == foldname(Correctanswer)
                                         : trimiontext(Studentanswer) == Correctanswer;
  if (own || trimiontext(Studentanswer).empty()) {
    judgement.verdict = own ? TOutcome::right : TOutcome::wrong;
    judgement.hint = own ? THint::none : THint::other;
    return judgement;
  }
  if (cations && anions) {
    // The judge holds references to the lists, so it is rebuilt when a list is replaced, its count
    // changes, or the selection or language differs. Otherwise the costly look-up tables are
    // reused.
    const TJudged now{cations.get(), anions.get(), cations->Count(), anions->Count(), Selection,
                      language};
    if (!Judge || !(now == JudgeMadeFor)) {
      Judge.reset();
      Judge.emplace(*cations, *anions, Selection, language);
      JudgeMadeFor = now;
    }
    judgement = Judge->judge(asked, shown, Studentanswer);
  }
  if (judgement.verdict != TOutcome::unknown) return judgement;
  // The lists were changed since the question was drawn, so no pair gives it now: the
  // answer is not the question's own, so it is wrong.
  judgement.verdict = TOutcome::wrong;
  judgement.hint = THint::other;
  return judgement;
}

// Puts a stored question back without drawing; the ion numbers and current ions stay those of the
// last draw.
void TPractice::ask(const TQuestion& question) {
  Name = question.asked == TAsked::name;
  Thename = question.name;
  Formula = question.formula;
  Correctanswer = Name ? Thename : Formula;
}

// The verdict is filled first because the steps below clear the typed answer and overwrite the
// question it describes.
std::optional<TVerdict> TPractice::ok() {
  if (!live) return std::nullopt;
  TVerdict verdict;
  verdict.asked = Name ? TAsked::name : TAsked::formula;
  verdict.shown = Name ? Formula : Thename;
  verdict.answer = Studentanswer;
  verdict.rightanswer = Correctanswer;
  const TJudgement judgement = judged(verdict.asked, verdict.shown);
  verdict.right = judgement.verdict == TOutcome::right;
  if (verdict.right) verdict.note = judgement.note;
  if (!verdict.right) {
    verdict.hint = judgement.hint == THint::none ? THint::other : judgement.hint;
    verdict.hintsentence = judgement.sentence;
  }
  // A review asks what was already counted: its answers stay out of the score and the
  // misses. The score stops at the largest count it can hold rather than wrap round.
  const bool reviewing = Review.reviewing();
  // Both counts stop together at 32767, so the number correct cannot pass the number tried.
  if (!reviewing && Numbertried < std::numeric_limits<int16_t>::max()) {
    if (verdict.right) ++Numbercorrect;
    ++Numbertried;
  }
  if (!reviewing && !verdict.right) Review.missed({verdict.asked, Thename, Formula});
  if (reviewing) Review.answered(verdict.right);
  last = verdict;
  Studentanswer.clear();
  // Asked again because the answer just recorded may have ended the review; `reviewing` still
  // holds the state before it.
  if (Review.reviewing()) {
    ask(Review.question());
    tell();
    steps.repaint(true);
    return verdict;
  }
  live = drawquestion();
  if (!live) {
    // The window may still draw the verdict: the question it asked stays with it.
    tell();
    steps.runended();
    return verdict;
  }
  // Name and formula questions alternate; after a review the turn follows its last question.
  Name = !Name;
  Correctanswer = Name ? Thename : Formula;
  tell();
  steps.repaint(true);
  if (reviewing) steps.reviewdone();
  return verdict;
}

// The question on display is dropped uncounted, along with anything typed for it.
bool TPractice::startreview() {
  if (!live || !Review.start()) return false;
  Studentanswer.clear();
  ask(Review.question());
  tell();
  steps.repaint(true);
  return true;
}

// Enter and Backspace are handled before the length limit, so a full answer can still be submitted
// or shortened.
void TPractice::addtoanswer(char key) {
  if (!isgoodkey(key)) {
    steps.beep();
  } else if (key == 13) {
    ok();
  } else if (key == 8) {
    if (Studentanswer.empty()) {
      steps.beep();
    } else {
      Studentanswer.pop_back();
      tell();
      steps.repaint(true);
    }
  } else if (Studentanswer.size() >= maxanswer) {
    steps.beep();
  } else {
    Studentanswer += key;
    tell();
    steps.repaint(false);
  }
}

// The question on display, the typed text and the last verdict stay.
void TPractice::resetcounters() {
  Numbertried = 0;
  Numbercorrect = 0;
  Review.reset();
  tell();
}

std::string resultstext(std::string_view firstname, std::string_view lastname, int numbercorrect,
                        int numbertried) {
  std::string out = ansitext(ktr("practice", "Symbols and Charges Practice Results for: "));
  out += ' ';
  out += firstname;
  out += ' ';
  out += lastname;
  out += "\r\n" +
         fill(ansitext(ktr("practice", "Number tried:%1 out of %2")),
              {std::to_string(numbercorrect), std::to_string(numbertried)}) +
         "\r\n\r\n\r\n";
  return out;
}
