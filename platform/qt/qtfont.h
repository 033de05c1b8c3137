#pragma once
// The Qt backend's fonts: the Liberation fonts it draws with, the fonts behind TFont
// handles, and the dialog font with its dialog-unit conversion.

#include <QFont>
#include <QRect>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "shapes/canvas.h"

// Work of the start on a thread of its own, beside the window thread. The thread leaves the
// processor of the thread that made it: the system puts a new thread there, where the two
// would take turns instead of running at once.
class TFontWarming {
 public:
  TFontWarming() = default;  // nothing to wait for
  explicit TFontWarming(std::function<void()> work);
  void wait() const;  // until the work has ended (at once when there was none)

 private:
  std::shared_ptr<std::atomic<bool>> Done;
  std::jthread Thread;
};

// The fonts behind TFont handles: the two stock fonts and those create() made. The backend
// holds one; it is current from its construction to its destruction, when the table that was
// current before it is again.
class TQtFonts {
 public:
  // `warming`: warmfonts()'s thread, waited for at the first use of a font.
  explicit TQtFonts(TFontWarming warming = {});  // REQUIRES: a QApplication exists
  ~TQtFonts();
  TQtFonts(const TQtFonts&) = delete;
  TQtFonts& operator=(const TQtFonts&) = delete;

  QFont font(TFont f) const;  // an unknown handle gives the default font
  TFont create(const TLogFont& font);
  void remove(TFont f);  // the stock fonts stay
  // Waits for the font configuration and makes sure the Liberation fonts are known. Every
  // use of a font calls it; so does anything that shows a widget, since Qt then measures.
  void ready() const;

 private:
  TFontWarming Warming;
  mutable bool Loaded = false;
  mutable bool Legible = false;  // the face for formulas is there
  const TQtFonts* Previous = nullptr;
  std::map<int, QFont> Fonts;
  int NextFont = 16;
};

// The current table's font for a handle. REQUIRES: a TQtFonts exists.
QFont qtfont(TFont f);

// The font the dialogs and the application use; `ready`: the current table's ready() first.
QFont dialogfont(bool ready = true);

// Reads the system's font configuration on a thread of its own, so that Qt's start and what
// the program does before it measures a text run beside it. Call before the QApplication is
// made; nothing where the system has no font configuration to read.
TFontWarming warmfonts();

// The dialog unit conversion of a dialog's font.
struct TDialogUnits {
  int basex, basey;
  QRect rect(int x, int y, int cx, int cy) const {
    return QRect(x * basex / 4, y * basey / 8, cx * basex / 4, cy * basey / 8);
  }
};
TDialogUnits dialogunits(const QFont& font);
