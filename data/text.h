#pragma once
// Small text helpers of every layer: a message's first letter, a replacement, a path's folder part.

#include <string>
#include <string_view>

// The text with its first letter capitalised, to begin a message with a lower-case fault
// ("cannot save x: ..." becomes "Cannot save x: ...").
std::string sentence(std::string text);

// Where a path's folder part ends (its last separator: "/", on Windows also "\\" and ":"), or
// npos.
std::size_t lastseparator(std::string_view path);

// Puts `to` in the place of every `from` in `text`, left to right; a `to` that holds `from`
// is not searched again.
// REQUIRES: `from` is not empty.
void replaceall(std::string& text, std::string_view from, std::string_view to);
