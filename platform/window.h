#pragma once
// Window objects: the program's windows derive from TWindow, its dialogs from TDialog
// (platform/dialog.h). Both carry a command table and a message table that map numbers to
// member functions, and a backend peer that exists between create() and destroy().

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shapes/canvas.h"

// The framework's message record, handed to every handler.
struct TMessage {
  uint16_t message = 0;  // window message number; 0x0111 for commands
  uint16_t wparam = 0;   // WM_CHAR: the character code (Windows-1252); commands: the id
  int32_t lparam = 0;    // control notifications: the notification code
  int32_t result = 0;    // what sendmessage() gives back
};

// Window messages the program binds.
inline constexpr uint16_t wm_destroy = 0x0002;
inline constexpr uint16_t wm_char = 0x0102;
inline constexpr uint16_t wm_command = 0x0111;

// The framework's Exit command. Unbound in the main window's table, it closes the main
// window (closewindow), which ends the program.
inline constexpr int cm_Exit = 24340;

// Window styles, with the old bit values; the backends map them to their nearest form.
inline constexpr uint32_t ws_overlapped = 0x00000000;
inline constexpr uint32_t ws_popup = 0x80000000;
inline constexpr uint32_t ws_visible = 0x10000000;
inline constexpr uint32_t ws_maximize = 0x01000000;
inline constexpr uint32_t ws_caption = 0x00C00000;
inline constexpr uint32_t ws_vscroll = 0x00200000;
inline constexpr uint32_t ws_hscroll = 0x00100000;
inline constexpr uint32_t ws_sysmenu = 0x00080000;
inline constexpr uint32_t ws_thickframe = 0x00040000;
inline constexpr uint32_t ws_minimizebox = 0x00020000;
inline constexpr uint32_t ws_maximizebox = 0x00010000;
inline constexpr uint32_t ws_overlappedwindow =
    ws_overlapped | ws_caption | ws_sysmenu | ws_thickframe | ws_minimizebox | ws_maximizebox;

// Show commands for TWindow::show.
inline constexpr int sw_hide = 0;
inline constexpr int sw_shownormal = 1;
inline constexpr int sw_showmaximized = 3;
inline constexpr int sw_show = 5;

class TWindowPeer;
class TWindow;
class TWindowsObject;

// The owner of the main window, as the window layer sees it: TApplication implements it
// and keeps the close and quit policy. The latest one made is current until it goes.
class TMainWindowOwner {
 public:
  static TMainWindowOwner* current();  // null when there is none

  virtual bool ismainwindow(const TWindowsObject* w) const = 0;
  // May the program close? Asked when the main window is to be closed.
  virtual bool CanClose() = 0;
  // The quit message was posted with this exit code.
  virtual void quitposted(int exitcode) = 0;
  // The main window's system windows are gone.
  virtual void mainwindowdestroyed() = 0;

 protected:
  TMainWindowOwner();
  virtual ~TMainWindowOwner();
  TMainWindowOwner(const TMainWindowOwner&) = delete;
  TMainWindowOwner& operator=(const TMainWindowOwner&) = delete;
};

// What windows and dialogs share: a parent, a list of children, and the two tables.
class TWindowsObject {
 public:
  explicit TWindowsObject(TWindowsObject* AParent);
  // Frees the children still in the list (the parent owns its children, as the framework's
  // child list did); a child freed earlier has already left the list.
  virtual ~TWindowsObject();
  TWindowsObject(const TWindowsObject&) = delete;
  TWindowsObject& operator=(const TWindowsObject&) = delete;

  TWindowsObject* Parent;
  const std::vector<TWindowsObject*>& children() const { return ChildList; }

  // Binds command `id` (menu item, accelerator, or a dialog's control id) to a member
  // function of the derived class W. Call in W's constructor. A later binding replaces.
  template <class W>
  void oncommand(int id, void (W::*handler)(TMessage&)) {
    commands[id] = [this, handler](TMessage& m) { (static_cast<W*>(this)->*handler)(m); };
  }
  // Binds window message `message` (wm_char, wm_destroy, 310 to 313 ...) likewise.
  template <class W>
  void onmessage(uint16_t message, void (W::*handler)(TMessage&)) {
    messages[message] = [this, handler](TMessage& m) { (static_cast<W*>(this)->*handler)(m); };
  }

  // Runs the handler bound to command `id` before it returns. An unbound command goes to
  // defcommand(). `notification` reaches the handler as the message's lparam.
  void command(int id, int32_t notification = 0);
  // Synchronous send: runs the handler bound to `message` and returns its result.
  // An unbound message goes to defmessage().
  int32_t sendmessage(uint16_t message, uint16_t wparam = 0, int32_t lparam = 0);

  bool bindscommand(int id) const { return commands.count(id) != 0; }

  // The top of the parent chain (the main window for the program's windows).
  TWindowsObject* root();

 protected:
  // Unbound commands: cm_Exit in the application's main window closes it; others are
  // ignored.
  virtual void defcommand(TMessage& msg);
  // Unbound messages: wm_destroy of the main window posts the quit message (code 0);
  // others are ignored.
  virtual void defmessage(TMessage& msg);
  // Forgets every binding: the handlers belong to a derived part that is being destroyed.
  void unbindall();

 private:
  std::vector<TWindowsObject*> ChildList;
  std::map<int, std::function<void(TMessage&)>> commands;
  std::map<uint16_t, std::function<void(TMessage&)>> messages;
  friend class TWindow;
};

// Where a window's system window comes, its style and its menu; set before create().
struct TWindowAttr {
  uint32_t Style = ws_overlappedwindow;  // for a window with a parent: ws_overlapped only
  std::string Menu;                      // menu resource name; "" for none
  // What a close request of the window system (the close box, Alt+F4) does to a window
  // without a system menu, which has no Close of its own: this command, as its menu would
  // issue it; 0: the window hides and its parent gets the keyboard. Never nothing.
  int CloseCommand = 0;
  // The client area's size in pixels when the window first shows (0: the backend's choice).
  // A main window shows at the size and place it had when it last closed, where the
  // backend remembers them.
  int W = 0, H = 0;
  // The window's name among the settings the backend keeps for it (its zoom: Ctrl++,
  // Ctrl+-, Ctrl+0); "" for none, and the window keeps today's size of everything.
  std::string Name;
};

// What getwindowclass() may change.
struct TWindowClass {
  std::string icon;  // icon resource name; "" for the system's default icon
};

// Virtual keys that move a scrolled page (and the Delete key of a list box, dialog.h).
inline constexpr int vk_prior = 0x21;  // Page Up
inline constexpr int vk_next = 0x22;   // Page Down
inline constexpr int vk_end = 0x23;
inline constexpr int vk_home = 0x24;
inline constexpr int vk_left = 0x25;
inline constexpr int vk_up = 0x26;
inline constexpr int vk_right = 0x27;
inline constexpr int vk_down = 0x28;
inline constexpr int vk_delete = 0x2E;

// A mouse wheel's turn of one notch, in the units wheel() takes (eighths of a degree).
inline constexpr int wheel_delta = 120;

// Shifts a window's painting origin by the scroll position: paint() draws in page
// coordinates. Positions run from 0 to the range, in units.
class TScroller {
 public:
  TScroller(TWindow* AWindow, int AXUnit, int AYUnit, int AXRange, int AYRange);
  TWindow* Window;
  int XUnit, YUnit;
  int XRange, YRange;
  int XPos = 0, YPos = 0;
  // Clamped to 0 .. range; repaints the window when the position changes.
  void scrollto(int x, int y);
  void scrollby(int dx, int dy) { scrollto(XPos + dx, YPos + dy); }
  // New ranges (negative counts as 0): the bars follow, and a position beyond its new range
  // moves to the range's end, which repaints the window.
  void setrange(int xrange, int yrange);
  // The bars follow the window's style: a vertical bar only with ws_vscroll, a horizontal
  // one only with ws_hscroll.
  bool hasvbar() const;
  bool hashbar() const;

  // The page follows what the window draws. Once the height of its page (pixels from the
  // page's top to the bottom of the lowest text drawn) and the client area's height are
  // known, the vertical range is just enough whole units to bring the page's end into view:
  // 0 when the page fits, so a short page never scrolls into blank space. Until then the
  // range stays as constructed.
  void setpageheight(int height);
  // The backend tells the client area's size whenever it changes.
  void setclientsize(int width, int height);
  // Units a page step moves: the client area's height in whole units, at least 1.
  int pageunits() const;

  // The keys of a scrolled page: Up and Down a unit, Page Up and Page Down a page, Home and
  // End to the page's top and end; Left and Right a unit across where there is a
  // horizontal bar. True when the key is one of these (it may find the page already there).
  bool scrollkey(int virtualkey);
  // A wheel turned by `delta` eighths of a degree (positive: away from the user, up the
  // page): three units a notch; finer wheels add up until they make a unit. Nothing without
  // a vertical bar.
  void wheel(int delta);

 private:
  void fitrange();
  int PageHeight = -1;
  int ClientHeight = -1;
  int WheelRest = 0;
};

class TWindow : public TWindowsObject {
 public:
  // A window without parent is the framework's overlapped window with caption, system menu,
  // sizing border and both boxes; a window with a parent gets ws_overlapped alone (caption,
  // no system menu, no sizing border, no boxes), and is a separate top-level window owned by
  // its parent.
  TWindow(TWindowsObject* AParent, std::string_view ATitle);
  ~TWindow() override;

  std::string Title;
  TWindowAttr Attr;
  std::unique_ptr<TScroller> Scroller;

  // Sets the menu from a resource ("Menu_1" ...; names matched without regard to case).
  // Before create() it only names it; afterwards the window's menu is replaced.
  void loadmenu(std::string_view name);
  // Puts a check mark at the menu item of `command` or takes it away; it stays across a
  // new menu (loadmenu) and shows once the window is created.
  void checkmenuitem(int command, bool checked);
  const std::map<int, bool>& menuchecks() const { return Checks; }

  // Creates the system window of this window and, through setupwindow(), of its children.
  // It stays hidden until show(), unless Attr.Style has ws_visible. False when the backend
  // could not create it.
  bool create();
  bool created() const { return Peer != nullptr; }
  // Called once the system window exists. The default creates the children's windows, in
  // the order they were constructed; an override calls TWindow::setupwindow() first.
  virtual void setupwindow();
  // Called by create() before the system window is made.
  virtual void getwindowclass(TWindowClass& AWndClass);
  // The client area's size when the window first shows: Attr.W and Attr.H unless the window
  // measures it. The backend asks once the window's parts are made, so a window that measures
  // text for it lets them be made while the system's fonts are still being read.
  virtual TExtent firstsize() const;
  // Every repaint. The canvas has the stock default font selected and black text.
  virtual void paint(TCanvas& dc);
  // How the backends paint: paint() on `dc`, and the scroller, if any, learns the height
  // of the page it drew.
  void paintpage(TCanvas& dc);
  // May the window close? The default asks every child window.
  virtual bool canclose();
  // The main window: called once when start-up is over and the message loop is about to
  // begin, the window shown (after TApplication::start() and what the program does before
  // run()). An override may tell the user something. The default does nothing.
  virtual void firstshown();

  // sw_hide, sw_shownormal, sw_show, sw_showmaximized. A window whose style has ws_maximize
  // shows maximized for every show command but sw_hide.
  void show(int cmd);
  bool isvisible() const;
  void setcaption(std::string_view text);  // also sets Title
  // The same, for a caption the program joins from a translated title and a name that is
  // not translated ("Quiz Heading - KELVORA.HED"): Title gets `text`, the screen `shown`.
  void setcaption(std::string_view text, std::string_view shown);
  // The caption the screen shows: Title in the teacher's language (a title is marked
  // KTR_NOOP("resources", ...)), or the `shown` of the last setcaption that set this Title.
  std::string showncaption() const;
  void setfocus();                         // keyboard focus; shows nothing by itself
  bool hasfocus() const;
  // Repaints the whole client area; without erasing, the new painting goes over the old.
  void invalidate(bool erase = true);

  // The caret: one per window; positions in client pixels.
  void createcaret(int width, int height);
  void setcaretpos(int x, int y);
  void showcaret();
  void hidecaret();
  void destroycaret();

  // Asks canclose() (for the main window: the application's canclose, which asks the
  // main window); if it agrees, destroys the window. The main window's close ends the
  // message loop; the application frees the object when the loop returns.
  void closewindow();
  // A close request of the window system: closewindow() for a window with a system menu,
  // else what Attr.CloseCommand says.
  void closerequest();
  // Destroys the system windows: first delivers wm_destroy to this window (its table sees
  // it while the object is whole), then destroys the children's and its own. The object
  // lives on.
  void destroy();

  TWindowPeer* peer() const { return Peer.get(); }

  // The client area's size as the backend last told it; 0 by 0 before it did.
  TExtent clientsize() const { return Client; }
  // The backend tells it whenever it changes; the scroller, if any, hears it too.
  void clientresized(int width, int height);

 private:
  // The shown form setcaption(text, shown) gave, for as long as Title is that text.
  std::string CaptionTitle, CaptionShown;
  std::unique_ptr<TWindowPeer> Peer;
  std::map<int, bool> Checks;
  TExtent Client{0, 0};
};
