#include "app/symbolwindow.h"

void TSymbolWindow::practice(TMessage&) {
  int16_t cationhigh = 0, anionhigh = 0;
  // Cancel leaves everything as it was, a run that is showing too.
  if (!askhighest(cationhigh, anionhigh)) return;
  startpractice(TSelection::highest(cationhigh, anionhigh));
}

void TSymbolWindow::startpractice(const TSelection& selection) {
  if (!Practicewindow) {
    Practicewindow = std::make_unique<TPracticeWindow>(this, practicetitle, lists.cationlist(),
                                                       lists.anionlist(), generator, home, files,
                                                       lists.language());
    // The main window's children got their system windows when it got its own; this one
    // comes later and gets its own now, hidden until the run shows it.
    if (created()) Practicewindow->create();
  }
  Practicewindow->start(selection);
}
