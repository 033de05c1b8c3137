#pragma once
// Where a printout goes: the system's default printer, else its only one, with the paper
// and margins its driver gives; asked off the window's thread, since a print system may
// not answer.

#include <QPageLayout>
#include <QPrinterInfo>

class TPrintProgress;

// The printer a printout goes to: the default one, else the only one; null for none.
QPrinterInfo chosenprinter();

struct TDestination {
  bool answered = false;  // false: the print system did not answer in time, or Cancel
  QPrinterInfo printer;   // null for none
  QPageLayout layout;     // the printer's paper and the margins it cannot print in
};

// The chosen printer and its paper, waited for at most answerpatience (qtprintworker.h)
// with `progress` up.
TDestination finddestination(TPrintProgress& progress);
