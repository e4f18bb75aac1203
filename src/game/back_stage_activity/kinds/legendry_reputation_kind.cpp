// The legendary reputation: personal tiers with their gold thresholds, the server-wide rank rows
// and the texts of the player's money, place and the least amount that ranks.
#include <algorithm>

#include "engine/platform/utf8.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/legendry_reputation_kind.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;

}  // namespace

// Has to run before the first data message, which is ignored until the rank rows exist. Money,
// place and row count are reset even without a config, while tiers and rank rows are replaced only
// when there is one.
void BsLegendryReputationKind::InitLegendryReputationCfgInfo() {
  legend_money_ = 0;
  legend_place_ = 0;
  legend_rows_ = kLegendryRankRows;
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::LEGENDRY_REPUTATION);
  if (!cfg) return;
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  std::vector<BsLegendTier> tiers;
  // The loop condition tests rewards first, so a missing list gives no tiers and is never read.
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    BsLegendTier t;
    t.idx = static_cast<int>(i);
    // A tier without its own threshold takes the last one; an empty Gold gives none.
    if (gold && !gold->empty()) t.gold_cond = bs_cfg::IntAt(*gold, std::min(i, gold->size()));
    t.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "legendary reputation tier");
    tiers.push_back(std::move(t));
  }
  std::vector<BsLegendRankRow> rows;
  for (std::size_t i = 1; awards && i <= awards->size(); ++i)
    rows.push_back({bs_cfg::Items(bs_cfg::At(*awards, i), "awards", "legendary reputation rank"), {}});
  // The row count becomes the limit for a place that counts as ranked. Without an Awards list it
  // is 0, and every place then reads as not ranked.
  legend_rows_ = static_cast<int>(rows.size());
  legend_tiers_ = std::move(tiers);
  legend_rank_ = std::move(rows);
}

// Lays the player's money, place and tier states and the server's names over the configured rows.
// Before the rank rows are built it returns without firing the event.
void BsLegendryReputationKind::SetLegendryReputationData(const BsLegendryData& d) {
  if (!legend_rank_) return;
  legend_money_ = d.my_money();
  legend_place_ = d.my_rank();
  // Tier positions count from one, so pos 1 sets element 0; positions outside the tiers are
  // skipped.
  for (const BsPosState& s : d.state_t())
    if (legend_tiers_ && s.pos() >= 1 && static_cast<std::size_t>(s.pos()) <= legend_tiers_->size())
      (*legend_tiers_)[static_cast<std::size_t>(s.pos() - 1)].state = s.state();
  // Names are matched to rank rows by order, and names beyond the configured rows are left out:
  // with 5 rows and 8 names, the last 3 are not used.
  for (int i = 0; i < d.allserver_rank_size() && static_cast<std::size_t>(i) < legend_rank_->size(); ++i)
    (*legend_rank_)[static_cast<std::size_t>(i)].player_name = engine::utf8::Valid(d.allserver_rank(i));
  // Fired here because the act's row names no event of its own; data and results announce
  // different events.
  GlobalEventSystem::Fire(E::LEGENDRY_REPUTATION_ALLDATA);
}

// Changes the state of a single tier. An index outside the tiers, or a result before the tiers
// exist, is logged instead, and the event is fired either way.
void BsLegendryReputationKind::UpdateLegendryReputationData(const BsIdxStateResult& r) {
  if (legend_tiers_ && r.idx() >= 1 && static_cast<std::size_t>(r.idx()) <= legend_tiers_->size())
    (*legend_tiers_)[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
  else model_.LogOnce(ID::LEGENDRY_REPUTATION, "a result for an unknown tier");
  GlobalEventSystem::Fire(E::LEGENDRY_REPUTATION_PERSONAL_DATA);
}

// One tier in state 1 is enough; before the tiers exist the answer is false.
bool BsLegendryReputationKind::IsLegendryReputationNeedRemind() const {
  return legend_tiers_ &&
         std::any_of(legend_tiers_->begin(), legend_tiers_->end(), [](const BsLegendTier& t) { return t.state == 1; });
}

// The built-in minimum is used only when the act has no config at all. A missing language text
// turns into an empty format string, as in the two texts below.
std::string BsLegendryReputationKind::GetLegendryReputationNeddMinCond() const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::LEGENDRY_REPUTATION);
  const std::int64_t min = cfg ? bs_cfg::Int(&cfg->config, "needMinValue") : kLegendryNeedMin;
  return FormatText(Language::Get("BackStageActivity", "LegendryReputation", 1).value_or(""), min);
}

std::string BsLegendryReputationKind::GetLegendryReputationMyMoney() const {
  return FormatText(Language::Get("BackStageActivity", "LegendryReputation", 2).value_or(""),
                    GetLegendryReputationMyMoneyCnt());
}

// An unset place counts as 0 and so as not ranked. With 5 rows, place 5 is put into the text,
// while 0 and 6 both give the NotInRank text.
std::string BsLegendryReputationKind::GetLegendryReputationMyRank() const {
  const int place = legend_place_.value_or(0);
  if (place < 1 || place > legend_rows_) return Language::Text("BackStageActivity", "NotInRank");
  return FormatText(Language::Get("BackStageActivity", "LegendryReputation", 3).value_or(""), place);
}

void RegisterBsLegendryReputationSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsLegendryReputationKind>();
  // The clear function is registered but does nothing, so the page can go on reading the last
  // values after the act closes.
  data.RegisterRow(ID::LEGENDRY_REPUTATION,
                   {.init = [&k](int) { k.InitLegendryReputationCfgInfo(); },
                    .set = [&k](const BsActData& a) { k.SetLegendryReputationData(a.legendry_reputation()); },
                    .update = [&k](const BsActResult& r) { k.UpdateLegendryReputationData(r.idx_state()); },
                    .remind = [&k](int) { return k.IsLegendryReputationNeedRemind(); },
                    .clear = [&k](int) { k.ClearLegendryReputationData(); },
                    .remind_name = RemindName::BackStageActLegendryReputation,
                    .data_kind = BsActData::kLegendryReputation,
                    .result_kind = BsActResult::kIdxState});
}
