#include "chem/elements.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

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

TStatus fault(std::string text) {
  return TStatus::failure(std::move(text));
}

}  // namespace

bool iselement(std::string_view symbol) {
  return std::find(elements.begin(), elements.end(), symbol) != elements.end();
}

TStatus checkformula(std::string_view symbol) {
  if (symbol.empty()) return fault("it is empty");
  std::vector<char> open;  // the brackets not closed yet, innermost last
  // Whether the text just read can take a count: an element or a closed group.
  bool countable = false;
  for (std::size_t i = 0; i < symbol.size();) {
    const char c = symbol[i];
    if (upper(c) || lower(c)) {
      // A small letter with no capital before it is a wrong symbol of its own ("so4": s).
      if (!upper(c)) return fault(std::string(1, c) + " is not an element");
      // A capital and the small letters after it are one symbol, as a reader takes them.
      std::size_t end = i + 1;
      while (end < symbol.size() && lower(symbol[end])) ++end;
      const std::string_view element = symbol.substr(i, end - i);
      if (!iselement(element))
        return fault(std::string(element) + " is not an element");
      i = end;
      countable = true;
    } else if (digit(c)) {
      if (!countable) return fault(std::string(1, c) + " follows nothing it could count");
      if (c == '0') return fault("a count cannot start with 0");
      while (i < symbol.size() && digit(symbol[i])) ++i;
      countable = false;
    } else if (c == '(' || c == '[') {
      open.push_back(c);
      ++i;
      countable = false;
    } else if (c == ')' || c == ']') {
      const char opener = c == ')' ? '(' : '[';
      if (open.empty() || open.back() != opener)
        return fault(std::string(1, c) + " has no " + std::string(1, opener));
      // An empty group counts nothing.
      if (symbol[i - 1] == opener) return fault(std::string(1, opener) + c + " holds nothing");
      open.pop_back();
      ++i;
      countable = true;
    } else {
      return fault(std::string(1, c) + " has no place in a formula");
    }
  }
  if (!open.empty()) return fault(std::string(1, open.back()) + " is not closed");
  return {};
}
