#pragma once
// The steps of a practice run done on a platform window: shown, focused, its caret, its
// repaints and beeps, and what the run last told it to show, which the window's paint
// draws. What the end of a run and of a review mean is the owner's, handed in as `ended`
// and `reviewed`.

#include <functional>

#include "platform/window.h"
#include "practice/practicesteps.h"

class TWindowSteps : public TPracticeSteps {
 public:
  TWindowSteps(TWindow& window, std::function<void()> ended, std::function<void()> reviewed)
      : window(window), ended(std::move(ended)), reviewed(std::move(reviewed)) {}

  void present(const TPracticeView& view) override { Shown = view; }
  void show() override;
  void focus() override;
  void startcaret() override;
  void repaint(bool erase) override;
  void beep() override;
  void runended() override;
  void reviewdone() override;

  const TPracticeView& shown() const { return Shown; }

 private:
  TWindow& window;
  std::function<void()> ended;
  std::function<void()> reviewed;
  TPracticeView Shown;
};
