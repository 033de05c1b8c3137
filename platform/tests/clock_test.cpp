#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/scripted/scripted.h"

namespace {
long hundredths(const TClockTime& t) {
  return ((t.hour * 60L + t.minute) * 60 + t.second) * 100 + t.hundredths;
}
}  // namespace

TEST(IntroWait, HoldsForThreeClockSecondsAcrossMidnightAndPartSeconds) {
  struct Case {
    TClockTime start;
    long minwait, maxwait;  // hundredths of a second
  } cases[] = {
      {{10, 0, 0, 0}, 300, 300},     // at a full second: three
      {{10, 0, 0, 99}, 201, 210},    // just before one: a little over two
      {{23, 59, 58, 0}, 200, 200},   // ends at midnight, after two
      {{23, 59, 57, 50}, 250, 250},  // ends at midnight too
      {{18, 12, 59, 40}, 260, 260},  // the 16-bit wrap of the day's seconds cancels out
  };
  for (const Case& c : cases) {
    TScriptedClock clock;
    clock.now = c.start;
    int readings = introwait(clock);
    long waited = hundredths(clock.now) - hundredths(c.start);
    if (waited < 0) waited += 24L * 3600 * 100;
    EXPECT_GE(waited, c.minwait) << c.start.hour << ":" << c.start.minute << ":" << c.start.second;
    EXPECT_LE(waited, c.maxwait) << c.start.hour << ":" << c.start.minute << ":" << c.start.second;
    EXPECT_EQ(readings, clock.pauses + 1);  // it sleeps between readings, never spins
  }
}

TEST(IntroWait, EndsAtMidnightEvenWhenMidnightComesFirst) {
  TScriptedClock clock;
  clock.now = {23, 59, 59, 95};
  introwait(clock);
  EXPECT_EQ(clock.now.hour, 0);
  EXPECT_EQ(clock.now.second, 0);
  EXPECT_EQ(clock.now.hundredths, 0);
}
