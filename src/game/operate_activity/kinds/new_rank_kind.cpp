/*
 * Keeps two ranks that differ only in activity id and state slot, so the charge and spend entry
 * points share InitNewRank and SetNewRank. A load takes the tiers and the special award from the
 * schedule and puts a fresh data record in place. Server data then fills that record, and a fetch
 * state of 1 turns the reminder on. Clearing removes the record, after which server data is
 * ignored until the next load.
 */
#include "game/operate_activity/kinds/new_rank_kind.h"

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;

namespace {

std::vector<ItemDataWrapper> Items(const nlohmann::json* row, std::string_view key, std::string_view what) {
  const nlohmann::json* l = operact::List(row, key);
  return l ? ItemData::AwardsToItems(ReadAwardRecords(*l, what)) : std::vector<ItemDataWrapper>{};
}

}  // namespace

void OpNewRankKind::InitNewChargeRank() { InitNewRank(ID::NEW_CHARGE_RANK, new_charge_rank); }
void OpNewRankKind::InitNewSpendRank() { InitNewRank(ID::NEW_SPEND_RANK, new_spend_rank); }

void OpNewRankKind::InitNewRank(int act_id, NewRankState& s) {
  // Both parts are replaced before the schedule is checked. If the schedule is missing, the rank
  // still has a data record and accepts server data, but its tiers are empty and nothing from an
  // earlier load remains.
  s.data = NewRankData{};
  s.awards = NewRankAwards{};
  const OperateActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg || !cfg->config) return;
  const nlohmann::json* awards = operact::List(cfg->config.get(), "Awards");
  // Positions passed to the list helpers count from 1, so the loop runs up to and including the
  // size.
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* row = operact::At(awards, i);
    SportsRankTier t;
    t.desc = operact::Str(row, "desc");
    t.icon = static_cast<int>(operact::Int(row, "icon"));
    const nlohmann::json* cond = operact::List(row, "cond");
    // Keeps the first and last entries of the list as the tier's bounds. A cond of [4, 10] gives
    // {4, 10}, and a single entry [1] gives {1, 1}.
    t.cond = {static_cast<int>(operact::IntAt(cond, 1)),
              static_cast<int>(operact::IntAt(cond, cond ? cond->size() : 0))};
    t.act_id = act_id;
    t.awards = Items(row, "awards", "new rank awards");
    s.awards.rank_awards.push_back(std::move(t));
  }
  // Unlike the tiers, this is a single object with its own text and award list.
  const nlohmann::json* ex = operact::Field(cfg->config.get(), "exAward");
  s.awards.spec_des = operact::Str(ex, "desc");
  s.awards.special_awards = Items(ex, "awards", "new rank special awards");
}

void OpNewRankKind::SetNewRank(const OperateActData& d, NewRankState& s) {
  // No record means the rank was not loaded or has been cleared, so the data is dropped without a
  // log line.
  if (!s.data) return;
  // The kind must be tested before new_rank() is read: protobuf returns a default message for an
  // unset oneof member, which would overwrite the player's values with zeros.
  if (d.kind_case() != OperateActData::kNewRank) {
    Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than its rank");
    return;
  }
  s.data->my_rank = d.new_rank().my_rank();
  s.data->cur_money = d.new_rank().cur_money();
  s.data->my_fetch_state = d.new_rank().my_fetch_state();
}

void RegisterNewRankSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  // The handlers capture this reference, so the kind object must live as long as the registered
  // rows.
  auto& k = data.Kind<OpNewRankKind>();
  data.RegisterRow(ID::NEW_CHARGE_RANK, {.init = [&k](int) { k.InitNewChargeRank(); },
                                         .set = [&k](const OperateActData& a) { k.SetNewChargeRankData(a); },
                                         .remind = [&k](int) { return k.IsNewChargeRankNeedRemind(); },
                                         .clear = [&k](int) { k.ClearNewChargeRankData(); },
                                         .remind_name = RemindName::OpActNewChargeRank,
                                         .event = &E::NEW_CHARGE_RANK_DATA,
                                         .names = "new charge rank"});
  data.RegisterRow(ID::NEW_SPEND_RANK, {.init = [&k](int) { k.InitNewSpendRank(); },
                                        .set = [&k](const OperateActData& a) { k.SetNewSpendRankData(a); },
                                        .remind = [&k](int) { return k.IsNewSpendRankNeedRemind(); },
                                        .clear = [&k](int) { k.ClearNewSpendRankData(); },
                                        .remind_name = RemindName::OpActNewSpendRank,
                                        .event = &E::NEW_SPEND_RANK_DATA,
                                        .names = "new spend rank"});
}
