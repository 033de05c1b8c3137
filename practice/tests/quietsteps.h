#pragma once
// A practice run's window that shows nothing, for tests and benchmarks of the run alone;
// it only notes that the run ended and keeps what it was last told to show.

#include "practice/practice.h"
#include "practice/practicesteps.h"

class TQuietSteps : public TPracticeSteps {
 public:
  void present(const TPracticeView& view) override { shown = view; }
  void show() override {}
  void focus() override {}
  void startcaret() override {}
  void repaint(bool) override {}
  void beep() override {}
  void runended() override { ended = true; }

  bool ended = false;
  TPracticeView shown;
};
