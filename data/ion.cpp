#include "data/ion.h"

constinit const TStreamRec RIon = {IonTypeId, &typeid(Tion), &Tion::load, &Tion::store};

Tion::Tion(std::string aname, std::string asymbol, int16_t acharge)
    : name(std::move(aname)), symbol(std::move(asymbol)), charge(acharge) {}

PObject Tion::load(TStream& s) {
  // The record in one read: full lists hold 32760 of them, read at every start.
  unsigned char record[ionrecordsize - 2];
  static_assert(sizeof record == 2 * namearraysize + 2);
  s.read(record, sizeof record);
  const char* fields = reinterpret_cast<const char*>(record);
  std::string name = s.textof(fields, namearraysize);
  std::string symbol = s.textof(fields + namearraysize, namearraysize);
  const auto charge =
      static_cast<int16_t>(record[2 * namearraysize] | (record[2 * namearraysize + 1] << 8));
  return std::make_unique<Tion>(std::move(name), std::move(symbol), charge);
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
