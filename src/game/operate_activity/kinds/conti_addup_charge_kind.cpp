// The continuous recharge's days. Its results change nothing here: the server follows them with
// fresh data.
#include "game/operate_activity/kinds/conti_addup_charge_kind.h"

#include <algorithm>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/award_rows.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace F = DAILY_CHARGE_FETCH_ST;

namespace {

// A missing or non-array list gives no items, so the caller can pass the result of a lookup
// unchecked.
std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

}  // namespace

// The first record after a start or a clear builds the day rows from the schedule; this and later
// records then lay the server's money and states over them. Rows are not rebuilt while the state
// exists, so a changed schedule shows only after a clear.
void OpContiAddupChargeKind::SetContinousAddupChargeData(const OperateActData& d) {
  if (d.kind_case() != OperateActData::kContiCharge) {
    if (engine::logging::FirstTime("continuous recharge kind"))
      Log("[OperateActivityData] act ", d.act_id(), ": a record of another kind than the continuous recharge");
    return;
  }
  const auto& m = d.conti_charge();
  // Bounds-checked access to the server's days, counted from 0; a day the server did not send
  // comes back as null.
  auto entry = [&m](std::size_t i) -> const OpContiChargeData::Day* {
    return i < static_cast<std::size_t>(m.awar_info().size()) ? &m.awar_info().Get(static_cast<int>(i)) : nullptr;
  };
  if (!conti_addup_charge) {
    conti_addup_charge.emplace();
    conti_addup_charge->day = m.day();
    const OperateActCfg* cfg = model_.GetActCfgByActID(ID::CONTINUOUS_ADDUP_CHARGE);
    const nlohmann::json* awards = cfg ? operact::List(cfg->config.get(), "Awards") : nullptr;
    // Without an award list only the current day is kept and there are no rows to fill.
    if (!awards) return;
    conti_addup_charge->total_day = static_cast<int>(awards->size());
    // The schedule counts from 1, and idx keeps that number, so the row at vector position 0 has
    // idx 1.
    for (std::size_t i = 1; i <= awards->size(); ++i) {
      const nlohmann::json* row = operact::At(awards, i);
      ContiChargeDay day;
      day.idx = static_cast<int>(i);
      day.need_num = operact::Int(row, "dailyRechargeNum");
      day.awards = ItemsOf(operact::List(row, "awards"), "continuous recharge awards");
      conti_addup_charge->awar_info.push_back(std::move(day));
    }
  }
  conti_addup_charge->day = m.day();
  for (std::size_t i = 0; i < conti_addup_charge->awar_info.size(); ++i) {
    ContiChargeDay& day = conti_addup_charge->awar_info[i];
    // Days are matched by position, not by an id: the server's first entry belongs to the row with
    // idx 1.
    const OpContiChargeData::Day* e = entry(i);
    // An amount the server left out stays empty, so it can be told apart from a real 0.
    day.money = e && e->has_money() ? std::optional<std::int64_t>(e->money()) : std::nullopt;
    // A day without an entry falls back to CNNOT, which also wipes a state left by an earlier
    // record.
    day.state = e ? e->state() : F::CNNOT;
  }
}

bool OpContiAddupChargeKind::IsContinousAddupCharNeedRemind() {
  if (!conti_addup_charge) return false;
  const auto& rows = conti_addup_charge->awar_info;
  return std::any_of(rows.begin(), rows.end(), [](const ContiChargeDay& d) { return d.state == F::CAN; });
}

// Days still to be reached. A day counts as reached once its award can be fetched, taken or not:
// of 7 days with 1 FETCHED and 2 CAN, 7 - 3 = 4 are left. Without rows the answer is 1.
int OpContiAddupChargeKind::GetContinousAddupLessDay() const {
  if (!conti_addup_charge || conti_addup_charge->awar_info.empty()) return 1;
  const auto& rows = conti_addup_charge->awar_info;
  const auto reached = std::count_if(
      rows.begin(), rows.end(), [](const ContiChargeDay& d) { return d.state == F::CAN || d.state == F::FETCHED; });
  return conti_addup_charge->total_day - static_cast<int>(reached);
}

void RegisterContiAddupChargeSets(OperateActivityData& data) {
  auto& k = data.Kind<OpContiAddupChargeKind>();
  data.RegisterRow(ID::CONTINUOUS_ADDUP_CHARGE,
                   {.set = [&k](const OperateActData& a) { k.SetContinousAddupChargeData(a); },
                    .remind = [&k](int) { return k.IsContinousAddupCharNeedRemind(); },
                    .clear = [&k](int) { k.ClearContinousAddupChargeData(); },
                    .remind_name = RemindName::OpActContiAddupCharge,
                    .event = &OperateActivityEventType::CONTINOUS_ADDUP_CHARGE_DATA,
                    .names = "continuous recharge",
                    .data_kind = OperateActData::kContiCharge});
}
