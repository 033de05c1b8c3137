/*
 * Takes the bytes a program writes to LPT1 and brings them to a printer, a PDF or a file device.
 * opendevice() picks the route. The emulated printer only gathers bytes until close(), where
 * finish() looks for a destination and hands the pages to printpages() or pdf(); the file device
 * sends at each write() and waits for its worker thread. Both keep their state in Problem: once it
 * holds a failure, later calls return it and nothing more is sent.
 */
#include "platform/qt/qtprinter.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSizeF>
#include <QString>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "platform/escp.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtcupsjob.h"
#include "platform/qt/qtdestination.h"
#include "platform/qt/qtpagedraw.h"
#include "platform/qt/qtpdffile.h"
#include "platform/qt/qtprintworker.h"
#include "platform/qt/qtprogress.h"

namespace {
// A marked text in the teacher's language, as Qt's text (the catalogue's is UTF-8).
QString shown(const std::string& translated) {
  return QString::fromStdString(translated);
}

QString documentname(std::string_view document) {
  return document.empty() ? shown(ktr("platform", "Printout")) : toqt(document);
}

// The pages as one job on `printer` (its paper `layout`), named `document`; `error` says why
// when it was refused. Through CUPS where it is there, else through Qt's print engine.
TSent printpages(const QPrinterInfo& info, const QPageLayout& layout,
                 const std::vector<TPrintedPage>& pages, const std::vector<TSheetFooter>& footers,
                 const QString& document, int copies, TPrintProgress& progress,
                 QString& error) {
  const QString name = info.printerName();
  // A null sink means there is no CUPS to send to, and the job goes through QPrinter below.
  if (std::shared_ptr<TJobSink> sink = cupssink()) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The whole PDF is made in memory before the sink is given anything, so a Cancel or a failure
    // while drawing leaves no part of a job behind.
    switch (writepdf(buffer, pages, document, layout, progress, footers)) {
      case TWritten::cancelled:
        return TSent::cancelled;
      case TWritten::failed:
        error = shown(ktr("platform",
                          "Could not print on the printer %1: the pages could not be drawn"))
                    .arg(name);
        return TSent::refused;
      case TWritten::done:
        break;
    }
    QString refusal;
    // TSent::noanswer can come only from here; the QPrinter way below ends in printed, refused or
    // cancelled.
    const TSent sent = sendjob(sink, name, document, buffer.data(), progress, refusal, copies);
    // The print system's own words when it gave any (they are not the program's to translate).
    if (sent == TSent::refused)
      error =
          refusal == QLatin1String(unexplainedrefusal)
              ? shown(ktr("platform",
                          "Could not print on the printer %1: the print system refused the "
                          "job"))
                    .arg(name)
              : shown(ktr("platform", "Could not print on the printer %1: %2")).arg(name, refusal);
    return sent;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(document);
  printer.setCreator("kelvora");
  printer.setPageLayout(layout);
  printer.setCopyCount(copies);
  QPainter painter;
  // begin() opens the job and its first page, so the printer, its paper and its copies must be set
  // before it.
  if (!printer.isValid() || !painter.begin(&printer)) {
    error =
        shown(ktr("platform", "Could not print on the printer %1: it does not take the printout"))
            .arg(name);
    return TSent::refused;
  }
  const qreal dpi = printer.resolution();
  // In device pixels at the same resolution that drawpage() gets as dpi: 8 printable inches at 600
  // dpi are 4800 wide.
  const QSizeF area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  const std::vector<TSheetFooter> footer = pagefooters(footers, pages.size(), document);
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) {
    // The first page is already open, so newPage() is asked for from the second on. If it fails at
    // i = 2, two pages were drawn, and the message says it stopped after page 2.
    if (i > 0 && !printer.newPage()) {
      painter.end();
      error = shown(ktr("platform", "Could not print on the printer %1: it stopped after page %2"))
                  .arg(name, QString::number(i));
      return TSent::refused;
    }
    const auto at = static_cast<std::size_t>(i);
    drawpage(painter, pages[at], area, dpi, at < footer.size() ? footer[at] : TSheetFooter{});
    if (!progress.page(i + 1)) {
      // Aborted before the painter ends, since end() would otherwise complete the job.
      printer.abort();
      painter.end();
      return TSent::cancelled;
    }
  }
  // end() runs first and finishes the job; only then does the printer's state tell whether that
  // went wrong.
  if (!painter.end() || printer.printerState() == QPrinter::Error ||
      printer.printerState() == QPrinter::Aborted) {
    error = shown(ktr("platform",
                      "Could not print on the printer %1: the print system refused the job"))
                .arg(name);
    return TSent::refused;
  }
  return TSent::printed;
}

// The eprintended code sets a printout the teacher ended apart from one that failed;
// writeoffthread() uses the same one.
TStatus ended() {
  return TStatus::failure(ansitext(ktr("platform", "The printout was cancelled")), eprintended);
}

class TEmulatedPrinter : public TDeviceFile {
 public:
  TEmulatedPrinter(std::string_view document, TPrintTalk& talk)
      : Document(documentname(document)), Talk(talk) {}

  TStatus write(std::string_view bytes) override {
    // Writing after a close that went well becomes EBADF; after one that failed, the first failure
    // is kept.
    if (Closed && Problem)
      Problem = TStatus::failure(ansitext(ktr("platform", "The printer LPT1 is closed")), EBADF);
    if (!Problem) return Problem;
    Printer.feed(bytes);
    return Problem;
  }

  TStatus startpart(std::string_view name) override {
    if (!Closed) Printer.startpart(name);
    return Problem;
  }

  TStatus close() override {
    if (Closed) return Problem;
    // Marked closed before finish(), so a second close() returns the stored result and does not
    // print again.
    Closed = true;
    Problem = finish();
    return Problem;
  }

 private:
  TStatus finish() {
    TPrintedDocument printout = Printer.finishdocument(tocp1252(Document));
    const std::vector<TPrintedPage>& pages = printout.pages;
    if (pages.empty()) return TStatus::success();  // nothing on paper: no job, no file
    // Kept in a member because pdf() needs the footers as well as printpages(). Moving them out
    // leaves `pages`, a reference into the same printout, intact.
    Footers = std::move(printout.footers);
    // Made before the search for a printer, so that the wait for the print system can be cancelled
    // too.
    TPrintProgress progress(Document, static_cast<int>(pages.size()));
    const TDestination found = finddestination(progress);
    if (!found.answered) {
      // Cancel is looked at first: a teacher who has already given up is not asked about a PDF.
      if (progress.cancelled() ||
          !offerpdf(ktr("platform", "The print system did not answer within %n seconds.", nullptr,
                        patience())))
        return ended();
      return pdf(pages, progress);
    }
    // The print system answered but there is no printer to use, so the PDF is made without a
    // question.
    if (found.printer.isNull()) return pdf(pages, progress);
    QString error;
    switch (printpages(found.printer, found.layout, pages, Footers, Document, found.copies,
                       progress, error)) {
      case TSent::printed:
        return TStatus::success();
      case TSent::refused:
        return TStatus::failure(tocp1252(error));
      case TSent::cancelled:
        return ended();
      case TSent::noanswer:
        if (!offerpdf(fill(ktr("platform", "The printer %1 did not answer within %n seconds.",
                               nullptr, patience()),
                           {found.printer.printerName().toStdString()})))
          return ended();
        return pdf(pages, progress);
    }
    // Each case above returns; this gives the function a result for any other value.
    return ended();
  }

  // Whole seconds for the messages, the rest dropped: a count of 2500 is told as 2.
  static int patience() { return static_cast<int>(answerpatience.count() / 1000); }

  // Who did not answer, as `unanswered` says: the teacher may keep the printout as a PDF
  // instead.
  bool offerpdf(const std::string& unanswered) {
    return Talk.ask(tocp1252(
        shown(unanswered + "\n\n" + ktr("platform", "Save the printout as a PDF instead?"))));
  }

  TStatus pdf(const std::vector<TPrintedPage>& pages, TPrintProgress& progress) {
    QString error;
    const QString path = savepdf(pages, Document, QDir::currentPath(),
                                 QDateTime::currentDateTime(), progress, error, Footers);
    // An empty path with no error text means the teacher cancelled; with a text, it is a real
    // failure.
    if (path.isEmpty()) {
      if (error.isEmpty()) return ended();
      return TStatus::failure(tocp1252(error));
    }
    TQtPlatform& platform = TQtPlatform::qt();
    platform.printedpdf(path);
    // With no viewer to show it, the teacher is told where the printout went.
    if (platform.viewprintouts && !showprintout(path)) {
      const QString where = QDir::toNativeSeparators(path);
      // Where fromqt() has no value for the path, Latin-1 stands in, with characters it lacks
      // replaced, so the teacher still gets a message.
      Talk.tell(fill(ansitext(ktr("platform", "The printout was saved as %1.")),
                     {fromqt(where).value_or(where.toLatin1().toStdString())}));
    }
    return TStatus::success();
  }

  QString Document;
  // Used as late as close(), so it must outlive the device.
  TPrintTalk& Talk;
  TEscpPrinter Printer;
  std::vector<TSheetFooter> Footers;
  bool Closed = false;
  TStatus Problem;
};

// The file device's bytes, sent from a thread of its own.
class TOffThreadDevice : public TDeviceFile {
 public:
  TOffThreadDevice(std::unique_ptr<TDeviceFile> device, std::string_view document,
                   std::string_view where)
      : Device(std::move(device)), Document(documentname(document)), Where(toqt(where)) {}

  TStatus write(std::string_view bytes) override {
    // No Device means closed or given up on. The latter left its failure in Problem, which is
    // returned unchanged.
    if (!Device && Problem)
      Problem = TStatus::failure(ansitext(ktr("platform", "The printer LPT1 is closed")), EBADF);
    if (!Problem) return Problem;
    TPrintProgress progress(Document, 0);
    // Returns once the bytes are taken, the device fails or the teacher cancels, so two writes
    // never overlap on the device.
    Problem = writeoffthread(Device, bytes, Where, progress);
    // A device given up on is left to its thread, which closes it once it stops.
    if (printended(Problem)) Device.reset();
    return Problem;
  }

  TStatus close() override {
    if (!Device) return Problem;
    const TStatus closed = Device->close();
    Device.reset();
    // A failed write() outranks the result of closing, which counts only if all went well before.
    if (Problem) Problem = closed;
    return Problem;
  }

 private:
  // Shared because the worker thread holds it as well: after a Cancel it may still be inside a
  // write when this object is gone.
  std::shared_ptr<TDeviceFile> Device;
  QString Document, Where;
  TStatus Problem;
};
}  // namespace

std::unique_ptr<TDeviceFile> openemulatedprinter(std::string_view document, TPrintTalk& talk) {
  return std::make_unique<TEmulatedPrinter>(document, talk);
}

std::unique_ptr<TDeviceFile> offthreaddevice(std::unique_ptr<TDeviceFile> device,
                                             std::string_view document, std::string_view where) {
  return std::make_unique<TOffThreadDevice>(std::move(device), document, where);
}

TOpenedDevice TQtPlatform::opendevice(std::string_view device, std::string_view document,
                                      TPrintTalk& talk) {
  const char* setting = std::getenv("KELVORA_LPT1");
  // An empty KELVORA_LPT1 counts as not set.
  if (devicepath(device).empty() || (setting && *setting)) {
    TOpenedDevice opened = openfiledevice(device, filesystem());
    // If opening failed there is nothing to wrap, and the status goes back as openfiledevice()
    // gave it.
    if (opened.device)
      opened.device = offthreaddevice(std::move(opened.device), document,
                                      "LPT1 (" + devicepath(device) + ")");
    return opened;
  }
  return {openemulatedprinter(document, talk), TStatus::success()};
}
