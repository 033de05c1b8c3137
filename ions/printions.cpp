/*
 * Builds the printed ion list as one string and gives it back; nothing here reaches a printer.
 * Each list becomes a heading, the column titles, a blank line and one row per ion, and a row pads
 * its name and symbol with blanks to start the next column.
 */
#include "ions/paintions.h"

#include <string>

#include "chem/render.h"
#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/ion.h"

namespace {
constexpr std::string_view lineend = "\r\n";
constexpr std::size_t symbolcolumn = 22;
constexpr std::size_t chargecolumn = 44;

void printit(std::string& out, const Tion& ion, bool positive) {
  // The name and its blanks as they are ("Cation10"); only the symbol's digits are
  // subscripts, which take no column.
  std::string hold = ion.name;
  if (hold.size() < symbolcolumn) hold.resize(symbolcolumn, ' ');
  printsubscripted(out, hold, namedigits);
  printsubscripted(out, ion.symbol, subscriptdigits);
  // The lengths are unsigned: a name of 30 and a symbol of 20 make 50, and 44 - 50 would wrap to a
  // huge count, so a long row gets no blanks.
  if (hold.size() + ion.symbol.size() < chargecolumn)
    out.append(chargecolumn - hold.size() - ion.symbol.size(), ' ');
  out += std::to_string(ion.charge);
  out += positive ? "+" : "-";
  out += lineend;
}

void printlist(std::string& out, std::string_view heading, const TCollection& list, bool positive) {
  out += heading;
  out += lineend;
  out += columntitlestext();
  out += lineend;
  out += lineend;
  for (int i = 0; i < list.Count(); ++i) printit(out, *list.at<Tion>(i), positive);
}
}  // namespace

std::string printionlist(const TCollection& cations, const TCollection& anions) {
  std::string out;
  printlist(out, ansitext(ktr("ions", "Cations:")), cations, true);
  out += lineend;
  out += lineend;
  printlist(out, ansitext(ktr("ions", "Anions:")), anions, false);
  out += "\f";
  out += lineend;
  return out;
}
