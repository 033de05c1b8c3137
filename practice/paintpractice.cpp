#include "practice/paintpractice.h"

#include <string>

#include "chem/render.h"

namespace {
// A label drawn as one string, then a text with lowered digits right after it.
void labelled(TCanvas& dc, int x, int y, std::string_view label, std::string_view text) {
  dc.textout(x, y, label);
  drawsubscripted(dc, x + dc.textextent(label).width, y, text, subscriptdigits, practicelowering);
}
}  // namespace

TCaretPlace paintpractice(TCanvas& dc, const TPractice& practice, TFont bigfont) {
  const TFont previous = dc.selectfont(bigfont);
  dc.settextcolor(verdictcolor);
  if (const std::optional<TVerdict>& verdict = practice.verdict()) {
    if (verdict->right) {
      dc.textout(20, 10, "You are correct!!");
    } else if (verdict->asked == TAsked::formula) {
      dc.textout(20, 10, "You are incorrect!!  " + verdict->shown);
      labelled(dc, 20, 40, "Your answer: ", verdict->answer);
      labelled(dc, 20, 70, "Correct answer: ", verdict->rightanswer);
    } else {
      labelled(dc, 20, 10, "You are incorrect!! ", verdict->shown);
      dc.textout(10, 40, "Your answer: " + verdict->answer);
      dc.textout(10, 70, "Correct answer: " + verdict->rightanswer);
    }
  }

  dc.settextcolor(promptcolor);
  if (practice.name) {
    dc.textout(20, 150, "Name the following compound:");
    dc.settextcolor(compoundcolor);
    drawsubscripted(dc, 20, 180, practice.formula, subscriptdigits, practicelowering);
  } else {
    dc.textout(20, 150, "What is the formula for the following compound:");
    dc.settextcolor(compoundcolor);
    dc.textout(20, 180, practice.thename);
  }

  dc.settextcolor(answercolor);
  if (practice.name)
    dc.textout(answerx, answery, practice.studentanswer);
  else
    drawsubscripted(dc, answerx, answery, practice.studentanswer, subscriptdigits,
                    practicelowering);
  const TCaretPlace caret{answerx + dc.textextent(practice.studentanswer).width,
                          answery + dc.textextent("X").height};

  // Counts of any size are shown whole.
  dc.textout(20, 300,
             "Number correct: " + std::to_string(practice.numbercorrect) +
                 "  out of: " + std::to_string(practice.numbertried));
  dc.textout(50, 350, "Press Enter when done.");
  dc.selectfont(previous);
  return caret;
}
