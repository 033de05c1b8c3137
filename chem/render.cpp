/*
 * Draws or prints formula text one character at a time, setting the chosen digits as subscripts,
 * and works out which rows of a list a repaint touches. Text ends at its first zero byte in both
 * forms.
 */
#include "chem/render.h"

#include <algorithm>

namespace {

bool insetof(char c, std::string_view digits) {
  return c != '\0' && digits.find(c) != std::string_view::npos;
}

}  // namespace

int drawsubscripted(TCanvas& canvas, int x, int y, std::string_view text, std::string_view digits,
                    int lowering) {
  for (char c : text) {
    if (c == '\0') break;
    const std::string_view one(&c, 1);
    canvas.textout(x, insetof(c, digits) ? y + lowering : y, one);
    x += canvas.textextent(one).width;
  }
  return x;
}

void printsubscripted(std::string& out, std::string_view text, std::string_view digits) {
  for (char c : text) {
    if (c == '\0') break;
    if (insetof(c, digits)) {
      out += subscripton;
      out += c;
      out += subscriptoff;
    } else {
      out += c;
    }
  }
}

TRowSpan rowsmeeting(const TPageRect& area, int top, int pitch, int count) {
  if (count <= 0 || pitch <= 0 || area.left >= area.right || area.top >= area.bottom) return {};
  // Division in C++ rounds toward zero, which would be one row too high for negative offsets: -1 /
  // 16 is 0, while the floor is -1.
  auto floordiv = [](long long a, long long b) { return a / b - (a % b != 0 && a < 0); };
  // Row i meets the area when top + i * pitch < area.bottom and top + (i + 1) * pitch > area.top.
  long long first = std::max(0LL, floordiv(static_cast<long long>(area.top) - top, pitch));
  // Negating twice turns the floor into a ceiling. With top 0, pitch 16 and an area from 20 to 40,
  // first is 1 and last is 3 - 1 = 2.
  long long last = std::min<long long>(
      count - 1, -floordiv(-(static_cast<long long>(area.bottom) - top), pitch) - 1);
  if (first > last) return {};
  return {static_cast<int>(first), static_cast<int>(last)};
}
