#include "chem/formula.h"

#include <cstdlib>
#include <numeric>

bool polyatomic(std::string_view symbol) {
  int nocaps = 0;
  for (char c : symbol) {
    if (c == '\0') break;
    if (iscapital(c)) ++nocaps;
  }
  return nocaps > 1;
}

int chargesize(int charge) {
  int size = std::abs(charge);
  return size == 0 ? 1 : size;
}

namespace {

std::string_view uptozero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

void appendhalf(std::string& formula, std::string_view symbol, int subscript) {
  const bool paren = subscript != 1 && polyatomic(symbol);
  if (paren) formula += '(';
  formula += uptozero(symbol);
  if (paren) formula += ')';
  if (subscript != 1) formula += std::to_string(subscript);
}

}  // namespace

bool iscapital(char c) {
  return (c >= '2' && c <= '6') || (c >= 'A' && c <= 'Z');
}

std::string makeformula(std::string_view cationsymbol, int cationcharge,
                        std::string_view anionsymbol, int anioncharge) {
  // The charges are crossed and reduced to lowest terms: Ca2+ with C4- is Ca2C.
  const int cc = chargesize(cationcharge);
  const int ca = chargesize(anioncharge);
  const int g = std::gcd(cc, ca);
  std::string formula;
  formula.reserve(maxformula);
  appendhalf(formula, cationsymbol, ca / g);
  appendhalf(formula, anionsymbol, cc / g);
  return formula;
}

std::string makeformula(const Tion& cation, const Tion& anion) {
  return makeformula(cation.symbol, cation.charge, anion.symbol, anion.charge);
}

std::string compoundname(const Tion& cation, const Tion& anion) {
  std::string name;
  name.reserve(maxcompoundname);
  name += uptozero(cation.name);
  name += ' ';
  name += uptozero(anion.name);
  return name;
}
