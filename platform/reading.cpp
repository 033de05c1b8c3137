#include "platform/reading.h"

#include <algorithm>

#include "platform/window.h"

TPartKey keyof(const TReadPart& part) {
  if (part.kind == TPartKind::cell) return {part.kind, part.table, part.row, part.column, 0};
  if (part.kind == TPartKind::table) return {part.kind, part.table, 0, 0, 0};
  return {part.kind, -1, part.row, 0, part.nth};
}

void TReading::index() {
  Index.clear();
  for (std::size_t i = 0; i < parts.size(); ++i) Index.emplace(keyof(parts[i]), i);
}

const TReadPart* TReading::find(const TPartKey& key) const {
  auto it = Index.find(key);
  return it == Index.end() ? nullptr : &parts[it->second];
}

std::vector<const TReadPart*> TReading::toplevel() const {
  std::vector<const TReadPart*> out;
  for (const TReadPart& p : parts)
    if (p.kind != TPartKind::cell) out.push_back(&p);
  return out;
}

int TReading::rows(int table) const {
  int n = 0;
  for (const TReadPart& p : parts)
    if (p.kind == TPartKind::cell && p.table == table) n = std::max(n, p.row + 1);
  return n;
}

int TReading::columns(int table) const {
  int n = 0;
  for (const TReadPart& p : parts)
    if (p.kind == TPartKind::cell && p.table == table) n = std::max(n, p.column + 1);
  return n;
}

const TReadPart* TReading::cell(int table, int row, int column) const {
  return find({TPartKind::cell, table, row, column, 0});
}

void TReadingCanvas::mark(const TPart& part) {
  Override = !part.text.empty();
  if (part.kind == TPartKind::none) {
    Open = false;
    return;
  }
  // A mark of the kind being recorded goes on with the same part (a verdict's lines, a
  // hint given whole); cells, lines and tables are each a part of their own.
  const bool single = part.kind == TPartKind::cell || part.kind == TPartKind::line ||
                      part.kind == TPartKind::table;
  if (Open && !single && !Reading.parts.empty() && Reading.parts.back().kind == part.kind) {
    TReadPart& p = Reading.parts.back();
    if (Override) p.text += (p.text.empty() ? "" : " ") + std::string(part.text);
    return;
  }
  TReadPart p;
  p.kind = part.kind;
  p.name = std::string(part.name);
  p.row = part.row;
  p.column = part.column;
  p.value = part.value;
  p.most = part.most;
  if (part.kind == TPartKind::table) p.table = Tables++;
  else if (part.kind == TPartKind::cell) p.table = Tables - 1;
  p.nth = Counts[{part.kind, part.kind == TPartKind::line ? part.row : 0}]++;
  if (Override) p.text = std::string(part.text);
  Reading.parts.push_back(std::move(p));
  Open = part.kind != TPartKind::table;
}

void TReadingCanvas::textout(int x, int y, std::string_view text) {
  if (!Open || Reading.parts.empty() || text.empty()) return;
  TReadPart& p = Reading.parts.back();
  const TExtent e = Measure.textextent(text);
  const TPageRect r{x, y, x + e.width, y + e.height};
  if (!p.drawn) {
    p.place = r;
  } else {
    p.place.left = std::min(p.place.left, r.left);
    p.place.top = std::min(p.place.top, r.top);
    p.place.right = std::max(p.place.right, r.right);
    p.place.bottom = std::max(p.place.bottom, r.bottom);
  }
  if (!Override) {
    // A text that goes on where the last one ended (a lowered digit, the text after a
    // label) joins it; one on another line or further along is a new word.
    const bool joins = p.drawn && x == LastRight;
    if (p.drawn && !joins && !p.text.empty() && p.text.back() != ' ' && text.front() != ' ')
      p.text += ' ';
    p.text += text;
  }
  p.drawn = true;
  LastRight = x + e.width;
}

TReading TReadingCanvas::take() {
  Reading.index();
  TReading out = std::move(Reading);
  Reading = {};
  Open = Override = false;
  Tables = 0;
  Counts.clear();
  return out;
}

TReading readwindow(TWindow& window, TCanvas& measure) {
  TReadingCanvas canvas(measure);
  const TFont old = measure.selectfont(TFont::defaultfont);
  window.paint(canvas);
  measure.selectfont(old);
  return canvas.take();
}
