/*
 * Reads a typed number in one pass from left to right: blanks, sign, base, digits. The sign comes
 * before the "$", so "-$1F" is -31 and "$-1F" is refused.
 */
#include "data/number.h"

namespace {

int digitvalue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (base == 16 && c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  else if (base == 16 && c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  return v;
}

}  // namespace

std::optional<int16_t> readnumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  if (i == text.size()) return std::nullopt;
  long value = 0;
  for (; i < text.size(); ++i) {
    int d = digitvalue(text[i], base);
    if (d < 0) return std::nullopt;
    value = value * base + d;
    // 32768 must pass here, since a minus sign makes it the valid -32768; without one the range
    // check below refuses it.
    if (value > 32768) return std::nullopt;  // stays small however long the text
  }
  if (negative) value = -value;
  if (value < INT16_MIN || value > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(value);
}
