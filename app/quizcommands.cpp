// The quiz commands and the quiz windows' messages: the limit prompt and the number of a
// class set's versions are the main window's, the rest is the quiz desk's.

#include "app/askvalid.h"
#include "app/symbolwindow.h"
#include "dialogs/dialogs.h"

void TSymbolWindow::newquiz(TMessage&) {
  int16_t cationhigh = 0, anionhigh = 0;
  if (!askhighest(cationhigh, anionhigh)) return;
  desk.newquiz(TSelection::highest(cationhigh, anionhigh));
}

void TSymbolWindow::openquiz(TMessage&) {
  desk.openquiz();
}

void TSymbolWindow::answerkey(TMessage&) {
  desk.printkey();
}

void TSymbolWindow::classset(TMessage&) {
  int16_t cationhigh = 0, anionhigh = 0;
  if (!askhighest(cationhigh, anionhigh)) return;
  int versions = 0;
  if (!askversions(versions)) return;
  desk.newclassset(TSelection::highest(cationhigh, anionhigh), versions);
}

bool TSymbolWindow::askversions(int& versions) {
  // One record for every round, so a dialog after the warning shows what the user typed.
  numberrecord count{};
  return askuntilvalid<TNumberDialog>(*this, "versionsdlg", count, [&] {
    return TQuizDesk::readversions(fieldtext(count.number), versions);
  });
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
