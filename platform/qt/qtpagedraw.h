#pragma once
// The emulated printer's pages in ink: one page on a QPainter, or a whole printout as PDF
// bytes (the file kept in Printouts and the job a print system takes are both PDFs).

#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QSizeF>
#include <QString>
#include <vector>

#include "platform/escp.h"

class TPrintProgress;

// Draws one page: the printer's 8 by 11 inch grid centred on `area` (device pixels at
// `dpi`), made smaller only where the area is smaller. Subscripts are smaller and lower in
// their character cell, superscripts smaller and higher. Below the grid, on a printout of
// more than one page (of its part), the footer: "Quiz: page 2 of 3".
void drawpage(QPainter& painter, const TPrintedPage& page, QSizeF area, qreal dpi,
              const TSheetFooter& footer = {});

enum class TWritten { done, failed, cancelled };

// The pages as a PDF titled `document` on `out`, laid out in the printable part of
// `layout`, each page told to `progress` as it is drawn. `footers` are the pages' own (one
// a page, as escpdocument() gives them); empty: the pages counted as one printout.
TWritten writepdf(QIODevice& out, const std::vector<TPrintedPage>& pages, const QString& document,
                  const QPageLayout& layout, TPrintProgress& progress,
                  const std::vector<TSheetFooter>& footers = {});

// The footers of `pages` pages: `footers` when given, else the pages counted as the one
// printout `document` (sheetfooters without parts).
std::vector<TSheetFooter> pagefooters(const std::vector<TSheetFooter>& footers, std::size_t pages,
                                      const QString& document);
