#pragma once
// A printout's progress as the teacher sees it: nothing for a printout that is done within
// about 0.3 s; after that a modal dialog with the page count and Cancel. Between steps the
// windows repaint. Also the wait for work on a thread of its own (the print system), with
// a bound.

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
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
  bool cancelled() const { return Cancelled; }
  // Keeps the windows alive: runs pending events (what the user types only where the dialog
  // is up to take it) and shows the dialog once the printout has taken long enough.
  void keepalive();

 private:
  void show();
  QString pagetext() const;  // the dialog's text while pages are drawn
  QString Document;
  int Pages;
  int Done = 0;
  std::chrono::steady_clock::time_point Start, Lastevents;
  std::unique_ptr<QProgressDialog> Dialog;
  bool Cancelled = false;
};

// Runs `work` on a thread of its own and waits for it at most `patience`, the windows kept
// alive by `progress` meanwhile. False when it did not end in time or the teacher cancelled:
// the work then goes on alone and sees `abandoned` set. `work` may touch only what it owns.
bool runbounded(std::function<void(const std::atomic<bool>& abandoned)> work,
                std::chrono::milliseconds patience, TPrintProgress& progress);
