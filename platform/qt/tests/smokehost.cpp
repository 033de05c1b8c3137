// A tiny program on the Qt backend for the smoke test under a real X server: it shows one
// window, reports each character it receives on stdout, and ends with Alt+x.
#include <cstdio>

#include "data/filesystem.h"
#include "platform/application.h"
#include "platform/qt/qtplatform.h"

namespace {
class TSmokeWindow : public TWindow {
 public:
  TSmokeWindow() : TWindow(nullptr, "kelvora smoke") {
    loadmenu("Menu_1");
    onmessage(wm_char, &TSmokeWindow::character);
    onmessage(wm_destroy, &TSmokeWindow::wmdestroy);
  }
  void character(TMessage& msg) {
    std::printf("char %d\n", msg.wparam);
    std::fflush(stdout);
  }
  void wmdestroy(TMessage&) {
    std::printf("destroyed\n");
    std::fflush(stdout);
    postquitmessage(0);
  }
};

class TSmokeApp : public TApplication {
 public:
  TSmokeApp() : TApplication("kelvora smoke") {}
  void InitMainWindow() override { MainWindow = std::make_unique<TSmokeWindow>(); }
  void InitInstance() override {
    TApplication::InitInstance();
    loadaccelerators("Accelerators_1");
  }
};
}  // namespace

int main(int argc, char** argv) {
  auto platform = makeqtplatform(argc, argv, defaultfilesystem());
  TSmokeApp app;
  app.start();
  return app.run();
}
