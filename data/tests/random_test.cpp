/*
 * Compares sequences of draws to check the range, the spread and how each generator depends on its
 * seed.
 */
#include "data/random.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<int> draws(TRandom& r, int n, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(r.next(n));
  return out;
}

TEST(Random, DrawsStayInRangeAndReachEveryValue) {
  TProgramRandom r(42);
  std::vector<int> seen(7, 0);
  for (int v : draws(r, 7, 7000)) {
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 7);
    ++seen[static_cast<std::size_t>(v)];
  }
  // The fixed seed makes the counts repeat from run to run, so this bound cannot fail by chance
  // now and then.
  for (int n : seen) EXPECT_GT(n, 800);  // about 1000 each
  EXPECT_EQ(r.next(1), 0);
}

TEST(Random, SameSeedSameDraws) {
  TProgramRandom a(7), b(7);
  EXPECT_EQ(draws(a, 100, 50), draws(b, 100, 50));
}

TEST(Random, SeededGeneratorRestartsWhenTheProgramReseeds) {
  TSeededRandom r(123);
  auto first = draws(r, 1000, 20);
  // Here the call goes back to seed 123 instead of taking the clock.
  r.seedfromclock();
  EXPECT_EQ(draws(r, 1000, 20), first);
}

TEST(Random, ClockSeedsDiffer) {
  TProgramRandom a, b;
  // With a range of 2^30, four equal draws in a row are practically impossible by chance.
  EXPECT_NE(draws(a, 1 << 30, 4), draws(b, 1 << 30, 4));
}

}  // namespace
