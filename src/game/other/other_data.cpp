/*
 * Stores one push of server counters and then announces the day, so listeners of either event read
 * the new values.
 */
#include "game/other/other_data.h"

#include <algorithm>

#include "game/events/other_event_type.h"
#include "other.pb.h"
#include "runtime/event_system.h"

void OtherData::SetOpenServerDays(const SCOpenServerDays& msg) {
  open_server_day = std::max(1, msg.open_server_day());
  // Rounds up to whole weeks: day 7 gives 1 + 0 = 1, day 8 gives 1 + 1 = 2.
  open_server_week = open_server_day / 7 + (open_server_day % 7 != 0);  // no overflow at the top
  combined_server_day = msg.combined_server_day();
  combined_server_time = msg.combined_server_time();
  open_server_time = msg.open_server_time();
  login_day = msg.login_day();
  world_level = msg.world_level();
  create_role_day = msg.create_role_day();
  // Has to be read before old_day is set on the next line.
  is_firs_login = !old_day.has_value();
  old_day = open_server_day;
  if (!*is_firs_login) GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  GlobalEventSystem::Fire(OtherEventType::TIME_DAY);
  is_firs_login = false;
}
