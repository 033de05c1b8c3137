/*
 * Keeps one print choice for the run and lets the teacher change it. printchoice() loads it from
 * the settings on first use, printsetup() shows it in the system's print dialog and, on
 * acceptance, changes it in place and saves it through keepprintchoice(). chosenprinter() turns a
 * choice into an installed printer.
 */
#include "platform/qt/qtprintsetup.h"

#include <QAbstractPrintDialog>
#include <QList>
#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <algorithm>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "platform/qt/qtbackend.h"

namespace {
constexpr const char* printerkey = "print/printer";
constexpr const char* copieskey = "print/copies";
}  // namespace

TPrintChoice& printchoice() {
  static TPrintChoice choice = [] {
    TPrintChoice kept;
    QSettings& settings = kelvorasettings();
    kept.printer = settings.value(printerkey).toString();
    // A stored 0, or text that is no number (toInt() gives 0), becomes 1; 5000 becomes 999.
    kept.copies = std::clamp(settings.value(copieskey, 1).toInt(), 1, 999);
    return kept;
  }();
  return choice;
}

void keepprintchoice(const TPrintChoice& choice) {
  QSettings& settings = kelvorasettings();
  settings.setValue(printerkey, choice.printer);
  settings.setValue(copieskey, choice.copies);
  settings.sync();
}

QPrinterInfo chosenprinter(const TPrintChoice& choice) {
  if (choice.pdf) return {};
  if (!choice.printer.isEmpty()) {
    QPrinterInfo named = QPrinterInfo::printerInfo(choice.printer);
    // A printer since removed comes back null, and the search goes on to the default one.
    if (!named.isNull()) return named;
  }
  QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) {
    const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    if (all.size() == 1) printer = all.front();
  }
  return printer;
}

bool TQtPlatform::printsetup(TWindowsObject* owner) {
  TPrintChoice& choice = printchoice();
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    ::messagebox(owner,
                 ansitext(ktr("platform",
                                "There is no printer on this computer: each printout "
                                "is kept as a PDF in the folder Printouts.")),
                 "Information", mb_ok);
    return false;
  }
  // Asked for with pdf false, so that the dialog has a real printer to start from even when a PDF
  // was chosen last.
  QPrinter printer(chosenprinter(TPrintChoice{choice.printer, choice.copies, false, {}}),
                   QPrinter::HighResolution);
  printer.setCopyCount(choice.copies);
  if (choice.paper) printer.setPageSize(*choice.paper);
  if (choice.pdf) printer.setOutputFormat(QPrinter::PdfFormat);
  QPrintDialog dialog(&printer, ownerwidget(owner));
  dialog.setWindowTitle(QString::fromStdString(ktr("platform", "Print Setup")));
  // Each printout is printed whole: no page range, no current page, no selection.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  entermodal();
  const int result = runmodal(dialog);
  endmodalrun();
  // The choice is changed only below this line, so Cancel leaves it as it was.
  if (result != QDialog::Accepted) return false;
  choice.pdf = printer.outputFormat() == QPrinter::PdfFormat;
  // With a PDF chosen, the earlier printer's name stays for the next time.
  if (!choice.pdf) choice.printer = printer.printerName();
  choice.copies = std::max(1, printer.copyCount());
  choice.paper = printer.pageLayout().pageSize();
  keepprintchoice(choice);
  return true;
}
