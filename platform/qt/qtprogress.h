#pragma once
// A printout's progress as the teacher sees it: nothing for a printout that is done within
// about 0.3 s; after that a modal dialog with Cancel that says how far it is: "Waiting for
// the printer…" until the printer took something, then the pages drawn or the bytes sent.
// Between steps the windows repaint.

#include <QString>
#include <QtGlobal>
#include <chrono>
#include <memory>

class QProgressDialog;

class TPrintProgress {
 public:
  TPrintProgress(const QString& document, int pages);
  ~TPrintProgress();
  TPrintProgress(const TPrintProgress&) = delete;
  TPrintProgress& operator=(const TPrintProgress&) = delete;

  // Page `done` of the printout is drawn. False once the teacher cancelled.
  bool page(int done);
  // The printout goes to `printer` now; the dialog says so.
  void sending(const QString& printer);
  // The printout's bytes go to `device`, which took `taken` of `total` so far. False once
  // the teacher cancelled.
  bool sent(const QString& device, qint64 taken, qint64 total);
  bool cancelled() const { return Cancelled; }
  // Keeps the windows alive: runs pending events (what the user types only where the dialog
  // is up to take it) and shows the dialog once the printout has taken long enough.
  void keepalive();

 private:
  void show();
  QString text() const;  // what the dialog says now
  void update();
  QString Document;
  int Pages;
  int Done = 0;
  QString Device;  // where the bytes go, once they do
  qint64 Taken = 0, Total = 0;
  std::chrono::steady_clock::time_point Start, Lastevents;
  std::unique_ptr<QProgressDialog> Dialog;
  bool Cancelled = false;
};
