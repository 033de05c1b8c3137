#include "data/codepage.h"

#include <algorithm>

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "data/catalogue.h"

namespace {

class TConverter {
 public:
  TConverter(const char* to, const char* from) : cd(iconv_open(to, from)) {
    // Left in the catalogue's UTF-8: the conversion that would make it the program's text
    // is the one that is missing, and the fault ends the program on its error output.
    if (cd == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(fill(ktr("data", "iconv cannot convert %1 to %2"), {from, to}));
  }
  ~TConverter() { iconv_close(cd); }
  TConverter(const TConverter&) = delete;
  TConverter& operator=(const TConverter&) = delete;

  // Converts as far as it can. Returns the number of input bytes used; `err` is 0 when all
  // were converted, else the iconv error at that point (EILSEQ, EINVAL).
  std::size_t convert(std::string_view in, std::string& out, int& err) {
    // Resets the descriptor, so that an earlier call that stopped at an error leaves nothing
    // behind for this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t srcleft = in.size();
    err = 0;
    while (srcleft > 0) {
      char buffer[256];
      char* dst = buffer;
      std::size_t dstleft = sizeof buffer;
      std::size_t r = iconv(cd, &src, &srcleft, &dst, &dstleft);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
      // E2BIG only means that the 256-byte buffer is full: src has moved on, and the next round
      // continues from there.
      if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
        err = errno;
        break;
      }
    }
    // A call without input writes out whatever the descriptor still holds back; after an error the
    // text is incomplete anyway.
    if (err == 0) {
      char buffer[16];
      char* dst = buffer;
      std::size_t dstleft = sizeof buffer;
      iconv(cd, nullptr, nullptr, &dst, &dstleft);
      out.append(buffer, static_cast<std::size_t>(dst - buffer));
    }
    return in.size() - srcleft;
  }

 private:
  iconv_t cd;
};

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
std::size_t sequencelength(unsigned char lead) {
  // F5 to FF pass on to the next test and get 1 there; 80 to C1 reach the last line.
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::optional<std::string> utf8tocp1252(std::string_view utf8, std::string* bad) {
  thread_local TConverter converter("WINDOWS-1252", "UTF-8");
  std::string out;
  int err = 0;
  std::size_t used = converter.convert(utf8, out, err);
  if (err == 0) return out;
  if (bad) {
    // An error is reported only with input left, so utf8[used] exists. The min covers text that
    // ends inside a sequence: E2 82 at the end gives 2 bytes, not 3.
    std::size_t n =
        std::min(sequencelength(static_cast<unsigned char>(utf8[used])), utf8.size() - used);
    *bad = std::string(utf8.substr(used, n));
  }
  return std::nullopt;
}

std::string cp1252toutf8(std::string_view cp1252) {
  thread_local TConverter converter("UTF-8", "WINDOWS-1252");
  std::string out;
  while (!cp1252.empty()) {
    int err = 0;
    std::size_t used = converter.convert(cp1252, out, err);
    if (err == 0) break;
    out += "\xEF\xBF\xBD";
    // Skips the used bytes and the one that failed. For 41 81 42, used is 1: out gets A and the
    // replacement, and 42 is left for the next round.
    cp1252.remove_prefix(used + 1);
  }
  return out;
}

bool isutf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t n = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    // Tested before the loop, which may then read all n bytes. A length of 0 marks a byte that
    // cannot start a sequence (80 to C1, F5 to FF).
    if (n == 0 || i + n > bytes.size()) return false;
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += n;
  }
  return true;
}

std::string ansitext(std::string_view utf8) {
  if (auto whole = utf8tocp1252(utf8)) return *whole;
  // One "?" for each character the code page lacks, so the text stays one encoding.
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    length = std::min(length, utf8.size() - i);
    const auto one = utf8tocp1252(utf8.substr(i, length));
    out += one ? *one : "?";
    i += length;
  }
  return out;
}

std::string systemtext(std::string_view message) {
  return isutf8(message) ? ansitext(message) : std::string(message);
}

std::filesystem::path textpath(std::string_view cp1252) {
  const std::string utf8 = cp1252toutf8(cp1252);
  // A u8string tells path that the bytes are UTF-8; a plain string would be taken in the system's
  // own narrow encoding.
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string pathtext(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  const std::string utf8(u8.begin(), u8.end());
  return utf8tocp1252(utf8).value_or(utf8);
}
