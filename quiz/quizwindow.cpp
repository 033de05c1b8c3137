#include "quiz/quizwindow.h"

#include <memory>

#include "platform/shown.h"
#include "quiz/paintquiz.h"

TQuizWindow::TQuizWindow(const PCollection& athequiz, TWindowsObject* AParent,
                         std::string_view ATitle)
    : TWindow(AParent, ATitle), thequiz(athequiz) {
  TQuizWindow::showname(ATitle);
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
  // A file's name is shown as it is; only a quiz with no file has a caption to translate.
  setcaption(filename, filename == untitled ? showntext(filename) : std::string(filename));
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
