#pragma once
// Where a printout goes: the printer chosen in Print Setup, else the system's default
// printer, else its only one, with the paper and margins its driver gives (or the paper
// chosen); asked off the window's thread, since a print system may not answer.

#include <QPageLayout>
#include <QPrinterInfo>

#include "platform/qt/qtprintsetup.h"

class TPrintProgress;

struct TDestination {
  bool answered = false;  // false: the print system did not answer in time, or Cancel
  QPrinterInfo printer;   // null for none (or a PDF chosen)
  QPageLayout layout;     // the printer's paper and the margins it cannot print in
  int copies = 1;
};

// The chosen printer and its paper under the run's Print Setup choice, waited for at most
// answerpatience (qtprintworker.h) with `progress` up.
TDestination finddestination(TPrintProgress& progress);
