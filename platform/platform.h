#pragma once
// The platform as the program calls it (message boxes, beep, fonts, help, title picture,
// quit), and TPlatform, the backend behind it.
//
// Exactly one backend object lives at a time and is the current platform from its
// construction to its destruction: the program makes the Qt one (platform/qt/qtplatform.h),
// a test makes a TScriptedPlatform (platform/scripted/scripted.h). Windows, dialogs and the
// functions below all go through it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "shapes/canvas.h"
#include "platform/clock.h"

class TDeviceFile;
class TPrintTalk;
struct TOpenedDevice;
class TFileSystem;
class TWindowsObject;
class TWindow;
class TWindowPeer;
class TDialog;
class TApplication;

// Message box flags: buttons, then icon, added together (48, 36, 33, 49 ...).
inline constexpr unsigned mb_ok = 0x00;
inline constexpr unsigned mb_okcancel = 0x01;
inline constexpr unsigned mb_yesno = 0x04;
inline constexpr unsigned mb_iconquestion = 0x20;
inline constexpr unsigned mb_iconexclamation = 0x30;
inline constexpr unsigned mb_iconinformation = 0x40;
// The second button is the default, the one Enter presses: for a question whose Yes loses work.
inline constexpr unsigned mb_defbutton2 = 0x100;
// Answers are id_ok 1, id_cancel 2, id_yes 6, id_no 7 (below).

// Button ids, also the answers of message boxes.
inline constexpr int id_ok = 1;
inline constexpr int id_cancel = 2;
inline constexpr int id_yes = 6;
inline constexpr int id_no = 7;

// The buttons a message box's flags show, left to right, each as the answer it gives (3
// Abort, 4 Retry, 5 Ignore besides the four above). `preferred` is the default: the first,
// or the second with mb_defbutton2. `closed` is the answer when the box is closed without a
// button: Cancel where there is one.
struct TMessageBoxButtons {
  std::array<int, 3> answers{};
  std::size_t count = 0;
  int closed = 0;
  int preferred = 0;
  std::span<const int> buttons() const { return {answers.data(), count}; }
  bool gives(int answer) const;
};
TMessageBoxButtons messageboxbuttons(unsigned flags);

// Shows a modal message box owned by `owner` (a window or a running dialog; null for none)
// with the caption and text exactly as given, and returns the button pressed.
int messagebox(TWindowsObject* owner, std::string_view text, std::string_view caption,
               unsigned flags);

// The system's default beep.
void messagebeep();

// Fonts for TCanvas::selectfont. The stock fonts are TFont::ansifixed (a real fixed-pitch
// font, Liberation Mono) and TFont::defaultfont. createfont gives a new handle, valid until
// deletefont.
TFont createfont(const TLogFont& font);
void deletefont(TFont font);

// Help: a help file (HTML in our own .HLP files) in a viewer window owned by `owner`.
// The file is looked up in the current directory, then beside the program, then in the
// build's resources folder; a missing file shows the viewer's own message.
inline constexpr uint16_t help_Context = 1;
inline constexpr uint16_t help_Quit = 2;   // closes that file's viewer for this owner
inline constexpr uint16_t help_Index = 3;  // opens the contents page
bool winhelp(TWindowsObject* owner, std::string_view file, uint16_t command, uint32_t data);

// A screen rectangle, as the program keeps it.
struct TRect {
  int16_t left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A text's extent in `font`, as a window's canvas measures it: for sizing a window before
// it paints.
TExtent fontextent(TFont font, std::string_view text);

// The screen in pixels (HorzRes, VertRes).
TExtent screensize();
// A bitmap resource's size, or nothing when there is no such bitmap.
std::optional<TExtent> bitmapsize(std::string_view name);
// Puts the bitmap on the screen with its top-left corner at (x, y), with nothing around it,
// above everything, until invalidatescreenrect() covers it.
void showbitmap(std::string_view name, int x, int y);
// Repaints whatever lies under `r`: a bitmap shown there disappears.
void invalidatescreenrect(const TRect& r);
// True once a key was pressed or a mouse button clicked on a bitmap that showbitmap put on
// the screen: the user wants the title picture gone. Polled during the picture's wait.
bool bitmapdismissed();

// The clock the platform runs on (the scripted one is set by the test).
TClock& systemclock();

// Posts the quit message: the message loop ends with this exit code.
void postquitmessage(int exitcode);

// A keystroke as the accelerators see it.
struct TKeyStroke {
  bool virtualkey = false;  // true: `code` is a virtual key (vk_f1); false: a character code
  int code = 0;             // Windows-1252 character code, or virtual key
  bool alt = false, shift = false, control = false;
};
inline constexpr int vk_back = 0x08;
inline constexpr int vk_return = 0x0D;
inline constexpr int vk_f1 = 0x70;

class TWindowPeer;
class TDialogPeer;

// The backend. Only backends derive from it; the program uses the functions above.
class TPlatform {
 public:
  // Becomes the current platform; its own files (printouts, the printer device) go
  // through `files`.
  explicit TPlatform(TFileSystem& files);
  virtual ~TPlatform();
  TPlatform(const TPlatform&) = delete;
  TPlatform& operator=(const TPlatform&) = delete;
  static TPlatform& current();  // REQUIRES: a backend exists

  virtual std::unique_ptr<TWindowPeer> createwindow(TWindow& window) = 0;
  // Builds the dialog's controls from its template, sets its peer, calls setupwindow(),
  // runs it modally and returns the closing id. No template: 2.
  virtual int execdialog(TDialog& dialog) = 0;
  virtual int messagebox(TWindowsObject* owner, std::string_view text, std::string_view caption,
                         unsigned flags) = 0;
  virtual void messagebeep() = 0;
  virtual TFont createfont(const TLogFont& font) = 0;
  virtual void deletefont(TFont font) = 0;
  virtual bool winhelp(TWindowsObject* owner, std::string_view file, uint16_t command,
                       uint32_t data) = 0;
  virtual TExtent screensize() = 0;
  // The default: the scripted canvas's cell of 8 x 13 pixels a character.
  virtual TExtent textextent(TFont font, std::string_view text);
  virtual void showbitmap(std::string_view name, int x, int y) = 0;
  virtual void invalidatescreenrect(const TRect& r) = 0;
  virtual bool bitmapdismissed() { return false; }
  virtual TClock& clock() = 0;
  // `document` names the printout for a print system that keeps jobs by name ("" for
  // none); `talk` is what it asks and tells the teacher through. The default is the real
  // device (openfiledevice, platform/printer.h).
  virtual TOpenedDevice opendevice(std::string_view device, std::string_view document,
                                   TPrintTalk& talk);
  // The files the platform itself writes (printouts, the printer device) go through this;
  // the program gives it where it is wired, a test may set one that fails on demand.
  TFileSystem& filesystem() const { return *Files; }
  void setfilesystem(TFileSystem& files) { Files = &files; }

  // The message loop: runs until the quit message or the main window's destruction;
  // returns the exit code.
  virtual int messageloop(TApplication& app) = 0;
  virtual void postquit(int exitcode) = 0;

  // Modal runs (dialogs, message boxes) open now; accelerators wait while one is.
  int modaldepth() const { return Modal; }

 protected:
  // Backends bracket every modal run with these.
  void entermodal() { ++Modal; }
  void leavemodal() { --Modal; }
  // Dialog peers are attached and detached by the backend around a run (platform/dialog.cpp).
  static void attach(TDialog& dialog, TDialogPeer* peer);

 private:
  int Modal = 0;
  TFileSystem* Files;
};
