/*
 * Builds one record per entry of the configuration's "Awards" list, then lets messages fill in the
 * two award states of those days. Init has to run before data or results come in, since both are
 * dropped while the list is absent. The remind check reads the same records, whereas the reward
 * lookup goes back to the configuration and needs no stored state. The register function ties
 * these steps to the row of the act.
 */
#include "game/back_stage_activity/kinds/continuous_login_kind.h"

#include <algorithm>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/kinds/reward_util.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/back_stage_activity/handlers/handler_sets.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
using bs_cfg::Int;
using bs_reward::ByPos;
using bs_reward::RoleAttr;

}  // namespace

// The list is created before the configuration is checked, so without a configuration it is
// present but empty. That differs from absent: the setter still stores the day count then. A
// second run drops the old records together with their states.
void BsContinuousLoginKind::InitContinuousLoginBaseInfo() {
  continuous_login_base_info.emplace();
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::CONTINUOUS_LOGIN);
  if (!cfg) return;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  // Counts from 1 because At does, so day 1 ends up at index 0 of the records.
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* e = bs_cfg::At(*awards, i);
    BsLoginDayRec day;
    day.day = static_cast<int>(i);
    day.icon = static_cast<int>(Int(e, "icon"));
    day.big_show = static_cast<int>(Int(e, "big_show"));
    // An entry without this key leaves vip_cond unset, which the remind check reads as 0. A value
    // that is present is clamped first, so narrowing it to int cannot change it.
    if (const std::optional<std::int64_t> v = bs_cfg::OptInt(e, "exVipCond"))
      day.vip_cond = static_cast<int>(std::clamp<std::int64_t>(*v, -1, 1 << 30));
    continuous_login_base_info->push_back(day);
  }
}

void BsContinuousLoginKind::SetContinuousLoginGetGiftData(const BsContinuousLoginData& d) {
  if (!continuous_login_base_info) return;
  auto& days = *continuous_login_base_info;
  ByPos(d.state_t(), days.size(), "login day", [&](std::size_t i, const BsLoginDayState& s) {
    days[i].state_1 = s.state_1();
    days[i].state_2 = s.state_2();
  });
  // Zero and negative counts become 1, the value the member also starts with.
  continuous_login_days = d.login_days() <= 0 ? 1 : d.login_days();
}

void BsContinuousLoginKind::UpdateContinuousLoginData(const BsContinuousLoginResult& r) {
  if (!continuous_login_base_info) return;
  auto& days = *continuous_login_base_info;
  // The index counts from 1 and is checked before the subtraction: with 7 days, 0 and 8 are
  // dropped and 7 reaches index 6.
  if (r.idx() < 1 || static_cast<std::size_t>(r.idx()) > days.size()) return;
  BsLoginDayRec& day = days[static_cast<std::size_t>(r.idx() - 1)];
  // Type 1 sets the first award's state and type 2 the second's; another type changes nothing.
  if (r.type() == 1) day.state_1 = r.state();
  if (r.type() == 2) day.state_2 = r.state();
}

// Kind 1 reads "awards", any other value "exAwards". Nothing comes back when the configuration or
// the award list is missing or the day is below 1; an empty vector means that the list was there
// but no row fitted the role.
std::optional<std::vector<BsLoginAwardItem>> BsContinuousLoginKind::GetContinuousLoginRewardData(int day,
                                                                                                 int kind) const {
  const BsActCfg* cfg = model_.GetActCfgByActID(ID::CONTINUOUS_LOGIN);
  if (!cfg || day < 1) return std::nullopt;
  const std::optional<nlohmann::json> awards = bs_cfg::List(&cfg->config, "Awards");
  const nlohmann::json* e = awards ? bs_cfg::At(*awards, static_cast<std::size_t>(day)) : nullptr;
  const std::optional<nlohmann::json> list = bs_cfg::List(e, kind == 1 ? "awards" : "exAwards");
  if (!list) return std::nullopt;
  const std::int64_t sex = RoleAttr(OBJ_ATTR::ACTOR_SEX);
  const std::int64_t prof = RoleAttr(OBJ_ATTR::ACTOR_PROF);
  std::vector<BsLoginAwardItem> out;
  for (const nlohmann::json& a : *list) {
    // A row without a sex or job fits everyone, and a row with one must match exactly: sex 1 and
    // job 2 leaves out a role with sex 1 and job 3.
    if (const std::optional<std::int64_t> s = bs_cfg::OptInt(&a, "sex"); s && *s != sex) continue;
    if (const std::optional<std::int64_t> j = bs_cfg::OptInt(&a, "job"); j && *j != prof) continue;
    BsLoginAwardItem item;
    item.item_id = bs_reward::AwardItemId(&a);
    // A negative count becomes 0 and a huge one stops at 1 << 30, which still fits an int.
    item.num = static_cast<int>(std::clamp<std::int64_t>(Int(&a, "count"), 0, 1 << 30));
    item.is_bind = static_cast<int>(Int(&a, "bind"));
    if (const std::optional<std::int64_t> fx = bs_cfg::OptInt(&a, "effectId"))
      item.sp_effect_id = static_cast<int>(std::clamp<std::int64_t>(*fx, 0, 1 << 30));
    out.push_back(item);
  }
  return out;
}

// The first award needs only its state, the second also a high enough VIP grade: with vip_cond 3,
// grade 2 gives no reminder and grade 3 does.
bool BsContinuousLoginKind::IsContinuousLoginGetGiftNeedRemind() const {
  if (!continuous_login_base_info) return false;
  const std::int64_t vip = RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  for (const BsLoginDayRec& d : *continuous_login_base_info) {
    if (d.state_1 == SEVEN_DAYS_LOGIN_FETCH_STATE::CAN) return true;
    if (d.state_2 == SEVEN_DAYS_LOGIN_FETCH_STATE::CAN && d.vip_cond.value_or(0) <= vip) return true;
  }
  return false;
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

// The lambdas keep a reference to the kind, so it has to live as long as the row that holds them.
void RegisterBsContinuousLoginSets(BackStageActivityData& data) {
  auto& login = data.Kind<BsContinuousLoginKind>();
  data.RegisterRow(ID::CONTINUOUS_LOGIN,
                   {.init = [&login](int) { login.InitContinuousLoginBaseInfo(); },
                    .set = [&login](const BsActData& a) { login.SetContinuousLoginGetGiftData(a.continuous_login()); },
                    .update = [&login](const BsActResult& r) { login.UpdateContinuousLoginData(r.continuous_login()); },
                    .remind = [&login](int) { return login.IsContinuousLoginGetGiftNeedRemind(); },
                    .clear = [&login](int) { login.ClearContinuousLoginGetGiftData(); },
                    .remind_name = RN::BackStageActContinuousLogin,
                    .event = &E::CONTINUOUS_LOGIN_DATA,
                    .data_kind = BsActData::kContinuousLogin,
                    .result_kind = BsActResult::kContinuousLogin});
}
