// The login rewards: the continuous-login strip with its VIP extra awards, the sign-in strip with
// its paid make-ups, the login-day ladder and the red-envelope rows (schedule only). Day and tier
// positions from the server are checked against the schedule's rows.
#include <algorithm>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/activity_fetch_states.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/saturating.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace S = SEVEN_DAYS_LOGIN_FETCH_STATE;

namespace {

// Keeps three login activities as lists of days or tiers, built from the schedule with server
// states laid over them by position. The two strips build their days in Init, which must run
// before their Set does anything; the ladder builds its tiers anew in Set. Results for the
// continuous login and the ladder then change a single entry, while the sign-in waits for fresh
// data. Award contents for the strips and the red envelopes are read from the schedule on request,
// with the strips' rows filtered by the role's sex and profession.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Returns a pointer into the activity's schedule, or null when the activity has no schedule or no
// such list. The callers use it at once and don't store it.
const nlohmann::json* Awards(const OperateActivityData& d, int act_id) {
  const OperateActCfg* cfg = d.GetActCfgByActID(act_id);
  return cfg ? operact::List(cfg->config.get(), "Awards") : nullptr;
}

// The rows of a login award list that fit the role (a missing limit fits all), as login items.
std::optional<std::vector<LoginAwardItem>> LoginItems(const nlohmann::json* list) {
  // No list gives nothing, while a list in which no row fits the role gives an empty vector, so
  // callers can tell the two apart.
  if (!list || !list->is_array()) return std::nullopt;
  // Without role data both attributes read as 0, so rows limited to another number are left out.
  const std::int64_t sex = RoleAttr(OBJ_ATTR::ACTOR_SEX);
  const std::int64_t prof = RoleAttr(OBJ_ATTR::ACTOR_PROF);
  std::vector<LoginAwardItem> out;
  for (const nlohmann::json& row : *list) {
    if (!row.is_object()) continue;
    // A limit that is not a number counts as missing. A row with sex 1 is skipped for a role whose
    // attribute is 0, and a limit of 0 is compared like any other value.
    if (const nlohmann::json* s = operact::Field(&row, "sex"); s && s->is_number() && operact::Int(&row, "sex") != sex)
      continue;
    if (const nlohmann::json* j = operact::Field(&row, "job"); j && j->is_number() && operact::Int(&row, "job") != prof)
      continue;
    LoginAwardItem item;
    item.item_id = static_cast<int>(operact::Int(&row, "id"));
    item.num = static_cast<int>(operact::Int(&row, "count"));
    item.is_bind = static_cast<int>(operact::Int(&row, "bind"));
    // The effect is set only when the row gives a number; otherwise the item keeps its default,
    // which is not the same as writing 0 on purpose.
    if (const nlohmann::json* e = operact::Field(&row, "effectId"); e && e->is_number())
      item.sp_effect_id = static_cast<int>(operact::Int(&row, "effectId"));
    out.push_back(item);
  }
  return out;
}

// A missing list gives no items rather than an error, and `what` names the list for the award
// reader.
std::vector<ItemDataWrapper> Items(const nlohmann::json* row, std::string_view key, std::string_view what) {
  const nlohmann::json* l = operact::List(row, key);
  return l ? ItemData::AwardsToItems(ReadAwardRecords(*l, what)) : std::vector<ItemDataWrapper>{};
}

// States by day copied where a day exists; a longer list is cut (logged once), a shorter one
// leaves the rest as they were.
template <class Day, class State, class Apply>
void CopyStates(std::vector<Day>& days, const google::protobuf::RepeatedPtrField<State>& states, Apply apply,
                std::string_view what) {
  if (static_cast<std::size_t>(states.size()) > days.size() &&
      engine::logging::FirstTime(std::string(what) + " state_t length"))
    Log("[OperateActivityData] ", what, ": ", states.size(), " states for ", days.size(), " days");
  // The shorter length bounds the loop, so neither side is read past its end. With seven days and
  // five states, days 6 and 7 are untouched; with nine states, the last two are dropped.
  const std::size_t n = std::min(days.size(), static_cast<std::size_t>(states.size()));
  for (std::size_t i = 0; i < n; ++i) apply(days[i], states.Get(static_cast<int>(i)));
}
// The same copy for plain numbers: protobuf keeps repeated scalars in RepeatedField and repeated
// messages in RepeatedPtrField, so one signature can't take both.
template <class Day, class Apply>
void CopyStates(std::vector<Day>& days, const google::protobuf::RepeatedField<int>& states, Apply apply,
                std::string_view what) {
  if (static_cast<std::size_t>(states.size()) > days.size() &&
      engine::logging::FirstTime(std::string(what) + " state_t length"))
    Log("[OperateActivityData] ", what, ": ", states.size(), " states for ", days.size(), " days");
  const std::size_t n = std::min(days.size(), static_cast<std::size_t>(states.size()));
  for (std::size_t i = 0; i < n; ++i) apply(days[i], states.Get(static_cast<int>(i)));
}

// Passes the test's outcome through and logs the first mismatch for each name, so callers can
// check and return in one line.
bool OfKind(bool ok, int act_id, std::string_view what) {
  if (!ok && engine::logging::FirstTime(std::string(what) + " kind"))
    Log("[OperateActivityData] act ", act_id, ": a record of another kind than ", what);
  return ok;
}

}  // namespace

// ---- Continuous login ----

void OperateActivityData::InitContinuousLoginBaseInfo() {
  // The list is created even when the schedule is missing, so later data is accepted and simply
  // finds no days. Creating it again also drops the states of an earlier run.
  continuous_login_base_info.emplace();
  const nlohmann::json* awards = Awards(*this, ID::CONTINUOUS_LOGIN);
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* row = operact::At(awards, i);
    ContinuousLoginDay day;
    day.day = static_cast<int>(i);
    day.icon = static_cast<int>(operact::Int(row, "icon"));
    // A missing condition reads as 0, which a role of grade 0 already meets.
    day.vip_cond = static_cast<int>(operact::Int(row, "exVipCond"));
    continuous_login_base_info->push_back(day);
  }
}

void OperateActivityData::SetContinuousLoginGetGiftData(const OperateActData& d) {
  if (!continuous_login_base_info) return;
  if (!OfKind(d.kind_case() == OperateActData::kContinuousLogin, d.act_id(), "continuous login")) return;
  const auto& m = d.continuous_login();
  // A login count of 0 or less is taken as 1.
  continuous_login_times = m.login_days() > 0 ? m.login_days() : 1;
  CopyStates(
      *continuous_login_base_info, m.state_t(),
      [](ContinuousLoginDay& day, const OpContinuousLoginData::Day& s) {
        day.state_1 = s.state_1();
        day.state_2 = s.state_2();
      },
      "continuous login");
}

void OperateActivityData::UpdateContinuousLoginData(const OperateActResult& r) {
  if (!continuous_login_base_info) return;
  // A result of another kind gets type 0, which the next test turns away together with unknown
  // types.
  const int type = r.kind_case() == OperateActResult::kLoginAward ? r.login_award().type() : 0;
  if (type != 1 && type != 2) {
    if (engine::logging::FirstTime("continuous login result type"))
      Log("[OperateActivityData] continuous login: a result of award type ", type);
    return;
  }
  const std::int64_t idx = r.idx();
  // The range is checked on the 64-bit index before it is cast, so the access below stays inside
  // the list: day 3 of seven changes element 2, and day 0 or 8 changes nothing.
  if (idx < 1 || idx > static_cast<std::int64_t>(continuous_login_base_info->size())) {
    if (engine::logging::FirstTime("continuous login result day"))
      Log("[OperateActivityData] continuous login: day ", idx, " outside 1..", continuous_login_base_info->size());
    return;
  }
  // Type 1 changes the day's basic award and type 2 its extra one; the other state is left as it
  // was.
  ContinuousLoginDay& day = (*continuous_login_base_info)[static_cast<std::size_t>(idx - 1)];
  (type == 1 ? day.state_1 : day.state_2) = r.state();
}

bool OperateActivityData::IsContinuousLoginGetGiftNeedRemind() {
  if (!continuous_login_base_info) return false;
  // Read once before the search; without role data the grade is 0.
  const std::int64_t vip = RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE);
  return std::any_of(continuous_login_base_info->begin(), continuous_login_base_info->end(),
                     [vip](const ContinuousLoginDay& d) {
                       // The extra award counts only when the role's VIP grade reaches the day's
                       // condition. With condition 3, grade 2 gets no reminder from it, but the
                       // basic award still gives one.
                       return d.state_1 == S::CAN || (d.state_2 == S::CAN && d.vip_cond <= vip);
                     });
}

std::optional<std::vector<LoginAwardItem>> OperateActivityData::GetContinuousLoginRewardData(int day, int kind) const {
  // A day below 1 becomes 0, which At refuses, so the signed number is never cast to a large
  // position.
  const nlohmann::json* row = operact::At(Awards(*this, ID::CONTINUOUS_LOGIN), day > 0 ? day : 0);
  if (!row) return std::nullopt;
  // Kind 1 reads the basic awards; any other value reads the extra ones.
  return LoginItems(operact::List(row, kind == 1 ? "awards" : "exAwards"));
}

// ---- Sign-in with make-ups ----

void OperateActivityData::InitAddupLoginBaseInfo() {
  // As with the continuous login, the list exists even without a schedule, and the costs and
  // make-up fields are zeroed before the early return so no old price remains.
  addup_login_base_info.emplace();
  first_makeup_cost = spring_per_time_add_cost = 0;
  makeup_flag = makeup_cnt = 0;
  const OperateActCfg* cfg = GetActCfgByActID(ID::ADDUP_LOGIN_GET_GIFT);
  if (!cfg) return;
  first_makeup_cost = operact::Int(cfg->config.get(), "firstSignCostNum");
  spring_per_time_add_cost = operact::Int(cfg->config.get(), "everySignCostAdd");
  const nlohmann::json* awards = operact::List(cfg->config.get(), "Awards");
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    AddupLoginDay day;
    day.day = static_cast<int>(i);
    // Only the icon comes from the row, and a row that is not an object still yields a day, so day
    // numbers keep matching the server's state positions.
    day.icon = static_cast<int>(operact::Int(operact::At(awards, i), "icon"));
    addup_login_base_info->push_back(day);
  }
}

void OperateActivityData::SetAddUpLoginGetGiftData(const OperateActData& d) {
  if (!addup_login_base_info) return;
  if (!OfKind(d.kind_case() == OperateActData::kAddupLoginGift, d.act_id(), "sign-in")) return;
  const auto& m = d.addup_login_gift();
  add_login_times = m.login_days() > 0 ? m.login_days() : 1;
  makeup_flag = m.makeup_flag();
  // A count of make-ups done is never negative: the price grows from it.
  makeup_cnt = std::max(0, m.makeup_cnt());
  CopyStates(*addup_login_base_info, m.state_t(), [](AddupLoginDay& day, int s) { day.state = s; }, "sign-in");
  if (makeup_flag != 1) return;
  // Runs after the states are copied, because it reads them. If GetAddLoginTimes gives 3, day 5 in
  // state CANNOT needs a make-up, while day 2 does not.
  for (AddupLoginDay& day : *addup_login_base_info)
    day.need_makeup = GetAddLoginTimes() < day.day && day.state == S::CANNOT;
}

// Without the list, SetAddUpLoginGetGiftData ignores data until the next Init; a flag of 0 also
// brings GetMakeupCost back to 0.
void OperateActivityData::ClearAddupLoginGetGiftData() {
  addup_login_base_info.reset();
  makeup_cnt = 0;
  makeup_flag = 0;
}

bool OperateActivityData::IsAddupLoginGetGiftNeedRemind() {
  if (!addup_login_base_info) return false;
  // A day that can be made up reminds as well as one whose award can be fetched.
  return std::any_of(addup_login_base_info->begin(), addup_login_base_info->end(),
                     [](const AddupLoginDay& d) { return d.state == S::CAN || d.need_makeup; });
}

std::optional<std::vector<LoginAwardItem>> OperateActivityData::GetLoginRewardData(int day) const {
  const nlohmann::json* row = operact::At(Awards(*this, ID::ADDUP_LOGIN_GET_GIFT), day > 0 ? day : 0);
  if (!row) return std::nullopt;
  return LoginItems(operact::List(row, "awards"));
}

// The price grows by a fixed step for each make-up done: with a first cost of 50 and a step of 10,
// two make-ups done give 2 * 10 + 50 = 70. The saturating helpers hold an oversized result at the
// limit instead of letting it wrap around. While the flag is not 1 the cost is 0.
std::int64_t OperateActivityData::GetMakeupCost() const {
  if (makeup_flag != 1) return 0;
  return SaturatingAdd(SaturatingMul(std::int64_t{makeup_cnt}, spring_per_time_add_cost), first_makeup_cost);
}

// True until each day's award has been fetched; false before Init and for an empty strip.
bool OperateActivityData::IsSevenDaysLoginShow() const {
  return addup_login_base_info && std::any_of(addup_login_base_info->begin(), addup_login_base_info->end(),
                                              [](const AddupLoginDay& d) { return d.state != S::FETCHED; });
}

// ---- Login-day ladder ----

void OperateActivityData::InitAddupLoginData(const OperateActData& d) {
  // Checked before anything is replaced, so a record of another kind leaves the present ladder in
  // place.
  if (!OfKind(d.kind_case() == OperateActData::kAddupLogin, d.act_id(), "add-up login")) return;
  const auto& m = d.addup_login();
  // Each data record rebuilds the whole ladder, so tiers never mix states from two records. With
  // no schedule it ends up present but empty.
  addup_login_data.emplace();
  addup_login_day_num = m.login_day();
  const nlohmann::json* awards = Awards(*this, ID::ADDUP_LOGIN);
  for (std::size_t i = 1; awards && i <= awards->size(); ++i) {
    const nlohmann::json* row = operact::At(awards, i);
    AddupLoginTier t;
    t.idx = static_cast<int>(i);
    t.cond = static_cast<int>(operact::Int(row, "cond"));
    // A tier past the end of the state list keeps its default state: with five tiers and three
    // states, tiers 4 and 5 do.
    if (i <= static_cast<std::size_t>(m.state_t().size())) t.state = m.state_t().Get(static_cast<int>(i - 1));
    t.awards = Items(row, "awards", "add-up login awards");
    addup_login_data->push_back(std::move(t));
  }
}

void OperateActivityData::UpdateAddupLoginData(const OperateActResult& r) {
  // A result before the first data has no tier to change and is dropped without a log.
  if (!addup_login_data) return;
  const std::int64_t idx = r.idx();
  if (idx < 1 || idx > static_cast<std::int64_t>(addup_login_data->size())) {
    if (engine::logging::FirstTime("add-up login result tier"))
      Log("[OperateActivityData] add-up login: tier ", idx, " outside 1..", addup_login_data->size());
    return;
  }
  (*addup_login_data)[static_cast<std::size_t>(idx - 1)].state = r.state();
}

// The day number loses its value too, so an unknown count can be told from a count of 0.
void OperateActivityData::ClearAddupLoginData() {
  addup_login_data.reset();
  addup_login_day_num.reset();
}

// Here the state is compared with the number 1, and the tier's day condition is not tested again.
bool OperateActivityData::IsAddupLoginNeedRemind() {
  return addup_login_data && std::any_of(addup_login_data->begin(), addup_login_data->end(),
                                         [](const AddupLoginTier& t) { return t.state == 1; });
}

// ---- Red envelopes ----

std::optional<std::vector<ProsperyRedEnveRow>> OperateActivityData::GetProsperyRedEnveAwards() const {
  const nlohmann::json* awards = Awards(*this, ID::PROSPERY_RED_EVEV);
  // No schedule gives nothing, while an empty award list gives an empty vector. The rows are built
  // anew on each call and not kept on the model.
  if (!awards) return std::nullopt;
  std::vector<ProsperyRedEnveRow> rows;
  for (std::size_t i = 1; i <= awards->size(); ++i) {
    const nlohmann::json* row = operact::At(awards, i);
    rows.push_back({operact::Str(row, "desc"), Items(row, "awards", "red envelope awards")});
  }
  return rows;
}

void RegisterLoginRewardSets(OperateActivityData& data) {
  using D = OperateActivityData;
  namespace E = OperateActivityEventType;
  // The only one of the three with both an init and an update handler: results change a day's
  // state directly, so the strip must already be built.
  data.RegisterSet(ID::CONTINUOUS_LOGIN, {.init = &D::InitContinuousLoginBaseInfo,
                                          .set = &D::SetContinuousLoginGetGiftData,
                                          .update = &D::UpdateContinuousLoginData,
                                          .clear = &D::ClearContinuousLoginGetGiftData,
                                          .remind = &D::IsContinuousLoginGetGiftNeedRemind,
                                          .event = &E::CONTINUOUS_LOGIN_DATA,
                                          .remind_name = RemindName::OpActContinuousLogin,
                                          .names = "continuous login"});
  // Its results change nothing here: the server follows them with fresh data.
  data.RegisterSet(ID::ADDUP_LOGIN_GET_GIFT, {.init = &D::InitAddupLoginBaseInfo,
                                              .set = &D::SetAddUpLoginGetGiftData,
                                              .clear = &D::ClearAddupLoginGetGiftData,
                                              .remind = &D::IsAddupLoginGetGiftNeedRemind,
                                              .event = &E::ADDUP_LOGIN_GIFT_DATA_CHANGE,
                                              .remind_name = RemindName::OpActAddupLoginGetGift,
                                              .names = "sign-in"});
  // The method named Init is registered as the set handler, since the tiers need the server's
  // states as well as the schedule.
  data.RegisterSet(ID::ADDUP_LOGIN, {.set = &D::InitAddupLoginData,
                                     .update = &D::UpdateAddupLoginData,
                                     .clear = &D::ClearAddupLoginData,
                                     .remind = &D::IsAddupLoginNeedRemind,
                                     .event = &E::ADDUP_LOGIN_DATA_CHANGE,
                                     .remind_name = RemindName::OpActAddupLogin,
                                     .names = "add-up login"});
}
