#pragma once
// A printout kept as a PDF: in the folder "Printouts" of the working folder, written whole
// or not at all through the platform's file system, and shown in the desktop's viewer.

#include <QDateTime>
#include <QPageLayout>
#include <QString>
#include <vector>

#include "platform/escp.h"

class TPrintProgress;

// The PDF printout's page: A4 or, where the locale measures in inches, Letter, with a
// quarter inch margin.
QPageLayout pdflayout();

// The pages as a PDF in `folder`/Printouts, named after the document and `when`; gives its
// path, or "" with `error` set when it could not be written ("" too when the teacher
// cancelled it in `progress`).
QString savepdf(const std::vector<TPrintedPage>& pages, const QString& document,
                const QString& folder, const QDateTime& when, TPrintProgress& progress,
                QString& error);
// The same with a progress of its own.
QString pdfpages(const std::vector<TPrintedPage>& pages, const QString& document,
                 const QString& folder, const QDateTime& when, QString& error);

// Shows the PDF at `path` in the desktop's viewer. False when none took it: no opener, an
// opener that could not start, or one that ended with a failure.
bool showprintout(const QString& path);
