#include <QFontMetrics>

#include "platform/qt/qtbackend.h"
#include "platform/qt/qtfont.h"
#include "platform/qt/qttext.h"

TQtCanvas::TQtCanvas(QPainter& painter) : Painter(painter) {
  Painter.setFont(qtfont(Current));
  Painter.setPen(Qt::black);
}

// Glyphs stand at whole-pixel advances, one character after another, so that a text's
// extent is the sum of its characters' extents, as the old drawing surface measured.
void TQtCanvas::textout(int x, int y, std::string_view text) {
  QFontMetrics metrics(Painter.font());
  int baseline = y + metrics.ascent();
  for (QChar c : toqt(text)) {
    Painter.drawText(QPoint(x, baseline), QString(c));
    x += metrics.horizontalAdvance(c);
  }
}

TExtent TQtCanvas::textextent(std::string_view text) {
  QFontMetrics metrics(Painter.font());
  int width = 0;
  for (QChar c : toqt(text)) width += metrics.horizontalAdvance(c);
  return {width, metrics.height()};
}

void TQtCanvas::settextcolor(TColor color) {
  Painter.setPen(QColor(color.red, color.green, color.blue));
}

TFont TQtCanvas::selectfont(TFont font) {
  TFont old = Current;
  Current = font;
  Painter.setFont(qtfont(font));
  return old;
}
