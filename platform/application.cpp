#include "platform/application.h"

#include "platform/resource.h"

namespace {
TApplication* Current = nullptr;
}

TApplication::TApplication(std::string_view AName) : Name(AName) {
  Current = this;
}

TApplication::~TApplication() {
  MainWindow.reset();
  if (Current == this) Current = nullptr;
}

TApplication* TApplication::current() {
  return Current;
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
  started = true;
  InitInstance();
}

int TApplication::run() {
  start();
  int code = closed ? exitcode : TPlatform::current().messageloop(*this);
  MainWindow.reset();
  return code;
}

void TApplication::loadaccelerators(std::string_view name) {
  Accelerators = name;
}

int TApplication::translateaccelerator(const TKeyStroke& key) const {
  if (TPlatform::current().modaldepth() > 0) return 0;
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
