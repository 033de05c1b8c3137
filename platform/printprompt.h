#pragma once
// The question asked before the ion lists and a quiz are printed.

#include <string_view>

inline constexpr std::string_view printerready = "Make sure your printer is ready.";
