// The recharge and spend ladders kept beside the core's: the day-number spend and recharge, the
// accumulated and daily recharge and spend, the time-limited once charge, the repeat charge and
// the new repeat charge. Tier states come from the server alone; a tier beyond the server's list
// has none (neither claimable nor claimed).
#include <algorithm>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;

namespace {

// Keeps the state of nine recharge and spend activities and answers whether each has something to
// remind about. Six of them share BuildMoneyLadder, which joins config rewards and thresholds with
// server states, and SetTierState, which changes one tier after a result. The once charge and the
// new repeat charge work in the other order: an init step builds them from config, and later data
// only fills in what already exists, so data that comes before init is dropped. The repeat charge
// keeps its config part and its remaining count apart. RegisterRechargeLadderSets binds all these
// steps to their activity ids.
std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

// Only state 1 counts as claimable. A ladder that was never built, or was cleared, gives false, as
// does a tier without a state, so the reminder tests need no check of their own.
bool AnyClaimable(const std::optional<std::vector<LadderTier>>& tiers) {
  return tiers && std::any_of(tiers->begin(), tiers->end(), [](const LadderTier& t) { return t.state == 1; });
}

// The tier of a result by its position; a position outside the ladder changes nothing.
void SetTierState(std::optional<std::vector<LadderTier>>& tiers, const OperateActResult& r, std::string_view what) {
  // A result can only change a ladder that already stands; one that comes before the data, or
  // after a clear, is dropped.
  if (!tiers) return;
  if (r.kind_case() != OperateActResult::kLadderResult) {
    // The key includes the ladder's name, so each ladder has its own entry and one ladder's
    // message does not use up another's.
    if (engine::logging::FirstTime(std::string(what) + " result kind"))
      Log("[OperateActivityData] ", what, ": a result of another kind");
    return;
  }
  // The index counts from 1 and is held in 64 bits so that it compares with the size without a
  // signed and unsigned mix. On a ladder of three tiers, 3 writes slot 2, while 0 and 4 are
  // refused before the subtraction below.
  const std::int64_t idx = r.ladder_result().idx();
  if (idx < 1 || idx > static_cast<std::int64_t>(tiers->size())) {
    if (engine::logging::FirstTime(std::string(what) + " tier"))
      Log("[OperateActivityData] ", what, ": tier ", idx, " outside 1..", tiers->size());
    return;
  }
  (*tiers)[static_cast<std::size_t>(idx - 1)].state = r.ladder_result().state();
}

}  // namespace

// ---- The six amount and day ladders ----

// Rebuilds the ladder whole from the schedule's `Rewards` and the threshold list, with the
// server's states by position. Nothing before the schedule is stored.
void OperateActivityData::BuildMoneyLadder(int act_id, std::string_view threshold, const OperateActData& d,
                                           MoneyLadderState& s) {
  // The config is needed first, as it supplies the tiers; without it the old ladder stays as it
  // was.
  const OperateActCfg* cfg = GetActCfgByActID(act_id);
  if (!cfg) return;
  // This points into the message d, so it is good only during this call. The states are copied
  // into the tiers and the pointer is not kept.
  const google::protobuf::RepeatedField<int>* states = nullptr;
  std::optional<int> days;
  std::int64_t count = 0;
  // The threshold name does two jobs: it is the config key of the condition list, and it decides
  // which kind of message is accepted and which tier field is filled. Passing "Days" selects the
  // day form; any other name selects the money form.
  const bool by_days = threshold == "Days";
  if (by_days && d.kind_case() == OperateActData::kDayNum) {
    states = &d.day_num().state_t();
    // Only the day form carries a day number. For a money ladder days stays empty, and the
    // assignment at the end also empties any older value.
    days = d.day_num().day_num();
    count = d.day_num().count();
  } else if (!by_days && d.kind_case() == OperateActData::kLadder) {
    states = &d.ladder().state_t();
    count = d.ladder().count();
  } else {
    // Returning here, before anything is assigned, keeps the previous tiers, days and count
    // together.
    Log("[OperateActivityData] act ", act_id, ": data of another kind than its ladder");
    return;
  }
  // The rewards list alone decides how many tiers there are. The thresholds and states are matched
  // to it by position, so extra entries in either are ignored.
  const nlohmann::json* rewards = operact::List(cfg->config.get(), "Rewards");
  const nlohmann::json* need = operact::List(cfg->config.get(), threshold);
  std::vector<LadderTier> tiers;
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i) {
    LadderTier t;
    t.idx = static_cast<int>(i);
    // The loop counts from 1 and the repeated field from 0. With four rewards and the states 2, 1,
    // 0, the first three tiers take those values and the fourth keeps the state it was constructed
    // with.
    if (i <= static_cast<std::size_t>(states->size())) t.state = states->Get(static_cast<int>(i - 1));
    (by_days ? t.day_cond : t.money) = operact::IntAt(need, i);
    t.awards = ItemsOf(operact::At(rewards, i), "ladder awards");
    tiers.push_back(std::move(t));
  }
  // The ladder is replaced only once it is complete. An absent rewards list still stores an empty
  // ladder, which is present but has no tiers, unlike a cleared one.
  s.tiers = std::move(tiers);
  s.days = days;
  s.count = count;
}

// The key "Days" must match the message kind for this activity, because BuildMoneyLadder refuses a
// plain ladder message under it.
void OperateActivityData::InitDayNumSpendData(const OperateActData& d) {
  BuildMoneyLadder(ID::DAY_NUM_SPEND, "Days", d, day_num_spend);
}
void OperateActivityData::UpdateDayNumSpendData(const OperateActResult& r) {
  SetTierState(day_num_spend.tiers, r, "day-number spend");
}
// With the tiers gone, the reminder turns false and later results are ignored until the next data
// builds the ladder again.
void OperateActivityData::ClearDayNumSpendData() {
  day_num_spend.tiers.reset();
  day_num_spend.days.reset();
}
bool OperateActivityData::IsDayNumSpendNeedRemind() { return AnyClaimable(day_num_spend.tiers); }

void OperateActivityData::InitDayNumRechargeData(const OperateActData& d) {
  BuildMoneyLadder(ID::DAY_NUM_CHARGE, "Days", d, day_num_recharge);
}
void OperateActivityData::UpdateDayNumRechargeData(const OperateActResult& r) {
  SetTierState(day_num_recharge.tiers, r, "day-number recharge");
}
void OperateActivityData::ClearDayNumChargeData() {
  day_num_recharge.tiers.reset();
  day_num_recharge.days.reset();
}
bool OperateActivityData::IsDayNumRechargeNeedRemind() { return AnyClaimable(day_num_recharge.tiers); }
// The constant serves twice: as the answer when there is no config, and as the default handed to
// the "Gold" lookup. Here "Gold" is read as a single number, while the money ladders read a list
// under the same key.
std::int64_t OperateActivityData::GetDayNumRechargeCntCond() const {
  const OperateActCfg* cfg = GetActCfgByActID(ID::DAY_NUM_CHARGE);
  return cfg ? operact::Int(cfg->config.get(), "Gold", kDayNumRechargeCntCond) : kDayNumRechargeCntCond;
}

// The money ladders differ from one another only in activity id and in the state they fill. Each
// one's set, update, clear and remind steps must name the same member, or a result would land in
// another ladder.
void OperateActivityData::InitRechargeData(const OperateActData& d) {
  BuildMoneyLadder(ID::ACCUMULATE_RECHARGE, "Gold", d, recharge);
}
void OperateActivityData::UpdateRechargeData(const OperateActResult& r) {
  SetTierState(recharge.tiers, r, "accumulated recharge");
}
// Assigning an empty value resets tiers, days and count in one go.
void OperateActivityData::ClearRechargeData() { recharge = {}; }
bool OperateActivityData::IsRechargeNeedRemind() { return AnyClaimable(recharge.tiers); }

void OperateActivityData::InitDailyRechargeData(const OperateActData& d) {
  BuildMoneyLadder(ID::DAILY_CHARGE, "Gold", d, daily_recharge);
}
void OperateActivityData::UpdateDailyRechargeData(const OperateActResult& r) {
  SetTierState(daily_recharge.tiers, r, "daily accumulated recharge");
}
void OperateActivityData::ClearDailyRechargeData() { daily_recharge = {}; }
bool OperateActivityData::IsDailyRechargeNeedRemind() { return AnyClaimable(daily_recharge.tiers); }

void OperateActivityData::InitConsumeData(const OperateActData& d) {
  BuildMoneyLadder(ID::ACCUMULATE_SPEND, "Gold", d, consume);
}
void OperateActivityData::UpdateConsumeData(const OperateActResult& r) {
  SetTierState(consume.tiers, r, "accumulated spend");
}
void OperateActivityData::ClearConsumeData() { consume = {}; }
bool OperateActivityData::IsConsumeNeedRemind() { return AnyClaimable(consume.tiers); }

void OperateActivityData::InitDailyConsumeData(const OperateActData& d) {
  BuildMoneyLadder(ID::DAILY_SPEND, "Gold", d, daily_consume);
}
void OperateActivityData::UpdateDailyConsumeData(const OperateActResult& r) {
  SetTierState(daily_consume.tiers, r, "daily spend");
}
void OperateActivityData::ClearDailyConsumeData() { daily_consume = {}; }
bool OperateActivityData::IsDailyConsumeNeedRemind() { return AnyClaimable(daily_consume.tiers); }

// ---- Time-limited once charge ----

void OperateActivityData::InitTimeLimitOnceCharge() {
  // Built from config alone, before any server data. When the config or its list is missing, an
  // empty ladder is still stored, so later data passes the presence checks and simply finds no
  // tier to change.
  std::vector<LadderTier> tiers;
  const OperateActCfg* cfg = GetActCfgByActID(ID::TIME_LIMIT_ONCE_CHARGE);
  const nlohmann::json* awards = cfg ? operact::List(cfg->config.get(), "Awards") : nullptr;
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* row = operact::At(awards, i);
    LadderTier t;
    t.idx = static_cast<int>(i);
    // Every tier starts as still to pay, so running init again drops known states until the next
    // server data.
    t.state = 0;
    t.desc = operact::Str(row, "desc");
    t.money = operact::Int(row, "Money");
    t.awards = ItemsOf(operact::List(row, "Rewards"), "once charge awards");
    tiers.push_back(std::move(t));
  }
  // From here on the ladder is present, which is what both SetTimeLimitOnceChargeData overloads
  // require.
  time_limit_once_charge_data = std::move(tiers);
}

namespace {
// A tier is to pay (0), to claim (1) or claimed (2); any other state keeps the tier as it was.
bool OnceChargeState(int state) {
  if (state >= 0 && state <= 2) return true;
  if (engine::logging::FirstTime("once charge state"))
    Log("[OperateActivityData] once charge: state ", state, " outside 0..2");
  return false;
}
}  // namespace

// The caller must have checked that the ladder is present, since the optional is dereferenced
// without a test here.
void OperateActivityData::ApplyOnceChargeStates(const google::protobuf::RepeatedField<int>& states) {
  // Each tier looks up its own state, and one without a usable entry keeps what it had. For three
  // tiers at 0 and the incoming states 1 and 5, the first becomes 1, the second stays 0 because 5
  // is refused, and the third stays 0 because the list is too short.
  for (LadderTier& t : *time_limit_once_charge_data)
    if (t.idx >= 1 && t.idx <= states.size() && OnceChargeState(states.Get(t.idx - 1))) t.state = states.Get(t.idx - 1);
}

void OperateActivityData::SetTimeLimitOnceChargeData(const OperateActData& d) {
  // Without the init step there are no tiers to hold the states, and this data carries states
  // only, so nothing can be built from it.
  if (!time_limit_once_charge_data) return;
  if (d.kind_case() != OperateActData::kOnceCharge) {
    Log("[OperateActivityData] once charge: data of another kind");
    return;
  }
  ApplyOnceChargeStates(d.once_charge().state_t());
}

// A result may come in two forms: a full state list, handled just like the schedule data, or the
// new state of a single tier. Other kinds are passed over without a log line.
void OperateActivityData::SetTimeLimitOnceChargeData(const OperateActResult& r) {
  if (!time_limit_once_charge_data) return;
  if (r.kind_case() == OperateActResult::kOnceCharge) {
    ApplyOnceChargeStates(r.once_charge().state_t());
    return;
  }
  if (r.kind_case() != OperateActResult::kLadderResult) return;
  auto& tiers = *time_limit_once_charge_data;
  // The tier is found by its stored idx rather than by using the index as a position, so an index
  // outside the ladder just finds nothing and needs no range test.
  auto it =
      std::find_if(tiers.begin(), tiers.end(), [&r](const LadderTier& t) { return t.idx == r.ladder_result().idx(); });
  if (it == tiers.end()) {
    if (engine::logging::FirstTime("once charge tier"))
      Log("[OperateActivityData] once charge: tier ", r.ladder_result().idx(), " outside 1..", tiers.size());
    return;
  }
  // The same state filter guards both forms, so a single result cannot store a value that a full
  // list would have refused.
  if (OnceChargeState(r.ladder_result().state())) it->state = r.ladder_result().state();
}

// Resetting leaves the ladder absent rather than empty, so later data is ignored until init runs
// again.
void OperateActivityData::ClearTimeLimitOnceChargeData() { time_limit_once_charge_data.reset(); }
bool OperateActivityData::IsTimeLimitOnceChargeNeedRemind() { return AnyClaimable(time_limit_once_charge_data); }

// ---- Repeat charge ----

void OperateActivityData::SetRepeatChargeBaseData() {
  // Only the config part is filled here. The remaining count lives in its own field, so the two
  // may arrive in either order and running this again does not disturb the count.
  const OperateActCfg* cfg = GetActCfgByActID(ID::REPEAT_CHARGE);
  if (!cfg) return;
  RepeatChargeBase b;
  b.gold = operact::Int(cfg->config.get(), "Gold");
  b.limitCnt = static_cast<int>(operact::Int(cfg->config.get(), "LimitCount"));
  b.awards = ItemsOf(operact::List(cfg->config.get(), "Rewards"), "repeat charge awards");
  repeat_charge_data = std::move(b);
}

namespace {
// Charges left never go below none.
int RestCharges(int rest) {
  if (rest >= 0) return rest;
  Log("[OperateActivityData] repeat charge: ", rest, " charges left, shown as 0");
  return 0;
}
}  // namespace

// The count is stored whether or not the config part exists. Data of another kind keeps the
// previous count.
void OperateActivityData::SetRepeatChargeRestTime(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kRestTime) return;
  repeat_charge_rest_time = RestCharges(d.rest_time().rest_time());
}
void OperateActivityData::SetRepeatChargeRestTime(const OperateActResult& r) {
  if (r.kind_case() != OperateActResult::kRestTime) return;
  repeat_charge_rest_time = RestCharges(r.rest_time().rest_time());
}
// Both parts go together, so neither an old count nor old awards outlast the activity.
void OperateActivityData::ClearRepeatChargeData() {
  repeat_charge_data.reset();
  repeat_charge_rest_time.reset();
}
// An absent count and a count of 0 both mean no reminder.
bool OperateActivityData::IsRepeatChargeNeedRemind() { return repeat_charge_rest_time && *repeat_charge_rest_time > 0; }

// ---- New repeat charge ----

void OperateActivityData::InitNewRepeatChargeData() {
  const OperateActCfg* cfg = GetActCfgByActID(ID::NEW_REPEAT_CHARGE);
  // An empty or unusable config ends the step before anything is written, so earlier counts and
  // options remain.
  if (!cfg || !cfg->config || !cfg->config->is_object() || cfg->config->empty()) return;
  NewRepeatCounts c;
  // The server counts start from zero and are filled in by the update step, while the limits below
  // come from config. Running init again therefore zeroes both counts until new data arrives.
  c.own_cnt = 0;
  c.used_cnt = 0;
  c.need_money = operact::Int(cfg->config.get(), "needRechargeGold");
  c.max_cnt = static_cast<int>(operact::Int(cfg->config.get(), "maxRechargeCount"));
  new_repeat_charge_data = c;
  std::vector<NewRepeatOption> options;
  const nlohmann::json* rewards = operact::List(cfg->config.get(), "Rewards");
  // Options are numbered from 1 in config order, and that position is stored with each one's
  // items.
  for (std::size_t i = 1; rewards && i <= rewards->size(); ++i)
    options.push_back({static_cast<int>(i), ItemsOf(operact::At(rewards, i), "new repeat charge awards")});
  new_repeat_charge_awards_show = std::move(options);
}

void OperateActivityData::UpdateNewRepeatChargeData(const OperateActData& d) {
  // Updates write into the record made by init and touch only the two server counts, so need_money
  // and max_cnt keep their config values. Without that record the data is dropped.
  if (!new_repeat_charge_data || d.kind_case() != OperateActData::kNewRepeat) return;
  new_repeat_charge_data->own_cnt = d.new_repeat().own_cnt();
  new_repeat_charge_data->used_cnt = d.new_repeat().used_cnt();
}
void OperateActivityData::UpdateNewRepeatChargeData(const OperateActResult& r) {
  if (!new_repeat_charge_data || r.kind_case() != OperateActResult::kNewRepeat) return;
  new_repeat_charge_data->own_cnt = r.new_repeat().own_cnt();
  new_repeat_charge_data->used_cnt = r.new_repeat().used_cnt();
}
// Something is left to use while the used count is below the owned one: 2 used of 3 owned reminds,
// 3 of 3 does not.
bool OperateActivityData::IsNewRepeatChargeNeedRemind() {
  return new_repeat_charge_data && new_repeat_charge_data->used_cnt < new_repeat_charge_data->own_cnt;
}
// Returns a copy, with a default-constructed record when init has not stored one, so the caller
// cannot tell the two cases apart from the type.
NewRepeatCounts OperateActivityData::GetNewRepeatChargeData() const {
  return new_repeat_charge_data.value_or(NewRepeatCounts{});
}

// ---- Registration ----

void RegisterRechargeLadderSets(OperateActivityData& data) {
  using D = OperateActivityData;
  namespace E = OperateActivityEventType;
  // The day and money ladders register no init step, because their set step reads the config
  // itself when the server data arrives.
  data.RegisterSet(ID::DAY_NUM_SPEND, {.set = &D::InitDayNumSpendData,
                                       .update = &D::UpdateDayNumSpendData,
                                       .clear = &D::ClearDayNumSpendData,
                                       .remind = &D::IsDayNumSpendNeedRemind,
                                       .event = &E::DAY_NUM_SPEND_CHANGE,
                                       .remind_name = RemindName::OpActDayNumSpend,
                                       .names = "day-number spend"});
  data.RegisterSet(ID::DAY_NUM_CHARGE, {.set = &D::InitDayNumRechargeData,
                                        .update = &D::UpdateDayNumRechargeData,
                                        .clear = &D::ClearDayNumChargeData,
                                        .remind = &D::IsDayNumRechargeNeedRemind,
                                        .event = &E::DAY_NUM_RECHARGE_DATA_CHANGE,
                                        .remind_name = RemindName::OpActDayNumCharge,
                                        .names = "day-number recharge"});
  data.RegisterSet(ID::ACCUMULATE_RECHARGE, {.set = &D::InitRechargeData,
                                             .update = &D::UpdateRechargeData,
                                             .clear = &D::ClearRechargeData,
                                             .remind = &D::IsRechargeNeedRemind,
                                             .event = &E::TIME_LIMITED_HEAP_RECHARGE_CHANGE,
                                             .remind_name = RemindName::OpActAccuCharge,
                                             .names = "accumulated recharge"});
  data.RegisterSet(ID::DAILY_CHARGE, {.set = &D::InitDailyRechargeData,
                                      .update = &D::UpdateDailyRechargeData,
                                      .clear = &D::ClearDailyRechargeData,
                                      .remind = &D::IsDailyRechargeNeedRemind,
                                      .event = &E::DAILY_ACCU_CHARGE_CHANGE,
                                      .remind_name = RemindName::OpActDailyAccuCharge,
                                      .names = "daily accumulated recharge"});
  data.RegisterSet(ID::ACCUMULATE_SPEND, {.set = &D::InitConsumeData,
                                          .update = &D::UpdateConsumeData,
                                          .clear = &D::ClearConsumeData,
                                          .remind = &D::IsConsumeNeedRemind,
                                          .event = &E::TIME_LIMITED_HEAP_CONSUME_CHANGE,
                                          .remind_name = RemindName::OpActAccuSpend,
                                          .names = "accumulated spend"});
  data.RegisterSet(ID::DAILY_SPEND, {.set = &D::InitDailyConsumeData,
                                     .update = &D::UpdateDailyConsumeData,
                                     .clear = &D::ClearDailyConsumeData,
                                     .remind = &D::IsDailyConsumeNeedRemind,
                                     .event = &E::DAILY_CONSUME_CHANGE,
                                     .remind_name = RemindName::OpActDailySpend,
                                     .names = "daily spend"});
  // Set and update name the same overloaded method. The type of each field picks the overload, the
  // one taking schedule data for set and the one taking a result for update. The init step has to
  // run before either has any effect.
  data.RegisterSet(ID::TIME_LIMIT_ONCE_CHARGE, {.init = &D::InitTimeLimitOnceCharge,
                                                .set = &D::SetTimeLimitOnceChargeData,
                                                .update = &D::SetTimeLimitOnceChargeData,
                                                .clear = &D::ClearTimeLimitOnceChargeData,
                                                .remind = &D::IsTimeLimitOnceChargeNeedRemind,
                                                .event = &E::TIME_LIMIT_ONCE_CHARGE,
                                                .remind_name = RemindName::OpActTimeLimitOnceCharge,
                                                .names = "time-limited once charge"});
  data.RegisterSet(ID::REPEAT_CHARGE, {.init = &D::SetRepeatChargeBaseData,
                                       .set = &D::SetRepeatChargeRestTime,
                                       .update = &D::SetRepeatChargeRestTime,
                                       .clear = &D::ClearRepeatChargeData,
                                       .remind = &D::IsRepeatChargeNeedRemind,
                                       .event = &E::REPEAT_CHARGE_DATA,
                                       .remind_name = RemindName::OpActRepeatCharge,
                                       .names = "repeat charge"});
  // No clear step is bound here, so the counts and options stay until init or an update overwrites
  // them.
  data.RegisterSet(ID::NEW_REPEAT_CHARGE, {.init = &D::InitNewRepeatChargeData,
                                           .set = &D::UpdateNewRepeatChargeData,
                                           .update = &D::UpdateNewRepeatChargeData,
                                           .remind = &D::IsNewRepeatChargeNeedRemind,
                                           .event = &E::NEW_REPEAT_CHARGE_DATA,
                                           .remind_name = RemindName::OpActNewRepeatCharge,
                                           .names = "new repeat charge"});
}
