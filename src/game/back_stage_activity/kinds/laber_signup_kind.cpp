// The labour-day daily sign-up: days in configuration order, their states from the server, the
// make-up prices and the red dot.
#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/laber_kind_util.h"
#include "game/back_stage_activity/kinds/laber_signup_kind.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace ST = SEVEN_DAYS_LOGIN_FETCH_STATE;
using laber_kind::StateAt;

}  // namespace

// Builds the record anew from the config, so states and make-up values from earlier messages are
// dropped. The record exists even when the act has no config: it then holds no days and max_cnt
// keeps its default of 7, and later data messages are still taken in.
void BsLaberSignupKind::InitLaberDailySignupData() {
  laber_signup_ = LaberSignupState{};
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::LABER_DAILY_SIGNUP);
  if (!cfg) return;
  LaberSignupState& s = *laber_signup_;
  s.first_signcostnum = bs_cfg::Int(&cfg->config, "firstSignCostNum");
  s.every_signcostadd = bs_cfg::Int(&cfg->config, "everySignCostAdd");
  const std::optional<nlohmann::json> days = bs_cfg::List(&cfg->config, "Awards");
  if (!days) return;
  // The cap keeps the count well inside an int and bounds the loop below, whatever length the
  // config gives.
  s.max_cnt = static_cast<int>(std::min<std::size_t>(days->size(), 100000));
  const std::string fmt = Language::Get("OperateActivity", "Day").value_or("%d");
  for (int i = 1; i <= s.max_cnt; ++i) {
    const nlohmann::json* d = bs_cfg::At(*days, static_cast<std::size_t>(i));
    LaberSignupDay day;
    day.idx = i;
    day.cond = bs_cfg::Int(d, "cond");
    day.desc = FormatText(fmt, day.cond);
    day.awards = bs_cfg::Items(d, "awards", "labour sign-up awards");
    s.awards_info.push_back(std::move(day));
  }
}

// Ignored until InitLaberDailySignupData has made the record, since the states are laid over the
// configured days.
void BsLaberSignupKind::SetLaberDailySignupData(const BsAddupLoginGiftData& d) {
  if (!laber_signup_) return;
  LaberSignupState& s = *laber_signup_;
  s.makeup_flag = d.makeup_flag();
  // The floors keep the price sums in range: a negative make-up count would start the one-key sum
  // before the first priced day, and login_days of at least 1 puts that day at 2 or later.
  s.makeup_cnt = std::max(d.makeup_cnt(), 0);
  s.login_days = std::max(d.login_days(), 1);
  const bool open = s.makeup_flag == 1;
  // Make-up closed: the days already marked stay marked, and the first priced day stays.
  if (open) s.makeup_starti = s.login_days + 1;
  for (LaberSignupDay& day : s.awards_info) {
    day.state = StateAt(d.state_t(), day.idx);
    // With login_days 3, day 5 in state CANNOT needs a make-up, while day 2 in the same state does
    // not.
    if (open) day.need_makeup = day.idx > s.login_days && day.state == ST::CANNOT;
  }
}

// Prices grow by a fixed step from makeup_starti. With a first price of 10, a step of 5 and
// makeup_starti 4, day 4 costs 10 and day 6 costs (6 - 4) * 5 + 10 = 20. While make-up is closed
// the answer is 0.
std::int64_t BsLaberSignupKind::GetLaberSignupMakeupCost(int day) const {
  if (!laber_signup_ || laber_signup_->makeup_flag != 1) return 0;
  const LaberSignupState& s = *laber_signup_;
  return (static_cast<std::int64_t>(day) - s.makeup_starti) * s.every_signcostadd + s.first_signcostnum;
}

// Sums the prices of the days still to be made up, passing over the makeup_cnt days already paid
// from makeup_starti on. With the prices above, makeup_cnt 1 and max_cnt 7, days 5, 6 and 7 give
// 15 + 20 + 25 = 60; when the start lies past max_cnt the sum is 0.
std::int64_t BsLaberSignupKind::GetLaberSignupOneKeyMakeupCost() const {
  if (!laber_signup_ || laber_signup_->makeup_flag != 1) return 0;
  const LaberSignupState& s = *laber_signup_;
  std::int64_t sum = 0;
  for (std::int64_t day = static_cast<std::int64_t>(s.makeup_starti) + s.makeup_cnt; day <= s.max_cnt; ++day)
    sum += GetLaberSignupMakeupCost(static_cast<int>(day));
  return sum;
}

bool BsLaberSignupKind::IsLaberSignupNeedRemind() const {
  if (!laber_signup_) return false;
  const auto& rows = laber_signup_->awards_info;
  return std::any_of(rows.begin(), rows.end(),
                     [](const LaberSignupDay& d) { return d.state == ST::CAN || d.need_makeup; });
}

void RegisterBsLaberSignupSets(BackStageActivityData& data) {
  auto& k = data.Kind<BsLaberSignupKind>();
  data.RegisterRow(ID::LABER_DAILY_SIGNUP,
                   {.init = [&k](int) { k.InitLaberDailySignupData(); },
                    .set = [&k](const BsActData& a) { k.SetLaberDailySignupData(a.addup_login_gift()); },
                    // Every answer carries the same fields as the data.
                    .update = [&k](const BsActResult& r) { k.SetLaberDailySignupData(r.addup_login_gift()); },
                    .remind = [&k](int) { return k.IsLaberSignupNeedRemind(); },
                    .clear = [&k](int) { k.ClearLaberSignupData(); },
                    .remind_name = RemindName::BackStageLaberSignup,
                    .event = &E::LABER_SIGNUP_DATA_CHANGE,
                    .data_kind = BsActData::kAddupLoginGift,
                    .result_kind = BsActResult::kAddupLoginGift});
}
