#include <algorithm>
#include <cctype>
#include <cstddef>

#include "platform/resource.h"

extern const unsigned char bitmap_1[];
extern const std::size_t bitmap_1_size;
extern const unsigned char icon_1[];
extern const std::size_t icon_1_size;

namespace {
bool sameword(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}
}  // namespace

std::span<const uint8_t> findbitmap(std::string_view name) {
  if (sameword(name, "Bitmap_1")) return {bitmap_1, bitmap_1_size};
  return {};
}

std::span<const uint8_t> findicon(std::string_view name) {
  if (sameword(name, "Icon_1")) return {icon_1, icon_1_size};
  return {};
}
