/*
 * Turns durations and Unix seconds into texts, parts and calendar values. Durations first pass
 * through Whole, which floors them to whole seconds and turns negatives and NaN into 0, and are
 * then split by division and remainder. Calendar functions ask the engine clock for the local time
 * and work from its fields.
 */
#include "runtime/time_util.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <ctime>

#include "engine/clock.h"
#include "runtime/saturating.h"

namespace {

std::int64_t Whole(double seconds) {
  if (!(seconds > 0)) return 0;  // also NaN
  // A count-down from an end time at the clock's top is past what 64 bits hold.
  return SaturatingFloor(seconds);
}

// "%02lld" without the printf machinery: count-downs write these every second.
void AppendTwo(std::string& out, std::int64_t v) {
  // 7 becomes "07", while 123 hours are written in full as "123".
  if (v >= 0 && v < 100) {
    out += static_cast<char>('0' + v / 10);
    out += static_cast<char>('0' + v % 10);
  } else {
    out += std::to_string(v);
  }
}

std::string Two(std::int64_t v) {
  std::string out;
  AppendTwo(out, v);
  return out;
}

}  // namespace

TimeParts TimeUtil::Format2TableDHM(double seconds) {
  std::int64_t s = Whole(seconds);
  TimeParts p;
  // 93784 seconds give day 1 and leave 7384, which splits into hour 2, minute 3, second 4.
  p.day = s / CONST_ONE_DAY_SEC;
  s %= CONST_ONE_DAY_SEC;
  p.hour = static_cast<int>(s / 3600);
  p.min = static_cast<int>(s % 3600 / 60);
  p.sec = static_cast<int>(s % 60);
  return p;
}

TimeParts TimeUtil::FormatSecond2HMS(double seconds) {
  const std::int64_t s = Whole(seconds);
  TimeParts p;
  p.hour = static_cast<int>(s / 3600);
  p.min = static_cast<int>(s % 3600 / 60);
  p.sec = static_cast<int>(s % 60);
  return p;
}

std::string TimeUtil::FormatSecond(double seconds, int style) {
  const std::int64_t s = Whole(seconds);
  const std::int64_t h = s / 3600, m = s % 3600 / 60, sec = s % 60;
  switch (style) {
    case 1:
      return Two(h) + ":" + Two(m);
    case 2:
      // Divides the whole duration rather than using m, which wraps at 60: 3700 seconds give
      // "61:40".
      return Two(s / 60) + ":" + Two(sec);
    case 3: {
      const std::int64_t d = s / CONST_ONE_DAY_SEC;
      // h counts the hours of all days, so the whole days are taken out here: 93784 seconds have h
      // = 26 and give "1天02:03:04".
      std::string rest = Two(h % 24) + ":" + Two(m) + ":" + Two(sec);
      return d > 0 ? std::to_string(d) + "天" + rest : Two(h) + ":" + Two(m) + ":" + Two(sec);
    }
    default:
      return Two(h) + ":" + Two(m) + ":" + Two(sec);
  }
}

std::string TimeUtil::FormatSecond2Str(double seconds, int a, int b) {
  const std::int64_t s = Whole(seconds);
  struct Unit {
    std::int64_t value;
    const char* name;
  };
  Unit units[4];
  int n = 0;
  if (b == 1) {
    units[n++] = {s / 3600, "小时"};
  } else {
    units[n++] = {s / CONST_ONE_DAY_SEC, "天"};
    units[n++] = {s % CONST_ONE_DAY_SEC / 3600, "小时"};
  }
  units[n++] = {s % 3600 / 60, "分"};
  units[n++] = {s % 60, "秒"};
  std::string out;
  int shown = 0;
  const int limit = a == 1 ? 2 : n;
  for (int i = 0; i < n && shown < limit; ++i) {
    if (units[i].value == 0) {
      // Leading zero units are skipped, but a zero after a shown unit ends the text: 86700 seconds
      // (1 day, 0 hours, 5 minutes) give "1天", not "1天5分".
      if (shown > 0 && a == 1) break;  // two largest units are adjacent ones
      continue;
    }
    out += std::to_string(units[i].value) + units[i].name;
    ++shown;
  }
  return out;
}

std::string TimeUtil::FormatSecond3Str(double seconds) {
  const TimeParts p = FormatSecond2HMS(seconds);
  std::string out;
  out.reserve(24);
  AppendTwo(out, p.hour);
  out += "小时";
  AppendTwo(out, p.min);
  out += "分";
  AppendTwo(out, p.sec);
  out += "秒";
  return out;
}

std::string TimeUtil::FormatDateTime(std::int64_t unix_seconds) {
  constexpr std::int64_t kLast = 253402300799;  // 9999-12-31 23:59:59 UTC
  const std::int64_t t = std::clamp<std::int64_t>(unix_seconds, 0, kLast);
  const std::tm tm = engine::Clock::Current()->LocalTime(t);
  char buf[64] = {};
  // strftime returns 0 when the text does not fit, and the buffer's content is then unspecified.
  if (std::strftime(buf, sizeof buf, "%Y/%m/%d %H:%M", &tm) == 0) return {};
  return buf;
}

namespace {
constexpr std::int64_t kLastCalendarSecond = 253402300799;  // 9999-12-31 23:59:59 UTC

std::tm LocalTm(std::int64_t t) {
  // Without a current clock the system clock answers, so the calendar functions still work.
  if (engine::Clock* clock = engine::Clock::Current()) return clock->LocalTime(t);
  return engine::SystemClock().LocalTime(t);
}
}  // namespace

TimeUtil::LocalDate TimeUtil::LocalDateOf(std::int64_t t) {
  if (t < 0 || t > kLastCalendarSecond) return {};
  const std::tm tm = LocalTm(t);
  // tm_year counts from 1900 and tm_mon from 0.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::int64_t TimeUtil::SecondsSinceMidnight(std::int64_t t) {
  // With 0 here, LocalMidnight returns an out-of-range moment unchanged.
  if (t < 0 || t > kLastCalendarSecond) return 0;
  const std::tm tm = LocalTm(t);
  return tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
}

std::int64_t TimeUtil::LocalMidnight(std::int64_t t) { return t - SecondsSinceMidnight(t); }

std::int64_t TimeUtil::SecondsLeftToOpenDayEnd(int last_day, int today, std::int64_t now) {
  // Widened before the addition so the largest int cannot overflow. With last_day 7, today 5 and
  // now at 01:00, 3 days less 3600 seconds give 255600; a last_day already past gives a negative
  // result.
  const std::int64_t days = static_cast<std::int64_t>(last_day) + 1 - today;
  return SaturatingSub(SaturatingMul(days, CONST_ONE_DAY_SEC), SecondsSinceMidnight(now));
}
