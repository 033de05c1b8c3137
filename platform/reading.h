#pragma once
// What a painted window shows, as a reader who does not see it (a screen reader) gets it:
// the parts its paint marks (TCanvas::mark), each with its plain text and its place on the
// page. It is read by running the window's own paint over the whole page, so what is read
// is what is drawn.

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "shapes/canvas.h"

class TWindow;

struct TReadPart {
  TPartKind kind = TPartKind::none;
  std::string name;  // a table's name; a cell's column
  // Tables count from 0 in drawing order; a cell gives its table's count, a table its own.
  int table = -1;
  int row = 0, column = 0;
  int nth = 0;  // how many parts of its kind (and, for lines, row) came before it
  std::string text;
  TPageRect place;  // where its texts stand on the page; all 0 when none was drawn
  int value = 0, most = 0;
  bool drawn = false;
};

// Which part of a reading something means, stable across readings: a cell by its table,
// row and column, a line by its row, any other part by its kind and the count before it.
struct TPartKey {
  TPartKind kind = TPartKind::none;
  int table = -1, row = 0, column = 0, nth = 0;
  friend auto operator<=>(const TPartKey&, const TPartKey&) = default;
  friend bool operator==(const TPartKey&, const TPartKey&) = default;
};
TPartKey keyof(const TReadPart& part);

struct TReading {
  std::vector<TReadPart> parts;  // in drawing order
  const TReadPart* find(const TPartKey& key) const;
  // The parts that stand by themselves (all but cells), in drawing order.
  std::vector<const TReadPart*> toplevel() const;
  // A table's rows and columns, from the cells drawn.
  int rows(int table) const;
  int columns(int table) const;
  const TReadPart* cell(int table, int row, int column) const;
  void index();  // after `parts` changed

 private:
  std::map<TPartKey, std::size_t> Index;
};

// A canvas that draws nothing and records the marked parts; `measure` measures and keeps
// the fonts, so that every place is where the real drawing puts it.
class TReadingCanvas : public TCanvas {
 public:
  explicit TReadingCanvas(TCanvas& measure) : Measure(measure) {}
  void textout(int x, int y, std::string_view text) override;
  TExtent textextent(std::string_view text) override { return Measure.textextent(text); }
  void settextcolor(TColor color) override { Measure.settextcolor(color); }
  TFont selectfont(TFont font) override { return Measure.selectfont(font); }
  TPageRect paintrect() const override { return wholepage; }
  void mark(const TPart& part) override;
  TReading take();

 private:
  TCanvas& Measure;
  TReading Reading;
  bool Open = false;      // a part is being recorded
  bool Override = false;  // the mark gave the text: what is drawn only places it
  int LastRight = 0;
  int Tables = 0;
  std::map<std::pair<TPartKind, int>, int> Counts;
};

// Runs `window`'s paint on a reading canvas over `measure`.
TReading readwindow(TWindow& window, TCanvas& measure);
