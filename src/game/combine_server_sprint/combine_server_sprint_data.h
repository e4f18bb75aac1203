#pragma once
// The pre-merge sprint acts' tables, as the new-server offers read them.
#include "config/table.h"

class CombineServerSprintData {
 public:
  // The first record of "activityconfig/TimingActivity/TimeActivity_<act id>_Config"; nothing
  // when the table is missing.
  static TablePtr SprintConfig(int act_id);
};
