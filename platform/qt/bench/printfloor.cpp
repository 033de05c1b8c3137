// The print floor: the printout's lines written to a PDF with one text call per line, in
// the printer's face, size and page, with nothing of the printer emulated. The text is the
// stream's without its escape sequences (subscripts print as plain digits); CR LF ends a
// line, FF or the 66th line a page. Prints the seconds it took and the PDF's size in bytes.
//   printfloor FILE OUT.pdf
#include <QApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s FILE OUT.pdf\n", argv[0]);
    return 2;
  }
  int qtargc = 1;
  QApplication app(qtargc, argv);
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  const auto start = std::chrono::steady_clock::now();

  // Pages of lines; ESC S n and ESC T (the only sequences the program sends) left out.
  std::vector<std::vector<QString>> pages(1);
  std::string line;
  auto endline = [&] {
    pages.back().push_back(QString::fromLatin1(line));
    line.clear();
    if (pages.back().size() == 66) pages.emplace_back();
  };
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\x1B') {
      i += bytes.compare(i + 1, 1, "S") == 0 ? 2 : 1;
    } else if (c == '\n') {
      endline();
    } else if (c == '\f') {
      if (!line.empty()) endline();
      if (!pages.back().empty()) pages.emplace_back();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) endline();
  // The line end after the closing form feed is no page.
  auto blank = [](const std::vector<QString>& page) {
    for (const QString& l : page)
      if (!l.trimmed().isEmpty()) return false;
    return true;
  };
  while (!pages.empty() && blank(pages.back())) pages.pop_back();

  QPdfWriter writer(QString::fromLocal8Bit(argv[2]));
  writer.setResolution(600);
  const bool letter = QLocale::system().measurementSystem() == QLocale::ImperialUSSystem;
  writer.setPageLayout(QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4),
                                   QPageLayout::Portrait, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                   QPageLayout::Inch));
  const qreal dpi = writer.resolution();
  const QSizeF area = writer.pageLayout().paintRectPixels(writer.resolution()).size();
  const qreal scale = std::min({1.0, area.width() / (8 * dpi), area.height() / (11 * dpi)});
  const qreal cellh = dpi / 6 * scale;
  const qreal left = (area.width() - 8 * dpi * scale) / 2;
  const qreal top = (area.height() - 11 * dpi * scale) / 2;
  QFont font("Liberation Mono");
  font.setPixelSize(static_cast<int>(std::lround(cellh)));
  QPainter painter(&writer);
  painter.setFont(font);
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) writer.newPage();
    for (std::size_t l = 0; l < pages[p].size(); ++l)
      if (!pages[p][l].isEmpty())
        painter.drawText(QPointF(left, top + l * cellh + 0.8 * cellh), pages[p][l]);
  }
  painter.end();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("%.4f %lld\n", took.count(), static_cast<long long>(QFileInfo(argv[2]).size()));
  return 0;
}
