#include "engine/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {
Clock* g_clock = nullptr;
}

Clock* Clock::Current() {
  static SystemClock fallback;
  return g_clock ? g_clock : &fallback;
}

void Clock::SetCurrent(Clock* c) { g_clock = c; }

std::tm Clock::LocalTime(int64_t unix_seconds) const {
  // Many rows ask for the same second in one frame, and the conversion is not cheap. The zone as
  // the last tzset() left it is part of the key: a changed zone converts again.
  struct Last {
    bool set = false;
    int64_t seconds = 0;
    long zone = 0;
    int daylight = 0;
    const char* names[2] = {nullptr, nullptr};
    std::tm tm{};
  };
  thread_local Last last;
  if (last.set && last.seconds == unix_seconds && last.zone == ::timezone && last.daylight == ::daylight &&
      last.names[0] == ::tzname[0] && last.names[1] == ::tzname[1])
    return last.tm;
  std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm out{};
  localtime_r(&t, &out);
  last = {true, unix_seconds, ::timezone, ::daylight, {::tzname[0], ::tzname[1]}, out};
  return out;
}

double SystemClock::HiResSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::UnixSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

int64_t ManualClock::UnixSeconds() { return unix_base_ + static_cast<int64_t>(std::floor(now_ - unix_anchor_)); }

void ManualClock::SetUnixSeconds(int64_t u) {
  unix_base_ = u;
  unix_anchor_ = now_;
}

std::tm ManualClock::LocalTime(int64_t unix_seconds) const {
  std::time_t t = static_cast<std::time_t>(unix_seconds + utc_offset_);
  std::tm out{};
  gmtime_r(&t, &out);
  return out;
}

}  // namespace engine
