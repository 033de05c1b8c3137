#pragma once
// The application object: builds the main window, owns it, installs the accelerators and
// runs the message loop.
//
//   TMyApplication MyApp("Names and Formulas Practice");
//   MyApp.start();                 // InitInstance: main window created and shown
//   invalidatescreenrect(R);       // the title picture goes
//   return MyApp.run();            // until the main window is closed; 0

#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/window.h"

class TApplication : public TMainWindowOwner {
 public:
  explicit TApplication(std::string_view AName);  // becomes the current application
  ~TApplication() override;                       // frees the main window if still there
  static TApplication* current();                 // null when there is none

  std::string Name;
  std::unique_ptr<TWindow> MainWindow;
  int CmdShow = sw_shownormal;  // how the main window is first shown

  // Sets MainWindow. The default: a plain TWindow titled Name.
  virtual void InitMainWindow();
  // Calls InitMainWindow, creates the main window's system window and shows it with
  // CmdShow. An override calls TApplication::InitInstance() first.
  virtual void InitInstance();
  // May the program close? The default asks the main window.
  bool CanClose() override;

  // Runs InitInstance once (run() does it if start() was not called).
  void start();
  // Tells the main window it is up (firstshown), then runs the message loop; afterwards
  // the main window object is freed. Returns the exit code (0 after the main window's
  // close).
  int run();

  // Installs an accelerator table from the resources ("Accelerators_1"). Keystrokes in any
  // of the program's windows are translated against it and sent to the main window as
  // commands (in a modal dialog or message box, F1 only).
  void loadaccelerators(std::string_view name);
  // The command a keystroke stands for, 0 for none. While a modal dialog or message box is
  // open only F1's entry stays live: help is wanted most where the user is asked something.
  int translateaccelerator(const TKeyStroke& key) const;
  // Translates and, for a match, sends the command to the main window. True when it did.
  bool processaccels(const TKeyStroke& key);

  // The backend's message loop sees these; the main window's destruction sets closed.
  bool closed = false;
  int exitcode = 0;

  // TMainWindowOwner
  bool ismainwindow(const TWindowsObject* w) const override;
  void quitposted(int exitcode) override;
  // Posts the quit message (code 0) unless it was posted already.
  void mainwindowdestroyed() override;

 private:
  bool started = false;
  std::string Accelerators;
};
