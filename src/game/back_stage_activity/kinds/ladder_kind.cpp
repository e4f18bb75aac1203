/*
 * Fills, updates and checks one money ladder at a time, and registers the five ladder acts with
 * the model. A data message goes through InitLadder, which builds the tiers from the act's config
 * and lays the sent states over them; a result message then changes one tier through UpdateLadder.
 * The red dot reads the same tier states. The acts differ only in the member functions, dot name
 * and event listed in the registration table.
 */
#include "game/back_stage_activity/kinds/ladder_kind.h"

#include <algorithm>
#include <utility>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/reward_util.h"
#include "game/common/language.h"
#include "runtime/format_text.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_reward::ByPos;

}  // namespace

// Config and server data are joined in this one step, so the ladder acts need no separate init.
// Without a config the ladder keeps whatever it had, money included.
void BsLadderKind::InitLadder(int act_id, BsLadder& ladder, const BsLadderData& data) {
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  ladder.money = data.count();
  const std::optional<nlohmann::json> rewards = bs_cfg::List(&cfg->config, "Rewards");
  const std::optional<nlohmann::json> gold = bs_cfg::List(&cfg->config, "Gold");
  std::vector<BsLadderTier> tiers;
  // A missing Rewards list gives an empty tier list, not an unset one, so readers can tell a
  // loaded ladder from one that never got data.
  const std::size_t n = rewards ? rewards->size() : 0;
  for (std::size_t i = 1; i <= n; ++i) {
    BsLadderTier t;
    t.idx = static_cast<int>(i);
    // Gold is matched to Rewards by position; without a Gold list the tier's money stays unset and
    // no description is made from it.
    if (gold) t.money = bs_cfg::IntAt(*gold, i);
    t.awards = bs_cfg::Items(bs_cfg::At(*rewards, i), "ladder awards");
    if (act_id == ID::SPRING_SPEND_STANDARD && t.money)
      t.desc = FormatText(Language::Text("BackStageActivity", "Diamond"), *t.money);
    tiers.push_back(std::move(t));
  }
  // The callback uses i directly as a vector index, so it has to be zero-based and below the tier
  // count passed in.
  ByPos(data.state_t(), tiers.size(), "ladder state",
        [&](std::size_t i, const BsPosState& e) { tiers[i].state = e.state(); });
  // Stored last, when states are already in place, and replaces the old tiers as a whole.
  ladder.data = std::move(tiers);
}

// The result's idx counts from one: idx 3 changes element 2. Results that come before any data, or
// name a tier outside the list, are dropped.
void BsLadderKind::UpdateLadder(BsLadder& ladder, const BsIdxStateResult& r) {
  if (!ladder.data || r.idx() < 1 || static_cast<std::size_t>(r.idx()) > ladder.data->size()) return;
  (*ladder.data)[static_cast<std::size_t>(r.idx() - 1)].state = r.state();
}

// State 1 is the one that lights the dot; a ladder without data stays dark.
bool BsLadderKind::IsLadderNeedRemind(const BsLadder& ladder) {
  if (!ladder.data) return false;
  return std::any_of(ladder.data->begin(), ladder.data->end(), [](const BsLadderTier& t) { return t.state == 1; });
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

// A ladder act's row: its kind's functions, its dot and the data event the model fires.
struct LadderFns {
  void (BsLadderKind::*set)(const BsLadderData&);
  void (BsLadderKind::*upd)(const BsIdxStateResult&);
  bool (BsLadderKind::*check)() const;
  void (BsLadderKind::*clear)();
  std::string_view remind_name;
  const EventId<>* event;
};

// Each lambda copies its member pointer out of f, because f belongs to a table that is gone once
// registration returns. The kind itself is captured by reference and must outlive the registered
// row.
BsKindRow LadderRow(BsLadderKind& k, const LadderFns& f) {
  return {.set = [&k, set = f.set](const BsActData& a) { (k.*set)(a.ladder()); },
          .update = [&k, upd = f.upd](const BsActResult& r) { (k.*upd)(r.idx_state()); },
          .remind = [&k, check = f.check](int) { return (k.*check)(); },
          .clear = [&k, clear = f.clear](int) { (k.*clear)(); },
          .remind_name = f.remind_name,
          .event = f.event,
          .data_kind = BsActData::kLadder,
          .result_kind = BsActResult::kIdxState};
}

}  // namespace

// A further ladder act needs its own BsLadder member and wrappers in the kind, and an entry in
// this table.
void RegisterBsLadderSets(BackStageActivityData& data) {
  using L = BsLadderKind;
  auto& ladders = data.Kind<BsLadderKind>();
  const std::pair<int, LadderFns> rows[] = {
      {ID::ACCUMULATE_RECHARGE,
       {.set = &L::InitRechargeData,
        .upd = &L::UpdateRechargeData,
        .check = &L::IsRechargeNeedRemind,
        .clear = &L::ClearRechargeData,
        .remind_name = RN::BackStageActAccuCharge,
        .event = &E::TIME_LIMITED_HEAP_RECHARGE_CHANGE}},
      {ID::DAILY_CHARGE,
       {.set = &L::InitDailyRechargeData,
        .upd = &L::UpdateDailyRechargeData,
        .check = &L::IsDailyRechargeNeedRemind,
        .clear = &L::ClearDailyRechargeData,
        .remind_name = RN::BackStageActDailyAccuCharge,
        .event = &E::DAILY_ACCU_CHARGE_CHANGE}},
      {ID::ACCUMULATE_SPEND,
       {.set = &L::InitConsumeData,
        .upd = &L::UpdateConsumeData,
        .check = &L::IsConsumeNeedRemind,
        .clear = &L::ClearConsumeData,
        .remind_name = RN::BackStageActAccuSpend,
        .event = &E::TIME_LIMITED_HEAP_CONSUME_CHANGE}},
      {ID::DAILY_SPEND,
       {.set = &L::InitDailyConsumeData,
        .upd = &L::UpdateDailyConsumeData,
        .check = &L::IsDailyConsumeNeedRemind,
        .clear = &L::ClearDailyConsumeData,
        .remind_name = RN::BackStageActDailySpend,
        .event = &E::DAILY_CONSUME_CHANGE}},
      {ID::SPRING_SPEND_STANDARD,
       {.set = &L::InitSpringSpendStandardData,
        .upd = &L::UpdateSpringSpendStandardData,
        .check = &L::IsSpringSpendStandardNeedRemind,
        .clear = &L::ClearSpringSpendStandardData,
        .remind_name = RN::BackStageSpringSpendStandard,
        .event = &E::SPRING_SPEND_STANDARD_DATA}},
  };
  for (const auto& [id, fns] : rows) data.RegisterRow(id, LadderRow(ladders, fns));
}
