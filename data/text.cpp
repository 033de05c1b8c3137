/*
 * Upper-cases the first byte of its own copy; empty text stays empty.
 */
#include "data/text.h"

#include <cctype>

std::string sentence(std::string text) {
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}
