#include "platform/qt/qtprogress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>

#include "data/catalogue.h"

namespace {
constexpr std::chrono::milliseconds showafter(300);
constexpr std::chrono::milliseconds eventsevery(30);
// The bar counts bytes in this many steps: a count of bytes may not fit its int.
constexpr int bytesteps = 1000;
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

QString TPrintProgress::text() const {
  // A print system's job is sent whole; a device's bytes are sent once it took some.
  if (!Device.isEmpty() && (Total == 0 || Taken > 0))
    return QString::fromStdString(ktr("platform", "Sending %1 to the printer %2"))
        .arg(Document, Device);
  if (Done == 0 && Taken == 0)
    return QString::fromStdString(ktr("platform", "Waiting for the printer…"));
  return QString::fromStdString(ktr("platform", "Printing %1: page %2 of %3"))
      .arg(Document, QString::number(Done), QString::number(Pages));
}

void TPrintProgress::update() {
  if (!Dialog) return;
  Dialog->setLabelText(text());
  if (Total > 0) {
    Dialog->setRange(0, bytesteps);
    Dialog->setValue(static_cast<int>(Taken * bytesteps / Total));
  } else {
    Dialog->setRange(0, Pages);
    Dialog->setValue(Done);
  }
}

void TPrintProgress::show() {
  Dialog = std::make_unique<QProgressDialog>();
  Dialog->setWindowTitle(QString::fromStdString(ktr("platform", "Printing")));
  Dialog->setCancelButtonText(QString::fromStdString(ktr("platform", "Cancel")));
  Dialog->setMinimumDuration(0);
  Dialog->setAutoClose(false);
  Dialog->setAutoReset(false);
  Dialog->setWindowModality(Qt::ApplicationModal);
  update();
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
  Done = done;
  update();
  keepalive();
  return !Cancelled;
}

void TPrintProgress::sending(const QString& printer) {
  Device = printer;
  update();
  keepalive();
}

bool TPrintProgress::sent(const QString& device, qint64 taken, qint64 total) {
  if (taken != Taken || total != Total || Device.isEmpty()) {
    Device = device;
    Taken = taken;
    Total = total;
    update();
  }
  keepalive();
  return !Cancelled;
}
