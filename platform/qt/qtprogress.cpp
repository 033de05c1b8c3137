/*
 * Tracks a printout page by page and keeps the windows responsive while it runs. page(), sending()
 * and the wait in runbounded() go through keepalive(), which handles events at intervals and
 * creates the dialog late. The dialog's signals set Cancelled, which page() and cancelled() report
 * back. runbounded() moves blocking work to a second thread, while the dialog stays with the
 * caller's.
 */
#include "platform/qt/qtprogress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <mutex>
#include <thread>

namespace {
constexpr std::chrono::milliseconds showafter(300);
constexpr std::chrono::milliseconds eventsevery(30);
}  // namespace

// Lastevents copies Start, so Start must stay declared before it in the class.
TPrintProgress::TPrintProgress(const QString& document, int pages)
    : Document(document),
      Pages(pages),
      Start(std::chrono::steady_clock::now()),
      Lastevents(Start) {}

// Defined here because the header only declares QProgressDialog, and the unique_ptr needs the
// whole type to delete it.
TPrintProgress::~TPrintProgress() = default;

QString TPrintProgress::pagetext() const {
  return "Printing " + Document + ": page " + QString::number(Done) + " of " +
         QString::number(Pages);
}

void TPrintProgress::show() {
  Dialog = std::make_unique<QProgressDialog>();
  Dialog->setWindowTitle("Printing");
  Dialog->setLabelText(pagetext());
  Dialog->setCancelButtonText("Cancel");
  Dialog->setRange(0, Pages);
  Dialog->setValue(Done);
  Dialog->setMinimumDuration(0);
  // At the last page the dialog would otherwise reset and hide, leaving nothing for sending() to
  // write on.
  Dialog->setAutoClose(false);
  Dialog->setAutoReset(false);
  Dialog->setWindowModality(Qt::ApplicationModal);
  // Cancel, Escape or the close box.
  QObject::connect(Dialog.get(), &QProgressDialog::canceled, [this] { Cancelled = true; });
  QObject::connect(Dialog.get(), &QDialog::rejected, [this] { Cancelled = true; });
  Dialog->show();
  Dialog->raise();
  Dialog->activateWindow();
}

void TPrintProgress::keepalive() {
  const auto now = std::chrono::steady_clock::now();
  if (now - Lastevents < eventsevery) return;
  Lastevents = now;
  if (!Dialog && now - Start >= showafter) show();
  // Without the dialog to take them, keys and clicks wait: they would reach the window
  // whose command is printing.
  QCoreApplication::processEvents(Dialog ? QEventLoop::AllEvents
                                         : QEventLoop::ExcludeUserInputEvents);
}

bool TPrintProgress::page(int done) {
  // Kept without a dialog too: show() starts from this count.
  Done = done;
  if (Dialog) {
    Dialog->setLabelText(pagetext());
    Dialog->setValue(done);
  }
  keepalive();
  return !Cancelled;
}

void TPrintProgress::sending(const QString& printer) {
  if (Dialog) Dialog->setLabelText("Sending " + Document + " to the printer " + printer);
  keepalive();
}

bool runbounded(std::function<void(const std::atomic<bool>& abandoned)> work,
                std::chrono::milliseconds patience, TPrintProgress& progress) {
  struct TShared {
    std::mutex lock;
    bool done = false;
    std::atomic<bool> abandoned{false};
  };
  // The thread holds its own reference, so the lock and flags outlive this call when the work is
  // given up on.
  auto shared = std::make_shared<TShared>();
  // Detached: a print system that never answers keeps its thread until the program ends.
  std::thread([shared, work = std::move(work)] {
    work(shared->abandoned);
    std::lock_guard<std::mutex> hold(shared->lock);
    shared->done = true;
  }).detach();
  const auto until = std::chrono::steady_clock::now() + patience;
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(shared->lock);
      // Looked at before Cancel and the deadline, so work that has just ended still counts as
      // done.
      if (shared->done) return true;
    }
    if (progress.cancelled() || std::chrono::steady_clock::now() >= until) break;
    progress.keepalive();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // This stops nothing by itself: the work has to look at the flag.
  shared->abandoned = true;
  return false;
}
