#include "data/ion.h"

constinit const TStreamRec RIon = {IonTypeId, &typeid(Tion), &Tion::load, &Tion::store};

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
  if (!charge || *charge > maxcharge) return TChargeFault::unreasonable;
  if (*charge < mincharge) return TChargeFault::belowone;
  return TChargeFault::none;
}

TIonCheck checkion(std::string_view name, std::string_view symbol, std::optional<int> charge) {
  return {checkiontext(name), checkiontext(symbol), checkcharge(charge)};
}

bool isletter1252(char c) {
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

std::string charactername(char c) {
  const auto u = static_cast<unsigned char>(c);
  switch (u) {
    case ' ':
      return "a blank";
    case '\t':
      return "a tab";
    case 0xA0:
      return "a no-break space";
    case '"':
      return "a double quote (\")";
    default:
      break;
  }
  if (u < 0x20 || u == 0x7F || u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D) {
    const char* digits = "0123456789ABCDEF";
    return std::string("the control character ") + digits[u >> 4] + digits[u & 15] + " (hex)";
  }
  return std::string("\"") + c + "\"";
}

bool isblankchar(char c) {
  return c == ' ' || c == '\t' || c == '\xA0';
}

std::string_view trimiontext(std::string_view text) {
  while (!text.empty() && isblankchar(text.front())) text.remove_prefix(1);
  while (!text.empty() && isblankchar(text.back())) text.remove_suffix(1);
  return text;
}

std::string ionflaw(const Tion& ion) {
  const TIonCheck check = checkion(ion.name, ion.symbol, ion.charge);
  if (check.name == TTextFault::empty) return "has no name";
  if (check.symbol == TTextFault::empty) return "has no symbol";
  if (check.name == TTextFault::toolong || check.symbol == TTextFault::toolong)
    return "has a text over 20 characters";
  if (check.charge != TChargeFault::none)
    return "has the charge " + std::to_string(ion.charge) + ", not 1 to 6";
  return {};
}

void registerdatatypes() {
  registeronce(RCollection);
  registeronce(RIon);
}
