#pragma once
// The program's one pseudo-random generator. Logic takes it by reference, so tests pass a
// seeded one; the program seeds it from the time of day.

#include <cstdint>
#include <random>

class TRandom {
 public:
  virtual ~TRandom() = default;
  // A uniform integer in 0 .. n-1. REQUIRES: n >= 1.
  virtual int next(int n) = 0;
  // Seeds from the time of day (a fixed-seed generator for tests may ignore this).
  virtual void seedfromclock() = 0;
};

class TProgramRandom : public TRandom {
 public:
  TProgramRandom() { seedfromclock(); }
  explicit TProgramRandom(uint32_t seed) : engine(seed) {}
  int next(int n) override;
  void seedfromclock() override;

 private:
  std::mt19937 engine;
};

// A generator whose seed stays fixed: seedfromclock() restarts it from the same seed, so a
// test sees the same draws however often the program reseeds.
class TSeededRandom : public TRandom {
 public:
  explicit TSeededRandom(uint32_t seed) : initial(seed), engine(seed) {}
  int next(int n) override;
  void seedfromclock() override { engine.seed(initial); }

 private:
  uint32_t initial;
  std::mt19937 engine;
};
