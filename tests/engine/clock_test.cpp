#include <gtest/gtest.h>

#include "engine/clock.h"
#include "support/zone_scope.h"

using namespace engine;

TEST(Clock, SteppingAdvancesOnEveryReadManualOnlyWhenTold) {
  SteppingClock step(0.25, 10);
  EXPECT_DOUBLE_EQ(step.HiResSeconds(), 10);
  EXPECT_DOUBLE_EQ(step.HiResSeconds(), 10.25);
  EXPECT_DOUBLE_EQ(step.HiResSeconds(), 10.5);

  ManualClock manual(0, 1700000000);
  manual.SetUtcOffsetSeconds(8 * 3600);
  EXPECT_EQ(manual.HiResSeconds(), manual.HiResSeconds());
  manual.Advance(2.5);
  EXPECT_DOUBLE_EQ(manual.HiResSeconds(), 2.5);
  EXPECT_EQ(manual.UnixSeconds(), 1700000002);
  std::tm t = manual.LocalTime(0);  // 1970-01-01 08:00 at UTC+8
  EXPECT_EQ(t.tm_year, 70);
  EXPECT_EQ(t.tm_hour, 8);
  manual.SetUnixSeconds(100);
  manual.Advance(1);
  EXPECT_EQ(manual.UnixSeconds(), 101);
}

TEST(Clock, CurrentFallsBackToTheSystemClock) {
  Clock* system = Clock::Current();
  ASSERT_NE(system, nullptr);
  EXPECT_GT(system->UnixSeconds(), 1600000000);
  ManualClock manual;
  Clock::SetCurrent(&manual);
  EXPECT_EQ(Clock::Current(), &manual);
  Clock::SetCurrent(nullptr);
  EXPECT_EQ(Clock::Current(), system);
}

TEST(Clock, TheSystemClockConvertsASecondAgainOnceTheZoneChanges) {
  const SystemClock system;
  constexpr int64_t kSecond = 1714492800;  // 2024-04-30 16:00 UTC
  {
    test_support::ZoneScope utc("UTC");
    EXPECT_EQ(system.LocalTime(kSecond).tm_hour, 16);
    EXPECT_EQ(system.LocalTime(kSecond).tm_hour, 16);  // the remembered answer
  }
  {
    test_support::ZoneScope cst("CST-8");
    const std::tm t = system.LocalTime(kSecond);
    EXPECT_EQ(t.tm_hour, 0);
    EXPECT_EQ(t.tm_mday, 1);
  }
  test_support::ZoneScope utc("UTC");
  EXPECT_EQ(system.LocalTime(kSecond + 1).tm_sec, 1);
  EXPECT_EQ(system.LocalTime(kSecond).tm_hour, 16);
}
