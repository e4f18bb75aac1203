// The sign-in's days, its make-ups and their price.
#include "game/operate_activity/kinds/addup_login_get_gift_kind.h"

#include <algorithm>

#include "game/common/activity_fetch_states.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/login_reward_rows.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "runtime/saturating.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace S = SEVEN_DAYS_LOGIN_FETCH_STATE;
using namespace oplogin;

void OpAddupLoginGetGiftKind::InitAddupLoginBaseInfo() {
  // The strip exists from here on even without a schedule, though then with no days.
  // SetAddUpLoginGetGiftData takes its presence as leave to accept records.
  addup_login_base_info.emplace();
  // Prices and make-up fields go back to zero before the schedule is looked up, so a missing
  // schedule can't leave the old prices in force.
  first_makeup_cost = spring_per_time_add_cost = 0;
  makeup_flag = makeup_cnt = 0;
  const OperateActCfg* cfg = model_.GetActCfgByActID(ID::ADDUP_LOGIN_GET_GIFT);
  if (!cfg) return;
  first_makeup_cost = operact::Int(cfg->config.get(), "firstSignCostNum");
  spring_per_time_add_cost = operact::Int(cfg->config.get(), "everySignCostAdd");
  const nlohmann::json* awards = operact::List(cfg->config.get(), "Awards");
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    AddupLoginDay day;
    day.day = static_cast<int>(i);
    day.icon = static_cast<int>(operact::Int(operact::At(awards, i), "icon"));
    addup_login_base_info->push_back(day);
  }
}

void OpAddupLoginGetGiftKind::SetAddUpLoginGetGiftData(const OperateActData& d) {
  // The strip must have been built first: a record that comes earlier is dropped whole, login
  // count and make-up fields included.
  if (!addup_login_base_info) return;
  if (!OfKind(d.kind_case() == OperateActData::kAddupLoginGift, d.act_id(), "sign-in")) return;
  const auto& m = d.addup_login_gift();
  // The count is held at 1 or more, so a record with 0 login days reads as the first day.
  add_login_times = m.login_days() > 0 ? m.login_days() : 1;
  makeup_flag = m.makeup_flag();
  // A count of make-ups done is never negative: the price grows from it.
  makeup_cnt = std::max(0, m.makeup_cnt());
  // States have to be copied before the loop below, which reads them to find the days to make up.
  CopyStates(
      *addup_login_base_info, m.state_t(), [](AddupLoginDay& day, int s) { day.state = s; }, "sign-in");
  if (makeup_flag != 1) return;
  // A day qualifies when it lies past the login count and can't be claimed: with 3 login days, day
  // 4 in state CANNOT is marked, while day 3 is not.
  for (AddupLoginDay& day : *addup_login_base_info)
    day.need_makeup = GetAddLoginTimes() < day.day && day.state == S::CANNOT;
}

// With the strip gone, records are ignored until the init step runs again. The prices stay, but
// GetMakeupCost gives 0 once the flag is 0.
void OpAddupLoginGetGiftKind::ClearAddupLoginGetGiftData() {
  addup_login_base_info.reset();
  makeup_cnt = 0;
  makeup_flag = 0;
}

// A day that waits for a make-up reminds as well, not just one that can be claimed.
bool OpAddupLoginGetGiftKind::IsAddupLoginGetGiftNeedRemind() {
  if (!addup_login_base_info) return false;
  return std::any_of(addup_login_base_info->begin(), addup_login_base_info->end(),
                     [](const AddupLoginDay& d) { return d.state == S::CAN || d.need_makeup; });
}

// Reads the schedule directly, so it works without the strip. A negative day becomes 0 before it
// serves as an index, and a day without a row gives nothing.
std::optional<std::vector<LoginAwardItem>> OpAddupLoginGetGiftKind::GetLoginRewardData(int day) const {
  const nlohmann::json* row = operact::At(Awards(model_, ID::ADDUP_LOGIN_GET_GIFT), day > 0 ? day : 0);
  if (!row) return std::nullopt;
  return LoginItems(operact::List(row, "awards"));
}

// The next make-up costs the first price plus one step for each already done: with a first price
// of 10, a step of 5 and 2 done, 2 * 5 + 10 = 20. Saturating arithmetic holds huge schedule values
// at the limit instead of overflowing.
std::int64_t OpAddupLoginGetGiftKind::GetMakeupCost() const {
  if (makeup_flag != 1) return 0;
  return SaturatingAdd(SaturatingMul(std::int64_t{makeup_cnt}, spring_per_time_add_cost), first_makeup_cost);
}

// True while at least one day is still unfetched; a missing or empty strip gives false.
bool OpAddupLoginGetGiftKind::IsSevenDaysLoginShow() const {
  return addup_login_base_info && std::any_of(addup_login_base_info->begin(), addup_login_base_info->end(),
                                              [](const AddupLoginDay& d) { return d.state != S::FETCHED; });
}

// Its results change nothing here: the server follows them with fresh data.
void RegisterAddupLoginGetGiftSets(OperateActivityData& data) {
  auto& k = data.Kind<OpAddupLoginGetGiftKind>();
  // Init has to come before set, because set needs the strip that init builds; after a clear, init
  // is needed again.
  data.RegisterRow(ID::ADDUP_LOGIN_GET_GIFT, {.init = [&k](int) { k.InitAddupLoginBaseInfo(); },
                                              .set = [&k](const OperateActData& a) { k.SetAddUpLoginGetGiftData(a); },
                                              .remind = [&k](int) { return k.IsAddupLoginGetGiftNeedRemind(); },
                                              .clear = [&k](int) { k.ClearAddupLoginGetGiftData(); },
                                              .remind_name = RemindName::OpActAddupLoginGetGift,
                                              .event = &OperateActivityEventType::ADDUP_LOGIN_GIFT_DATA_CHANGE,
                                              .names = "sign-in",
                                              .data_kind = OperateActData::kAddupLoginGift});
}
