#pragma once
// The practice window: one question at a time in large type, the student's answer typed
// into it, the verdict and the score. It owns the practice run (TPractice), does what the
// run asks of a window and draws what the run tells it to show; the main window only starts
// it and tells it when the lists changed.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <utility>
#include <string>
#include <string_view>

#include "data/catalogue.h"
#include "data/collection.h"
#include "data/filesystem.h"
#include "data/random.h"
#include "platform/window.h"
#include "practice/practice.h"
#include "practice/resultslog.h"
#include "practice/windowsteps.h"
#include "shapes/canvas.h"

// The window's menu (Menu_2).
inline constexpr int cmprintresults = 401;
inline constexpr int cmquitpractice = 402;
inline constexpr int cmreviewmissed = 404;
inline constexpr int cmprintreport = 405;
// Sent to the main window, both parameters 0, once a practice run has ended and the
// window is hidden.
inline constexpr uint16_t wm_okdokey = 310;

// The window's title; the platform shows it in the teacher's language.
inline constexpr std::string_view practicetitle =
    KTR_NOOP("resources", "Symbols and Charges Practice");

class TPracticeWindow : public TWindow {
  // Before the run, which is handed them.
  TWindowSteps steps;

 public:
  // The lists are the main window's, read through its own pointers; `random` is the
  // program's generator, seeded here from the clock. The results log is `folder`'s (the
  // folder the program started in), written through `files`. Names follow the lists'
  // `language`. Starts hidden.
  TPracticeWindow(TWindowsObject* AParent, std::string_view ATitle, const PCollection& acations,
                  const PCollection& aanions, TRandom& random, std::filesystem::path folder,
                  TFileSystem& files, const TNameLanguage& language = englishlists);
  ~TPracticeWindow() override;  // deletes bigfont

  void paint(TCanvas& dc) override;

  // Starts a run on the selection (the limits, or the teacher's choice).
  void start(const TSelection& selection);
  // An ion of a list was added, changed, deleted or moved, or the lists were read again.
  void listschanged();
  // Handlers: Enter (control id 1), WM_CHAR, Print Results (401), Quit (402), Review
  // Missed (404).
  void enter(TMessage& msg);
  void addtoanswer(TMessage& msg);
  void printresults(TMessage& msg);
  void stop(TMessage& msg);
  void reviewmissed(TMessage& msg);
  // Print Report (405): the name dialog and the printer prompt as for Print Results, then
  // the report (practice/report.h) as its own printout, a results line as Print Results
  // writes, and the score counts from 0 again.
  void printreport(TMessage& msg);
  // The program is closing (Exit, Alt+X, the main window's close box): a run that shows
  // ends as Quit ends it, print question included. Never refuses.
  bool canclose() override;

  std::filesystem::path resultspath() const { return folder / resultsfilename; }
  // The run, to read; only the window's handlers change it.
  const TPractice& practice() const { return Practice; }

  // The large font of the question and the answer.
  TFont bigfont() const { return BigFont; }
  // What a results line and a report are stamped with: the system's local time unless set.
  void setclock(std::function<TDateTime()> clock) { Now = std::move(clock); }

 private:
  // A list ran empty: says so, then stops as Quit does.
  void runended();
  void reviewdone();
  // The name dialog, the printer prompt and the page; true when the page was sent. The
  // names typed are given back also when the printing was cancelled at the prompt.
  bool printscore(std::string& firstname, std::string& lastname, bool report = false);
  // After a key or Enter: a wrong answer just judged joins the misses.
  void keepmiss(int tried);
  void resetscore();
  // Adds the score and the misses to the results log; a failure is shown as a warning.
  void logresults(const std::string& firstname, const std::string& lastname);

  TFont BigFont;
  std::function<TDateTime()> Now;
  TPractice Practice;
  std::vector<TVerdict> Missed;
  const PCollection& cations;
  const PCollection& anions;
  std::filesystem::path folder;
  TFileSystem& files;
};
