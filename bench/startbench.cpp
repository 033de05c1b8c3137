// The program as it starts, with a clock that lets the title picture's three seconds pass
// at once, ending when the frame of the main window's first paint has reached the display
// server. It prints the steady clock's reading then (nanoseconds) on a line of its own, for
// kelvora-launch to set against the moment it started the process. Runs in the current
// folder, as the program does.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/kelvora.h"
#include "app/symbolwindow.h"
#include "data/filesystem.h"
#include "platform/qt/bench/firstframe.h"
#include "platform/qt/qtplatform.h"

namespace {

// Every reading is a second after the one before; nothing waits.
class TQuickClock : public TClock {
 public:
  TClockTime gettime() override {
    ++seconds;
    return {static_cast<uint16_t>(seconds / 3600 % 24), static_cast<uint16_t>(seconds / 60 % 60),
            static_cast<uint16_t>(seconds % 60), 0};
  }
  void pause(int) override {}

 private:
  long seconds = 12 * 3600;
};

class TTimedWindow : public TSymbolWindow {
 public:
  using TSymbolWindow::TSymbolWindow;
  void paint(TCanvas& dc) override {
    TSymbolWindow::paint(dc);
    if (painted) return;
    painted = true;
    afterframe([] {
      auto now = std::chrono::steady_clock::now().time_since_epoch();
      std::printf("%lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
      std::fflush(stdout);
      postquitmessage(0);
    });
  }
  bool painted = false;
};

class TTimedApplication : public TMyApplication {
 public:
  TTimedApplication(const std::filesystem::path& folder)
      : TMyApplication(kelvoratitle, folder), home(folder) {}
  void InitMainWindow() override {
    MainWindow =
        std::make_unique<TTimedWindow>(nullptr, kelvoratitle, home, defaultfilesystem(), random());
  }
  std::filesystem::path home;
};

}  // namespace

int main(int, char** argv) {
  int argc = 1;
  char* args[] = {argv[0], nullptr};
  auto platform = makeqtplatform(argc, args, defaultfilesystem());
  watchframes();
  TQuickClock clock;
  return kelvoramain(std::filesystem::current_path(), clock, [](const std::filesystem::path& f) {
    return std::make_unique<TTimedApplication>(f);
  });
}
