#include "game/back_stage_activity/kinds/ten_time_explore_kind.h"

#include <algorithm>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/reward_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_reward::ByPos;

}  // namespace

void BsTenTimeExploreKind::InitTenTimeExploreGiveData() {
  ten_time_explore_cnt = 0;
  ten_time_explore_unit = 1;
  ten_time_explore_data.clear();
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::TEN_TIME_EXPLORE_GIVE);
  if (!cfg) return;
  double unit = bs_cfg::Num(&cfg->config, "nCount", 1);
  // A unit of 0 or less would divide by nothing: it counts as 1.
  if (!(unit > 0)) {
    model_.LogOnce(ID::TEN_TIME_EXPLORE_GIVE, "nCount not above 0 counts as 1");
    unit = 1;
  }
  ten_time_explore_unit = unit;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  const std::optional<nlohmann::json> describe = bs_cfg::List(&cfg->config, "Describe");
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    BsExploreTier t;
    t.idx = static_cast<int>(i);
    if (describe)
      if (const nlohmann::json* e = bs_cfg::At(*describe, i); e && e->is_string()) t.desc = e->get<std::string>();
    const nlohmann::json* g = gold ? bs_cfg::At(*gold, i) : nullptr;
    const double need = g && g->is_number() ? g->get<double>() : 0;
    t.need_cnt = need / unit;
    t.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "ten-time explore awards");
    ten_time_explore_data.push_back(std::move(t));
  }
}

void BsTenTimeExploreKind::SetTenTimeExploreGiveData(const BsLadderData& d) {
  if (!ten_time_explore_cnt) return;
  ten_time_explore_cnt = std::max<std::int64_t>(d.count(), 0);
  ByPos(d.state_t(), ten_time_explore_data.size(), "ten-time explore tier",
        [&](std::size_t i, const BsPosState& s) { ten_time_explore_data[i].state = s.state(); });
}

void BsTenTimeExploreKind::UpdateTenTimeExploreGiveData(const BsIdxStateResult& r) {
  for (BsExploreTier& t : ten_time_explore_data)
    if (t.idx == r.idx()) {
      t.state = r.state();
      return;
    }
}

bool BsTenTimeExploreKind::IsTenTimeExploreGiveNeedRemind() const {
  return std::any_of(ten_time_explore_data.begin(), ten_time_explore_data.end(),
                     [](const BsExploreTier& t) { return t.state == 1; });
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void RegisterBsTenTimeExploreSets(BackStageActivityData& data) {
  auto& ten = data.Kind<BsTenTimeExploreKind>();
  data.RegisterRow(ID::TEN_TIME_EXPLORE_GIVE,
                   {.init = [&ten](int) { ten.InitTenTimeExploreGiveData(); },
                    .set = [&ten](const BsActData& a) { ten.SetTenTimeExploreGiveData(a.ladder()); },
                    .update = [&ten](const BsActResult& r) { ten.UpdateTenTimeExploreGiveData(r.idx_state()); },
                    .remind = [&ten](int) { return ten.IsTenTimeExploreGiveNeedRemind(); },
                    .clear = [&ten](int) { ten.ClearTenTimeExploreGiveData(); },
                    .remind_name = RN::BackStageActTenTimeGive,
                    .event = &E::TEN_TIME_GIVE_DATA_CHANGE,
                    .data_kind = BsActData::kLadder,
                    .result_kind = BsActResult::kIdxState});
}
