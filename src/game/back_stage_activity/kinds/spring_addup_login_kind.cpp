// The two spring add-up login acts' state sets: one day per configured tier, the days' states
// from the server, the days open to a make-up and its rising price.
#include "game/back_stage_activity/kinds/spring_addup_login_kind.h"

#include <algorithm>

#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/back_stage_activity/handlers/handler_sets.h"
#include "game/back_stage_activity/kinds/reward_util.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace E = BackStageActivityEventType;
namespace RN = RemindName;
namespace ST = SEVEN_DAYS_LOGIN_FETCH_STATE;

// The position in this array is the "which" index used throughout the class and must match the
// order of addup_login_.
constexpr int kActs[2] = {ID::ADDUP_LOGIN_GET_GIFT, ID::ADDUP_LOGIN_GET_GIFT2};

}  // namespace

void BsSpringAddupLoginKind::InitAddupLogin(int which) {
  AddupLoginState& s = addup_login_[which];
  // An empty list, not an absent one, is set before the configuration is looked up. It also drops
  // the old states, so the days read CANNOT until the next server record.
  s.days = std::vector<LoginDay>{};
  s.first_makeup_cost = 0;
  s.per_time_add_cost = 0;
  s.makeup_flag = 0;
  s.makeup_cnt = 0;
  const BsActCfg* cfg = model_.GetActCfgByActID(kActs[which]);
  if (!cfg) return;
  s.first_makeup_cost = bs_cfg::Int(&cfg->config, "firstSignCostNum");
  s.per_time_add_cost = bs_cfg::Int(&cfg->config, "everySignCostAdd");
  const std::optional<nlohmann::json> tiers = bs_cfg::List(&cfg->config, "Awards");
  if (!tiers) return;
  for (std::size_t i = 1; i <= tiers->size(); ++i) {
    // Positions count from 1 here, so the tier position is also the day number.
    const nlohmann::json* t = bs_cfg::At(*tiers, i);
    LoginDay d;
    d.day = static_cast<int>(i);
    d.icon = static_cast<int>(bs_cfg::Int(t, "icon"));
    if (const nlohmann::json* b = bs_cfg::Field(t, "big_show")) d.big_show = *b;
    s.days->push_back(std::move(d));
  }
}

void BsSpringAddupLoginKind::SetAddupLogin(int which, const BsAddupLoginGiftData& d) {
  AddupLoginState& s = addup_login_[which];
  // Without a day list there is nowhere to put the states, so a record that comes before the
  // initialisation is ignored whole.
  if (!s.days) return;
  // The player counts as logged in for at least one day, so 0 or a negative number becomes 1.
  s.login_times = d.login_days() > 0 ? d.login_days() : 1;
  s.makeup_flag = d.makeup_flag();
  s.makeup_cnt = d.makeup_cnt();
  // States for days beyond the list are dropped; days without a state keep theirs.
  for (const BsPosState& st : d.state_t())
    if (st.pos() >= 1 && static_cast<std::size_t>(st.pos()) <= s.days->size())
      (*s.days)[static_cast<std::size_t>(st.pos() - 1)].state = st.state();
  // Must come last, since the marks depend on the flag, the login count and the day states stored
  // above.
  MarkMakeup(s);
}

void BsSpringAddupLoginKind::MarkMakeup(AddupLoginState& s) {
  if (s.makeup_flag != 1 || !s.days) return;
  const int logged = s.login_times.value_or(1);
  // A day needs a make-up if it lies past the days logged in and cannot be claimed. With 4 days
  // logged in out of 7, days 5 to 7 are marked while their state is CANNOT, and a day whose state
  // changes loses its mark on the next pass.
  for (LoginDay& d : *s.days) d.need_makeup = d.day > logged && d.state == ST::CANNOT;
}

// Price of the next make-up, which rises by a fixed step for each one counted. With a first price
// of 10, a step of 5 and a count of 2 it is 2 * 5 + 10 = 20; with a count of 0 it is the first
// price. It is 0 while make-ups are not open.
std::int64_t BsSpringAddupLoginKind::MakeupCost(const AddupLoginState& s) {
  if (s.makeup_flag != 1) return 0;
  return static_cast<std::int64_t>(s.makeup_cnt.value_or(0)) * s.per_time_add_cost + s.first_makeup_cost;
}

// Both a day ready to claim and a day open to a make-up light the reminder.
bool BsSpringAddupLoginKind::LoginRemind(const AddupLoginState& s) {
  if (!s.days) return false;
  return std::any_of(s.days->begin(), s.days->end(),
                     [](const LoginDay& d) { return d.state == ST::CAN || d.need_makeup; });
}

// Tells whether the act still has something to show: one day not yet fetched is enough, while an
// empty or absent list gives false.
bool BsSpringAddupLoginKind::AnyDayLeft(const AddupLoginState& s) {
  if (!s.days) return false;
  return std::any_of(s.days->begin(), s.days->end(), [](const LoginDay& d) { return d.state != ST::FETCHED; });
}

void BsSpringAddupLoginKind::ClearAddupLoginGetGiftData() {
  addup_login_[0].makeup_cnt = 0;
  addup_login_[0].makeup_flag = 0;
  // With the list gone, later records are ignored until InitAddupLogin builds a new one.
  addup_login_[0].days.reset();
}

// Differs from the first act's clear in that the list survives, so the getters still return the
// days and records can still be stored.
void BsSpringAddupLoginKind::ClearAddupLoginGetGiftDataTwo() {
  // The day list stays until the next configuration rebuilds it.
  addup_login_[1].makeup_cnt = 0;
  addup_login_[1].makeup_flag = 0;
}

// Reads the rewards from the configuration on each call, so it works without the day states. A
// missing act, tier list or reward list gives an empty result.
std::vector<BsSpringAddupLoginKind::LoginReward> BsSpringAddupLoginKind::LoginRewards(int which, int day) const {
  std::vector<LoginReward> out;
  const BsActCfg* cfg = model_.GetActCfgByActID(kActs[which]);
  // Days below 1 are refused here because the later cast to an unsigned position would turn them
  // into huge numbers.
  if (!cfg || day < 1) return out;
  const std::optional<nlohmann::json> tiers = bs_cfg::List(&cfg->config, "Awards");
  if (!tiers) return out;
  const std::optional<nlohmann::json> rewards =
      bs_cfg::List(bs_cfg::At(*tiers, static_cast<std::size_t>(day)), "awards");
  if (!rewards) return out;
  // Before the role data exists, sex and profession count as 0, so rewards meant for other values
  // are left out.
  const std::int64_t sex = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
  const std::int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  for (std::size_t i = 1; i <= rewards->size(); ++i) {
    const nlohmann::json* r = bs_cfg::At(*rewards, i);
    // A reward without a "sex" or "job" field suits everyone; one that has the field must match
    // the player. A reward with sex 1 and no job therefore goes to every profession of that sex.
    if (const std::optional<std::int64_t> s = bs_cfg::OptInt(r, "sex"); s && *s != sex) continue;
    if (const std::optional<std::int64_t> j = bs_cfg::OptInt(r, "job"); j && *j != prof) continue;
    LoginReward w;
    w.item.item_id = bs_reward::AwardItemId(r);
    w.item.num = static_cast<int>(bs_cfg::Int(r, "count"));
    w.item.is_bind = static_cast<int>(bs_cfg::Int(r, "bind"));
    w.sp_effect_id = static_cast<int>(bs_cfg::Int(r, "effectId"));
    out.push_back(w);
  }
  return out;
}

void RegisterBsSpringLoginSets(BackStageActivityData& data) {
  // The callbacks below keep a reference to this object, so it must outlive the registered rows.
  auto& k = data.Kind<BsSpringAddupLoginKind>();
  data.RegisterRow(ID::ADDUP_LOGIN_GET_GIFT,
                   {.init = [&k](int) { k.InitAddupLoginBaseInfo(); },
                    .set = [&k](const BsActData& a) { k.SetAddUpLoginGetGiftData(a.addup_login_gift()); },
                    // A claim or make-up is answered with the act's days again.
                    .update = [&k](const BsActResult& r) { k.SetAddUpLoginGetGiftData(r.addup_login_gift()); },
                    .remind = [&k](int) { return k.IsAddupLoginGetGiftNeedRemind(); },
                    .clear = [&k](int) { k.ClearAddupLoginGetGiftData(); },
                    .remind_name = RN::BackStageActAddupLoginGetGift,
                    .event = &E::ADDUP_LOGIN_GIFT_DATA_CHANGE,
                    .data_kind = BsActData::kAddupLoginGift,
                    .result_kind = BsActResult::kAddupLoginGift});
  // Both acts use the same message kind, so only the row's act id decides which of the two states
  // a record reaches.
  data.RegisterRow(ID::ADDUP_LOGIN_GET_GIFT2,
                   {.init = [&k](int) { k.InitAddupLoginBaseInfoTwo(); },
                    .set = [&k](const BsActData& a) { k.SetAddUpLoginGetGiftDataTwo(a.addup_login_gift()); },
                    .update = [&k](const BsActResult& r) { k.SetAddUpLoginGetGiftDataTwo(r.addup_login_gift()); },
                    .remind = [&k](int) { return k.IsAddupLoginGetGiftNeedRemindTwo(); },
                    .clear = [&k](int) { k.ClearAddupLoginGetGiftDataTwo(); },
                    .remind_name = RN::BackStageActAddupLoginGetGift2,
                    .event = &E::ADDUP_LOGIN_GIFT_DATA_CHANGE2,
                    .data_kind = BsActData::kAddupLoginGift,
                    .result_kind = BsActResult::kAddupLoginGift});
}
