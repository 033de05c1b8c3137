#include "chem/elements.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/catalogue.h"
#include "data/codepage.h"

namespace {

constexpr std::array<std::string_view, 118> elements = {
    "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",
    "S",  "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn",
    "Ga", "Ge", "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh",
    "Pd", "Ag", "Cd", "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd",
    "Pm", "Sm", "Eu", "Gd", "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re",
    "Os", "Ir", "Pt", "Au", "Hg", "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th",
    "Pa", "U",  "Np", "Pu", "Am", "Cm", "Bk", "Cf", "Es", "Fm", "Md", "No", "Lr", "Rf", "Db",
    "Sg", "Bh", "Hs", "Mt", "Ds", "Rg", "Cn", "Nh", "Fl", "Mc", "Lv", "Ts", "Og"};

bool upper(char c) {
  return c >= 'A' && c <= 'Z';
}
bool lower(char c) {
  return c >= 'a' && c <= 'z';
}
bool digit(char c) {
  return c >= '0' && c <= '9';
}

// The sentence is marked in UTF-8; the status holds the program's Windows-1252 text.
TStatus fault(const std::string& sentence, std::initializer_list<std::string_view> args = {}) {
  return TStatus::failure(fill(ansitext(sentence), args));
}

}  // namespace

bool iselement(std::string_view symbol) {
  return std::find(elements.begin(), elements.end(), symbol) != elements.end();
}

TStatus checkformula(std::string_view symbol) {
  if (symbol.empty()) return fault(ktr("chem", "it is empty"));
  std::vector<char> open;  // the brackets not closed yet, innermost last
  // Whether the text just read can take a count: an element or a closed group.
  bool countable = false;
  for (std::size_t i = 0; i < symbol.size();) {
    const char c = symbol[i];
    if (upper(c) || lower(c)) {
      // A small letter with no capital before it is a wrong symbol of its own ("so4": s).
      if (!upper(c)) return fault(ktr("chem", "%1 is not an element"), {symbol.substr(i, 1)});
      // A capital and the small letters after it are one symbol, as a reader takes them.
      std::size_t end = i + 1;
      while (end < symbol.size() && lower(symbol[end])) ++end;
      const std::string_view element = symbol.substr(i, end - i);
      if (!iselement(element))
        return fault(ktr("chem", "%1 is not an element"), {element});
      i = end;
      countable = true;
    } else if (digit(c)) {
      if (!countable)
        return fault(ktr("chem", "%1 follows nothing it could count"), {symbol.substr(i, 1)});
      if (c == '0') return fault(ktr("chem", "a count cannot start with 0"));
      while (i < symbol.size() && digit(symbol[i])) ++i;
      countable = false;
    } else if (c == '(' || c == '[') {
      open.push_back(c);
      ++i;
      countable = false;
    } else if (c == ')' || c == ']') {
      const char opener = c == ')' ? '(' : '[';
      if (open.empty() || open.back() != opener)
        return fault(ktr("chem", "%1 has no %2"), {symbol.substr(i, 1), std::string_view(&opener, 1)});
      // An empty group counts nothing.
      if (symbol[i - 1] == opener)
        return fault(ktr("chem", "%1 holds nothing"), {symbol.substr(i - 1, 2)});
      open.pop_back();
      ++i;
      countable = true;
    } else {
      return fault(ktr("chem", "%1 has no place in a formula"), {symbol.substr(i, 1)});
    }
  }
  if (!open.empty())
    return fault(ktr("chem", "%1 is not closed"), {std::string_view(&open.back(), 1)});
  return {};
}
