#pragma once
// A canvas for tests: fixed-pitch metrics (8 x 13 pixels per character unless told
// otherwise) and a record of every text drawn, with its position, colour and font. It paints
// the whole page unless a test sets `area`; texts outside the area are recorded all the same,
// so that a test sees what a paint should have skipped.

#include <algorithm>
#include <vector>

#include "shapes/canvas.h"

class TRecordingCanvas : public TCanvas {
 public:
  struct Text {
    int x, y;
    std::string text;
    TColor color;
    TFont font;
  };

  explicit TRecordingCanvas(int charwidth = 8, int charheight = 13)
      : charwidth(charwidth), charheight(charheight) {}

  void textout(int x, int y, std::string_view text) override {
    drawn.push_back({x, y, std::string(text), color, font});
  }
  TExtent textextent(std::string_view text) override {
    return {charwidth * static_cast<int>(text.size()), charheight};
  }
  void settextcolor(TColor c) override { color = c; }
  TFont selectfont(TFont f) override {
    TFont old = font;
    font = f;
    return old;
  }
  TPageRect paintrect() const override { return area; }
  void pageend(int y) override { pagebottom = std::max(pagebottom, y); }

  int charwidth, charheight;
  TColor color{};
  TFont font = TFont::defaultfont;
  TPageRect area = wholepage;
  int pagebottom = 0;  // where the painter said its page ends
  std::vector<Text> drawn;
};
