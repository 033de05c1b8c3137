/*
 * Implements the window objects: their tree, the dispatch of commands and messages, the scrolling
 * arithmetic, and the life of the system window behind each TWindow. A TWindow works without its
 * Peer: settings are kept in the object, and calls that need the screen do nothing until create()
 * has made one. Creation runs from parent to children, and destroy() sends wm_destroy before it
 * takes the windows down. Painting feeds back into scrolling, as paintpage() measures what was
 * drawn and the scroller derives its range from that. The main window is recognised through the
 * current TMainWindowOwner, which decides on closing and hears when the window is gone.
 */
#include "platform/window.h"

#include <algorithm>

#include "platform/backend.h"
#include "platform/platform.h"
#include "platform/shown.h"

namespace {
TMainWindowOwner* CurrentOwner = nullptr;

bool ismainwindow(const TWindowsObject* w) {
  TMainWindowOwner* owner = TMainWindowOwner::current();
  return owner && w && owner->ismainwindow(w);
}
}  // namespace

TMainWindowOwner::TMainWindowOwner() {
  CurrentOwner = this;
}

TMainWindowOwner::~TMainWindowOwner() {
  // An owner that a newer one has replaced must not wipe out the newer one's entry when it goes.
  if (CurrentOwner == this) CurrentOwner = nullptr;
}

TMainWindowOwner* TMainWindowOwner::current() {
  return CurrentOwner;
}

TWindowsObject::TWindowsObject(TWindowsObject* AParent) : Parent(AParent) {
  if (Parent) Parent->ChildList.push_back(this);
}

TWindowsObject::~TWindowsObject() {
  // Each child leaves the list as it goes.
  while (!ChildList.empty()) delete ChildList.back();
  // The loop above depends on this step: a child that stayed in its parent's list would be deleted
  // again by the parent's destructor.
  if (Parent) {
    auto& siblings = Parent->ChildList;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

// The table is searched with the whole id, but the handler sees it in the 16 bits of wparam, so
// ids should stay within 0 to 65535.
void TWindowsObject::command(int id, int32_t notification) {
  TMessage msg;
  msg.message = wm_command;
  msg.wparam = static_cast<uint16_t>(id);
  msg.lparam = notification;
  auto it = commands.find(id);
  if (it != commands.end()) {
    auto handler = it->second;  // the handler may rebind or unbind this entry
    handler(msg);
  } else {
    defcommand(msg);
  }
}

int32_t TWindowsObject::sendmessage(uint16_t message, uint16_t wparam, int32_t lparam) {
  TMessage msg;
  msg.message = message;
  msg.wparam = wparam;
  msg.lparam = lparam;
  auto it = messages.find(message);
  if (it != messages.end()) {
    // Copied for the same reason as in command(): replacing the entry from inside its own handler
    // would destroy the function while it runs.
    auto handler = it->second;
    handler(msg);
  } else {
    defmessage(msg);
  }
  return msg.result;
}

TWindowsObject* TWindowsObject::root() {
  TWindowsObject* w = this;
  while (w->Parent) w = w->Parent;
  return w;
}

void TWindowsObject::defcommand(TMessage& msg) {
  // The cast relies on the owner naming only a TWindow as its main window.
  if (msg.wparam == cm_Exit && ismainwindow(this)) static_cast<TWindow*>(this)->closewindow();
}

void TWindowsObject::defmessage(TMessage& msg) {
  // Reached only when wm_destroy is unbound. A main window that binds it takes over this step, and
  // its handler must post the quit message for the loop to end.
  if (msg.message == wm_destroy && ismainwindow(this)) postquitmessage(0);
}

void TWindowsObject::unbindall() {
  commands.clear();
  messages.clear();
}

TScroller::TScroller(TWindow* AWindow, int AXUnit, int AYUnit, int AXRange, int AYRange)
    : Window(AWindow), XUnit(AXUnit), YUnit(AYUnit), XRange(AXRange), YRange(AYRange) {}

void TScroller::scrollto(int x, int y) {
  // The constructor stores ranges unchecked, and std::clamp needs its lower bound not above its
  // upper one, hence the inner max.
  x = std::clamp(x, 0, std::max(XRange, 0));
  y = std::clamp(y, 0, std::max(YRange, 0));
  if (x == XPos && y == YPos) return;
  XPos = x;
  YPos = y;
  if (Window && Window->peer()) {
    Window->peer()->scrollerchanged();
    Window->invalidate(true);
  }
}

void TScroller::setrange(int xrange, int yrange) {
  xrange = std::max(xrange, 0);
  yrange = std::max(yrange, 0);
  // paintpage() comes here after each paint of a scrolled window, so an unchanged range must cause
  // no work; this lets painting and fitting settle.
  if (xrange == XRange && yrange == YRange) return;
  XRange = xrange;
  YRange = yrange;
  // For example, at YPos 12 with a new YRange of 7, scrollto() moves to 7 and does all the
  // updating, so the peer is told only once.
  if (XPos > XRange || YPos > YRange) {
    scrollto(XPos, YPos);  // clamps, tells the bars and repaints
    return;
  }
  if (Window && Window->peer()) Window->peer()->scrollerchanged();
}

void TScroller::setpageheight(int height) {
  PageHeight = std::max(height, 0);
  fitrange();
}

void TScroller::setclientsize(int, int height) {
  ClientHeight = std::max(height, 0);
  fitrange();
}

void TScroller::fitrange() {
  // Both heights start at -1, meaning not yet known. The painter supplies one and the backend the
  // other, in either order, and the constructed range holds until both are there.
  if (PageHeight < 0 || ClientHeight < 0 || YUnit <= 0) return;
  int hidden = std::max(PageHeight - ClientHeight, 0);
  // Rounds up so the last pixels can be reached. With a page of 500, a client height of 300 and a
  // unit of 16, 200 pixels are hidden and 215 / 16 gives 13 units; 12 would move only 192 pixels.
  setrange(XRange, (hidden + YUnit - 1) / YUnit);
}

int TScroller::pageunits() const {
  if (YUnit <= 0 || ClientHeight < 0) return 1;
  return std::max(ClientHeight / YUnit, 1);
}

bool TScroller::scrollkey(int virtualkey) {
  switch (virtualkey) {
    case vk_up:
      scrollby(0, -1);
      return true;
    case vk_down:
      scrollby(0, 1);
      return true;
    case vk_prior:
      scrollby(0, -pageunits());
      return true;
    case vk_next:
      scrollby(0, pageunits());
      return true;
    case vk_home:
      scrollto(XPos, 0);
      return true;
    case vk_end:
      scrollto(XPos, YRange);
      return true;
    case vk_left:
    case vk_right:
      // Without a horizontal bar the key is reported as unused, so the caller can give it another
      // meaning.
      if (!hashbar()) return false;
      scrollby(virtualkey == vk_left ? -1 : 1, 0);
      return true;
    default:
      return false;
  }
}

void TScroller::wheel(int delta) {
  if (!hasvbar()) return;  // a page without a vertical bar does not scroll by the wheel
  // The rest is carried in 120ths of a unit. A full notch of 120 gives 360 / 120 = 3 units; a
  // delta of 50 gives 150, so 1 unit with 30 left for the next turn. Division truncates toward
  // zero, so the rest keeps its sign when turning the other way.
  WheelRest += delta * 3;
  int units = WheelRest / wheel_delta;
  WheelRest -= units * wheel_delta;
  if (units != 0) scrollby(0, -units);
}

bool TScroller::hasvbar() const {
  return Window && (Window->Attr.Style & ws_vscroll);
}
bool TScroller::hashbar() const {
  return Window && (Window->Attr.Style & ws_hscroll);
}

TWindow::TWindow(TWindowsObject* AParent, std::string_view ATitle)
    : TWindowsObject(AParent), Title(ATitle) {
  Attr.Style = AParent ? ws_overlapped : ws_overlappedwindow;
}

namespace {
// Drops the system windows of a window and its children without any message: the objects
// are going away.
void dropwindows(TWindowsObject* w) {
  // The innermost windows go first. When destroy() then walks the same children again, each finds
  // its Peer gone and returns at once.
  for (TWindowsObject* child : w->children()) dropwindows(child);
  if (auto* window = dynamic_cast<TWindow*>(w)) window->destroy();
}
}  // namespace

TWindow::~TWindow() {
  // The derived part is already destroyed here, and the handlers cast to it, so no message may
  // reach them any more. For the same reason the window's own Peer is closed directly instead of
  // through destroy(), which would send wm_destroy. The child objects are freed afterwards by the
  // base destructor.
  unbindall();
  for (TWindowsObject* child : children()) dropwindows(child);
  if (Peer) {
    Peer->destroy();
    Peer.reset();
  }
}

void TWindow::loadmenu(std::string_view name) {
  Attr.Menu = name;
  if (Peer) Peer->setmenu(name);
}

void TWindow::checkmenuitem(int command, bool checked) {
  Checks[command] = checked;
  if (Peer) Peer->checkmenu(command, checked);
}

bool TWindow::create() {
  // Makes a second call harmless, for instance when a child was created on its own before its
  // parent's setupwindow() reaches it.
  if (Peer) return true;
  Peer = TPlatform::current().createwindow(*this);
  if (!Peer) return false;
  // Peer is already set, so an override can use the window here; showing comes after, once the
  // children have been set up.
  setupwindow();
  if (Attr.Style & ws_visible) show(sw_show);
  return true;
}

void TWindow::setupwindow() {
  // Walks a copy because creating a child can run code that adds windows to this list, which would
  // invalidate the iteration.
  for (TWindowsObject* child : std::vector<TWindowsObject*>(children()))
    if (auto* window = dynamic_cast<TWindow*>(child)) window->create();
}

void TWindow::getwindowclass(TWindowClass&) {}
TExtent TWindow::firstsize() const {
  return {Attr.W, Attr.H};
}
void TWindow::paint(TCanvas&) {}
void TWindow::firstshown() {}

namespace {
// Passes every call on and keeps the page's bottom: the lowest text drawn, or lower where
// the window says its page goes on past what this paint drew.
class TPageCanvas : public TCanvas {
 public:
  explicit TPageCanvas(TCanvas& dc) : dc(dc) {}
  void textout(int x, int y, std::string_view text) override {
    dc.textout(x, y, text);
    // Text 16 pixels high drawn at y 480 puts the bottom at 496. Empty text is passed on but does
    // not lengthen the page.
    if (!text.empty()) bottom = std::max(bottom, y + dc.textextent(text).height);
  }
  TExtent textextent(std::string_view text) override { return dc.textextent(text); }
  void settextcolor(TColor color) override { dc.settextcolor(color); }
  TFont selectfont(TFont font) override { return dc.selectfont(font); }
  TPageRect paintrect() const override { return dc.paintrect(); }
  void pageend(int y) override {
    bottom = std::max(bottom, y);
    dc.pageend(y);
  }
  TCanvas& dc;
  int bottom = 0;
};
}  // namespace

void TWindow::paintpage(TCanvas& dc) {
  if (!Scroller) {
    paint(dc);
    return;
  }
  TPageCanvas page(dc);
  paint(page);
  // Must follow paint(), which finds the bottom. If the page shrank so far that the position lies
  // beyond its new end, this moves the position and asks for another repaint.
  Scroller->setpageheight(page.bottom);
}

bool TWindow::canclose() {
  // Stops at the first child that refuses; those after it are not asked.
  for (TWindowsObject* child : children())
    if (auto* window = dynamic_cast<TWindow*>(child); window && !window->canclose()) return false;
  return true;
}

void TWindow::show(int cmd) {
  if (Peer) Peer->show(cmd);
}
bool TWindow::isvisible() const {
  return Peer && Peer->isvisible();
}

void TWindow::setcaption(std::string_view text) {
  setcaption(text, showntext(text));
}

void TWindow::setcaption(std::string_view text, std::string_view shown) {
  Title = text;
  CaptionTitle = text;
  CaptionShown = shown;
  if (Peer) Peer->setcaption(shown);
}

std::string TWindow::showncaption() const {
  // Title is a public field and may be assigned directly. The stored form then no longer belongs
  // to it, so the caption is worked out from Title again.
  return !CaptionTitle.empty() && Title == CaptionTitle ? CaptionShown : showntext(Title);
}

void TWindow::setfocus() {
  if (Peer) Peer->setfocus();
}
bool TWindow::hasfocus() const {
  return Peer && Peer->hasfocus();
}

void TWindow::invalidate(bool erase) {
  if (Peer) Peer->invalidate(erase);
}

void TWindow::createcaret(int width, int height) {
  if (Peer) Peer->createcaret(width, height);
}
void TWindow::setcaretpos(int x, int y) {
  if (Peer) Peer->setcaretpos(x, y);
}
void TWindow::showcaret() {
  if (Peer) Peer->showcaret(true);
}
void TWindow::hidecaret() {
  if (Peer) Peer->showcaret(false);
}
void TWindow::destroycaret() {
  if (Peer) Peer->destroycaret();
}

void TWindow::closewindow() {
  bool main = ismainwindow(this);
  // The main window's question goes to the owner, whose CanClose() may weigh more than this
  // window's own canclose().
  if (main ? TMainWindowOwner::current()->CanClose() : canclose()) destroy();
}

void TWindow::closerequest() {
  if (Attr.Style & ws_sysmenu) {
    closewindow();
  } else if (Attr.CloseCommand != 0) {
    // Goes through the command table, so the handler bound for the menu item runs here too.
    command(Attr.CloseCommand);
  } else {
    // Only hides: the Peer stays, so a later show() brings the same window back.
    show(sw_hide);
    if (auto* parent = dynamic_cast<TWindow*>(Parent)) parent->setfocus();
  }
}

void TWindow::destroy() {
  if (!Peer) return;
  // Settled before any handler runs, because handlers may change what the owner regards as its
  // main window.
  bool main = ismainwindow(this);
  sendmessage(wm_destroy);
  for (TWindowsObject* child : std::vector<TWindowsObject*>(children()))
    if (auto* window = dynamic_cast<TWindow*>(child)) window->destroy();
  // Tested afresh because handlers have run since the first check and the Peer may already be
  // gone.
  if (Peer) {
    Peer->destroy();
    Peer.reset();
  }
  if (main) {
    // Told last, when created() is already false, and the owner is looked up again since it too
    // may have gone.
    if (TMainWindowOwner* owner = TMainWindowOwner::current()) owner->mainwindowdestroyed();
  }
}

void TWindow::clientresized(int width, int height) {
  Client = {width, height};
  // Refits the vertical range to the new height, which can pull the scroll position back when the
  // window grows.
  if (Scroller) Scroller->setclientsize(width, height);
}
