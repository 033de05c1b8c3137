#include "ions/paintions.h"

#include <algorithm>
#include <string>

#include "chem/render.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ion.h"

namespace {
constexpr std::string_view measuretext = "XXXXXXXXXXXXXXXXXXXXXXXX";  // 24 capital X
constexpr int namex = 25;

struct TListPainter {
  TCanvas& dc;
  int W, H;
  TPageRect area;
  bool positive = true;
  int yposition = 0;
  int ink = 0;  // the bottom of the lowest text a whole paint draws
  // The columns' names a screen reader says, held here as the parts only view them.
  const std::string numbercolumn = ansitext(ktr("ions", "Number")),
                    namecolumn = ansitext(ktr("ions", "Name")),
                    symbolcolumn = ansitext(ktr("ions", "Symbol")),
                    chargecolumn = ansitext(ktr("ions", "Charge"));

  void printit(int count, int y, const Tion& ion) {
    const int row = count - 1;
    std::string number = std::to_string(count);
    dc.mark({.kind = TPartKind::cell, .row = row, .column = 0, .name = numbercolumn});
    dc.textout(0, y, number);
    // A number too wide for the number column (1000 and on) pushes its row's name right
    // rather than being cut: a cut number would name another ion.
    int numberwidth = dc.textextent(number).width;
    dc.mark({.kind = TPartKind::cell, .row = row, .column = 1, .name = namecolumn});
    dc.textout(std::max(namex, numberwidth + 1), y, ion.name);
    dc.mark({.kind = TPartKind::cell, .row = row, .column = 2, .name = symbolcolumn});
    drawsubscripted(dc, W, y, ion.symbol, subscriptdigits, listlowering);
    dc.mark({.kind = TPartKind::cell, .row = row, .column = 3, .name = chargecolumn});
    dc.textout(2 * W, y, std::to_string(ion.charge) + (positive ? "+" : "-"));
  }

  // Every row keeps its place on the page; only the rows that meet the painted area are
  // drawn, so a full list paints as fast as a short one. A row reaches down to the next
  // (its lowered digits stand 4 below the text).
  void printall(const TCollection& list) {
    const int pitch = H + 4;
    TRowSpan rows = rowsmeeting(area, yposition, pitch, list.Count());
    for (int i = rows.first; i <= rows.last; ++i)
      printit(i + 1, yposition + i * pitch, *list.at<Tion>(i));
    if (list.Count() > 0) {
      const Tion& last = *list.at<Tion>(list.Count() - 1);
      const bool lowered = last.symbol.find_first_of(subscriptdigits) != std::string::npos;
      ink =
          std::max(ink, yposition + (list.Count() - 1) * pitch + H + (lowered ? listlowering : 0));
    }
    yposition += list.Count() * pitch;
  }
  void heading(int x, int y, std::string_view text, TPartKind kind = TPartKind::heading) {
    dc.mark({.kind = kind});
    dc.textout(x, y, text);
    ink = std::max(ink, y + H);
  }
};
}  // namespace

std::string columntitlestext() {
  return ansitext(ktr("ions", columntitles.data()));
}

int paintionlists(TCanvas& dc, const TCollection& cations, const TCollection& anions) {
  TFont old = dc.selectfont(TFont::ansifixed);
  TExtent total = dc.textextent(measuretext);
  TListPainter p{dc, total.width, total.height, dc.paintrect()};
  p.positive = true;
  p.heading(20, 5, ansitext(ktr("ions", "Cations:")));
  const std::string titles = columntitlestext();
  const std::string cationstable = ansitext(ktr("ions", "Cations")),
                    anionstable = ansitext(ktr("ions", "Anions"));
  p.heading(15, 20, titles, TPartKind::none);  // the table's columns say it
  dc.mark({.kind = TPartKind::table, .name = cationstable});
  p.yposition = 35;
  p.printall(cations);
  p.yposition += 2 * p.H;
  p.heading(20, p.yposition, ansitext(ktr("ions", "Anions:")));
  p.yposition += 15;
  p.heading(15, p.yposition, titles, TPartKind::none);
  dc.mark({.kind = TPartKind::table, .name = anionstable});
  p.yposition += 15;
  p.positive = false;
  p.printall(anions);
  // The page ends where a whole paint would end it, however little of it this paint drew.
  dc.pageend(p.ink);
  dc.selectfont(old);
  return p.yposition;
}
