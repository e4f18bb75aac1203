// Where open-server days fall on the device's calendar: day 1 starts at the local midnight of the
// server's open time, and nothing is placed before that time is known.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/time/time_ctrl.h"
#include "other.pb.h"
#include "support/in_game_test.h"

namespace {

SCOpenServerDays OpenedAt(std::int64_t open_time) {
  SCOpenServerDays msg;
  msg.set_open_server_day(3);
  msg.set_open_server_time(open_time);
  return msg;
}

}  // namespace

class OpenServerCalendarTest : public InGameTest {
 protected:
  std::optional<std::int64_t> Midnight() { return OpenServiceAcitivityData::Instance->GetOpenSerTimeWithZeroClock(); }
};

TEST_F(OpenServerCalendarTest, DayOneStartsAtTheLocalMidnightOfTheOpenTimeOnceThatTimeIsKnown) {
  // Asked before the server's age arrives: nothing, and nothing kept that would place day 1 in 1970.
  EXPECT_FALSE(Midnight());

  const std::int64_t open = 1690000000;
  h.Push(OpenedAt(open));
  h.Step();
  ASSERT_TRUE(Midnight());
  EXPECT_EQ(*Midnight(), TimeCtrl::ZeroTimeOf(open));
  EXPECT_LE(*Midnight(), open);
  EXPECT_GT(*Midnight(), open - 86400);
  // Day 8 is seven calendar days after day 1.
  const DateTable day1 = OpenServiceAcitivityData::GetDateTable(*Midnight(), 0);
  const DateTable day8 = OpenServiceAcitivityData::GetDateTable(*Midnight(), 7);
  const DateTable expected = OpenServiceAcitivityData::GetDateTable(TimeCtrl::ZeroTimeOf(open) + 7 * 86400, 0);
  EXPECT_EQ(day8.day, expected.day);
  EXPECT_NE(day1.day, day8.day);

  // A later push with another open time (a server merge re-dates it) moves day 1 with it.
  const std::int64_t later = open + 3 * 86400 + 5000;
  h.Push(OpenedAt(later));
  h.Step();
  ASSERT_TRUE(Midnight());
  EXPECT_EQ(*Midnight(), TimeCtrl::ZeroTimeOf(later));
}
