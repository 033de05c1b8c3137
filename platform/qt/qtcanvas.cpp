#include <QFontMetrics>

#include "data/codepage.h"
#include "platform/qt/qtbackend.h"

QString toqt(std::string_view cp1252) {
  return QString::fromStdString(cp1252toutf8(cp1252));
}

std::optional<std::string> fromqt(const QString& text) {
  return utf8tocp1252(text.toUtf8().toStdString());
}

TQtCanvas::TQtCanvas(QPainter& painter) : Painter(painter) {
  Painter.setFont(TQtPlatform::qt().font(Current));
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
  Painter.setFont(TQtPlatform::qt().font(font));
  return old;
}
