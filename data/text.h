#pragma once
// Turning what a lower layer says into the words of a message box.

#include <string>

// The text with its first letter capitalised, to begin a message with a lower-case fault
// ("cannot save x: ..." becomes "Cannot save x: ...").
std::string sentence(std::string text);
