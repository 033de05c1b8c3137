#pragma once
// The quiz window: shows the quiz's lines, numbered, with the digits of questions lowered,
// and reports the teacher's choice to its parent: "&Print" or "&Don't Print". Printing, saving
// and hiding are the quiz desk's, to which the parent forwards the choice.

#include <cstdint>
#include <string_view>

#include "data/collection.h"
#include "platform/window.h"
#include "quiz/quizviews.h"

inline constexpr uint16_t wm_quizok = 312;
inline constexpr uint16_t wm_quiznotok = 313;

class TQuizWindow : public TWindow, public TQuizView {
 public:
  // `athequiz` is the desk's, only read, through the desk's own pointer: a quiz the desk
  // replaces (a file opened) is followed without telling the window.
  TQuizWindow(const PCollection& athequiz, TWindowsObject* AParent, std::string_view ATitle);

  const PCollection& thequiz;

  void paint(TCanvas& dc) override;
  void ok(TMessage& msg);      // "&Print": wm_quizok to the parent
  void cancel(TMessage& msg);  // "&Don't Print": wm_quiznotok to the parent

  // TQuizView
  void showname(std::string_view filename) override;
  void showfromtop() override;
  void putaway() override;
};
