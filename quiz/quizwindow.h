#pragma once
// The quiz window: shows the quiz's lines, numbered, with the digits of questions lowered,
// and tells the desk the teacher's choice: "&Print" or "&Don't Print". Printing, saving and
// hiding are the desk's.

#include <cstdint>
#include <functional>
#include <string_view>

#include "data/collection.h"
#include "platform/window.h"
#include "quiz/quizviews.h"

class TQuizWindow : public TWindow, public TQuizView {
 public:
  // `athequiz` is the desk's, only read, through the desk's own pointer: a quiz the desk
  // replaces (a file opened) is followed without telling the window.
  // `print` and `dontprint` are what the two menu commands call.
  TQuizWindow(const PCollection& athequiz, TWindowsObject* AParent, std::function<void()> print,
              std::function<void()> dontprint, std::string_view ATitle);

  const PCollection& thequiz;

  void paint(TCanvas& dc) override;
  void ok(TMessage& msg);      // "&Print"
  void cancel(TMessage& msg);  // "&Don't Print"

  // TQuizView
  void showname(std::string_view filename) override;
  void showfromtop() override;
  void putaway() override;

 private:
  std::function<void()> print;
  std::function<void()> dontprint;
};
