#pragma once
// An ion list made in memory for a test's fixture.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "data/ion.h"

// A list too long to hold fails the test that made it: the fixture itself is wrong then.
inline PCollection listof(std::initializer_list<Tion> ions) {
  auto list = std::make_unique<TCollection>(10, 5);
  for (const Tion& ion : ions)
    if (!list->Insert(std::make_unique<Tion>(ion))) ADD_FAILURE() << "list full";
  return list;
}
