/*
 * Turns a keystroke into at most one byte; Alt or Ctrl is tested first, so even Ctrl+Enter gives
 * nothing.
 */
#include "platform/keys.h"

std::optional<uint8_t> wmcharof(const TKeyStroke& key) {
  if (key.alt || key.control) return std::nullopt;
  if (key.virtualkey) {
    if (key.code == vk_return || key.code == vk_back) return static_cast<uint8_t>(key.code);
    return std::nullopt;
  }
  // Tested before the cast, which would otherwise wrap 0x141 to 0x41, an "A".
  if (key.code < 0 || key.code > 0xFF) return std::nullopt;
  return static_cast<uint8_t>(key.code);
}
