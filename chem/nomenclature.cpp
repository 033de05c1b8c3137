#include "chem/nomenclature.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::string_view, 2> acetate = {"CH3COO", "CH3CO2"};
constexpr std::array<std::string_view, 1> hypochlorite = {"OCl"};
constexpr std::array<std::string_view, 1> hypobromite = {"OBr"};
constexpr std::array<std::string_view, 1> hypoiodite = {"OI"};
constexpr std::array<std::string_view, 1> thiocyanate = {"NCS"};
constexpr std::array<std::string_view, 1> cyanate = {"NCO"};
constexpr std::array<std::string_view, 2> formate = {"HCOO", "CHO2"};
constexpr std::array<std::string_view, 1> hydroxide = {"HO"};

constexpr std::array<TWriting, 8> writingtable = {{
    {"C2H3O2", acetate},
    {"ClO", hypochlorite},
    {"BrO", hypobromite},
    {"IO", hypoiodite},
    {"SCN", thiocyanate},
    {"OCN", cyanate},
    {"HCO2", formate},
    {"OH", hydroxide},
}};

constexpr std::array<TClassical, 16> classicaltable = {{
    {"ferric", "Iron(III)"},
    {"ferrous", "Iron(II)"},
    {"cupric", "Copper(II)"},
    {"cuprous", "Copper(I)"},
    {"stannic", "Tin(IV)"},
    {"stannous", "Tin(II)"},
    {"plumbic", "Lead(IV)"},
    {"plumbous", "Lead(II)"},
    {"mercuric", "Mercury(II)"},
    {"mercurous", "Mercury(I)"},
    {"cobaltic", "Cobalt(III)"},
    {"cobaltous", "Cobalt(II)"},
    {"chromic", "Chromium(III)"},
    {"chromous", "Chromium(II)"},
    {"auric", "Gold(III)"},
    {"aurous", "Gold(I)"},
}};

struct TElementName {
  std::string_view symbol, name;
};
// The elements that the usual anions are named after, and hydrogen.
constexpr std::array<TElementName, 14> elementtable = {{
    {"H", "Hydrogen"},
    {"C", "Carbon"},
    {"N", "Nitrogen"},
    {"O", "Oxygen"},
    {"F", "Fluorine"},
    {"P", "Phosphorus"},
    {"S", "Sulfur"},
    {"Cl", "Chlorine"},
    {"As", "Arsenic"},
    {"Se", "Selenium"},
    {"Br", "Bromine"},
    {"Te", "Tellurium"},
    {"I", "Iodine"},
    {"At", "Astatine"},
}};

constexpr std::array<TMolecule, 1> moleculetable = {{{"Ammonia", "NH3", "NH4"}}};

constexpr std::array<std::string_view, 10> prefixtable = {"hexa", "penta", "tetra", "mono", "hex",
                                                          "pent", "tetr",  "mon",   "tri",  "di"};

}  // namespace

std::span<const TWriting> writings() {
  return writingtable;
}

std::vector<std::string_view> otherwritings(std::string_view symbol) {
  std::vector<std::string_view> out;
  for (const TWriting& w : writingtable) {
    const bool isusual = w.usual == symbol;
    const bool isother = std::find(w.other.begin(), w.other.end(), symbol) != w.other.end();
    if (!isusual && !isother) continue;
    if (!isusual) out.push_back(w.usual);
    for (std::string_view o : w.other)
      if (o != symbol) out.push_back(o);
  }
  return out;
}

std::span<const TClassical> classicalnames() {
  return classicaltable;
}

const TClassical* classicalname(std::string_view folded) {
  for (const TClassical& c : classicaltable)
    if (c.old == folded) return &c;
  return nullptr;
}

std::string_view elementname(std::string_view symbol) {
  for (const TElementName& e : elementtable)
    if (e.symbol == symbol) return e.name;
  return {};
}

std::span<const TMolecule> molecules() {
  return moleculetable;
}

std::span<const std::string_view> greekprefixes() {
  return prefixtable;
}
