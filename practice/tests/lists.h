#pragma once
// An ion list for a test's fixture, made in memory.

#include <cstdlib>
#include <initializer_list>
#include <memory>

#include "data/ion.h"

// Aborts on a list too long to hold: the fixture itself is wrong then.
inline PCollection listof(std::initializer_list<Tion> ions) {
  auto list = std::make_unique<TCollection>(10, 5);
  for (const Tion& ion : ions)
    if (!list->Insert(std::make_unique<Tion>(ion))) std::abort();
  return list;
}
