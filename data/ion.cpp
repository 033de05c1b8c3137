#include "data/ion.h"

constinit const TStreamRec RIon = {IonTypeId, &typeid(Tion), &Tion::load, &Tion::store};

Tion::Tion(std::string aname, std::string asymbol, int16_t acharge)
    : name(std::move(aname)), symbol(std::move(asymbol)), charge(acharge) {}

PObject Tion::load(TStream& s) {
  std::string name = s.readtext(namearraysize);
  std::string symbol = s.readtext(namearraysize);
  int16_t charge = s.readinteger();
  return std::make_unique<Tion>(std::move(name), std::move(symbol), charge);
}

void Tion::store(const TObject& obj, TStream& s) {
  const auto& ion = static_cast<const Tion&>(obj);
  s.writetext(ion.name, namearraysize);
  s.writetext(ion.symbol, namearraysize);
  s.writeinteger(ion.charge);
}

std::string ionflaw(const Tion& ion) {
  constexpr std::size_t most = namearraysize - 1;
  if (ion.name.empty()) return "has no name";
  if (ion.symbol.empty()) return "has no symbol";
  if (ion.name.size() > most || ion.symbol.size() > most) return "has a text over 20 characters";
  if (ion.charge < mincharge || ion.charge > maxcharge)
    return "has the charge " + std::to_string(ion.charge) + ", not 1 to 6";
  return {};
}

void registerdatatypes() {
  registeronce(RCollection);
  registeronce(RIon);
}
