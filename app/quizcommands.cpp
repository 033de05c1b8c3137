// The quiz commands and the quiz windows' messages: the limit prompt is the main window's,
// the rest is the quiz desk's.

#include "app/symbolwindow.h"

void TSymbolWindow::newquiz(TMessage&) {
  int16_t cationhigh = 0, anionhigh = 0;
  if (!askhighest(cationhigh, anionhigh)) return;
  desk.newquiz(cationhigh, anionhigh);
}

void TSymbolWindow::openquiz(TMessage&) {
  desk.openquiz();
}

void TSymbolWindow::doneheading(TMessage&) {
  desk.headingdone();
}

void TSymbolWindow::quizok(TMessage&) {
  desk.printchosen();
}

void TSymbolWindow::quiznotok(TMessage&) {
  desk.dontprintchosen();
}
