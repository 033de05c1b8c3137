#pragma once
// The window's side of a practice run: what the run asks of whatever shows it. The run
// (practice.h) calls these; the practice window (or a test's quiet stand-in) does them.

#include "practice/practiceview.h"

class TPracticeSteps {
 public:
  virtual ~TPracticeSteps() = default;
  // What to show from now on; the run tells it before it asks for a show or a repaint, and
  // after every change of the question, the answer, the verdict or the score.
  virtual void present(const TPracticeView& view) = 0;
  virtual void show() = 0;        // show the window normally
  virtual void focus() = 0;       // give it the keyboard focus
  virtual void startcaret() = 0;  // create the caret, place it under the answer, show it
  virtual void repaint(bool erase) = 0;
  virtual void beep() = 0;
  // A list became empty, so there is no question to ask: the run is over. Answers judged
  // before are still counted.
  virtual void runended() = 0;
  // The last compound of a review was answered right.
  virtual void reviewdone() {}
};
