// Any bytes as an object stream: Get must never crash or read out of bounds, and what it
// returns must store and load again to the same bytes.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "data/collection.h"
#include "data/ion.h"
#include "data/stream.h"
#include "quiz/quiz.h"

namespace {

std::vector<uint8_t> stored(const TObject* obj) {
  TMemoryStream s;
  s.Put(obj);
  if (s.Status != stOk) std::abort();
  return s.bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  registerstreamtypes();
  TMemoryStream s(std::vector<uint8_t>(data, data + size));
  PObject obj = s.Get();
  if (auto* list = dynamic_cast<TCollection*>(obj.get())) {
    if (list->Count() > list->Limit || list->Limit > MaxCollectionSize || list->Delta < 1)
      std::abort();
    list->ForEach([](TObject* item) {
      if (!item) std::abort();  // nil items are dropped on load
    });
  }
  const std::vector<uint8_t> once = stored(obj.get());
  TMemoryStream again(once);
  PObject back = again.Get();
  if (again.Status != stOk || !again.atend() || stored(back.get()) != once) std::abort();
  return 0;
}
