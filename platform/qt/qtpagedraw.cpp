#include "platform/qt/qtpagedraw.h"

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPdfWriter>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/qt/qtprogress.h"
#include "platform/qt/qttext.h"

namespace {
constexpr qreal gridwidth = 8.0;    // inches: 80 columns at 10 an inch
constexpr qreal gridheight = 11.0;  // 66 lines at 6 an inch

// By family name alone: a style hint would give another face. `stretch` widens a smaller
// face back to the full character width, as a dot-matrix head prints sub- and superscripts:
// shorter, not narrower.
QFont printerfont(qreal pixels, int stretch = 100) {
  QFont font("Liberation Mono");
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setStretch(stretch);
  return font;
}

}  // namespace

void drawpage(QPainter& painter, const TPrintedPage& page, QSizeF area, qreal dpi,
              const TSheetFooter& footer) {
  const qreal scale =
      std::min({1.0, area.width() / (gridwidth * dpi), area.height() / (gridheight * dpi)});
  const qreal cellw = dpi / 10 * scale, cellh = dpi / 6 * scale;
  const qreal left = (area.width() - gridwidth * dpi * scale) / 2;
  const qreal top = (area.height() - gridheight * dpi * scale) / 2;
  // A 12-point face is 10 characters an inch in Liberation Mono; subscripts as a dot-matrix
  // head prints them: two thirds high, in the lower part of the cell (the upper for
  // superscripts).
  const QRawFont normal = QRawFont::fromFont(printerfont(cellh)),
                 small = QRawFont::fromFont(printerfont(cellh * 0.62, 160));
  const qreal baseline[] = {0.8 * cellh, 1.0 * cellh, 0.5 * cellh};
  painter.setPen(Qt::black);
  // A run is one glyph run: its glyphs at their cells, as the head put them, with no text
  // layout in between.
  QString text;
  QList<quint32> glyphs;
  QList<QPointF> positions;
  for (const TPrintedRun& run : page.runs) {
    const auto script = static_cast<std::size_t>(run.script);
    const QRawFont& face = run.script == TScript::normal ? normal : small;
    const std::string_view bytes = page.textof(run);
    text.resize(static_cast<qsizetype>(bytes.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i)
      text[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(printedunicode(bytes[i])));
    const QList<quint32> all = face.glyphIndexesForString(text);
    glyphs.clear();
    positions.clear();
    const qreal y = top + run.line * cellh + baseline[script];
    for (qsizetype i = 0; i < all.size() && i < text.size(); ++i) {
      if (text[i] == u' ') continue;
      glyphs.push_back(all[i]);
      positions.push_back(QPointF(left + (run.column + static_cast<int>(i)) * cellw, y));
    }
    QGlyphRun drawn;
    drawn.setRawFont(face);
    drawn.setGlyphIndexes(glyphs);
    drawn.setPositions(positions);
    painter.drawGlyphRun(QPointF(0, 0), drawn);
  }
  // Below the grid, in the small face: where the sheet belongs in its printout.
  if (footer.shown()) {
    painter.setFont(printerfont(cellh * 0.62));
    const QRectF line(left, top + gridheight * dpi * scale, gridwidth * dpi * scale, cellh);
    const std::string text = footer.text();
    QString shown(static_cast<qsizetype>(text.size()), QChar());
    for (std::size_t i = 0; i < text.size(); ++i)
      shown[static_cast<qsizetype>(i)] = QChar(static_cast<char16_t>(printedunicode(text[i])));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, shown);
  }
}

TWritten writepdf(QIODevice& out, const std::vector<TPrintedPage>& pages, const QString& document,
                  const QPageLayout& layout, TPrintProgress& progress,
                  const std::vector<TSheetFooter>& footers) {
  QPdfWriter writer(&out);
  writer.setTitle(document);
  writer.setCreator("kelvora");
  writer.setResolution(600);
  writer.setPageLayout(layout);
  const qreal dpi = writer.resolution();
  const QSizeF area = writer.pageLayout().paintRectPixels(writer.resolution()).size();
  QPainter painter;
  if (!painter.begin(&writer)) return TWritten::failed;
  const std::vector<TSheetFooter> footer = pagefooters(footers, pages.size(), document);
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) {
    if (i > 0 && !writer.newPage()) return TWritten::failed;
    const auto at = static_cast<std::size_t>(i);
    drawpage(painter, pages[at], area, dpi, at < footer.size() ? footer[at] : TSheetFooter{});
    if (!progress.page(i + 1)) {
      painter.end();
      return TWritten::cancelled;
    }
  }
  return painter.end() ? TWritten::done : TWritten::failed;
}

std::vector<TSheetFooter> pagefooters(const std::vector<TSheetFooter>& footers, std::size_t pages,
                                      const QString& document) {
  if (!footers.empty()) return footers;
  return sheetfooters(pages, {}, tocp1252(document));
}
