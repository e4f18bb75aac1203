#pragma once
// The pre-merge sprint's open rule, its schedule tables and its growth-value texts; the
// sprint's state lives in the operated-activity model, keyed by act id.
#include <string>
#include <string_view>

#include "config/table.h"
#include "runtime/singleton_slot.h"

class CombineServerSprintData : public Singleton<CombineServerSprintData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerSprintData] Attemp to create a singleton twice !";
  static constexpr int kFirstId = 31;
  static constexpr int kLastId = 45;

  // The first record of "activityconfig/TimingActivity/TimeActivity_<act id>_Config"; nothing
  // when the table is missing.
  static TablePtr SprintConfig(int act_id);
  // The first open day of an act's schedule, nothing without a schedule or its openday.
  static std::optional<int> FirstOpenDay(int act_id);
  // Closed once the server is merged; else open from the smallest first day of the fifteen
  // schedules on, with no last day. No schedule at all: closed.
  static bool IsOpen();
  // A growth value's text: kind 1 shows it as circle and level, the others as it is.
  static std::string GetGiftName(int kind, long long value);
};
