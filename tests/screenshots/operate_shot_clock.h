#pragma once
// The operated acts' clock in a screenshot: 15:00 on the first Friday from the fixture's day, the
// server opened at 09:30 two days before (open-server day 3). The server's clock and the acts'
// own clock say the same, so the week-day acts are open and every date a page shows lies in the
// week of the server's clock.
#include <cstdint>

#include "game/operate_activity/operate_activity_data.h"
#include "game/time/time_ctrl.h"
#include "scene.pb.h"
#include "support/harness.h"

inline void SetFridayAfternoon(test_support::Harness& h, OperateActivityData& data) {
  std::int64_t midnight = TimeCtrl::ZeroTimeOf(TimeCtrl::ServerNowSeconds());
  while (TimeCtrl::WeekDayOf(midnight) != 5) midnight += 86400;
  SCServerTime clock;
  clock.set_server_time(midnight + 15 * 3600);
  clock.set_open_server_time(midnight - 2 * 86400 + 9 * 3600 + 30 * 60);
  h.Push(clock);
  h.Step();
  data.SetClock({[] { return 3; }, [] { return 5; }, [] { return 15 * 3600; }, {}, {}});
}
