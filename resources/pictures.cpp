/*
 * Gives the bytes of a built-in bitmap or icon by name, ignoring case, as a view without copying;
 * an unknown name gives an empty span.
 */
#include <cstddef>

#include "shapes/resource.h"

extern const unsigned char bitmap_1[];
extern const std::size_t bitmap_1_size;
extern const unsigned char icon_1[];
extern const std::size_t icon_1_size;

std::span<const uint8_t> findbitmap(std::string_view name) {
  if (sameresourcename(name, "Bitmap_1")) return {bitmap_1, bitmap_1_size};
  return {};
}

std::span<const uint8_t> findicon(std::string_view name) {
  if (sameresourcename(name, "Icon_1")) return {icon_1, icon_1_size};
  return {};
}
