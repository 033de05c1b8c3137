#include "practice/windowsteps.h"

#include "platform/platform.h"
#include "practice/paintpractice.h"

namespace {
constexpr int caretwidth = 20;
constexpr int caretheight = 2;
}  // namespace

void TWindowSteps::show() {
  window.show(sw_shownormal);
  // A run started again while the window shows: showing alone would leave the last run's
  // verdict, score and caret on the screen until the next key.
  window.invalidate(true);
}

void TWindowSteps::focus() {
  window.setfocus();
}

void TWindowSteps::startcaret() {
  window.createcaret(caretwidth, caretheight);
  window.setcaretpos(answerx, answery);
  window.showcaret();
}

void TWindowSteps::repaint(bool erase) {
  window.invalidate(erase);
}

void TWindowSteps::beep() {
  messagebeep();
}

void TWindowSteps::runended() {
  ended();
}

void TWindowSteps::reviewdone() {
  reviewed();
}
