#pragma once
// The Qt backend's own classes, for the backend and its tests.

#include <QDialog>
#include <QFont>
#include <QPainter>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/application.h"
#include "platform/backend.h"
#include "platform/dialog.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "platform/qt/qtfont.h"
#include "platform/qt/qttext.h"
#include "platform/window.h"
#include "shapes/canvas.h"

class QApplication;
class QLabel;
class QSettings;
class QTextBrowser;

// The program's settings: kelvora.ini in the user's configuration folder
// ($XDG_CONFIG_HOME/kelvora/kelvora.ini on Linux). The window thread's alone.
QSettings& kelvorasettings();

// The window a dialog or message box stacks over and gives the keyboard back to
// (qtdialog.cpp), and the modal run of such a dialog: it takes the keyboard as it shows,
// and the window it was opened from gets it back.
QWidget* ownerwidget(const TWindowsObject* owner);
int runmodal(QDialog& dialog);

// Draws a window's paint() on a QPainter. `area`: the part of the page being painted, in
// page coordinates.
class TQtCanvas : public TCanvas {
 public:
  explicit TQtCanvas(QPainter& painter, TPageRect area = wholepage);
  ~TQtCanvas() override;
  void textout(int x, int y, std::string_view text) override;
  TExtent textextent(std::string_view text) override;
  void settextcolor(TColor color) override;
  TFont selectfont(TFont font) override;
  TPageRect paintrect() const override { return Area; }

 private:
  struct Face;  // a font's metrics and glyphs, measured once per canvas
  Face& face();
  QPainter& Painter;
  TPageRect Area;
  TFont Current = TFont::defaultfont;
  std::map<TFont, std::unique_ptr<Face>> Faces;
};

class TQtPlatform : public TPlatform {
 public:
  TQtPlatform(int& argc, char** argv, TFileSystem& files);
  ~TQtPlatform() override;

  static TQtPlatform& qt() { return static_cast<TQtPlatform&>(current()); }
  QFont font(TFont f) const;
  // The widget a window or running dialog shows as (null for none).
  QWidget* widgetof(const TWindowsObject* object) const;
  TWindow* windowof(const QWidget* widget) const;  // the program window a widget belongs to

  // Told of what the backend did that leaves nothing behind to look at: a beep, a
  // printout kept as a PDF at `path`. The program sets none; a test's counter
  // (platform/qt/testing/testqtplatform.h) sets itself.
  class TWatcher {
   public:
    virtual void beeped() = 0;
    virtual void keptpdf(const QString& path) = 0;

   protected:
    ~TWatcher() = default;
  };
  TWatcher* watcher = nullptr;
  void printedpdf(const QString& path) {
    if (watcher) watcher->keptpdf(path);
  }

  QWidget* helpviewer(std::string_view file) const;
  // The open help viewers, oldest first, each with the file it was opened on.
  std::vector<std::pair<QString, QWidget*>> helpwindows() const;
  // Whether the desktop's viewer opens each printout that went to a PDF.
  bool viewprintouts = true;

  std::unique_ptr<TWindowPeer> createwindow(TWindow& window) override;
  int execdialog(TDialog& dialog) override;
  int messagebox(TWindowsObject* owner, std::string_view text, std::string_view caption,
                 unsigned flags) override;
  void messagebeep() override;
  TFont createfont(const TLogFont& font) override;
  void deletefont(TFont font) override;
  bool winhelp(TWindowsObject* owner, std::string_view file, uint16_t command,
               uint32_t data) override;
  TExtent screensize() override;
  TExtent textextent(TFont font, std::string_view text) override;
  void showbitmap(std::string_view name, int x, int y) override;
  void invalidatescreenrect(const TRect& r) override;
  // Runs the events that came (input too: no program window exists yet) and tells whether
  // one was a key or a click on a shown bitmap.
  bool bitmapdismissed() override;
  TClock& clock() override;
  // LPT1: the emulated printer (platform/qt/qtprinter.h), or KELVORA_LPT1's file written
  // from a thread of its own.
  TOpenedDevice opendevice(std::string_view device, std::string_view document,
                           TPrintTalk& talk) override;
  // Print Setup: Qt's print dialog (qtprintsetup.cpp); the preview of printouts, its
  // choice kept in kelvora.ini (qtpreview.cpp).
  bool printsetup(TWindowsObject* owner) override;
  bool previewing() const override;
  void setpreviewing(bool on) override;
  bool previewprintout(const TPrintedDocument& printout, std::string_view document) override;
  int messageloop(TApplication& app) override;
  void postquit(int exitcode) override;

  // The keystroke filter: accelerators of the program's windows.
  bool filterkey(QObject* receiver, class QKeyEvent* event);
  // A key or a click on a shown bitmap: noted, and taken from the toolkit.
  bool filterpicture(QObject* receiver, QEvent* event);
  // A widget is about to be shown or measured: unless it is a bitmap, the fonts are made
  // ready first (TQtFonts::ready), so that Qt finds them so.
  void polishing(QObject* receiver);

  // A close request for `window` while a modal run is open: the run's window comes forward,
  // and the window is closed once the last modal run has ended.
  void closerequested(TWindow& window);
  // A program window got the keyboard while a dialog or message box is open: the box takes
  // it back.
  void keepmodalfocus(QWidget* activated);
  // Ends a modal run (leavemodal) and carries out a close request that waited for it.
  void endmodalrun();
  void windowgone(const TWindow& window);  // its system window is destroyed

  // Where a help file is found, looked for at run time: the current directory, beside the
  // program, the installed data (bin/../share/kelvora), the build tree's resources folder;
  // in the help's language folder of each (sethelplanguage) before the English file.
  // Empty when nowhere.
  static QString findhelpfile(std::string_view file);
  // Gives a new help viewer its place (platform/qt/qthelp.cpp).
  void placeviewer(QWidget* viewer, const TWindowsObject* owner) const;

  std::map<const TWindowsObject*, QPointer<QWidget>> widgets;  // live windows and dialogs
  // The program's window that last had the keyboard: the one the user works in, also in
  // the moment between a dialog's end and the window's getting the keyboard back.
  QPointer<QWidget> lastactive;

 private:
  std::unique_ptr<QApplication> App;
  std::unique_ptr<QObject> KeyFilter;
  std::unique_ptr<class CloseRequestFilter> CloseFilter;
  TWindow* PendingClose = nullptr;
  std::unique_ptr<TQtFonts> Fonts;
  std::vector<QPointer<QLabel>> Pictures;
  bool PictureDismissed = false;
  struct Help {
    QString file;
    QPointer<QWidget> viewer;
  };
  std::vector<Help> Helps;
  std::unique_ptr<TClock> Clock;
  std::optional<int> Quit;
  bool Looping = false;
};
