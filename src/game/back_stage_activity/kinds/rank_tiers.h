#pragma once
// The tier list of a ranking's `Awards`, shared by the rankings, the spring charge ranking and
// the new rankings.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"

namespace bs_rank {

inline std::vector<BsRankTier> RankTiers(const nlohmann::json& awards, int act_id, bool keep_optional) {
  std::vector<BsRankTier> out;
  if (!awards.is_array()) return out;
  for (const nlohmann::json& e : awards) {
    BsRankTier t;
    t.desc = bs_cfg::Str(&e, "desc");
    t.icon = static_cast<int>(bs_cfg::Int(&e, "icon"));
    if (const nlohmann::json* c = bs_cfg::Field(&e, "cond")) t.cond = *c;
    t.act_id = act_id;
    if (keep_optional) {
      t.need_min_value = bs_cfg::OptInt(&e, "needMinValue");
      t.need_min_charge = bs_cfg::OptInt(&e, "needRechargeValue");
      if (const nlohmann::json* r = bs_cfg::Field(&e, "rankDes"); r && r->is_string())
        t.rank_des = r->get<std::string>();
    }
    t.awards = bs_cfg::Items(&e, "awards", "rank tier awards");
    out.push_back(std::move(t));
  }
  return out;
}

}  // namespace bs_rank
