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

#include "platform/escp.h"
#include "platform/qt/qtbackend.h"
#include "platform/qt/qtcupsjob.h"
#include "platform/qt/qtdestination.h"
#include "platform/qt/qtpagedraw.h"
#include "platform/qt/qtpdffile.h"
#include "platform/qt/qtprintworker.h"
#include "platform/qt/qtprogress.h"

namespace {
QString documentname(std::string_view document) {
  return document.empty() ? QStringLiteral("Printout") : toqt(document);
}

// The pages as one job on `printer` (its paper `layout`), named `document`; `error` says why
// when it was refused. Through CUPS where it is there, else through Qt's print engine.
TSent printpages(const QPrinterInfo& info, const QPageLayout& layout,
                 const std::vector<TPrintedPage>& pages, const std::vector<TSheetFooter>& footers,
                 const QString& document, int copies, TPrintProgress& progress,
                 QString& error) {
  const QString name = info.printerName();
  if (std::shared_ptr<TJobSink> sink = cupssink()) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    switch (writepdf(buffer, pages, document, layout, progress, footers)) {
      case TWritten::cancelled:
        return TSent::cancelled;
      case TWritten::failed:
        error = "Could not print on the printer " + name + ": the pages could not be drawn";
        return TSent::refused;
      case TWritten::done:
        break;
    }
    QString refusal;
    const TSent sent = sendjob(sink, name, document, buffer.data(), progress, refusal, copies);
    if (sent == TSent::refused) error = "Could not print on the printer " + name + ": " + refusal;
    return sent;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(document);
  printer.setCreator("kelvora");
  printer.setPageLayout(layout);
  printer.setCopyCount(copies);
  QPainter painter;
  if (!printer.isValid() || !painter.begin(&printer)) {
    error = "Could not print on the printer " + name + ": it does not take the printout";
    return TSent::refused;
  }
  const qreal dpi = printer.resolution();
  const QSizeF area = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  const std::vector<TSheetFooter> footer = pagefooters(footers, pages.size(), document);
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !printer.newPage()) {
      painter.end();
      error = "Could not print on the printer " + name + ": it stopped after page " +
              QString::number(i);
      return TSent::refused;
    }
    const auto at = static_cast<std::size_t>(i);
    drawpage(painter, pages[at], area, dpi, at < footer.size() ? footer[at] : TSheetFooter{});
    if (!progress.page(i + 1)) {
      printer.abort();
      painter.end();
      return TSent::cancelled;
    }
  }
  if (!painter.end() || printer.printerState() == QPrinter::Error ||
      printer.printerState() == QPrinter::Aborted) {
    error = "Could not print on the printer " + name + ": the print system refused the job";
    return TSent::refused;
  }
  return TSent::printed;
}

TStatus ended() {
  return TStatus::failure("The printout was cancelled", eprintended);
}

class TEmulatedPrinter : public TDeviceFile {
 public:
  TEmulatedPrinter(std::string_view document, TPrintTalk& talk)
      : Document(documentname(document)), Talk(talk) {}

  TStatus write(std::string_view bytes) override {
    if (Closed && Problem) Problem = TStatus::failure("The printer LPT1 is closed", EBADF);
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
    Closed = true;
    Problem = finish();
    return Problem;
  }

 private:
  TStatus finish() {
    TPrintedDocument printout = Printer.finishdocument(tocp1252(Document));
    const std::vector<TPrintedPage>& pages = printout.pages;
    if (pages.empty()) return TStatus::success();  // nothing on paper: no job, no file
    Footers = std::move(printout.footers);
    TPrintProgress progress(Document, static_cast<int>(pages.size()));
    const TDestination found = finddestination(progress);
    if (!found.answered) {
      if (progress.cancelled() || !offerpdf("The print system")) return ended();
      return pdf(pages, progress);
    }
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
        if (!offerpdf("The printer " + found.printer.printerName())) return ended();
        return pdf(pages, progress);
    }
    return ended();
  }

  // `who` did not answer: the teacher may keep the printout as a PDF instead.
  bool offerpdf(const QString& who) {
    return Talk.ask(tocp1252(who + " did not answer within " +
                           QString::number(answerpatience.count() / 1000) +
                           " seconds.\n\nSave the printout as a PDF instead?"));
  }

  TStatus pdf(const std::vector<TPrintedPage>& pages, TPrintProgress& progress) {
    QString error;
    const QString path = savepdf(pages, Document, QDir::currentPath(),
                                 QDateTime::currentDateTime(), progress, error, Footers);
    if (path.isEmpty()) {
      if (error.isEmpty()) return ended();
      return TStatus::failure(tocp1252(error));
    }
    TQtPlatform& platform = TQtPlatform::qt();
    platform.printedpdf(path);
    // With no viewer to show it, the teacher is told where the printout went.
    if (platform.viewprintouts && !showprintout(path)) {
      const QString where = QDir::toNativeSeparators(path);
      Talk.tell("The printout was saved as " +
                fromqt(where).value_or(where.toLatin1().toStdString()) + ".");
    }
    return TStatus::success();
  }

  QString Document;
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
    if (!Device && Problem) Problem = TStatus::failure("The printer LPT1 is closed", EBADF);
    if (!Problem) return Problem;
    TPrintProgress progress(Document, 0);
    Problem = writeoffthread(Device, bytes, Where, progress);
    // A device given up on is left to its thread, which closes it once it stops.
    if (printended(Problem)) Device.reset();
    return Problem;
  }

  TStatus close() override {
    if (!Device) return Problem;
    const TStatus closed = Device->close();
    Device.reset();
    if (Problem) Problem = closed;
    return Problem;
  }

 private:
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
  if (devicepath(device).empty() || (setting && *setting)) {
    TOpenedDevice opened = openfiledevice(device, filesystem());
    if (opened.device)
      opened.device = offthreaddevice(std::move(opened.device), document,
                                      "LPT1 (" + devicepath(device) + ")");
    return opened;
  }
  return {openemulatedprinter(document, talk), TStatus::success()};
}
