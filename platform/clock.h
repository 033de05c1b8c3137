#pragma once
// The clock and the title picture's wait.

#include <cstdint>
#include <functional>

struct TClockTime {
  uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
};

class TClock {
 public:
  virtual ~TClock() = default;
  virtual TClockTime gettime() = 0;
  // Gives the processor away for about `ms` milliseconds between two readings.
  virtual void pause(int ms) = 0;
};

// The system's local date and time now: the one place the program reads it.
struct TLocalTime {
  int year = 2000, month = 1, day = 1;  // month and day from 1
  TClockTime time;
};
TLocalTime localtimenow();

// The system's local time; pause() sleeps.
class TSystemClock : public TClock {
 public:
  TClockTime gettime() override;
  void pause(int ms) override;
};

// Holds for three clock seconds: seconds of the day counted in unsigned 16-bit arithmetic
// (minute * 60 + hour * 3600 + second), polled every few milliseconds until the difference
// from the start, modulo 65536, is at least 3. Whole seconds are compared, so the wait is
// more than two and at most three seconds; across midnight the difference wraps to a large
// number and the wait ends at the first reading after midnight. It ends at once, before the
// next pause, when `ended` (if given) says so. Returns the readings made.
int introwait(TClock& clock, const std::function<bool()>& ended = {});
