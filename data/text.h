#pragma once
// Turning what a lower layer says into the words of a message box.

#include <string>
#include <string_view>

// The text with its first letter capitalised, to begin a message with a lower-case fault
// ("cannot save x: ..." becomes "Cannot save x: ...").
std::string sentence(std::string text);

// Puts `to` in the place of every `from` in `text`, left to right; a `to` that holds `from`
// is not searched again.
// REQUIRES: `from` is not empty.
void replaceall(std::string& text, std::string_view from, std::string_view to);
