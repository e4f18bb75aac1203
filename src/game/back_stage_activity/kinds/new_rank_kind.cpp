#include "game/back_stage_activity/kinds/new_rank_kind.h"

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/rank_tiers.h"

namespace {

using bs_cfg::Field;
using bs_cfg::Str;
using bs_rank::RankTiers;

}  // namespace

void BsNewRankKind::InitNewRank(int act_id, std::optional<BsNewRankRecord>& rec,
                                std::optional<BsNewRankAwards>& awards) {
  rec = BsNewRankRecord{};
  awards = BsNewRankAwards{};
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  if (const std::optional<nlohmann::json> list = bs_cfg::List(&cfg->config, "Awards"))
    awards->rank_awards = RankTiers(*list, act_id, false);
  const nlohmann::json* ex = Field(&cfg->config, "exAward");
  awards->spec_des = Str(ex, "desc");
  awards->special_awards = bs_cfg::Items(ex, "awards", "special award");
}

void BsNewRankKind::SetNewRank(std::optional<BsNewRankRecord>& rec, const BsNewRankData& data) {
  if (!rec) return;
  rec->my_rank = data.my_rank();
  rec->cur_money = data.cur_money();
  rec->my_fetch_state = data.my_fetch_state();
}
