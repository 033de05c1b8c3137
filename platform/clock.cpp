/*
 * Reads the system's local time and holds the title picture by polling a clock that the caller
 * supplies.
 */
#include "platform/clock.h"

#include <chrono>
#include <ctime>
#include <thread>

TLocalTime localtimenow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &t);
#else
  localtime_r(&t, &local);
#endif
  // Taken from the same reading as the calendar fields, so the hundredths belong to that second;
  // 987 ms gives 98.
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()) % 1000;
  return {local.tm_year + 1900,
          local.tm_mon + 1,
          local.tm_mday,
          {static_cast<uint16_t>(local.tm_hour), static_cast<uint16_t>(local.tm_min),
           static_cast<uint16_t>(local.tm_sec), static_cast<uint16_t>(ms.count() / 10)}};
}

TClockTime TSystemClock::gettime() {
  return localtimenow().time;
}

void TSystemClock::pause(int ms) {
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

namespace {
uint16_t daysecond(const TClockTime& t) {
  return static_cast<uint16_t>(t.minute * 60u + t.hour * 3600u + t.second);
}
}  // namespace

int introwait(TClock& clock, const std::function<bool()>& ended) {
  uint16_t start = daysecond(clock.gettime());
  int readings = 1;
  uint16_t elapsed = 0;
  while (elapsed < 3) {
    if (ended && ended()) break;
    clock.pause(10);
    // The subtraction is done in int, so the cast brings it back modulo 65536: from 65535 to 1
    // gives -65534, which becomes 2.
    elapsed = static_cast<uint16_t>(daysecond(clock.gettime()) - start);
    ++readings;
  }
  return readings;
}
