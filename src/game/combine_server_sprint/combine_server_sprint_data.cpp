#include "game/combine_server_sprint/combine_server_sprint_data.h"

#include <string>

#include "config/server_tables.h"

TablePtr CombineServerSprintData::SprintConfig(int act_id) {
  return GetServerRecord("activityconfig/TimingActivity/TimeActivity_" + std::to_string(act_id) + "_Config");
}
