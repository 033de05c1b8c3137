#pragma once
// The quiz window: shows the quiz's lines, numbered, with the digits of questions lowered,
// and reports the teacher's choice to its parent: "&Print" or "&Don't Print". Printing,
// saving and hiding are the parent's.

#include <cstdint>
#include <string_view>

#include "data/collection.h"
#include "platform/window.h"

inline constexpr uint16_t wm_quizok = 312;
inline constexpr uint16_t wm_quiznotok = 313;

class TQuizWindow : public TWindow {
 public:
  // `athequiz` is the parent's collection, not owned here; the parent points thequiz at
  // the new one whenever it replaces it.
  TQuizWindow(TCollection* athequiz, TWindowsObject* AParent, std::string_view ATitle);

  TCollection* thequiz;

  void paint(TCanvas& dc) override;
  void ok(TMessage& msg);      // "&Print": wm_quizok to the parent
  void cancel(TMessage& msg);  // "&Don't Print": wm_quiznotok to the parent
};
