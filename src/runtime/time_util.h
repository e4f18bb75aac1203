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
};
