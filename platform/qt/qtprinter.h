#pragma once
// LPT1 on a desktop of today: the program's ESC/P stream goes through the emulated printer
// (platform/escp.h) and its pages are drawn with QPainter, one job per printout, on the
// system's default printer; with no printer, into a PDF in the folder "Printouts" of the
// working folder, which the desktop's PDF viewer then shows. KELVORA_LPT1 set sends the raw
// bytes to that file or device instead.

#include <QDateTime>
#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>
#include <QSizeF>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/escp.h"
#include "platform/printer.h"

// Where a sheet belongs in its printout; a printout of one page has none.
struct TPageFooter {
  QString document;
  int page = 0, pages = 0;
};

// Draws one page: the printer's 8 by 11 inch grid centred on `area` (device pixels at
// `dpi`), made smaller only where the area is smaller. Subscripts are smaller and lower in
// their character cell, superscripts smaller and higher. Below the grid, on a printout of
// more than one page, the footer: the document's name and "page N of M".
void drawpage(QPainter& painter, const TPrintedPage& page, QSizeF area, qreal dpi,
              const TPageFooter& footer = {});

// The PDF printout's page: A4 or, where the locale measures in inches, Letter, with a
// quarter inch margin.
QPageLayout pdflayout();

// The pages as a PDF in `folder`/Printouts, named after the document and `when`, written
// whole or not at all through the platform's file system; gives its path, or "" with
// `error` set when it could not be written ("" too when the teacher cancelled it).
QString pdfpages(const std::vector<TPrintedPage>& pages, const QString& document,
                 const QString& folder, const QDateTime& when, QString& error);

// The printer a printout goes to: the default one, else the only one; null for none.
QPrinterInfo chosenprinter();

// The emulated LPT1 for the document named `document`; it prints when closed, on the
// chosen printer or, with none, into a PDF. A printout that takes a while shows its
// progress, with Cancel. A print system that does not answer within a few seconds is
// given up on, and the teacher is offered the PDF instead. A printout the teacher ended
// (Cancel, or no PDF) closes with false and no error(): nothing more is to be said.
std::unique_ptr<TDeviceFile> openemulatedprinter(std::string_view document);
