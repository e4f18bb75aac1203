#include "game/back_stage_activity/kinds/spring_explore_kind.h"

#include <algorithm>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/reward_util.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Int;
using bs_cfg::Str;
using bs_reward::ByPos;

}  // namespace

void BsSpringExploreKind::InitSpringExploreGiveData() {
  spring_explore_give_cnt = 0;
  spring_explore_give_data.clear();
  spring_explore_give_inited = true;
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::SPRING_EXPLORE_GIFT);
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* e = bs_cfg::At(*awards, i);
    BsExploreTier t;
    t.idx = static_cast<int>(i);
    t.desc = Str(e, "desc");
    t.awards = bs_cfg::Items(e, "awards", "spring explore awards");
    t.need_cnt = bs_cfg::Num(e, "needValue");
    t.max_cnt = static_cast<int>(std::clamp<std::int64_t>(Int(e, "maxCount"), -1, 1 << 30));
    t.rest_cnt = std::max(t.max_cnt, 0);
    spring_explore_give_data.push_back(std::move(t));
  }
}

void BsSpringExploreKind::SetSpringExploreGiveData(const BsSpringExploreData& d) {
  if (!spring_explore_give_inited) return;
  spring_explore_give_cnt = std::max<std::int64_t>(d.count(), 0);
  ByPos(d.state_t(), spring_explore_give_data.size(), "spring explore tier",
        [&](std::size_t i, const BsSpringExploreTier& s) {
          spring_explore_give_data[i].state = s.state();
          spring_explore_give_data[i].rest_cnt = std::max(s.rest_cnt(), 0);
        });
}

void BsSpringExploreKind::UpdateSpringExploreGiveData(const BsIdxStateResult& r) {
  for (BsExploreTier& t : spring_explore_give_data)
    if (t.idx == r.idx()) {
      t.state = r.state();
      return;
    }
}

bool BsSpringExploreKind::IsSpringExploreGiveNeedRemind() const {
  return std::any_of(spring_explore_give_data.begin(), spring_explore_give_data.end(),
                     [](const BsExploreTier& t) { return t.state == 1 && (t.max_cnt <= 0 || t.rest_cnt > 0); });
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void RegisterBsSpringExploreSets(BackStageActivityData& data) {
  auto& spring = data.Kind<BsSpringExploreKind>();
  data.RegisterRow(ID::SPRING_EXPLORE_GIFT,
                   {.init = [&spring](int) { spring.InitSpringExploreGiveData(); },
                    .set = [&spring](const BsActData& a) { spring.SetSpringExploreGiveData(a.spring_explore()); },
                    .update = [&spring](const BsActResult& r) { spring.UpdateSpringExploreGiveData(r.idx_state()); },
                    .remind = [&spring](int) { return spring.IsSpringExploreGiveNeedRemind(); },
                    .clear = [&spring](int) { spring.ClearSpringExploreGiveData(); },
                    .remind_name = RN::BackStageSpringExploreGive,
                    .event = &E::SPRING_EXPLORE_GIFT_DATA,
                    .data_kind = BsActData::kSpringExplore,
                    .result_kind = BsActResult::kIdxState});
}
