// The continuous login's days, their two award states and the red dot, which counts an extra
// award only for a VIP grade that reaches it.
#include "game/operate_activity/kinds/continuous_login_kind.h"

#include <algorithm>

#include "game/common/activity_fetch_states.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/kinds/login_reward_rows.h"
#include "game/operate_activity/operate_activity_event_type.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace S = SEVEN_DAYS_LOGIN_FETCH_STATE;
using namespace oplogin;

// Builds the day rows from the schedule. It has to run before the set and update handlers, which
// ignore their message while the list is absent. Without awards the list exists but is empty.
void OpContinuousLoginKind::InitContinuousLoginBaseInfo() {
  continuous_login_base_info.emplace();
  const nlohmann::json* awards = Awards(model_, ID::CONTINUOUS_LOGIN);
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* row = operact::At(awards, i);
    ContinuousLoginDay day;
    // Days are numbered from 1, so day 1 sits at vector position 0; the update handler relies on
    // this.
    day.day = static_cast<int>(i);
    day.icon = static_cast<int>(operact::Int(row, "icon"));
    day.vip_cond = static_cast<int>(operact::Int(row, "exVipCond"));
    continuous_login_base_info->push_back(day);
  }
}

void OpContinuousLoginKind::SetContinuousLoginGetGiftData(const OperateActData& d) {
  if (!continuous_login_base_info) return;
  if (!OfKind(d.kind_case() == OperateActData::kContinuousLogin, d.act_id(), "continuous login")) return;
  const auto& m = d.continuous_login();
  // The login count never drops below 1: a record with 0 days is stored as 1.
  continuous_login_times = m.login_days() > 0 ? m.login_days() : 1;
  // Only the two states are taken from the server; the icon and the VIP condition stay as the
  // schedule gave them.
  CopyStates(
      *continuous_login_base_info, m.state_t(),
      [](ContinuousLoginDay& day, const OpContinuousLoginData::Day& s) {
        day.state_1 = s.state_1();
        day.state_2 = s.state_2();
      },
      "continuous login");
}

// Changes one award state of one day after a fetch. Type 1 selects the normal award and type 2 the
// extra one.
void OpContinuousLoginKind::UpdateContinuousLoginData(const OperateActResult& r) {
  if (!continuous_login_base_info) return;
  // A result of another kind is given type 0, so the check below turns it away together with
  // unknown types.
  const int type = r.kind_case() == OperateActResult::kLoginAward ? r.login_award().type() : 0;
  if (type != 1 && type != 2) {
    if (engine::logging::FirstTime("continuous login result type"))
      Log("[OperateActivityData] continuous login: a result of award type ", type);
    return;
  }
  const std::int64_t idx = r.idx();
  // The size is cast to signed so that a negative idx compares correctly. With 7 days, 1 to 7 pass
  // and idx 7 reaches position 6.
  if (idx < 1 || idx > static_cast<std::int64_t>(continuous_login_base_info->size())) {
    if (engine::logging::FirstTime("continuous login result day"))
      Log("[OperateActivityData] continuous login: day ", idx, " outside 1..", continuous_login_base_info->size());
    return;
  }
  ContinuousLoginDay& day = (*continuous_login_base_info)[static_cast<std::size_t>(idx - 1)];
  (type == 1 ? day.state_1 : day.state_2) = r.state();
}

// The VIP grade is read at each call. With vip_cond 3, a fetchable extra award gives no dot at
// grade 2 but does at grade 3; the normal award ignores the grade.
bool OpContinuousLoginKind::IsContinuousLoginGetGiftNeedRemind() {
  if (!continuous_login_base_info) return false;
  const std::int64_t vip = RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  return std::any_of(
      continuous_login_base_info->begin(), continuous_login_base_info->end(),
      [vip](const ContinuousLoginDay& d) { return d.state_1 == S::CAN || (d.state_2 == S::CAN && d.vip_cond <= vip); });
}

// Reads the schedule directly and not the stored day rows, so it works before the init and after a
// clear.
std::optional<std::vector<LoginAwardItem>> OpContinuousLoginKind::GetContinuousLoginRewardData(int day,
                                                                                               int kind) const {
  // A day of 0 or less is looked up as 0, which keeps a negative number from becoming a huge
  // index.
  const nlohmann::json* row = operact::At(Awards(model_, ID::CONTINUOUS_LOGIN), day > 0 ? day : 0);
  if (!row) return std::nullopt;
  return LoginItems(operact::List(row, kind == 1 ? "awards" : "exAwards"));
}

void RegisterContinuousLoginSets(OperateActivityData& data) {
  auto& k = data.Kind<OpContinuousLoginKind>();
  // A clear drops the day rows but not the login count, and later records are ignored until the
  // init has run again.
  data.RegisterRow(ID::CONTINUOUS_LOGIN, {.init = [&k](int) { k.InitContinuousLoginBaseInfo(); },
                                          .set = [&k](const OperateActData& a) { k.SetContinuousLoginGetGiftData(a); },
                                          .update = [&k](const OperateActResult& r) { k.UpdateContinuousLoginData(r); },
                                          .remind = [&k](int) { return k.IsContinuousLoginGetGiftNeedRemind(); },
                                          .clear = [&k](int) { k.ClearContinuousLoginGetGiftData(); },
                                          .remind_name = RemindName::OpActContinuousLogin,
                                          .event = &OperateActivityEventType::CONTINUOUS_LOGIN_DATA,
                                          .names = "continuous login",
                                          .data_kind = OperateActData::kContinuousLogin,
                                          .result_kind = OperateActResult::kLoginAward});
}
