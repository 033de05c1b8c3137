/*
 * Grows, empties and streams a list that owns its items. Limit is a number kept beside the vector,
 * not the vector's real capacity, and goes into the stream with Count and Delta. load() brings a
 * faulty header into range and notes the faults in damage, so its caller gets a usable list and
 * the reasons; a stream that fails midway shows only in the stream's Status.
 */
#include "data/collection.h"

#include <algorithm>

#include "data/catalogue.h"
#include "data/codepage.h"

namespace {

int16_t clamplimit(int limit) {
  return static_cast<int16_t>(std::clamp<int>(limit, 0, MaxCollectionSize));
}

std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const auto& p : parts) {
    if (!out.empty()) out += "; ";
    out += p;
  }
  return out;
}

}  // namespace

// Initialised at compile time, so other static initialisers can use it whatever order they run in.
constinit const TStreamRec RCollection = {CollectionTypeId, &typeid(TCollection),
                                          &TCollection::load, &TCollection::store};

TCollection::TCollection(int16_t alimit, int16_t adelta)
    : Limit(clamplimit(alimit)), Delta(adelta) {}

bool TCollection::Insert(PObject item) {
  if (Count() >= MaxCollectionSize) return false;
  if (Count() >= Limit) {
    const int step = std::max<int>(Delta, 1);
    // Added and clamped as an int: 16379 items with a Delta of 32767 give 49146, too big for
    // int16_t, which becomes 16380.
    Limit = clamplimit(Count() + step);
  }
  items.push_back(std::move(item));
  return true;
}

void TCollection::AtFree(int index) {
  if (index < 0 || index >= Count()) return;
  items.erase(items.begin() + index);
}

void TCollection::FreeAll() {
  items.clear();
}

PObject TCollection::load(TStream& s) {
  int count = s.readinteger();
  int limit = s.readinteger();
  int delta = s.readinteger();
  // A header cut short holds no list at all.
  if (s.Status != stOk) return nullptr;

  std::vector<std::string> notes;
  if (count < 0) {
    notes.push_back(
        fill(ansitext(ktr("data", "its count %1 is negative")), {std::to_string(count)}));
    count = 0;
  } else if (count > MaxCollectionSize) {
    notes.push_back(fill(ansitext(ktr("data", "its count %1 is above %2")),
                         {std::to_string(count), std::to_string(MaxCollectionSize)}));
    count = MaxCollectionSize;
  }
  if (limit < 0 || limit > MaxCollectionSize) {
    notes.push_back(fill(ansitext(ktr("data", "its capacity %1 is outside 0 to %2")),
                         {std::to_string(limit), std::to_string(MaxCollectionSize)}));
    limit = clamplimit(limit);
  }
  // Compared only once both are in range, so one bad field can leave two notes: a capacity of -5
  // with a count of 3 is noted as outside, becomes 0, and is then noted as below 3.
  if (limit < count) {
    notes.push_back(fill(ansitext(ktr("data", "its capacity %1 is below its count %2")),
                         {std::to_string(limit), std::to_string(count)}));
    limit = count;
  }
  if (delta < 1) {
    notes.push_back(
        fill(ansitext(ktr("data", "its growth step %1 is below 1")), {std::to_string(delta)}));
    delta = 1;
  }

  auto c = std::make_unique<TCollection>(static_cast<int16_t>(limit), static_cast<int16_t>(delta));
  // Room for every item the header promises, at most 16380 pointers: a full list grows no
  // more than once.
  c->items.reserve(static_cast<std::size_t>(count));
  int nils = 0;
  for (int i = 0; i < count; ++i) {
    PObject item = s.Get();
    // An item cut short or of an unknown type is dropped, and nothing after it can be read.
    if (s.Status != stOk) break;
    // An empty item uses up one of the header's count but gets no place in the list, so Count()
    // can end below count.
    if (!item) {
      ++nils;
      continue;
    }
    c->items.push_back(std::move(item));
  }
  if (nils)
    notes.push_back(nils == 1 ? ansitext(ktr("data", "%n empty item", nullptr, nils))
                              : ansitext(ktr("data", "%n empty items", nullptr, nils)));
  c->damage = joined(notes);
  return c;
}

void TCollection::store(const TObject& obj, TStream& s) {
  const auto& c = static_cast<const TCollection&>(obj);
  // Written in the order load() reads them; damage is not stored.
  s.writeinteger(c.Count());
  s.writeinteger(c.Limit);
  s.writeinteger(c.Delta);
  for (const auto& item : c.items) s.Put(item.get());
}
