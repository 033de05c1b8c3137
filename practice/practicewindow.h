#pragma once
// The practice window: one question at a time in large type, the student's answer typed
// into it, the verdict and the score. It owns the practice run (TPractice) and does what
// the run asks of a window; the main window only starts it.

#include <cstdint>
#include <string_view>

#include "data/collection.h"
#include "data/random.h"
#include "platform/canvas.h"
#include "platform/window.h"
#include "practice/practice.h"
#include "practice/windowsteps.h"

// The window's menu (Menu_2).
inline constexpr int cmprintresults = 401;
inline constexpr int cmquitpractice = 402;
// Sent to the main window, both parameters 0, once a practice run has ended and the
// window is hidden.
inline constexpr uint16_t wm_okdokey = 310;

inline constexpr std::string_view practicetitle = "Symbols and Charges Practice";

class TPracticeWindow : public TWindow {
  // Before the run, which is handed them.
  TWindowSteps steps;

 public:
  // The lists are the main window's, read through its own pointers; `random` is the
  // program's generator, seeded here from the clock. Starts hidden.
  TPracticeWindow(TWindowsObject* AParent, std::string_view ATitle, const PCollection& acations,
                  const PCollection& aanions, TRandom& random);
  ~TPracticeWindow() override;  // deletes bigfont

  void paint(TCanvas& dc) override;

  // Starts a run with the limits in practice.highestcation and practice.highestanion.
  void initialize();
  // Starts a run under these limits.
  void start(int16_t highestcation, int16_t highestanion);
  // Handlers: Enter (control id 1), WM_CHAR, Print Results (401), Quit (402).
  void enter(TMessage& msg);
  void addtoanswer(TMessage& msg);
  void printresults(TMessage& msg);
  void stop(TMessage& msg);

  TPractice practice;
  TFont bigfont;

 private:
  // A list ran empty: says so, then stops as Quit does.
  void runended();

  const PCollection& cations;
  const PCollection& anions;
};
