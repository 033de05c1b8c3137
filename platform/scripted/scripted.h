#pragma once
// The scripted backend: the whole program without a display. It answers dialogs and
// message boxes from the script a test gives, in order, and records what was shown, drawn,
// printed and asked. A dialog or message box that the script does not answer throws
// TScriptError, so a test that forgot one fails loudly.
//
//   TScriptedPlatform screen;
//   screen.answerdialog(TScriptedPlatform::ok({{101, "sodium"}, {102, "Na"}, {103, "1"}}));
//   screen.answermessagebox(id_yes);
//   window.command(cmadd);
//   EXPECT_EQ(screen.messageboxes.at(0).text, "...");

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/shown.h"
#include "platform/scripted/dialogrun.h"
#include "platform/testing/recordingcanvas.h"
#include "platform/window.h"
#include "shapes/resource.h"

// A clock the test sets; each pause() moves it on by the time paused.
class TScriptedClock : public TClock {
 public:
  TClockTime now{};
  int pauses = 0;
  TClockTime gettime() override { return now; }
  void pause(int ms) override;
  void advance(int ms);
};

// What a window looks like on the scripted screen.
struct TScriptedWindow {
  bool visible = false;
  bool maximized = false;
  bool destroyed = false;
  std::string caption;
  std::string menu;
  std::vector<TShownMenuEntry> menubar;  // the menu's entries with the texts it shows
  std::map<int, bool> checked;      // the menu's check marks, by command
  std::vector<bool> invalidations;  // one per invalidate(), true when erasing
  struct Caret {
    bool exists = false, visible = false;
    int x = 0, y = 0, width = 0, height = 0;
  } caret;
  std::string editortext;    // edit windows: what the editor shows
  TExtent client{640, 400};  // the client area's size (resizeclient changes it)
};

struct TMessageBoxCall {
  const TWindowsObject* owner;
  std::string text, caption;
  unsigned flags;
  int answer;
};

struct TDialogCall {
  std::string asked;  // the name the program gave
  std::string found;  // the template's own name; "" when there was none
  const TWindowsObject* parent;
  std::map<int, std::string> opentexts;  // edits as the dialog opened (from the record)
  std::map<int, uint16_t> openchecks;    // radio buttons as the dialog opened
  int result = 0;
};

struct THelpCall {
  const TWindowsObject* owner;
  std::string file;
  uint16_t command;
  uint32_t data;
};

// A canvas with per-font metrics: by default every font is 8 x 13 pixels per character.
class TScriptedCanvas : public TRecordingCanvas {
 public:
  std::map<TFont, TExtent> metrics;  // character cell per font; missing: 8 x 13
  TExtent textextent(std::string_view text) override;
  int originx = 0, originy = 0;  // where page (0, 0) lands in the client area (the scroller)
};

class TScriptedPlatform : public TPlatform {
 public:
  TScriptedPlatform();
  ~TScriptedPlatform() override;

  // Scripts, used in order.
  void answerdialog(TDialogScript script);
  void answermessagebox(int answer);
  // The same, after the user pressed these keys in the open box (only accelerators act).
  void answermessagebox(int answer, std::vector<TKeyStroke> keys);
  // Common dialog answers: type these texts (replacing what is there), click these ids
  // (radio buttons), then press OK; or press Cancel.
  static TDialogScript ok(std::map<int, std::string> texts = {}, std::vector<int> clicks = {});
  static TDialogScript cancel();
  // The file dialogs: type `name` into the name field and press OK.
  static TDialogScript choosefile(std::string name);
  // The preview of a printout (previewprintouts() on): true presses Print, false Cancel.
  // Print Setup: true as if the teacher chose and pressed Print, false for Cancel.
  void answerpreview(bool print) { Previews.push_back(print); }
  void answerprintsetup(bool chosen) { Setups.push_back(chosen); }
  std::size_t unanswered() const {
    return Dialogs.size() + Answers.size() + Previews.size() + Setups.size();
  }

  // What happened.
  std::vector<TMessageBoxCall> messageboxes;
  std::vector<TDialogCall> dialogs;
  std::vector<THelpCall> helpcalls;
  std::vector<std::string> printouts;   // the bytes of each printout, once it was closed
  std::string printing;                 // bytes of a printout still open
  std::vector<std::string> printnames;  // the document name each printout was opened with
  // Each printout's parts as they were sent (a printout without parts is one part, unnamed).
  std::vector<std::vector<TPrintSection>> printsections;
  std::vector<TPrintedDocument> previews;  // each printout shown in the preview
  std::vector<std::string> previewnames;   // and its document name
  int printsetups = 0;                     // Print Setup dialogs shown
  int beeps = 0;
  std::vector<TLogFont> fontscreated;
  int fontsalive = 0;
  std::vector<TRect> bitmapsshown;    // where showbitmap put each bitmap
  std::vector<TRect> screenrepaints;  // invalidatescreenrect calls

  // The printer: fail to open, or fail once this many bytes went through.
  bool printeropenfails = false;
  std::optional<std::size_t> printerfailsafter;
  // A question the printout asks through its talk when closed, as the Qt printer offers a
  // PDF: No ends the printout as the teacher's choice (printended()), Yes lets it finish.
  std::optional<std::string> printerasks;

  TScriptedClock clockset;
  TExtent screen{640, 480};

  // The windows.
  const TScriptedWindow& state(const TWindow& window) const;
  TWindowsObject* focus() const { return Focus; }
  // Paints the window as a repaint would, with its scroller's origin, on a fresh canvas
  // (8 x 13 pixels per character unless `metrics` says otherwise). `update` is the part of
  // the client area being repainted, in client coordinates; without it the whole page is.
  TScriptedCanvas paint(TWindow& window, std::map<TFont, TExtent> metrics = {},
                        std::optional<TPageRect> update = {});

  // Input, as the user gives it. Keys go through the application's accelerators first
  // (when there is an application); Alt combinations never become characters.
  void choosemenu(TWindow& window, int command);  // must be an item of the window's menu
  void typechar(TWindow& window, uint8_t code);   // WM_CHAR
  void type(TWindow& window, std::string_view chars);
  void key(TWindow& window, const TKeyStroke& stroke);
  // Typing into an edit window's editor (appends), or replacing its text.
  void typeeditor(TWindow& window, std::string_view chars);
  void seteditor(TWindow& window, std::string_view text);
  // The window's close box or the window manager's close request (Alt+F4): closerequest().
  void close(TWindow& window);
  // The mouse wheel over the window, `delta` in eighths of a degree (wheel_delta a notch).
  void wheel(TWindow& window, int delta);
  // Gives the client area a new size, as the user's resizing would.
  void resizeclient(TWindow& window, int width, int height);

  // The message loop runs these in order, then returns (also without a quit).
  void post(std::function<void()> action) { Queue.push_back(std::move(action)); }
  bool quitposted() const { return Quit.has_value(); }

  // TPlatform
  std::unique_ptr<TWindowPeer> createwindow(TWindow& window) override;
  int execdialog(TDialog& dialog) override;
  int messagebox(TWindowsObject* owner, std::string_view text, std::string_view caption,
                 unsigned flags) override;
  void messagebeep() override { ++beeps; }
  TFont createfont(const TLogFont& font) override;
  void deletefont(TFont font) override;
  bool winhelp(TWindowsObject* owner, std::string_view file, uint16_t command,
               uint32_t data) override;
  TExtent screensize() override { return screen; }
  void showbitmap(std::string_view name, int x, int y) override;
  void invalidatescreenrect(const TRect& r) override { screenrepaints.push_back(r); }
  TClock& clock() override { return clockset; }
  TOpenedDevice opendevice(std::string_view device, std::string_view document,
                           TPrintTalk& talk) override;
  bool printsetup(TWindowsObject* owner) override;
  bool previewprintout(const TPrintedDocument& printout, std::string_view document) override;
  int messageloop(TApplication& app) override;
  void postquit(int exitcode) override { Quit = exitcode; }

 private:
  class WindowPeer;
  friend class WindowPeer;
  std::map<const TWindow*, TScriptedWindow> Windows;
  std::deque<TDialogScript> Dialogs;
  struct TBoxAnswer {
    int answer;
    std::vector<TKeyStroke> keys;
  };
  std::deque<TBoxAnswer> Answers;
  std::deque<bool> Previews, Setups;
  std::deque<std::function<void()>> Queue;
  std::optional<int> Quit;
  TWindowsObject* Focus = nullptr;
  int NextFont = 16;
};
