#include "chem/render.h"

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
