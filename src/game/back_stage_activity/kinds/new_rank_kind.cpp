/*
 * Runs two rankings through one pair of helpers: the first resets a ranking's record and award
 * list and loads the awards from configuration, the second copies the player's standing from a
 * server message. The helpers take the target members by reference, so the registered act id
 * decides which ranking is touched. Init must come first, since data for an absent record is
 * dropped.
 */
#include "game/back_stage_activity/kinds/new_rank_kind.h"

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/rank_tiers.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace ID = BACK_STAGE_ACT_ID;

namespace {

using bs_cfg::Field;
using bs_cfg::Str;
using bs_rank::RankTiers;

}  // namespace

// Resets both optionals before looking up the configuration. When it is missing, the award list
// stays at its defaults but the record exists, so SetNewRank can still store the player's
// standing.
void BsNewRankKind::InitNewRank(int act_id, std::optional<BsNewRankRecord>& rec,
                                std::optional<BsNewRankAwards>& awards) {
  rec = BsNewRankRecord{};
  awards = BsNewRankAwards{};
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  // The tiers are left at their default when the configuration has no "Awards" list; the special
  // award below is read either way.
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "Awards"))
    awards->rank_awards = RankTiers(*list, act_id, false);
  // The special award is one object with its own text and item list, kept apart from the ranked
  // tiers.
  const nlohmann::json* ex = Field(&cfg->config, "exAward");
  awards->spec_des = Str(ex, "desc");
  awards->special_awards = bs_cfg::Items(ex, "awards", "special award");
}

// Overwrites the three personal fields and leaves the awards alone. It serves full data and claim
// results alike, so a claim answer must carry all three values, not just the new fetch state.
void BsNewRankKind::SetNewRank(std::optional<BsNewRankRecord>& rec, const BsNewRankData& data) {
  if (!rec) return;
  rec->my_rank = data.my_rank();
  rec->cur_money = data.cur_money();
  rec->my_fetch_state = data.my_fetch_state();
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

void RegisterBsNewRankSets(BackStageActivityData& data) {
  auto& ranks = data.Kind<BsNewRankKind>();
  data.RegisterRow(ID::NEW_CHARGE_RANK,
                   {.init = [&ranks](int) { ranks.InitNewChargeRank(); },
                    .set = [&ranks](const BsActData& a) { ranks.SetNewChargeRankData(a.new_rank()); },
                    // A claim's answer has the data's shape: the record is set again and the data event fires.
                    .update = [&ranks](const BsActResult& r) { ranks.SetNewChargeRankData(r.new_rank()); },
                    .remind = [&ranks](int) { return ranks.IsNewChargeRankNeedRemind(); },
                    .clear = [&ranks](int) { ranks.ClearNewChargeRankData(); },
                    .remind_name = RN::BackStageActNewChargeRank,
                    .event = &E::NEW_CHARGE_RANK_DATA,
                    .data_kind = BsActData::kNewRank,
                    .result_kind = BsActResult::kNewRank});
  // Uses the same payload and result kinds as the charge ranking. The act id is what tells the two
  // apart, so each row's handlers must call the functions of its own ranking.
  data.RegisterRow(ID::NEW_SPEND_RANK,
                   {.init = [&ranks](int) { ranks.InitNewSpendRank(); },
                    .set = [&ranks](const BsActData& a) { ranks.SetNewSpendRankData(a.new_rank()); },
                    .update = [&ranks](const BsActResult& r) { ranks.SetNewSpendRankData(r.new_rank()); },
                    .remind = [&ranks](int) { return ranks.IsNewSpendRankNeedRemind(); },
                    .clear = [&ranks](int) { ranks.ClearNewSpendRankData(); },
                    .remind_name = RN::BackStageActNewSpendRank,
                    .event = &E::NEW_SPEND_RANK_DATA,
                    .data_kind = BsActData::kNewRank,
                    .result_kind = BsActResult::kNewRank});
}
