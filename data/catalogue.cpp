/*
 * Produces the texts a user reads: usecatalogue() sets one shared pointer, ktr() picks the wording
 * through it and puts in the count, and fill() puts arguments into such a pattern.
 */
#include "data/catalogue.h"

#include <atomic>
#include <string>

#include "data/text.h"

namespace {
std::atomic<const TCatalogue*> chosen{nullptr};
}  // namespace

void usecatalogue(const TCatalogue* catalogue) {
  chosen.store(catalogue);
}

std::string ktr(const char* context, const char* source, const char* comment, int n) {
  std::string text;
  if (const TCatalogue* catalogue = chosen.load())
    text = catalogue->translation(context, source, comment, n);
  if (text.empty()) text = source;
  if (n >= 0) replaceall(text, "%n", std::to_string(n));
  return text;
}

std::string fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const std::size_t which = static_cast<std::size_t>(text[i + 1] - '1');
      // With two arguments "%3" gives which = 2, so its % is copied below and the 3 on the next
      // turn; "%12" is argument 1 followed by a 2.
      if (which < args.size()) {
        out += *(args.begin() + which);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}
