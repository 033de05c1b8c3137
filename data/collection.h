#pragma once
// The ordered, owning, growable list of objects behind the ion lists, the quiz's lines and
// the used pairs, with the capacity rule that decides the Limit written to a file.

#include <cassert>
#include <cstdint>
#include <vector>

#include "data/stream.h"

inline constexpr int16_t MaxCollectionSize = 16380;
inline constexpr uint16_t CollectionTypeId = 50;

class TCollection : public TObject {
 public:
  TCollection(int16_t alimit, int16_t adelta);  // Limit is at most MaxCollectionSize

  int16_t Count() const { return static_cast<int16_t>(items.size()); }
  int16_t Limit;
  int16_t Delta;

  // REQUIRES: 0 <= index < Count().
  TObject* At(int index) const { return items[static_cast<std::size_t>(index)].get(); }
  // The one typed access to an item: a collection holds items of one type (the ion lists
  // Tion, a quiz TQuiz, the used pairs TChosen), which its loader checked.
  // REQUIRES: 0 <= index < Count() and the item is a T.
  template <class T>
  T* at(int index) const {
    assert(dynamic_cast<T*>(At(index)) != nullptr);
    return static_cast<T*>(At(index));
  }

  // Appends. A full collection first grows to Count + Delta (a Delta below 1 counts as 1),
  // at most MaxCollectionSize. False when it already holds that many: the list is unchanged
  // and the refused item is freed.
  [[nodiscard]] bool Insert(PObject item);
  void AtFree(int index);  // removes and frees; later items move down; Limit stays
  void FreeAll();          // Limit stays

  template <class F>
  void ForEach(F&& action) const {
    for (const auto& item : items) action(item.get());
  }
  template <class F>
  TObject* FirstThat(F&& test) const {
    for (const auto& item : items)
      if (test(item.get())) return item.get();
    return nullptr;
  }

  // Stream form: Count, Limit, Delta, then each item as an object record.
  static PObject load(TStream& s);
  static void store(const TObject& obj, TStream& s);

  // What load() found wrong in the stored header or items ("" when nothing); the items that
  // read cleanly are kept, nil items are dropped and the capacity is at least Count.
  std::string damage;

  std::vector<PObject> items;
};
using PCollection = std::unique_ptr<TCollection>;

extern const TStreamRec RCollection;
