// Tier states come from the server alone; a tier beyond the server's list has none (neither
// claimable nor claimed).
#include "game/operate_activity/kinds/money_ladder_kind.h"

#include "engine/log.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
using ladder_kind::AnyClaimable;
using ladder_kind::ItemsOf;

namespace {

// The tier of a result by its position; a position outside the ladder changes nothing.
void SetTierState(std::optional<std::vector<LadderTier>>& tiers, const OperateActResult& r, std::string_view what) {
  // There is no ladder before the first full record or after a clear, and a result arriving then
  // is dropped without a log line.
  if (!tiers) return;
  if (r.kind_case() != OperateActResult::kLadderResult) {
    // The key carries the ladder's name, so a report about one ladder does not use up the first
    // time of another.
    if (engine::logging::FirstTime(std::string(what) + " result kind"))
      Log("[OperateActivityData] ", what, ": a result of another kind");
    return;
  }
  const std::int64_t idx = r.ladder_result().idx();
  // Positions count from 1: with five tiers, 5 writes element 4, while 0 and 6 are refused. The
  // check must precede the subtraction, since 0 would turn into a huge unsigned index.
  if (idx < 1 || idx > static_cast<std::int64_t>(tiers->size())) {
    if (engine::logging::FirstTime(std::string(what) + " tier"))
      Log("[OperateActivityData] ", what, ": tier ", idx, " outside 1..", tiers->size());
    return;
  }
  (*tiers)[static_cast<std::size_t>(idx - 1)].state = r.ladder_result().state();
}

}  // namespace

// Rebuilds the ladder whole from the schedule's `Rewards` and the threshold list, with the
// server's states by position. Nothing before the schedule is stored.
void OpMoneyLadderKind::BuildMoneyLadder(int act_id, std::string_view threshold, const OperateActData& d,
                                         MoneyLadderState& s) {
  // The schedule is looked up again on every build. Each early return comes before the first write
  // to `s`, so a failed build leaves the previous ladder as it was.
  const OperateActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  // Will point into the field owned by `d`, so it may be used only during this call. It is set on
  // both paths that reach the loop, as the third path returns.
  const google::protobuf::RepeatedField<int>* states = nullptr;
  // Stays empty for the amount ladders, whose record gives no day number here.
  std::optional<int> days;
  std::int64_t count = 0;
  // The name of the threshold list also selects the record kind and the tier field: "Days" expects
  // a day-number record and fills day_cond, and any other name expects a ladder record and fills
  // money.
  const bool by_days = threshold == "Days";
  if (by_days && d.kind_case() == OperateActData::kDayNum) {
    states = &d.day_num().state_t();
    days = d.day_num().day_num();
    count = d.day_num().count();
  } else if (!by_days && d.kind_case() == OperateActData::kLadder) {
    states = &d.ladder().state_t();
    count = d.ladder().count();
  } else {
    // A mismatch is logged and the old ladder kept, because the states of one kind cannot be read
    // from the other.
    Log("[OperateActivityData] act ", act_id, ": data of another kind than its ladder");
    return;
  }
  // With no `Rewards` list the loop below does not run, and the result is a ladder with zero
  // tiers, which is not the same as the empty optional of a ladder never built.
  const nlohmann::json* rewards = operact::List(cfg->config.get(), "Rewards");
  const nlohmann::json* need = operact::List(cfg->config.get(), threshold);
  std::vector<LadderTier> tiers;
  // The length of `Rewards` alone decides how many tiers there are. With four rewards and three
  // states, the fourth tier keeps its default state; with four rewards and six states, the last
  // two states are ignored.
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    LadderTier t;
    t.idx = static_cast<int>(i);
    // The JSON helpers count from 1 and the protobuf field from 0, so tier 1 takes state 0. The
    // bound keeps Get from reading past the end of a shorter state list.
    if (i <= static_cast<std::size_t>(states->size())) t.state = states->Get(static_cast<int>(i - 1));
    (by_days ? t.day_cond : t.money) = operact::IntAt(need, i);
    t.awards = ItemsOf(operact::At(rewards, i), "ladder awards");
    tiers.push_back(std::move(t));
  }
  // The tiers are built aside and moved in together with the days and the count, so the three
  // always come from the same record.
  s.tiers = std::move(tiers);
  s.days = days;
  s.count = count;
}

void OpMoneyLadderKind::InitDayNumSpendData(const OperateActData& d) {
  // "Days" makes the builder read the day-number record and fill each tier's day condition.
  BuildMoneyLadder(ID::DAY_NUM_SPEND, "Days", d, day_num_spend);
}
void OpMoneyLadderKind::UpdateDayNumSpendData(const OperateActResult& r) {
  // Changes one tier's state; the day number and the count stay as the last full record gave them.
  SetTierState(day_num_spend.tiers, r, "day-number spend");
}
// Drops the tiers and the day number. The count is left alone, so GetDaySpendNum goes on returning
// the last one until a new record replaces it.
void OpMoneyLadderKind::ClearDayNumSpendData() {
  day_num_spend.tiers.reset();
  day_num_spend.days.reset();
}
// Looks at the tiers alone; neither the day number nor the count takes part, so a reached
// threshold shows only once the server has sent the tier's state.
bool OpMoneyLadderKind::IsDayNumSpendNeedRemind() { return AnyClaimable(day_num_spend.tiers); }

void OpMoneyLadderKind::InitDayNumRechargeData(const OperateActData& d) {
  BuildMoneyLadder(ID::DAY_NUM_CHARGE, "Days", d, day_num_recharge);
}
void OpMoneyLadderKind::UpdateDayNumRechargeData(const OperateActResult& r) {
  SetTierState(day_num_recharge.tiers, r, "day-number recharge");
}
// Works like the clear of the spend ladder: the tiers and the day number go, the count stays.
void OpMoneyLadderKind::ClearDayNumChargeData() {
  day_num_recharge.tiers.reset();
  day_num_recharge.days.reset();
}
bool OpMoneyLadderKind::IsDayNumRechargeNeedRemind() { return AnyClaimable(day_num_recharge.tiers); }
// Here `Gold` is read as a single number, whereas the amount ladders read a `Gold` list with one
// threshold for each tier.
std::int64_t OpMoneyLadderKind::GetDayNumRechargeCntCond() const {
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::DAY_NUM_CHARGE);
  // The constant serves twice, as the default handed to the read and as the answer when there is
  // no schedule.
  return cfg ? operact::Int(cfg->config.get(), "Gold", kDayNumRechargeCntCond) : kDayNumRechargeCntCond;
}

void OpMoneyLadderKind::InitRechargeData(const OperateActData& d) {
  // "Gold" makes the builder expect the ladder record and put the thresholds into each tier's
  // money.
  BuildMoneyLadder(ID::ACCUMULATE_RECHARGE, "Gold", d, recharge);
}
void OpMoneyLadderKind::UpdateRechargeData(const OperateActResult& r) {
  SetTierState(recharge.tiers, r, "accumulated recharge");
}
// Replaces the whole state, so the amount goes together with the tiers, unlike in the clears of
// the two day-number ladders.
void OpMoneyLadderKind::ClearRechargeData() { recharge = {}; }
bool OpMoneyLadderKind::IsRechargeNeedRemind() { return AnyClaimable(recharge.tiers); }

void OpMoneyLadderKind::InitDailyRechargeData(const OperateActData& d) {
  BuildMoneyLadder(ID::DAILY_CHARGE, "Gold", d, daily_recharge);
}
void OpMoneyLadderKind::UpdateDailyRechargeData(const OperateActResult& r) {
  // The label ends up in the log text and in the first-time keys, so it has to differ from that of
  // the accumulated ladder.
  SetTierState(daily_recharge.tiers, r, "daily accumulated recharge");
}
void OpMoneyLadderKind::ClearDailyRechargeData() { daily_recharge = {}; }
bool OpMoneyLadderKind::IsDailyRechargeNeedRemind() { return AnyClaimable(daily_recharge.tiers); }

void OpMoneyLadderKind::InitConsumeData(const OperateActData& d) {
  // The state is named consume while the activity id says spend; the two words mean the same
  // ladder throughout this class.
  BuildMoneyLadder(ID::ACCUMULATE_SPEND, "Gold", d, consume);
}
void OpMoneyLadderKind::UpdateConsumeData(const OperateActResult& r) {
  SetTierState(consume.tiers, r, "accumulated spend");
}
void OpMoneyLadderKind::ClearConsumeData() { consume = {}; }
bool OpMoneyLadderKind::IsConsumeNeedRemind() { return AnyClaimable(consume.tiers); }

void OpMoneyLadderKind::InitDailyConsumeData(const OperateActData& d) {
  BuildMoneyLadder(ID::DAILY_SPEND, "Gold", d, daily_consume);
}
void OpMoneyLadderKind::UpdateDailyConsumeData(const OperateActResult& r) {
  // A claim result names its tier by position only, so it must be routed to the right ladder
  // before it gets here; the row registered below does that.
  SetTierState(daily_consume.tiers, r, "daily spend");
}
void OpMoneyLadderKind::ClearDailyConsumeData() { daily_consume = {}; }
bool OpMoneyLadderKind::IsDailyConsumeNeedRemind() { return AnyClaimable(daily_consume.tiers); }

// Gives each of the six ladders a row of its own, all served by one kind object. The rows set no
// init, because a ladder needs the schedule and the server's states together and is therefore
// built by set. Until that has happened, update finds no tiers and changes nothing.
void RegisterOpMoneyLadderSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  // The handlers capture this reference, so the kind must stay at its address for as long as the
  // rows can be called.
  auto& k = data.Kind<OpMoneyLadderKind>();
  // The remind and clear handlers ignore their int argument, as each row is already bound to one
  // ladder.
  data.RegisterRow(ID::DAY_NUM_SPEND, {.set = [&k](const OperateActData& a) { k.InitDayNumSpendData(a); },
                                       .update = [&k](const OperateActResult& r) { k.UpdateDayNumSpendData(r); },
                                       .remind = [&k](int) { return k.IsDayNumSpendNeedRemind(); },
                                       .clear = [&k](int) { k.ClearDayNumSpendData(); },
                                       .remind_name = RemindName::OpActDayNumSpend,
                                       .event = &E::DAY_NUM_SPEND_CHANGE,
                                       .names = "day-number spend"});
  data.RegisterRow(ID::DAY_NUM_CHARGE, {.set = [&k](const OperateActData& a) { k.InitDayNumRechargeData(a); },
                                        .update = [&k](const OperateActResult& r) { k.UpdateDayNumRechargeData(r); },
                                        .remind = [&k](int) { return k.IsDayNumRechargeNeedRemind(); },
                                        .clear = [&k](int) { k.ClearDayNumChargeData(); },
                                        .remind_name = RemindName::OpActDayNumCharge,
                                        .event = &E::DAY_NUM_RECHARGE_DATA_CHANGE,
                                        .names = "day-number recharge"});
  data.RegisterRow(ID::ACCUMULATE_RECHARGE, {.set = [&k](const OperateActData& a) { k.InitRechargeData(a); },
                                             .update = [&k](const OperateActResult& r) { k.UpdateRechargeData(r); },
                                             .remind = [&k](int) { return k.IsRechargeNeedRemind(); },
                                             .clear = [&k](int) { k.ClearRechargeData(); },
                                             .remind_name = RemindName::OpActAccuCharge,
                                             .event = &E::TIME_LIMITED_HEAP_RECHARGE_CHANGE,
                                             .names = "accumulated recharge"});
  data.RegisterRow(ID::DAILY_CHARGE, {.set = [&k](const OperateActData& a) { k.InitDailyRechargeData(a); },
                                      .update = [&k](const OperateActResult& r) { k.UpdateDailyRechargeData(r); },
                                      .remind = [&k](int) { return k.IsDailyRechargeNeedRemind(); },
                                      .clear = [&k](int) { k.ClearDailyRechargeData(); },
                                      .remind_name = RemindName::OpActDailyAccuCharge,
                                      .event = &E::DAILY_ACCU_CHARGE_CHANGE,
                                      .names = "daily accumulated recharge"});
  // The id and the remind name say spend where the methods and the event say consume; take care to
  // keep this pairing, and the daily one below, when adding handlers.
  data.RegisterRow(ID::ACCUMULATE_SPEND, {.set = [&k](const OperateActData& a) { k.InitConsumeData(a); },
                                          .update = [&k](const OperateActResult& r) { k.UpdateConsumeData(r); },
                                          .remind = [&k](int) { return k.IsConsumeNeedRemind(); },
                                          .clear = [&k](int) { k.ClearConsumeData(); },
                                          .remind_name = RemindName::OpActAccuSpend,
                                          .event = &E::TIME_LIMITED_HEAP_CONSUME_CHANGE,
                                          .names = "accumulated spend"});
  data.RegisterRow(ID::DAILY_SPEND, {.set = [&k](const OperateActData& a) { k.InitDailyConsumeData(a); },
                                     .update = [&k](const OperateActResult& r) { k.UpdateDailyConsumeData(r); },
                                     .remind = [&k](int) { return k.IsDailyConsumeNeedRemind(); },
                                     .clear = [&k](int) { k.ClearDailyConsumeData(); },
                                     .remind_name = RemindName::OpActDailySpend,
                                     .event = &E::DAILY_CONSUME_CHANGE,
                                     .names = "daily spend"});
}
