#include "quiz/quizwindow.h"

#include <memory>

#include "quiz/paintquiz.h"

TQuizWindow::TQuizWindow(const PCollection& athequiz, TWindowsObject* AParent,
                         std::string_view ATitle)
    : TWindow(AParent, ATitle), thequiz(athequiz) {
  loadmenu("Menu_4");
  Attr.Style |= ws_vscroll;
  // The range is a start: it follows the quiz's length once the window paints.
  Scroller = std::make_unique<TScroller>(this, 8, 15, 80, 400);
  oncommand(1, &TQuizWindow::ok);
  oncommand(2, &TQuizWindow::cancel);
  Attr.CloseCommand = 2;  // the close box is Don't Print
  Attr.Name = "quiz";
}

void TQuizWindow::paint(TCanvas& dc) {
  if (thequiz) paintquiz(dc, *thequiz);
}

void TQuizWindow::ok(TMessage&) {
  if (Parent) Parent->sendmessage(wm_quizok);
}

void TQuizWindow::cancel(TMessage&) {
  if (Parent) Parent->sendmessage(wm_quiznotok);
}

void TQuizWindow::showname(std::string_view filename) {
  setcaption(filename);
}

void TQuizWindow::showfromtop() {
  if (Scroller) Scroller->scrollto(0, 0);
  // It may be showing already, with the lines of the quiz this one replaced.
  invalidate(true);
  show(sw_showmaximized);
  setfocus();
}

void TQuizWindow::putaway() {
  show(sw_hide);
}
