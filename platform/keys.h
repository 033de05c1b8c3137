#pragma once
// Which keystroke becomes a character (WM_CHAR), for every backend: a backend maps its
// toolkit's key to a TKeyStroke and sends what this gives.

#include <cstdint>
#include <optional>

#include "platform/platform.h"

// The Windows-1252 code a window receives as wm_char for the keystroke, or nothing.
// Alt and Ctrl combinations are no characters; of the virtual keys only Enter (13) and
// Backspace (8) are; a character code outside 0 .. 255 is none.
std::optional<uint8_t> wmcharof(const TKeyStroke& key);
