#include "data/random.h"

#include <chrono>

namespace {

// Rejection sampling straight from the engine, so a seed gives the same draws with every
// standard library (std::uniform_int_distribution is not specified bit for bit).
int uniform(std::mt19937& engine, int n) {
  if (n <= 1) return 0;
  const uint32_t range = static_cast<uint32_t>(n);
  const uint32_t limit = UINT32_MAX - (UINT32_MAX % range + 1) % range;
  uint32_t v;
  do v = static_cast<uint32_t>(engine());
  while (v > limit);
  return static_cast<int>(v % range);
}

}  // namespace

int TProgramRandom::next(int n) {
  return uniform(engine, n);
}

void TProgramRandom::seedfromclock() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  auto ticks =
      static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  std::seed_seq seq{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32)};
  engine.seed(seq);
}

int TSeededRandom::next(int n) {
  return uniform(engine, n);
}
