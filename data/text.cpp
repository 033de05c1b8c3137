/*
 * Stateless helpers that treat text as single bytes.
 */
#include "data/text.h"

#include <cctype>

std::string sentence(std::string text) {
  // toupper takes an unsigned char value or EOF, so an accented byte must not reach it as a
  // negative number.
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

std::size_t lastseparator(std::string_view path) {
#ifdef _WIN32
  return path.find_last_of("/\\:");
#else
  return path.find_last_of('/');
#endif
}

void replaceall(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}
