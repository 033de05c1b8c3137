#include "chem/formula.h"

#include <cstdlib>
#include <numeric>

int chargesize(int charge) {
  int size = std::abs(charge);
  return size == 0 ? 1 : size;
}

namespace {

std::string_view uptozero(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// "(SO4)", "[Fe(CN)6]": the teacher's own brackets hold the whole symbol, so a count can
// follow them as they are.
bool enclosed(std::string_view symbol) {
  if (symbol.size() < 2) return false;
  const char first = symbol.front(), last = symbol.back();
  if (!((first == '(' && last == ')') || (first == '[' && last == ']'))) return false;
  int depth = 0;
  for (std::size_t i = 0; i < symbol.size(); ++i) {
    const char c = symbol[i];
    if (c == '(' || c == '[') ++depth;
    if (c == ')' || c == ']') --depth;
    // "(NH4)(OH)" closes before its end: two groups, not one.
    if (depth <= 0 && i + 1 < symbol.size()) return false;
  }
  return depth == 0;
}

void appendhalf(std::string& formula, std::string_view symbol, int subscript) {
  symbol = uptozero(symbol);
  // A complex ion (Fe(CN)6) is set in square brackets, as textbooks write K4[Fe(CN)6],
  // whatever follows it; nothing the teacher already enclosed is enclosed again.
  const bool whole = enclosed(symbol);
  const bool complex = !whole && symbol.find('(') != std::string_view::npos;
  const bool paren = !whole && !complex && subscript != 1 && polyatomic(symbol);
  if (complex) formula += '[';
  if (paren) formula += '(';
  formula += symbol;
  if (paren) formula += ')';
  if (complex) formula += ']';
  if (subscript != 1) formula += std::to_string(subscript);
}

}  // namespace

bool iscapital(char c) {
  return (c >= '2' && c <= '6') || (c >= 'A' && c <= 'Z');
}

bool polyatomic(std::string_view symbol) {
  int nocaps = 0;
  for (char c : symbol) {
    if (c == '\0') break;
    if (iscapital(c)) ++nocaps;
  }
  return nocaps > 1;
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

std::string compoundname(const Tion& cation, const Tion& anion, TNameLanguage language) {
  return composename(cation.name, anion.name, language);
}
