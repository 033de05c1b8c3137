#include "firstframe.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <cstdlib>
#include <utility>
#include <vector>

#ifdef KELVORA_XCB
#include <xcb/xcb.h>
#endif

namespace {

// Waits until the display server has handled every request sent so far: a reply it gives
// only after them. Qt's own sync() would also handle the window system's pending events,
// whose work belongs to no first frame. Offscreen there is no server to wait for.
void roundtrip() {
#ifdef KELVORA_XCB
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != "xcb" || !x11 || !x11->connection()) return;
  xcb_connection_t* connection = x11->connection();
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
#endif
}

// A window's frame is made while it handles an expose or an update request: its widgets
// paint into the backing store, which is then flushed to the display server. The watch lets
// the window handle the event inside the filter, so that it knows when that has ended.
class FrameWatch : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (inframe || !target->isWindowType()) return false;
    if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest) return false;
    inframe = true;
    target->event(event);
    inframe = false;
    if (!waiting.empty()) {
      roundtrip();
      auto run = std::exchange(waiting, {});
      for (auto& then : run) then();
    }
    return true;  // handled above
  }
  bool inframe = false;
  std::vector<std::function<void()>> waiting;
};

FrameWatch* watch = nullptr;

}  // namespace

void watchframes() {
  if (watch) return;
  watch = new FrameWatch;
  watch->setParent(qApp);
  qApp->installEventFilter(watch);
}

void afterframe(std::function<void()> then) {
  watchframes();
  watch->waiting.push_back(std::move(then));
}
