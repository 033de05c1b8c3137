#pragma once
// The periodic table's symbols, and an ion's symbol read as a chemical formula: element
// symbols (a capital and up to two small letters), counts, and groups in parentheses or
// square brackets, each with its count.

#include <string_view>

#include "data/status.h"

// True for one of the 118 element symbols, in its own letter case ("Fe", not "FE" or "fe").
bool iselement(std::string_view symbol);

// Success when `symbol` is a formula; else its first fault in words, without a full stop:
// "s is not an element", "Xy is not an element", "( is not closed", "] has no [",
// "4 follows nothing it could count". Blanks and other characters are faults too.
TStatus checkformula(std::string_view symbol);
