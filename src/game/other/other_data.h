#pragma once
// The server-age counters every feature reads (open-server day and week, merge day and time,
// open time, login days, world level, creation day) and the day events. Before the first push
// of a run each getter answers its default: 0, or 1 for the week.
#include <cstdint>
#include <optional>

#include "runtime/singleton_slot.h"

class SCOpenServerDays;

class OtherData : public Singleton<OtherData, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OtherData] attempt to create singleton twice!";

  // Stores the counters (the day raised to at least 1), then fires PASS_DAY unless this is the
  // run's first push, then TIME_DAY.
  void SetOpenServerDays(const SCOpenServerDays& msg);
  void SetCrossServerState(int state) { cross_server_state = state; }

  int GetOpenServerDays() const { return open_server_day; }
  int GetOpenServerWeekNum() const { return open_server_week; }
  int GetCombindDays() const { return combined_server_day; }
  std::int64_t GetCombindServerTime() const { return combined_server_time; }
  std::int64_t GetOpenServerTime() const { return open_server_time; }
  int GetLoginDays() const { return login_day; }
  int GetWorldLevel() const { return world_level; }
  int GetCreateRoleDay() const { return create_role_day; }

  int open_server_day = 0;
  int open_server_week = 1;
  int combined_server_day = 0;
  std::int64_t combined_server_time = 0;
  std::int64_t open_server_time = 0;  // server clock, epoch seconds
  int login_day = 0;
  int world_level = 0;
  int create_role_day = 0;
  int cross_server_state = 0;
  std::optional<int> old_day;         // the day of the last push; only its presence is read
  std::optional<bool> is_firs_login;  // true while the run's first push is handled
};
