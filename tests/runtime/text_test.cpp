/*
 * Runs the time formatters, the printf-style text formatter, the sorter and the singleton slot
 * against known results. The formatting tests cover ordinary values, clamping at zero and at the
 * 64-bit end, and arguments that do not fit their directive. The date cases go through a current
 * clock that is set for the whole program, so the test swaps one in and takes it out again. The
 * singleton cases use nested scopes, because construction and destruction order decide what
 * Instance holds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/log.h"
#include "runtime/format_text.h"
#include "runtime/safe_sort.h"
#include "runtime/singleton_slot.h"
#include "runtime/time_util.h"

TEST(TimeUtil, EveryStyle) {
  struct Case {
    double seconds;
    int style;
    const char* clock;
  };
  // Style 0 lets hours run past a day, so 90061 s is 25:01:01; style 2 counts total minutes, so
  // 3661 s is 61:01; style 3 adds a day prefix when there is a whole day.
  const Case clock[] = {
      {0, 0, "00:00:00"},
      {59.9, 0, "00:00:59"},
      {3661, 0, "01:01:01"},
      {90061, 0, "25:01:01"},
      {-5, 0, "00:00:00"},
      {3661, 1, "01:01"},
      {3661, 2, "61:01"},
      {59, 2, "00:59"},
      {90061, 3, "1天01:01:01"},
      {3661, 3, "01:01:01"},
      // Seconds to an end time at the clock's top stop at the most 64 bits hold.
      {9223372036854775807.0, 0, "2562047788015215:30:07"},
      {1e300, 0, "2562047788015215:30:07"},
  };
  for (const Case& c : clock) EXPECT_EQ(TimeUtil::FormatSecond(c.seconds, c.style), c.clock) << c.seconds;

  struct Words {
    double seconds;
    int a, b;
    const char* text;
  };
  // With b set, days fold into hours: 93784 s is 26 h 3 min 4 s. With a set, 86460 s shows the day
  // alone, because its one minute lies below the hour place.
  const Words words[] = {
      {0, 0, 0, ""},
      {4, 0, 0, "4秒"},
      {90061, 0, 0, "1天1小时1分1秒"},
      {86400, 0, 0, "1天"},
      {93784, 0, 1, "26小时3分4秒"},
      {93784, 1, 0, "1天2小时"},
      {86460, 1, 0, "1天"},
      {3540, 1, 0, "59分"},
      {-3, 0, 0, ""},
  };
  for (const Words& w : words) EXPECT_EQ(TimeUtil::FormatSecond2Str(w.seconds, w.a, w.b), w.text) << w.seconds;

  EXPECT_EQ(TimeUtil::FormatSecond3Str(3723), "01小时02分03秒");
  TimeParts p = TimeUtil::Format2TableDHM(90061);
  EXPECT_EQ(p.day, 1);
  EXPECT_EQ(p.hour, 1);
  EXPECT_EQ(p.min, 1);
  EXPECT_EQ(p.sec, 1);
  EXPECT_EQ(TimeUtil::FormatSecond2HMS(90061).hour, 25);

  // Dates in the device's zone (the manual clock's offset stands in for it).
  struct Date {
    std::int64_t unix_seconds;
    std::int64_t zone;
    const char* text;
  };
  const Date dates[] = {
      {1700000000, 0, "2023/11/14 22:13"},
      {1700000000, 8 * 3600, "2023/11/15 06:13"},
      {1700000000, -23 * 3600, "2023/11/13 23:13"},
      {0, 0, "1970/01/01 00:00"},
      {-86400, 0, "1970/01/01 00:00"},
      {INT64_MAX, 0, "9999/12/31 23:59"},
  };
  engine::ManualClock manual;
  engine::Clock::SetCurrent(&manual);
  for (const Date& d : dates) {
    manual.SetUtcOffsetSeconds(d.zone);
    EXPECT_EQ(TimeUtil::FormatDateTime(d.unix_seconds), d.text) << d.unix_seconds << " at " << d.zone;
  }
  // The clock was installed by address, so it is detached while `manual` is still alive.
  engine::Clock::SetCurrent(nullptr);
}

TEST(FormatText, DirectivesAndMismatches) {
  engine::logging::Capture cap;
  EXPECT_EQ(FormatText("%d倍\n%d小时", 3, 12), "3倍\n12小时");
  EXPECT_EQ(FormatText("+%d%%", 15), "+15%");
  EXPECT_EQ(FormatText("%02d:%02d", 5, 7), "05:07");
  // 2.25 is exact in binary, so this is a true tie, and it goes to the even digit.
  EXPECT_EQ(FormatText("%.1f", 2.25), "2.2");
  EXPECT_EQ(FormatText("%.2f", 3), "3.00");
  EXPECT_EQ(FormatText("[%5s]", "ab"), "[   ab]");
  // Width counts characters, not UTF-8 bytes: two characters get two spaces, although they take
  // six bytes.
  EXPECT_EQ(FormatText("[%-4s]", "中文"), "[中文  ]");
  EXPECT_EQ(FormatText("%s级", 80), "80级");
  EXPECT_EQ(FormatText("%d", -42), "-42");
  EXPECT_EQ(FormatText("%03d", -4), "-04");
  EXPECT_EQ(cap.Errors(), 0u);
  // Mismatches are written literally, never read past the arguments.
  EXPECT_EQ(FormatText("%d and %d", 1), "1 and %d");
  EXPECT_EQ(FormatText("%d", "text"), "%d");
  // Directives that are not supported use up no argument, so "a" is still there for %s.
  EXPECT_EQ(FormatText("%n%x%s", "a"), "%n%xa");
  EXPECT_EQ(FormatText("100%"), "100%");
  EXPECT_GE(cap.Errors(), 1u);
  // Logged once per format text.
  cap.Clear();
  // This format text was already reported above; clearing the capture does not make it new.
  FormatText("%d and %d", 1);
  EXPECT_EQ(cap.Errors(), 0u);
}

TEST(SafeSort, NonStrictComparatorKeepsEveryElementAndStableOrder) {
  std::vector<int> v;
  for (int i = 0; i < 200; ++i) v.push_back((i * 37) % 11);
  std::vector<int> sorted = v;
  SafeSort(sorted, [](int a, int b) { return a <= b; });  // not a strict weak order
  EXPECT_EQ(sorted.size(), v.size());
  std::vector<int> a = v, b = sorted;
  // Sorting both copies compares contents alone: no element may be lost or doubled, whatever order
  // the faulty comparator gave.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
  std::vector<std::pair<int, int>> pairs = {{2, 0}, {1, 1}, {2, 2}, {1, 3}};
  SafeSort(pairs, [](auto& x, auto& y) { return x.first < y.first; });
  EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {2, 0}, {2, 2}}));
}

namespace {
struct Ctrl {
  static Ctrl* Instance;
  bool live = false;
  explicit Ctrl(SingletonPolicy p) {
    live = SingletonSlot::Claim(Instance, this, p, "[Ctrl]:Attempt to create singleton twice!");
  }
  // Runs for inert objects too, so Release has to leave Instance alone unless it points at this
  // object.
  ~Ctrl() { SingletonSlot::Release(Instance, this); }
};
Ctrl* Ctrl::Instance = nullptr;
}  // namespace

TEST(SingletonSlot, PoliciesAndRelease) {
  engine::logging::Capture cap;
  {
    Ctrl first(SingletonPolicy::KeepFirst);
    {
      Ctrl second(SingletonPolicy::KeepFirst);
      EXPECT_FALSE(second.live);
      EXPECT_EQ(Ctrl::Instance, &first);
    }
    EXPECT_EQ(Ctrl::Instance, &first);  // the inert one did not clear it
    {
      Ctrl third(SingletonPolicy::ReplaceFirst);
      EXPECT_EQ(Ctrl::Instance, &third);
    }
    EXPECT_EQ(Ctrl::Instance, nullptr);
  }
  EXPECT_EQ(cap.ErrorsContaining("[Ctrl]:Attempt to create singleton twice!"), 2u);
}
