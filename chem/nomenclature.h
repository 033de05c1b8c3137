#pragma once
// What chemistry teachers know about ion names and formulas beyond a list's own lines: the
// other standard writings of an ion in a formula (CH3COO for C2H3O2), the old -ic/-ous names
// of cations (ferric), the elements whose ions the lists name (chlorine for chloride), the
// molecules taken for ions (ammonia for ammonium) and the Greek prefixes of molecular names.
// The judge reads these tables to take other right writings and to name a wrong one's fault.

#include <span>
#include <string>
#include <string_view>
#include <vector>

// One ion's other writings in a formula, beside the one a list usually holds.
struct TWriting {
  std::string_view usual;                   // "C2H3O2"
  std::span<const std::string_view> other;  // "CH3COO", "CH3CO2"
};
std::span<const TWriting> writings();
// The other writings of `symbol` (either form may be the list's), without itself.
std::vector<std::string_view> otherwritings(std::string_view symbol);

// An old name and the modern name it stands for: "ferric" is "Iron(III)".
struct TClassical {
  std::string_view old;     // in lower case
  std::string_view modern;  // as a list writes it
};
std::span<const TClassical> classicalnames();
// The entry for a folded word ("ferric"), or nullptr.
const TClassical* classicalname(std::string_view folded);

// The element's English name for an element symbol whose ions the lists name ("Cl":
// "Chlorine"); "" for a symbol not in the table.
std::string_view elementname(std::string_view symbol);

// A molecule students write for an ion: ammonia, NH3, for ammonium, NH4.
struct TMolecule {
  std::string_view name;    // "Ammonia"
  std::string_view symbol;  // "NH3"
  std::string_view ion;     // the symbol of the ion it is taken for: "NH4"
};
std::span<const TMolecule> molecules();

// The Greek prefixes of a molecular name as they begin a word, longest first ("mono",
// "mon" before a vowel as in monoxide, "di", "tri" ...).
std::span<const std::string_view> greekprefixes();
