/*
 * Runs a practice session. initialize draws the first question, addtoanswer collects the keys, and
 * ok judges the typed answer, updates the score and puts up the next question. That comes from the
 * review of missed compounds while one is going on, else from drawquestion, which picks a random
 * pair within the limits. `live` tells whether there is a question to answer; when none can be
 * drawn, the run ends through steps. The judge is kept between answers and rebuilt when the lists,
 * their lengths or the limits change.
 */
#include "practice/practice.h"

#include <algorithm>
#include <limits>

#include "chem/compounds.h"
#include "chem/formula.h"

bool isgoodkey(char c) {
  // 8 and 13 are Backspace and Enter, which addtoanswer treats as commands and never stores.
  return c == 8 || c == 13 || isnamechar(c) || issymbolchar(c);
}

TPractice::TPractice(const PCollection& acations, const PCollection& aanions, TRandom& random,
                     TPracticeSteps& steps)
    : cations(acations), anions(aanions), random(random), steps(steps) {
  random.seedfromclock();
}

bool TPractice::drawquestion() {
  // The lists may have been shortened, or emptied, since the limits were chosen.
  const int cationcount = cations ? cations->Count() : 0;
  const int anioncount = anions ? anions->Count() : 0;
  // The smaller of limit and list length: a limit of 20 over a list of 12 draws from 12.
  const int cationrange = std::min<int>(highestcation, cationcount);
  const int anionrange = std::min<int>(highestanion, anioncount);
  // Returns before any field is touched, so the previous question's texts stay as they were.
  if (cationrange < 1 || anionrange < 1) return false;
  cationnumber = static_cast<int16_t>(random.next(cationrange));
  anionnumber = static_cast<int16_t>(random.next(anionrange));
  currentcation = *cations->at<Tion>(cationnumber);
  currentanion = *anions->at<Tion>(anionnumber);
  thename = compoundname(currentcation, currentanion);
  formula = makeformula(currentcation, currentanion);
  return true;
}

void TPractice::initialize() {
  numbercorrect = 0;
  numbertried = 0;
  studentanswer.clear();
  last.reset();
  Review.reset();
  // A run starts by asking for a name, so correctanswer below is the name; ok then switches
  // between the two kinds.
  name = true;
  live = drawquestion();
  if (!live) {
    steps.runended();
    return;
  }
  correctanswer = thename;
  steps.show();
  steps.focus();
  steps.startcaret();
}

TJudgement TPractice::judged(TAsked asked, const std::string& shown) {
  TJudgement judgement;
  // The question's own answer, and an empty one, need no look-up over the lists (full
  // lists make it slow): the first is right, the second wrong with nothing to explain.
  const bool own = asked == TAsked::name ? foldname(studentanswer) == foldname(correctanswer)
                                         : trimiontext(studentanswer) == correctanswer;
  if (own || trimiontext(studentanswer).empty()) {
    judgement.verdict = own ? TOutcome::right : TOutcome::wrong;
    judgement.hint = own ? THint::none : THint::other;
    return judgement;
  }
  if (cations && anions) {
    // Everything the kept judge depends on. It refers to the lists and indexed them when it was
    // made, so a difference in any of these calls for a new one.
    const TJudged now{cations.get(),   anions.get(),  cations->Count(),
                      anions->Count(), highestcation, highestanion};
    if (!Judge || !(now == JudgeMadeFor)) {
      Judge.reset();
      Judge.emplace(*cations, *anions, highestcation, highestanion);
      JudgeMadeFor = now;
    }
    judgement = Judge->judge(asked, shown, studentanswer);
  }
  if (judgement.verdict != TOutcome::unknown) return judgement;
  // The lists were changed since the question was drawn, so no pair gives it now: the
  // answer is not the question's own, so it is wrong.
  judgement.verdict = TOutcome::wrong;
  judgement.hint = THint::other;
  return judgement;
}

void TPractice::ask(const TQuestion& question) {
  name = question.asked == TAsked::name;
  thename = question.name;
  formula = question.formula;
  correctanswer = name ? thename : formula;
}

std::optional<TVerdict> TPractice::ok() {
  if (!live) return std::nullopt;
  TVerdict verdict;
  verdict.asked = name ? TAsked::name : TAsked::formula;
  verdict.shown = name ? formula : thename;
  verdict.answer = studentanswer;
  verdict.rightanswer = correctanswer;
  const TJudgement judgement = judged(verdict.asked, verdict.shown);
  verdict.right = judgement.verdict == TOutcome::right;
  if (!verdict.right) {
    // A wrong verdict never carries `none`, even if the judgement does.
    verdict.hint = judgement.hint == THint::none ? THint::other : judgement.hint;
    verdict.hintsentence = judgement.sentence;
  }
  // The score stops at the largest count it can hold rather than wrap round.
  if (numbertried < std::numeric_limits<int16_t>::max()) {
    if (verdict.right) ++numbercorrect;
    ++numbertried;
  }
  // A compound missed again in a review is a miss as any other.
  const bool reviewing = Review.reviewing();
  // Must come before the next question is put up, which overwrites thename and formula.
  // `reviewing` was read before this point because answered can end the review, and the call to
  // reviewdone below needs the state from before.
  if (!verdict.right) Review.missed({verdict.asked, thename, formula});
  if (reviewing) Review.answered(verdict.right);
  last = verdict;
  studentanswer.clear();
  // The review goes on: its next question sets its own kind, so `name` is not switched here.
  if (Review.reviewing()) {
    ask(Review.question());
    steps.repaint(true);
    return verdict;
  }
  live = drawquestion();
  if (!live) {
    steps.runended();
    return verdict;
  }
  // Name and formula questions alternate. After a review, the switch starts from the kind its last
  // question had.
  name = !name;
  correctanswer = name ? thename : formula;
  steps.repaint(true);
  if (reviewing) steps.reviewdone();
  return verdict;
}

bool TPractice::startreview() {
  // start is called only for a live run. The question on the screen is then replaced without
  // counting as tried, and what was typed for it is dropped.
  if (!live || !Review.start()) return false;
  studentanswer.clear();
  ask(Review.question());
  steps.repaint(true);
  return true;
}

void TPractice::addtoanswer(char key) {
  if (!isgoodkey(key)) {
    steps.beep();
  } else if (key == 13) {
    // Enter and Backspace are handled before the length test, so a full answer can still be sent
    // or shortened.
    ok();
  } else if (key == 8) {
    if (studentanswer.empty()) {
      steps.beep();
    } else {
      studentanswer.pop_back();
      steps.repaint(true);
    }
  } else if (studentanswer.size() >= maxanswer) {
    steps.beep();
  } else {
    studentanswer += key;
    // False, because a character is only added; the calls with true are those where something on
    // the window goes away or is replaced.
    steps.repaint(false);
  }
}

// Clears the score and the missed compounds, but leaves the question and the typed answer alone.
void TPractice::resetcounters() {
  numbertried = 0;
  numbercorrect = 0;
  Review.reset();
}

std::string resultstext(std::string_view firstname, std::string_view lastname, int numbercorrect,
                        int numbertried) {
  // The heading ends in a blank and another is added, so two stand before the first name. Lines
  // end in "\r\n".
  std::string out = "Symbols and Charges Practice Results for: ";
  out += ' ';
  out += firstname;
  out += ' ';
  out += lastname;
  out += "\r\nNumber tried:" + std::to_string(numbercorrect) + " out of " +
         std::to_string(numbertried) + "\r\n\r\n\r\n";
  return out;
}
