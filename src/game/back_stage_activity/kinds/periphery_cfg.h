#pragma once
// What the boss treasure, rotate panel and login-send gift kinds share: their configuration.
#include "game/back_stage_activity/back_stage_activity_data.h"

namespace periphery {

inline const nlohmann::json* CfgOf(const BackStageActivityData& d, int act_id) {
  const BsActCfg* cfg = d.GetActCfgByActID(act_id);
  return cfg ? &cfg->config : nullptr;
}

}  // namespace periphery
