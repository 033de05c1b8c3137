#include "platform/qt/qtdestination.h"

#include <QPrinter>
#include <atomic>
#include <memory>

#include "platform/qt/qtprintworker.h"

TDestination finddestination(TPrintProgress& progress) {
  // The worker's own copies: it may outlive this call, and the choice is the window
  // thread's.
  auto found = std::make_shared<TDestination>();
  const TPrintChoice choice = printchoice();
  const bool answered = runbounded(
      [found, choice](const std::atomic<bool>&) {
        found->printer = chosenprinter(choice);
        if (found->printer.isNull()) return;
        QPrinter printer(found->printer, QPrinter::HighResolution);
        if (choice.paper) printer.setPageSize(*choice.paper);
        found->layout = printer.pageLayout();
      },
      answerpatience, progress);
  if (!answered) return {};
  TDestination result = *found;
  result.answered = true;
  result.copies = choice.copies;
  return result;
}
