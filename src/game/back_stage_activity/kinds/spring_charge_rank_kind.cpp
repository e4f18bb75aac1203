/*
 * Builds the spring charge ranking from the configuration and fills it with the players the server
 * sends. Initialising creates the record with its tiers and the minimum charge, and server data is
 * accepted only after that. The registration covers initialising, setting and clearing; it
 * supplies no reminder and no result handler.
 */
#include "game/back_stage_activity/kinds/spring_charge_rank_kind.h"

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/rank_tiers.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Int;
using bs_rank::RankTiers;

}  // namespace

void BsSpringChargeRankKind::InitSpringChargeRankData() {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::SPRING_CHARGE_RANK);
  if (!cfg) return;
  // Starting from a fresh record drops the earlier player list and own place, which return with
  // the next server record.
  BsSpringChargeRank r;
  r.need_min_charge = Int(&cfg->config, "needMinValue");
  if (const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards")) {
    r.rank_list_cfg = RankTiers(*awards, ID::SPRING_CHARGE_RANK, false);
    // Blanks the limits and the description in each tier, leaving the single minimum charge of the
    // whole ranking as the one to read.
    for (BsRankTier& t : r.rank_list_cfg) {
      t.need_min_charge = 0;
      t.need_min_value = 0;
      t.rank_des = std::string();
    }
  }
  spring_charge_rank_data = std::move(r);
}

void BsSpringChargeRankKind::SetSpringChargeRankData(const BsSpringChargeRankData& data) {
  if (!spring_charge_rank_data) return;
  // The message carries the full ranking, so the old players are removed first; otherwise each
  // record would add them again. The message's order is kept.
  spring_charge_rank_data->rank_list.clear();
  for (const BsRankPlayer& p : data.rank_list())
    spring_charge_rank_data->rank_list.push_back({p.pos(), p.role_id(), engine::utf8::Valid(p.name()), p.money()});
  spring_charge_rank_data->my_rank = data.my_rank();
  spring_charge_rank_data->my_money = data.my_money();
}

namespace {

namespace E = BackStageActivityEventType;

}  // namespace

void RegisterBsSpringChargeRankSets(BackStageActivityData& data) {
  auto& spring = data.Kind<BsSpringChargeRankKind>();
  data.RegisterRow(ID::SPRING_CHARGE_RANK,
                   {.init = [&spring](int) { spring.InitSpringChargeRankData(); },
                    .set = [&spring](const BsActData& a) { spring.SetSpringChargeRankData(a.spring_charge_rank()); },
                    .clear = [&spring](int) { spring.ClearSpringChargeRank(); },
                    .event = &E::SPRING_CHARGE_RANK_DATA,
                    .data_kind = BsActData::kSpringChargeRank});
}
