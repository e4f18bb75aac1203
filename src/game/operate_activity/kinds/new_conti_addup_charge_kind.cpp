// The plan variants' records, their red dots (only a plan's current day counts) and tab labels.
#include "game/operate_activity/kinds/new_conti_addup_charge_kind.h"

#include <algorithm>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/activity_fetch_states.h"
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
namespace F = DAILY_CHARGE_FETCH_ST;

namespace {

// A null or a value that is not an array gives no items and never reaches the reader.
std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

// Any variant other than 1 or 2 fires the third event, so the caller has to check the variant
// first, as NewContiRemind does.
void FireSubRemind(int variant) {
  GlobalEventSystem::Fire(variant == 1   ? E::NewContinousSubRemind
                          : variant == 2 ? E::NewContinousSubRemind2
                                         : E::NewContinousSubRemind3);
}

// Guards each `variant - 1` index below; variant 0 would otherwise wrap to a huge unsigned index.
bool ValidVariant(int variant) { return variant >= 1 && variant <= 3; }

}  // namespace

// Every variant other than 1 and 2 gets the third id, so this does not reject a bad number; the
// callers here pass only 1 to 3.
int OpNewContiAddupChargeKind::NewContiActId(int variant) {
  return variant == 1   ? ID::CONTINUOUS_ADDUP_CHARGE_NEW
         : variant == 2 ? ID::CONTINUOUS_ADDUP_CHARGE_NEW2
                        : ID::CONTINUOUS_ADDUP_CHARGE_NEW3;
}

// Searches through NewContiActId instead of keeping a second table, so the two directions cannot
// disagree. An id that is none of the three gives 0, which ValidVariant rejects.
int OpNewContiAddupChargeKind::NewContiVariantOf(int act_id) {
  for (int v = 1; v <= 3; ++v)
    if (NewContiActId(v) == act_id) return v;
  return 0;
}

void OpNewContiAddupChargeKind::InitNewConti(int variant) {
  if (!ValidVariant(variant)) return;
  NewContiVariant& v = new_conti[static_cast<std::size_t>(variant - 1)];
  v.flags = {0, 0, 0};
  // The record exists from here on even if no schedule is found; it then has no plans, but
  // SetNewConti can still store the money.
  v.record.emplace();
  const OperateActCfg* cfg = model_.GetActCfgByActID(NewContiActId(variant));
  const nlohmann::json* rewards = cfg ? operact::List(cfg->config.get(), "Rewards") : nullptr;
  for (std::size_t p = 1; rewards && p <= rewards->size(); ++p) {
    const nlohmann::json* plan_row = operact::At(rewards, p);
    NewContiChargePlan plan;
    plan.gold = operact::Int(plan_row, "Gold");
    const nlohmann::json* days = operact::List(plan_row, "Awards");
    // A plan without an `Awards` list has zero days but is still added, so plan numbers keep
    // matching the positions in the schedule.
    plan.total_day = days ? static_cast<int>(days->size()) : 0;
    for (std::size_t i = 1; days && i <= days->size(); ++i) {
      NewContiChargeDay day;
      // Day and plan are stored counted from 1, the same way UpdateNewConti receives them.
      day.idx = static_cast<int>(i);
      day.plan = static_cast<int>(p);
      day.awards = ItemsOf(operact::At(days, i), "continuous recharge plan awards");
      plan.awar_info.push_back(std::move(day));
    }
    v.record->plans.push_back(std::move(plan));
  }
}

void OpNewContiAddupChargeKind::SetNewConti(int variant, const OperateActData& d) {
  if (!ValidVariant(variant)) return;
  std::optional<NewContiChargeState>& rec = new_conti[static_cast<std::size_t>(variant - 1)].record;
  // A record that comes before the init is dropped, as there are no plans to fill.
  if (!rec) return;
  if (d.kind_case() != OperateActData::kNewContiCharge) {
    if (engine::logging::FirstTime("plan recharge kind " + std::to_string(variant)))
      Log("[OperateActivityData] act ", d.act_id(), ": a record of another kind than its plan recharge");
    return;
  }
  const auto& m = d.new_conti_charge();
  // Stored before the plans are matched, so the money is current even if the server's plan list is
  // empty.
  rec->money = m.money();
  // The shorter list decides: with three plans in the schedule and two in the record, the first
  // two are filled and the third keeps its earlier day and states.
  const std::size_t plans = std::min(rec->plans.size(), static_cast<std::size_t>(m.info_list().size()));
  for (std::size_t p = 0; p < plans; ++p) {
    const OpNewContiChargeData::Plan& e = m.info_list().Get(static_cast<int>(p));
    NewContiChargePlan& plan = rec->plans[p];
    plan.day = e.day();
    // The same cut for the days, so extra states from the server are ignored and days without one
    // keep what they had.
    const std::size_t n = std::min(plan.awar_info.size(), static_cast<std::size_t>(e.state_t().size()));
    for (std::size_t i = 0; i < n; ++i) plan.awar_info[i].state = e.state_t().Get(static_cast<int>(i));
  }
}

void OpNewContiAddupChargeKind::UpdateNewConti(int variant, const OperateActResult& r) {
  if (!ValidVariant(variant)) return;
  std::optional<NewContiChargeState>& rec = new_conti[static_cast<std::size_t>(variant - 1)].record;
  // A result of another kind is ignored silently here, whereas SetNewConti logs a record of
  // another kind.
  if (!rec || r.kind_case() != OperateActResult::kNewContiCharge) return;
  const auto& info = r.new_conti_charge();
  // Both indices count from 1: idx1 2 with idx2 3 is plans[1].awar_info[2]. The plan has to be
  // checked first, because the limit for the day comes from that plan.
  if (info.idx1() < 1 || info.idx1() > rec->plan_num()) return;
  NewContiChargePlan& plan = rec->plans[static_cast<std::size_t>(info.idx1() - 1)];
  if (info.idx2() < 1 || info.idx2() > static_cast<int>(plan.awar_info.size())) return;
  plan.awar_info[static_cast<std::size_t>(info.idx2() - 1)].state = info.state();
}

// Returns whether any plan can be claimed and, as a side effect, rewrites the variant's flags and
// fires its event. With a bad variant or no record it returns false and does neither.
bool OpNewContiAddupChargeKind::NewContiRemind(int variant) {
  if (!ValidVariant(variant)) return false;
  NewContiVariant& v = new_conti[static_cast<std::size_t>(variant - 1)];
  if (!v.record) return false;
  // Starting from zero turns off the flag of a plan whose day has been claimed since the last
  // check.
  v.flags = {0, 0, 0};
  bool on = false;
  for (int p = 1; p <= v.record->plan_num(); ++p) {
    const NewContiChargePlan& plan = v.record->plans[static_cast<std::size_t>(p - 1)];
    // Only the plan's current day counts: an earlier day still claimable lights nothing.
    const int at = std::max(1, plan.day);
    // A day below 1 counts as day 1. Of a seven-day plan, day 8 is skipped, and a plan with no
    // days is skipped too, since 1 is already past its end.
    if (at > static_cast<int>(plan.awar_info.size())) continue;
    if (plan.awar_info[static_cast<std::size_t>(at - 1)].state != F::CAN) continue;
    // Three flags are there from the start; a claimable plan 4 grows the list to four. A later
    // plan that is not claimable adds no flag, so the list can be shorter than the number of
    // plans.
    if (static_cast<std::size_t>(p) > v.flags.size()) v.flags.resize(static_cast<std::size_t>(p), 0);
    v.flags[static_cast<std::size_t>(p - 1)] = 1;
    on = true;
  }
  // Fired after the flags are complete, so a listener reads the new ones, and fired also when
  // nothing is claimable, so that dots can go out.
  FireSubRemind(variant);
  return on;
}

const std::optional<NewContiChargeState>& OpNewContiAddupChargeKind::GetNewContiRecord(int variant) const {
  // The function returns a reference, so the empty answer needs an object that outlives the call.
  static const std::optional<NewContiChargeState> none;
  return ValidVariant(variant) ? new_conti[static_cast<std::size_t>(variant - 1)].record : none;
}

// Plans count from 1. The pointer leads into the record's own list, so it does not survive the
// next init of that variant.
const NewContiChargePlan* OpNewContiAddupChargeKind::GetNewContiPlan(int variant, int plan) const {
  const std::optional<NewContiChargeState>& rec = GetNewContiRecord(variant);
  if (!rec || plan < 1 || plan > rec->plan_num()) return nullptr;
  return &rec->plans[static_cast<std::size_t>(plan - 1)];
}

std::vector<std::string> OpNewContiAddupChargeKind::GetNewContiNameTab(int variant) const {
  const std::optional<NewContiChargeState>& rec = GetNewContiRecord(variant);
  // Without a record there are two blank labels; with one, the number of labels equals the number
  // of plans and can be zero.
  if (!rec) return {"", ""};
  std::vector<std::string> tabs;
  // If the language table has no such text, the key itself is used as the format.
  const std::string fmt =
      Language::Get("OperateActivity", "NewContiAddupChargeTxts", 1).value_or("NewContiAddupChargeTxts");
  // The plan's gold is converted before it is put into the text, so the label shows the converted
  // amount and not the schedule's number.
  for (const NewContiChargePlan& p : rec->plans) tabs.push_back(FormatText(fmt, ItemData::DiamondToRmbYuan(p.gold)));
  return tabs;
}

// Returns what the last NewContiRemind found and computes nothing, so it can lag behind a state
// that changed since then. A bad variant gets three zeros.
const std::vector<int>& OpNewContiAddupChargeKind::GetNewContiRemindFlags(int variant) const {
  static const std::vector<int> zeros{0, 0, 0};
  return ValidVariant(variant) ? new_conti[static_cast<std::size_t>(variant - 1)].flags : zeros;
}

void RegisterNewContiAddupChargeSets(OperateActivityData& data) {
  using K = OpNewContiAddupChargeKind;
  // One kind object holds all three variants; the rows differ in which variant's methods they
  // call.
  K& k = data.Kind<K>();
  // All three rows name the same data and result kinds, so the kind of a message cannot tell the
  // variants apart; the activity id of the row does.
  data.RegisterRow(ID::CONTINUOUS_ADDUP_CHARGE_NEW,
                   {.init = [&k](int) { k.InitNewContinousAddupChargeData(); },
                    .set = [&k](const OperateActData& a) { k.SetNewContinousAddupChargeData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateNewContinousAddupCharge(r); },
                    .remind = [&k](int) { return k.IsNewContinousAddupCharNeedRemind(); },
                    .clear = [&k](int) { k.ClearNewContinousAddupChargeData(); },
                    .remind_name = RemindName::OpActNewContiAddupCharge,
                    .event = &E::NEW_CONTI_ADDUP_CHARGE_DATA,
                    .names = "plan recharge",
                    .data_kind = OperateActData::kNewContiCharge,
                    .result_kind = OperateActResult::kNewContiCharge});
  data.RegisterRow(ID::CONTINUOUS_ADDUP_CHARGE_NEW2,
                   {.init = [&k](int) { k.InitNewContinousAddupChargeDataTwo(); },
                    .set = [&k](const OperateActData& a) { k.SetNewContinousAddupChargeDataTwo(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateNewContinousAddupChargeTwo(r); },
                    .remind = [&k](int) { return k.IsNewContinousAddupCharNeedRemindTwo(); },
                    .clear = [&k](int) { k.ClearNewContinousAddupChargeDataTwo(); },
                    .remind_name = RemindName::OpActNewContiAddupCharge2,
                    .event = &E::NEW_CONTI_ADDUP_CHARGE_DATA2,
                    .names = "plan recharge 2",
                    .data_kind = OperateActData::kNewContiCharge,
                    .result_kind = OperateActResult::kNewContiCharge});
  // Each row has its own data event and remind name, so a change in one variant is announced apart
  // from the other two.
  data.RegisterRow(ID::CONTINUOUS_ADDUP_CHARGE_NEW3,
                   {.init = [&k](int) { k.InitNewContinousAddupChargeDataThree(); },
                    .set = [&k](const OperateActData& a) { k.SetNewContinousAddupChargeDataThree(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateNewContinousAddupChargeThree(r); },
                    .remind = [&k](int) { return k.IsNewContinousAddupCharNeedRemindThree(); },
                    .clear = [&k](int) { k.ClearNewContinousAddupChargeDataThree(); },
                    .remind_name = RemindName::OpActNewContiAddupCharge3,
                    .event = &E::NEW_CONTI_ADDUP_CHARGE_DATA3,
                    .names = "plan recharge 3",
                    .data_kind = OperateActData::kNewContiCharge,
                    .result_kind = OperateActResult::kNewContiCharge});
}
