/*
 * Runs the printer and layout queries in a worker that fills a shared result, which the caller
 * copies only once the worker has answered.
 */
#include "platform/qt/qtdestination.h"

#include <QList>
#include <QPrinter>
#include <atomic>
#include <memory>

#include "platform/qt/qtprintworker.h"

QPrinterInfo chosenprinter() {
  QPrinterInfo printer = QPrinterInfo::defaultPrinter();
  if (printer.isNull()) {
    const QList<QPrinterInfo> all = QPrinterInfo::availablePrinters();
    // Two or more printers without a default leave it null.
    if (all.size() == 1) printer = all.front();
  }
  return printer;
}

TDestination finddestination(TPrintProgress& progress) {
  // The worker's own copy: it may outlive this call.
  auto found = std::make_shared<TDestination>();
  const bool answered = runbounded(
      [found](const std::atomic<bool>&) {
        found->printer = chosenprinter();
        if (!found->printer.isNull())
          found->layout = QPrinter(found->printer, QPrinter::HighResolution).pageLayout();
      },
      answerpatience, progress);
  // The worker may still be writing to found, so it is left unread.
  if (!answered) return {};
  TDestination result = *found;
  // Set for a null printer too: having none is also an answer.
  result.answered = true;
  return result;
}
