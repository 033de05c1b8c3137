#include "app/symbolwindow.h"

void TSymbolWindow::practice(TMessage&) {
  int16_t cationhigh = 0, anionhigh = 0;
  // Cancel leaves everything as it was, a run that is showing too.
  if (!askhighest(cationhigh, anionhigh)) return;
  practicewindow->start(cationhigh, anionhigh);
}
