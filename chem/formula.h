#pragma once
// A compound's formula and name from one cation and one anion.

#include <cstddef>
#include <string>
#include <string_view>

#include "data/ion.h"

inline constexpr std::size_t maxformula = 46;       // two 20-character symbols, (..)n each
inline constexpr std::size_t maxcompoundname = 41;  // two 20-character names and a space

// The `capitals` set: the digits 2 to 6 and the capital letters A to Z.
bool iscapital(char c);
// A symbol with more than one character of the `capitals` set (up to a NUL, as a stored
// field ends): it takes parentheses before a written subscript.
bool polyatomic(std::string_view symbol);
// A charge as a size; the lists never hold 0, but a stray one must not divide by zero.
int chargesize(int charge);

std::string makeformula(std::string_view cationsymbol, int cationcharge,
                        std::string_view anionsymbol, int anioncharge);
std::string makeformula(const Tion& cation, const Tion& anion);
// The cation's name, one space, the anion's name.
std::string compoundname(const Tion& cation, const Tion& anion);
