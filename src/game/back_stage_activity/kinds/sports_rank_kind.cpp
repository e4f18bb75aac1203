/*
 * Keeps the tier list and the player's own standing for each ranking act. The tiers are built when
 * an act is initialised, and the standing arrives separately in server records, so neither step
 * needs the other to have run. Both are stored in maps keyed by act id and are dropped together
 * when the act is cleared. One group row registers all of this for the whole family of ranking
 * acts, which is why each callback receives or reads the act id.
 */
#include "game/back_stage_activity/kinds/sports_rank_kind.h"

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/rank_tiers.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

using bs_rank::RankTiers;

void BsSportsRankKind::InitSportsRankCfgData(int act_id) {
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  // A configuration sent again while the act stays open keeps the first list.
  if (!cfg || sports_rank_cfg_t.count(act_id) != 0) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  // Without an "Awards" list an empty vector is stored, so the act counts as initialised and the
  // getter returns an empty list, not null.
  sports_rank_cfg_t[act_id] = awards ? RankTiers(*awards, act_id, true) : std::vector<BsRankTier>{};
}

const std::vector<BsRankTier>* BsSportsRankKind::GetSportsRankCfgByActID(int act_id) const {
  auto it = sports_rank_cfg_t.find(act_id);
  return it == sports_rank_cfg_t.end() ? nullptr : &it->second;
}

void BsSportsRankKind::SetSportsRankMyRankByActID(const BsActData& data) {
  const int act_id = data.act_id();
  const BsSportsRankData& d = data.sports_rank();
  if (d.has_my_rank()) {
    sports_rank_my_ranks[act_id] = d.my_rank();
  } else {
    // A missing rank means the player is unranked, so the old one is removed, while missing money
    // or value below keeps the last number. After rank 12 and money 500, a record with neither
    // field gives rank 0 and money 500.
    sports_rank_my_ranks.erase(act_id);
  }
  if (d.has_cur_money()) sports_rank_my_money[act_id] = d.cur_money();
  if (d.has_value()) sports_rank_my_value[act_id] = d.value();
}

int BsSportsRankKind::GetSportsRankMyRankByActID(int act_id) const {
  auto it = sports_rank_my_ranks.find(act_id);
  return it == sports_rank_my_ranks.end() ? 0 : it->second;
}

// No value means the server never sent the amount, which callers can tell apart from a real 0.
std::optional<std::int64_t> BsSportsRankKind::GetSportsRankMyMoneyByActID(int act_id) const {
  auto it = sports_rank_my_money.find(act_id);
  return it == sports_rank_my_money.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

std::optional<std::int64_t> BsSportsRankKind::GetSportsRankMyValuByActID(int act_id) const {
  auto it = sports_rank_my_value.find(act_id);
  return it == sports_rank_my_value.end() ? std::nullopt : std::optional<std::int64_t>(it->second);
}

void BsSportsRankKind::ClearSportsRankDataByActID(int act_id) {
  // This entry has to go as well, because InitSportsRankCfgData refuses to rebuild a list that is
  // still present when the act opens again.
  sports_rank_cfg_t.erase(act_id);
  sports_rank_my_ranks.erase(act_id);
  sports_rank_my_money.erase(act_id);
  sports_rank_my_value.erase(act_id);
}

namespace {

using Big = BackStageActivityData::BackStageActBigType;

}  // namespace

void RegisterBsSportsRankSets(BackStageActivityData& data) {
  auto& rank = data.Kind<BsSportsRankKind>();
  data.RegisterGroupRow(Big::SPORTS_RANK, {.init = [&rank](int act_id) { rank.InitSportsRankCfgData(act_id); },
                                           .set =
                                               [&rank](const BsActData& a) {
                                                 if (a.kind_case() == BsActData::kSportsRank)
                                                   rank.SetSportsRankMyRankByActID(a);
                                               },
                                           .clear = [&rank](int act_id) { rank.ClearSportsRankDataByActID(act_id); }});
}
