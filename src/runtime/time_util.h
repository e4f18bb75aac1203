#pragma once
// Every duration and clock text of the client is written here, once.
#include <cstdint>
#include <string>

struct TimeParts {
  std::int64_t day = 0;
  int hour = 0;
  int min = 0;
  int sec = 0;
};

struct TimeUtil {
  static constexpr std::int64_t CONST_ONE_DAY_SEC = 86400;

  // Clock-style texts. Negative seconds count as 0.
  //   0 (default) "HH:MM:SS"        hours go past 24
  //   1           "HH:MM"           a time of day or a long wait
  //   2           "MM:SS"           minutes go past 59
  //   3           "D天HH:MM:SS"     the day part only when there is a whole day
  static std::string FormatSecond(double seconds, int style = 0);

  // Word-style texts from the largest unit; zero units are left out; 0 seconds gives "".
  //   (0, 0) default  "1天2小时3分4秒"
  //   (0, 1)          no days: "26小时3分4秒"
  //   (1, x)          at most the two largest units of (0, x): "1天2小时"
  static std::string FormatSecond2Str(double seconds, int a = 0, int b = 0);
  // "HH小时MM分SS秒" with every unit shown.
  static std::string FormatSecond3Str(double seconds);

  // Whole days, hours, minutes and seconds of a duration.
  static TimeParts Format2TableDHM(double seconds);
  static TimeParts Format2TableDHMS(double seconds) { return Format2TableDHM(seconds); }
  // Hours (past 24), minutes and seconds.
  static TimeParts FormatSecond2HMS(double seconds);

  // A moment as "%Y/%m/%d %H:%M" in the device's time zone. Moments before 1970 or past the
  // year 9999 show as those bounds.
  static std::string FormatDateTime(std::int64_t unix_seconds);

  // The device's calendar (its time zone). The local midnight that starts the day of `t`.
  static std::int64_t LocalMidnight(std::int64_t t);
  // Seconds of `t` since that midnight.
  static std::int64_t SecondsSinceMidnight(std::int64_t t);
  struct LocalDate {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;
  };
  // `t` as a local date and time; all zero when the moment has no calendar date.
  static LocalDate LocalDateOf(std::int64_t t);
  // Seconds from `now` to the end of open-server day `last_day`, day `today` being the one `now`
  // falls in: (last_day + 1 - today) days less the seconds since midnight. Saturates instead of
  // overflowing on server-sized day numbers.
  static std::int64_t SecondsLeftToOpenDayEnd(int last_day, int today, std::int64_t now);
};
