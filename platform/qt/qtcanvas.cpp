#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <array>

#include "platform/qt/qtbackend.h"
#include "platform/qt/qtfont.h"
#include "platform/qt/qttext.h"

// A font as the canvas draws it: whole-pixel advances and glyphs per Windows-1252 byte,
// learnt at the byte's first use, so that a paint measures and shapes each character once.
struct TQtCanvas::Face {
  explicit Face(const QFont& font) : metrics(font), raw(QRawFont::fromFont(font)) {
    advance.fill(-1);
  }
  void learn(unsigned char byte) {
    const char c = static_cast<char>(byte);
    QString one = toqt(std::string_view(&c, 1));
    int width = 0;
    for (QChar q : one) width += metrics.horizontalAdvance(q);
    advance[byte] = width;
    text[byte] = one;
    QList<quint32> glyphs = raw.isValid() ? raw.glyphIndexesForString(one) : QList<quint32>();
    glyph[byte] = glyphs.size() == 1 ? glyphs[0] : 0;
  }
  int width(unsigned char byte) {
    if (advance[byte] < 0) learn(byte);
    return advance[byte];
  }

  QFontMetrics metrics;
  QRawFont raw;
  std::array<int, 256> advance;      // -1 until learnt
  std::array<quint32, 256> glyph{};  // 0: not in the font itself; drawn as text (fallback)
  std::array<QString, 256> text;
};

TQtCanvas::TQtCanvas(QPainter& painter, TPageRect area) : Painter(painter), Area(area) {
  Painter.setFont(qtfont(Current));
  Painter.setPen(Qt::black);
}

TQtCanvas::~TQtCanvas() = default;

TQtCanvas::Face& TQtCanvas::face() {
  std::unique_ptr<Face>& f = Faces[Current];
  if (!f) f = std::make_unique<Face>(Painter.font());
  return *f;
}

// Glyphs stand at whole-pixel advances, one character after another, so that a text's
// extent is the sum of its characters' extents, as the old drawing surface measured.
// The glyphs the font holds go out in one run; a character it lacks is drawn as text, which
// lets Qt find it in another font.
void TQtCanvas::textout(int x, int y, std::string_view text) {
  Face& f = face();
  const int baseline = y + f.metrics.ascent();
  QList<quint32> glyphs;
  QList<QPointF> positions;
  glyphs.reserve(static_cast<qsizetype>(text.size()));
  positions.reserve(static_cast<qsizetype>(text.size()));
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const int width = f.width(byte);
    if (f.glyph[byte] != 0) {
      glyphs.push_back(f.glyph[byte]);
      positions.push_back(QPointF(x, baseline));
    } else {
      Painter.drawText(QPoint(x, baseline), f.text[byte]);
    }
    x += width;
  }
  if (glyphs.isEmpty()) return;
  QGlyphRun run;
  run.setRawFont(f.raw);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  Painter.drawGlyphRun(QPointF(0, 0), run);
}

TExtent TQtCanvas::textextent(std::string_view text) {
  Face& f = face();
  int width = 0;
  for (char c : text) width += f.width(static_cast<unsigned char>(c));
  return {width, f.metrics.height()};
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
