#pragma once
// What the teacher chose in Print Setup: the printer, the copies, the paper, or a PDF in
// place of a printer. It holds for every printout of the run; the printer's name and the
// copies are kept in kelvora.ini for the next run.

#include <QPageSize>
#include <QPrinterInfo>
#include <QString>
#include <optional>

struct TPrintChoice {
  QString printer;  // "" for the system's default
  int copies = 1;
  bool pdf = false;                // "Print to File (PDF)": each printout a PDF in Printouts
  std::optional<QPageSize> paper;  // the printer's own paper unless chosen
};

// The run's choice, read from kelvora.ini the first time. The window thread's: a worker is
// given a copy.
TPrintChoice& printchoice();
// Keeps the printer's name and the copies in kelvora.ini.
void keepprintchoice(const TPrintChoice& choice);

// The printer a printout goes to under `choice`: none for a PDF; the one chosen while it is
// installed; else the default one, else the only one; null for none.
QPrinterInfo chosenprinter(const TPrintChoice& choice);
