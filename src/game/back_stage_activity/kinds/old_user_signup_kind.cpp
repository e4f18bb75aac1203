// The returning players' daily sign-up: the configured days, their states and the make-up price.
#include "game/back_stage_activity/kinds/old_user_signup_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/old_user_kinds.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"
#include "runtime/saturating.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
namespace ST = SEVEN_DAYS_LOGIN_FETCH_STATE;

using old_user::Flag;
using old_user::kReturning;
using old_user::StateAt;

}  // namespace

// Lays out the days from configuration before the server's data comes. The data handler fills an
// existing state and creates none, so this must run first, and again after a clear. Without
// configuration a state with the default values and no days is still stored.
void BsOldUserSignupKind::InitOldUserBackDailySignupData() {
  OldUserSignupState s;
  if (const BsActCfg* cfg = model_.GetActCfgByActID(ID::OLDUSERBACK_LOGIN)) {
    s.first_signcostnum = bs_cfg::Int(&cfg->config, "firstSignCostNum");
    s.every_signcostadd = bs_cfg::Int(&cfg->config, "everySignCostAdd");
    const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
    // At most 1000 days are built, and max_cnt follows that cap: 1200 configured entries give
    // 1000. With no "Awards" list max_cnt is 7 while the day list stays empty.
    const std::size_t n = awards ? std::min<std::size_t>(awards->size(), 1000) : 0;
    s.max_cnt = awards ? static_cast<int>(n) : 7;
    const std::string day = Language::Text("OperateActivity", "Day");
    for (std::size_t i = 1; i <= n; ++i) {
      const nlohmann::json* row = bs_cfg::At(*awards, i);
      OldUserSignupDay r;
      r.idx = static_cast<int>(i);
      r.cond = bs_cfg::Int(row, "cond");
      r.desc = FormatText(day, r.cond);
      r.awards = bs_cfg::Items(row, "awards", "returning sign-up awards");
      s.awards_info.push_back(std::move(r));
    }
  }
  olduserback_daily_signup_data = std::move(s);
}

void BsOldUserSignupKind::SetOldUserBackDailySignupData(std::optional<int> is_back, const BsOldUserSignupData& d) {
  // TakeCategory stands first so that the category is stored even when no state has been laid out
  // yet.
  if (!old_user::TakeCategory(model_, is_back, kReturning) || !olduserback_daily_signup_data) return;
  OldUserSignupState& s = *olduserback_daily_signup_data;
  s.makeup_flag = d.makeup_flag();
  s.makeup_cnt = d.makeup_cnt();
  s.login_days = d.login_days() > 0 ? d.login_days() : 1;
  const bool makeup = s.makeup_flag == 1;
  // The first day open to make-up is the one after the login days: 3 login days give 4. The
  // INT32_MAX test keeps the addition from overflowing.
  if (makeup) s.makeup_starti = s.login_days == INT32_MAX ? s.login_days : s.login_days + 1;
  for (OldUserSignupDay& r : s.awards_info) {
    r.state = StateAt(d.state_t(), static_cast<std::size_t>(r.idx));
    // A day needs make-up when it lies past the login days and can't be claimed. With 3 login
    // days, day 5 in state CANNOT qualifies; day 2 in the same state doesn't.
    if (makeup) r.need_makeup = r.idx > s.login_days && r.state == ST::CANNOT;
  }
}

// The price grows evenly from the first make-up day. With makeup_starti 4, a first cost of 10 and
// 5 added per day, day 4 costs 10 and day 6 costs (6 - 4) * 5 + 10 = 20. Callers should pass a day
// from makeup_starti on, as an earlier one makes the step count negative. Saturating arithmetic
// keeps large configured values from wrapping.
std::int64_t BsOldUserSignupKind::GetOldUserBackSignupMakeupCost(int day) const {
  if (!olduserback_daily_signup_data || olduserback_daily_signup_data->makeup_flag != 1) return 0;
  const OldUserSignupState& s = *olduserback_daily_signup_data;
  return SaturatingAdd(SaturatingMul(std::int64_t{day} - s.makeup_starti, s.every_signcostadd), s.first_signcostnum);
}

std::int64_t BsOldUserSignupKind::GetOldUserBackSignupOneKeyMakeupCost() const {
  if (!olduserback_daily_signup_data || olduserback_daily_signup_data->makeup_flag != 1) return 0;
  const OldUserSignupState& s = *olduserback_daily_signup_data;
  std::int64_t sum = 0;
  // Skips the first makeup_cnt days and adds up the rest. With makeup_starti 4, makeup_cnt 1,
  // max_cnt 7 and the prices 10, 15, 20, 25, it sums days 5 to 7 to 60. The day is 64-bit so that
  // the start can't overflow; a start past max_cnt gives 0.
  for (std::int64_t d = std::int64_t{s.makeup_starti} + s.makeup_cnt; d <= s.max_cnt; ++d)
    sum = SaturatingAdd(sum, GetOldUserBackSignupMakeupCost(static_cast<int>(d)));
  return sum;
}

// Days waiting for make-up raise the reminder just as claimable ones do.
bool BsOldUserSignupKind::IsOldUserBackSignupNeedRemind() const {
  if (!olduserback_daily_signup_data) return false;
  const auto& rows = olduserback_daily_signup_data->awards_info;
  return std::any_of(rows.begin(), rows.end(),
                     [](const OldUserSignupDay& r) { return r.state == ST::CAN || r.need_makeup; });
}

void RegisterBsOldUserSignupSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsOldUserSignupKind>();
  data.RegisterRow(
      ID::OLDUSERBACK_LOGIN,
      {.init = [&k](int) { k.InitOldUserBackDailySignupData(); },
       .set = [&k](const BsActData& a) { k.SetOldUserBackDailySignupData(Flag(a), a.olduser_signup()); },
       // The result carries the data's fields; the category stays as the data set it.
       .update = [&k](const BsActResult& r) { k.SetOldUserBackDailySignupData(std::nullopt, r.olduser_signup()); },
       .remind = [&k](int) { return k.IsOldUserBackSignupNeedRemind(); },
       .clear = [&k](int) { k.ClearOldUserBackSignupData(); },
       .remind_name = RN::BackStageOldUserLogin,
       .event = &E::OLDUSERBACK_LOGIN_DATA,
       .data_kind = BsActData::kOlduserSignup,
       .result_kind = BsActResult::kOlduserSignup});
}
