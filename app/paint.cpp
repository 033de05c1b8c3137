/*
 * Draws both ion lists down one page and returns the y where a further row would go. paintionlists
 * selects the fixed font, measures it and hands the sizes to one TListPainter, whose yposition
 * runs on from the cations to the anions while the row count starts again at 1.
 */
#include <algorithm>
#include <string>

#include "app/symbolwindow.h"
#include "chem/render.h"
#include "data/ion.h"

namespace {
constexpr std::string_view measuretext = "XXXXXXXXXXXXXXXXXXXXXXXX";  // 24 capital X
constexpr int namex = 25;

struct TListPainter {
  TCanvas& dc;
  int W, H;
  int count = 1;
  bool positive = true;
  int yposition = 0;

  void printit(const Tion& ion) {
    std::string number = std::to_string(count);
    dc.textout(0, yposition, number);
    // A number too wide for the number column (1000 and on) pushes its row's name right
    // rather than being cut: a cut number would name another ion.
    int numberwidth = dc.textextent(number).width;
    // With digits 8 wide, 999 takes 24 and the name stays at 25; 1000 takes 32 and moves it to 33.
    dc.textout(std::max(namex, numberwidth + 1), yposition, ion.name);
    drawsubscripted(dc, W, yposition, ion.symbol, listdigits, listlowering);
    std::string charge = std::to_string(ion.charge) + (positive ? "+" : "-");
    dc.textout(2 * W, yposition, charge);
    yposition += H + 4;
    ++count;
  }

  void printall(const TCollection& list) {
    // The cast is unchecked, so the collection may hold nothing but Tion.
    list.ForEach([this](const TObject* o) { printit(*static_cast<const Tion*>(o)); });
  }
};
}  // namespace

int paintionlists(TCanvas& dc, const TCollection& cations, const TCollection& anions) {
  // Selected before measuring, since W and H must come from the font the rows use.
  TFont old = dc.selectfont(TFont::ansifixed);
  TExtent total = dc.textextent(measuretext);
  TListPainter p{dc, total.width, total.height};
  p.positive = true;
  p.count = 1;
  dc.textout(20, 5, "Cations:");
  dc.textout(15, 20, columntitles);
  p.yposition = 35;
  p.printall(cations);
  p.yposition += 2 * p.H;
  p.count = 1;
  dc.textout(20, p.yposition, "Anions:");
  p.yposition += 15;
  dc.textout(15, p.yposition, columntitles);
  p.yposition += 15;
  p.positive = false;
  p.printall(anions);
  dc.selectfont(old);
  return p.yposition;
}
