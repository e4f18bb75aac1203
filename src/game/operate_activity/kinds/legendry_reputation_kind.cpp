// The legendry reputation's tiers, rank names and texts.
#include "game/operate_activity/kinds/legendry_reputation_kind.h"

#include <algorithm>

#include "game/common/award_rows.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace E = OperateActivityEventType;

namespace {

// The tiers keep their award records as configured, each one's id, count and bind taken as they
// stand: the row shows the first record even when it is meant for another profession or sex.
std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  std::vector<ItemDataWrapper> items;
  if (!list || !list->is_array()) return items;
  for (const AwardRecord& a : ReadAwardRecords(*list, what)) {
    ItemDataWrapper item;
    // A field missing from the record becomes 0, so the row is still kept.
    item.item_id = a.id.value_or(0);
    item.num = a.count.value_or(0);
    item.is_bind = a.bind.value_or(0);
    items.push_back(item);
  }
  return items;
}

}  // namespace

// Rebuilds everything from empty, which also drops the player's money, rank and tier states. If
// there is no schedule the rank list stays empty, and that makes the setter ignore server data.
void OpLegendryReputationKind::InitLegendryReputationCfgInfo() {
  legendry = {};
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::LEGENDRY_REPUTATION);
  if (!cfg) return;
  const nlohmann::json* row = cfg->config.get();
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  const nlohmann::json* gold = operact::List(row, "Gold");
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    LegendryReputationState::Personal p;
    p.idx = static_cast<int>(i);
    // A gold list shorter than the rewards repeats its last entry: with 3 entries and 5 rewards,
    // tiers 4 and 5 both use entry 3. Without entries the position is 0, which lies before the
    // first one.
    p.gold_cond = operact::IntAt(gold, gold ? std::min(i, gold->size()) : 0);
    p.awards = ItemsOf(operact::At(rewards, i), "legendry personal awards");
    legendry.personal.push_back(std::move(p));
  }
  const nlohmann::json* ranks = operact::List(row, "Awards");
  for (std::size_t i = 1; ranks && i <= ranks->size(); ++i) {
    const nlohmann::json* e = operact::At(ranks, i);
    // A rank entry may be the award array itself or an object that holds it under "awards".
    const nlohmann::json* a = e && e->is_array() ? e : operact::List(e, "awards");
    // The name stays blank here; the setter fills it in from the server's rank list.
    legendry.allserver_rank.push_back({ItemsOf(a, "legendry rank awards"), {}});
  }
  legendry.rank_max_cnt = static_cast<int>(legendry.allserver_rank.size());
  // 5000 is the value used when the schedule gives no minimum.
  legendry.need_min_value = operact::Int(row, "needMinValue", 5000);
}

// Needs an init that found rank rows. Otherwise, or when the data is of another kind, it returns
// before changing anything and without firing the event.
void OpLegendryReputationKind::SetLegendryReputationData(const OperateActData& d) {
  if (legendry.allserver_rank.empty() || d.kind_case() != OperateActData::kLegendryReputation) return;
  const OperateLegendryReputationData& s = d.legendry_reputation();
  legendry.my_money = s.my_money();
  legendry.my_rank = s.my_rank();
  const std::vector<int> states = operact::StatesByIdx(s.state_t(), "legendry state_t");
  // A tier beyond the end of the state list falls back to 0, so no state from earlier data
  // survives.
  for (std::size_t i = 0; i < legendry.personal.size(); ++i)
    legendry.personal[i].state = i < states.size() ? states[i] : 0;
  // The names are wiped first because the server may list fewer ranks than before; a rank it
  // leaves out must not keep its old name.
  for (auto& r : legendry.allserver_rank) r.player_name.clear();
  // Ranks count from 1 and slots from 0, so rank 1 goes to slot 0. With 10 rank rows, an entry of
  // rank 0 or 11 is skipped.
  for (const auto& e : s.allserver_rank())
    if (e.rank() >= 1 && e.rank() <= static_cast<int>(legendry.allserver_rank.size()))
      legendry.allserver_rank[static_cast<std::size_t>(e.rank() - 1)].player_name = e.name();
  GlobalEventSystem::Fire(E::LEGENDRY_REPUTATION_ALLDATA);
}

// Changes the state of a single tier, found by its index from 1. An index outside the tiers alters
// nothing, but the event fires in either case.
void OpLegendryReputationKind::UpdateLegendryReputationData(const OperateActResult& r) {
  if (r.idx() >= 1 && r.idx() <= static_cast<int>(legendry.personal.size()))
    legendry.personal[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
  GlobalEventSystem::Fire(E::LEGENDRY_REPUTATION_PERSONAL_DATA);
}

// State 1 is the one that lights the reminder, and one such tier is enough. Ranks play no part in
// it.
bool OpLegendryReputationKind::IsLegendryReputationNeedRemind() {
  return std::any_of(legendry.personal.begin(), legendry.personal.end(),
                     [](const LegendryReputationState::Personal& p) { return p.state == 1; });
}

std::string OpLegendryReputationKind::GetLegendryReputationNeddMinCond() const {
  return FormatText(Language::Get("OperateActivity", "LegendryReputation", 1).value_or(""), legendry.need_min_value);
}
std::string OpLegendryReputationKind::GetLegendryReputationMyMoney() const {
  return FormatText(Language::Get("OperateActivity", "LegendryReputation", 2).value_or(""), legendry.my_money);
}
std::string OpLegendryReputationKind::GetLegendryReputationMyRank() const {
  // A rank is shown from 1 up to the number of configured rank rows. With 10 rows, rank 10 gets
  // the rank text, while 0 and 11 get the "not in rank" text.
  if (legendry.my_rank > 0 && legendry.my_rank <= legendry.rank_max_cnt)
    return FormatText(Language::Get("OperateActivity", "LegendryReputation", 3).value_or(""), legendry.my_rank);
  return Language::Text("OperateActivity", "NotInRank");
}

void RegisterLegendryReputationSets(OperateActivityData& data) {
  auto& k = data.Kind<OpLegendryReputationKind>();
  // The setter fires the all-data event itself, and this row carries just that event's name in
  // .fires. The update fires a different event, the one for personal data.
  data.RegisterRow(ID::LEGENDRY_REPUTATION,
                   {.init = [&k](int) { k.InitLegendryReputationCfgInfo(); },
                    .set = [&k](const OperateActData& a) { k.SetLegendryReputationData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateLegendryReputationData(r); },
                    .remind = [&k](int) { return k.IsLegendryReputationNeedRemind(); },
                    .remind_name = RemindName::OpActLegendryReputation,
                    .fires = E::LEGENDRY_REPUTATION_ALLDATA.name,
                    .names = "legendry reputation",
                    .data_kind = OperateActData::kLegendryReputation});
}
