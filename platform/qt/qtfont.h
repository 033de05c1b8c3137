#pragma once
// The Qt backend's fonts: the Liberation fonts it draws with, the fonts behind TFont
// handles, and the dialog font with its dialog-unit conversion.

#include <QFont>
#include <QRect>
#include <map>
#include <thread>

#include "shapes/canvas.h"

// The fonts behind TFont handles: the two stock fonts and those create() made. The backend
// holds one; it is current from its construction to its destruction, when the table that was
// current before it is again.
class TQtFonts {
 public:
  // `warming`: warmfonts()'s thread, waited for at the first use of a font.
  explicit TQtFonts(std::jthread warming = {});  // REQUIRES: a QApplication exists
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
  mutable std::jthread Warming;
  mutable bool Loaded = false;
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
std::jthread warmfonts();

// The dialog unit conversion of a dialog's font.
struct TDialogUnits {
  int basex, basey;
  QRect rect(int x, int y, int cx, int cy) const {
    return QRect(x * basex / 4, y * basey / 8, cx * basex / 4, cy * basey / 8);
  }
};
TDialogUnits dialogunits(const QFont& font);
