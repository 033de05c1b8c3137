#pragma once
// For tests of code that draws: the seeded generator, with a record of what was asked of
// it: each next(n) as n, each reseed as -1.

#include <cstdint>
#include <vector>

#include "data/random.h"

class TWatchedRandom : public TRandom {
 public:
  explicit TWatchedRandom(uint32_t seed) : inner(seed) {}
  int next(int n) override {
    asked.push_back(n);
    return inner.next(n);
  }
  void seedfromclock() override {
    asked.push_back(-1);
    inner.seedfromclock();
  }
  std::vector<int> asked;

 private:
  TSeededRandom inner;
};
