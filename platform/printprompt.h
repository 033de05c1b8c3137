#pragma once
// The question asked before the ion lists and a quiz are printed; messagebox() shows it in
// the teacher's language.

#include <string_view>

#include "data/catalogue.h"

inline constexpr std::string_view printerready =
    KTR_NOOP("platform", "Make sure your printer is ready.");
