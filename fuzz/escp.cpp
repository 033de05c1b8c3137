// Any bytes on LPT1: the emulated printer keeps every character on its page's grid, makes no
// empty page, and gives the same pages however the stream is split between writes.

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/escp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const TPaperGrid grid;
  auto whole = escppages(bytes, grid);
  for (const TPrintedPage& page : whole) {
    const std::vector<TPrintedChar> chars = printedchars(page);
    if (chars.empty()) std::abort();
    for (const TPrintedChar& c : chars)
      if (c.line < 0 || c.line >= grid.lines || c.column < 0 || c.column >= grid.columns ||
          c.ch == 0 || c.ch == U' ')
        std::abort();
  }

  const std::size_t cut = size == 0 ? 0 : data[0] % size;
  TEscpPrinter printer(grid);
  printer.feed(bytes.substr(0, cut));
  printer.feed(bytes.substr(cut));
  auto split = printer.finish();
  if (split.size() != whole.size()) std::abort();
  for (std::size_t i = 0; i < whole.size(); ++i)
    if (printedchars(split[i]) != printedchars(whole[i])) std::abort();
  return 0;
}
