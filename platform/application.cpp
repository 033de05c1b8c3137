/*
 * Takes a program from its main window to its exit code: start() builds and shows the window once,
 * and run() hands control to the platform's message loop, then frees the window. The closed flag
 * ties the ending together: quitposted() sets it with the exit code, and run() skips the loop if
 * it is already set. Keystrokes go through processaccels(), which turns a table match into a main
 * window command.
 */
#include "platform/application.h"

#include "shapes/resource.h"

TApplication::TApplication(std::string_view AName) : Name(AName) {}

TApplication::~TApplication() {
  // Members are destroyed in reverse order of declaration, so without this reset Accelerators
  // would be gone before the window.
  MainWindow.reset();
}

TApplication* TApplication::current() {
  return dynamic_cast<TApplication*>(TMainWindowOwner::current());
}

void TApplication::InitMainWindow() {
  MainWindow = std::make_unique<TWindow>(nullptr, Name);
}

void TApplication::InitInstance() {
  InitMainWindow();
  if (MainWindow && MainWindow->create()) MainWindow->show(CmdShow);
}

bool TApplication::CanClose() {
  return !MainWindow || MainWindow->canclose();
}

void TApplication::start() {
  if (started) return;
  // Set before InitInstance, so a nested start() returns at once.
  started = true;
  InitInstance();
}

int TApplication::run() {
  start();
  if (!closed && MainWindow && MainWindow->created()) MainWindow->firstshown();
  int code = closed ? exitcode : TPlatform::current().messageloop(*this);
  MainWindow.reset();
  return code;
}

bool TApplication::ismainwindow(const TWindowsObject* w) const {
  return MainWindow && MainWindow.get() == w;
}

void TApplication::quitposted(int code) {
  closed = true;
  exitcode = code;
}

void TApplication::mainwindowdestroyed() {
  // After quitposted(3) the window's destruction posts nothing, so the recorded 3 is not replaced
  // by 0.
  if (!closed) postquitmessage(0);
}

void TApplication::loadaccelerators(std::string_view name) {
  Accelerators = name;
}

int TApplication::translateaccelerator(const TKeyStroke& key) const {
  const bool help = key.virtualkey && key.code == vk_f1;
  if (TPlatform::current().modaldepth() > 0 && !help) return 0;
  const TAccelResource* table = findaccelerators(Accelerators);
  if (!table) return 0;
  for (const TAccelEntry& e : table->entries) {
    if (e.virtualkey != key.virtualkey || e.key != key.code) continue;
    if (e.alt != key.alt || e.control != key.control) continue;
    // A character entry's case already carries Shift; a virtual-key entry must match it.
    if (e.virtualkey && e.shift != key.shift) continue;
    return e.command;
  }
  return 0;
}

bool TApplication::processaccels(const TKeyStroke& key) {
  int command = translateaccelerator(key);
  if (command == 0 || !MainWindow) return false;
  MainWindow->command(command);
  return true;
}
