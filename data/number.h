#pragma once
// Number reading for every dialog that takes a number: leading blanks, an optional sign,
// then decimal digits or "$" and hexadecimal digits, and nothing after them.

#include <cstdint>
#include <optional>
#include <string_view>

// The value, or nothing when the text is invalid: empty, blanks only, a sign alone, any
// other character (trailing blanks included), or a value outside the 16-bit signed range.
std::optional<int16_t> readnumber(std::string_view text);
