#pragma once
// A compound's formula and name from one cation and one anion.

#include <cstddef>
#include <string>
#include <string_view>

#include "chem/naming.h"
#include "data/ion.h"

inline constexpr std::size_t maxformula = 46;       // two 20-character symbols, (..)n or [..]n
inline constexpr std::size_t maxcompoundname = 41;  // two 20-character names and a space

// The `capitals` set: the digits 2 to 6 and the capital letters A to Z.
bool iscapital(char c);
// More than one character of a symbol, up to a zero, in the `capitals` set: NH4, SO4, Hg2, O2.
bool polyatomic(std::string_view symbol);
// A charge as a size; the lists never hold 0, but a stray one must not divide by zero.
int chargesize(int charge);

// The charges crossed and reduced; a polyatomic symbol in parentheses when a count follows
// it, a symbol holding parentheses (a complex ion) always in square brackets, and a symbol
// the teacher enclosed whole ("(SO4)", "[Fe(CN)6]") as written.
std::string makeformula(std::string_view cationsymbol, int cationcharge,
                        std::string_view anionsymbol, int anioncharge);
std::string makeformula(const Tion& cation, const Tion& anion);
// The cation's name, one space, the anion's name; in another language by its rule
// (chem/naming.h).
std::string compoundname(const Tion& cation, const Tion& anion,
                         TNameLanguage language = englishlists);
