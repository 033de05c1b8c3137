#include "practice/practice.h"

#include <algorithm>
#include <limits>

#include "chem/formula.h"

bool isgoodkey(char c) {
  return c == 8 || c == 13 || c == ' ' || c == '(' || c == ')' || (c >= '0' && c <= '9') ||
         (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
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
  const int cationrange = std::min<int>(highestcation, cationcount);
  const int anionrange = std::min<int>(highestanion, anioncount);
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

std::optional<TVerdict> TPractice::ok() {
  if (!live) return std::nullopt;
  TVerdict verdict;
  verdict.asked = name ? TAsked::name : TAsked::formula;
  verdict.shown = name ? formula : thename;
  verdict.answer = studentanswer;
  verdict.rightanswer = correctanswer;
  verdict.right = studentanswer == correctanswer;
  // The score stops at the largest count it can hold rather than wrap round.
  if (numbertried < std::numeric_limits<int16_t>::max()) {
    if (verdict.right) ++numbercorrect;
    ++numbertried;
  }
  last = verdict;
  studentanswer.clear();
  live = drawquestion();
  if (!live) {
    steps.runended();
    return verdict;
  }
  name = !name;
  correctanswer = name ? thename : formula;
  steps.repaint(true);
  return verdict;
}

void TPractice::addtoanswer(char key) {
  if (!isgoodkey(key)) {
    steps.beep();
  } else if (key == 13) {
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
    steps.repaint(false);
  }
}

void TPractice::resetcounters() {
  numbertried = 0;
  numbercorrect = 0;
}

std::string resultstext(std::string_view firstname, std::string_view lastname, int numbercorrect,
                        int numbertried) {
  std::string out = "Symbols and Charges Practice Results for: ";
  out += ' ';
  out += firstname;
  out += ' ';
  out += lastname;
  out += "\r\nNumber tried:" + std::to_string(numbercorrect) + " out of " +
         std::to_string(numbertried) + "\r\n\r\n\r\n";
  return out;
}
