// Any bytes as typed text: number reading and the code page conversion stay in bounds,
// and Windows-1252 text survives the trip through UTF-8.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/codepage.h"
#include "data/number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  readnumber(text);

  std::string bad;
  if (auto ansi = utf8tocp1252(text, &bad)) {
    if (cp1252toutf8(*ansi) != text) std::abort();
  } else if (bad.empty() || bad.size() > 4) {
    std::abort();
  }

  // The five undefined bytes become U+FFFD, which has no way back; all others return.
  const std::string utf8 = cp1252toutf8(text);
  const bool undefined = text.find_first_of("\x81\x8D\x8F\x90\x9D") != std::string_view::npos;
  auto back = utf8tocp1252(utf8);
  if (undefined ? back.has_value() : back != std::string(text)) std::abort();
  return 0;
}
