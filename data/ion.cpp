#include "data/ion.h"

#include <mutex>
#include <new>

#include "data/catalogue.h"
#include "data/codepage.h"

#ifdef __linux__
#include <sys/mman.h>
#endif
#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#endif

constinit const TStreamRec RIon = {IonTypeId, &typeid(Tion), &Tion::load, &Tion::store};

namespace {

// Reading full lists makes 32760 ions one after another, and on the heap about half of that
// time goes to the system making each fresh page at its first touch. Slots carved from
// blocks whose pages are made in one call spare most of it. A freed ion's slot is given out
// again; blocks stay for the program's life. The blocks double up to half a megabyte, so a
// short list keeps little more than it uses and full lists ask about ten times.
class TIonSlots {
 public:
  void* take() {
    std::lock_guard<std::mutex> hold(lock);  // the printing thread may copy ions too
    if (freed) {
      Slot* slot = freed;
      freed = slot->next;
      return slot;
    }
    if (unused == blockend) grow();
    return unused++;
  }
  void give(void* p) noexcept {
    std::lock_guard<std::mutex> hold(lock);
    auto* slot = static_cast<Slot*>(p);
    slot->next = freed;
    freed = slot;
  }

 private:
  union Slot {
    Slot* next;
    alignas(Tion) unsigned char ion[sizeof(Tion)];
  };
  void grow() {
    const std::size_t bytes = blockbytes;
    if (blockbytes < maxblock) blockbytes *= 2;
    void* block = nullptr;
#ifdef __linux__
    block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE,
                 -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
#else
    block = ::operator new(bytes);
#endif
    unused = static_cast<Slot*>(block);
    blockend = unused + bytes / sizeof(Slot);
  }
  static constexpr std::size_t maxblock = std::size_t{1} << 19;
  std::mutex lock;
  Slot* freed = nullptr;
  Slot* unused = nullptr;
  Slot* blockend = nullptr;
  std::size_t blockbytes = std::size_t{1} << 14;
};

#if defined(__SANITIZE_ADDRESS__)
#define KELVORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVORA_ASAN 1
#endif
#endif

// Under AddressSanitizer or valgrind each ion is the heap's own, so that they still check
// every use of one.
bool slotted() {
#if defined(KELVORA_ASAN)
  return false;
#elif defined(RUNNING_ON_VALGRIND)
  static const bool plain = RUNNING_ON_VALGRIND;
  return !plain;
#else
  return true;
#endif
}

TIonSlots& slots() {
  static TIonSlots* all = new TIonSlots;  // never destroyed: ions may outlive static objects
  return *all;
}

}  // namespace

void* Tion::operator new(std::size_t size) {
  // A class made from Tion has a size of its own.
  if (size != sizeof(Tion) || !slotted()) return ::operator new(size);
  return slots().take();
}

void Tion::operator delete(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (size != sizeof(Tion) || !slotted()) return ::operator delete(p);
  slots().give(p);
}

Tion::Tion(std::string_view aname, std::string_view asymbol, int16_t acharge)
    : name(aname), symbol(asymbol), charge(acharge) {}

PObject Tion::load(TStream& s) {
  // The record in one read: full lists hold 32760 of them, read at every start.
  unsigned char record[ionrecordsize - 2];
  static_assert(sizeof record == 2 * namearraysize + 2);
  s.read(record, sizeof record);
  const char* fields = reinterpret_cast<const char*>(record);
  const auto charge =
      static_cast<int16_t>(record[2 * namearraysize] | (record[2 * namearraysize + 1] << 8));
  // The texts go straight from the record into the ion's strings.
  const std::string_view name(fields, s.textlength(fields, namearraysize));
  const std::string_view symbol(fields + namearraysize,
                                s.textlength(fields + namearraysize, namearraysize));
  return std::make_unique<Tion>(name, symbol, charge);
}

void Tion::store(const TObject& obj, TStream& s) {
  const auto& ion = static_cast<const Tion&>(obj);
  // Order and widths must mirror the offsets in load, or existing files stop being readable.
  s.writetext(ion.name, namearraysize);
  s.writetext(ion.symbol, namearraysize);
  s.writeinteger(ion.charge);
}

TTextFault checkiontext(std::string_view text) {
  if (text.empty()) return TTextFault::empty;
  if (text.size() > namearraysize - 1) return TTextFault::toolong;
  return TTextFault::none;
}

TChargeFault checkcharge(std::optional<int> charge) {
  // The empty case is tested first because the rest reads the value. 7 gives unreasonable, 0 and
  // -3 give belowone.
  if (!charge || *charge > maxcharge) return TChargeFault::unreasonable;
  if (*charge < mincharge) return TChargeFault::belowone;
  return TChargeFault::none;
}

TIonCheck checkion(std::string_view name, std::string_view symbol, std::optional<int> charge) {
  return {checkiontext(name), checkiontext(symbol), checkcharge(charge)};
}

bool isletter1252(char c) {
  // Where char is signed, a byte such as 0xE9 is negative and would miss every range below.
  const auto u = static_cast<unsigned char>(c);
  if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  // f with hook, S, OE, Z, s, oe, z and Y with their marks, the ordinal indicators, micro,
  // and the accented letters of C0 to FF but the multiplication and division signs.
  switch (u) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
      return true;
    default:
      // Bytes from 0x80 to 0xBF that are not listed above end here too, and fail the first test.
      return u >= 0xC0 && u != 0xD7 && u != 0xF7;
  }
}

bool issymbolchar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '(' ||
         c == ')' || c == '[' || c == ']';
}

bool isnamechar(char c) {
  return isletter1252(c) || (c >= '0' && c <= '9') || c == ' ' || c == '(' || c == ')' ||
         c == '-' || c == '\'';
}

namespace {
std::optional<char> firstbad(std::string_view text, bool (*good)(char)) {
  for (char c : text)
    if (!good(c)) return c;
  return std::nullopt;
}
}  // namespace

std::optional<char> badsymbolchar(std::string_view symbol) {
  return firstbad(symbol, issymbolchar);
}

std::optional<char> badnamechar(std::string_view name) {
  return firstbad(name, isnamechar);
}

// Each name fills a sentence such as "The name may not hold %1."
std::string charactername(char c) {
  const auto u = static_cast<unsigned char>(c);
  switch (u) {
    case ' ':
      return ansitext(ktr("data", "a blank"));
    case '\t':
      return ansitext(ktr("data", "a tab"));
    case 0xA0:
      return ansitext(ktr("data", "a no-break space"));
    case '"':
      return ansitext(ktr("data", "a double quote (\")"));
    default:
      break;
  }
  if (u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D) {
    const char* digits = "0123456789ABCDEF";
    return fill(ansitext(ktr("data", "the control character %1 (hex)")),
                {std::string{digits[u >> 4], digits[u & 15]}});
  }
  //: A character shown in quotes, as the language quotes it.
  return fill(ansitext(ktr("data", "\"%1\"")), {std::string(1, c)});
}

bool isblankchar(char c) {
  return c == ' ' || c == '\t' || c == '\xA0';
}

// The result points into the caller's bytes, so it must not outlive them. Text of blanks alone
// becomes empty, which checkiontext then refuses.
std::string_view trimiontext(std::string_view text) {
  while (!text.empty() && isblankchar(text.front())) text.remove_prefix(1);
  while (!text.empty() && isblankchar(text.back())) text.remove_suffix(1);
  return text;
}

std::string ionflaw(const Tion& ion) {
  const TIonCheck check = checkion(ion.name, ion.symbol, ion.charge);
  // Each fills "%n items unfit to keep (%1)", saying what the first of them lacks.
  if (check.name == TTextFault::empty) return ansitext(ktr("data", "has no name"));
  if (check.symbol == TTextFault::empty) return ansitext(ktr("data", "has no symbol"));
  if (check.name == TTextFault::toolong || check.symbol == TTextFault::toolong)
    return ansitext(ktr("data", "has a text over 20 characters"));
  if (check.charge != TChargeFault::none)
    return fill(ansitext(ktr("data", "has the charge %1, not 1 to 6")),
                {std::to_string(ion.charge)});
  return {};
}

void registerdatatypes() {
  registeronce(RCollection);
  registeronce(RIon);
}
