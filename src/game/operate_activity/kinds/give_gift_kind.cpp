/*
 * Builds the per-day gifts of two activities from their schedules and lays the server's states
 * over them. Init creates one gift row and one state slot per day; set and update only write into
 * slots that exist, so init has to come first. Both activities run through the same helpers, each
 * with its own state object, and the red dot looks for a day in state 1.
 */
#include "game/operate_activity/kinds/give_gift_kind.h"

#include <algorithm>

#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_name.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/ladder_kind_util.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/role/role_data.h"

namespace ID = OPERATE_ACTIVITY_ID;

void OpGiveGiftKind::InitChargeGiveGiftCfgData() { InitGiveGiftCfg(ID::CHARGE_GIVE_GIFT, charge_give); }
void OpGiveGiftKind::InitConsumeGiveGiftCfgData() { InitGiveGiftCfg(ID::CONSUME_GIVE_GIFT, consume_give); }

// Both lists are emptied before the schedule is looked up, so a missing schedule leaves no days
// rather than old ones. The open info is not touched.
void OpGiveGiftKind::InitGiveGiftCfg(int act_id, GiveGiftState& s) {
  s.show_awards_list.clear();
  s.all_fetch_state_list.clear();
  const OperateActCfg* cfg = model_.GetActCfgByActID(act_id);
  const nlohmann::json* days = cfg ? operact::List(cfg->config.get(), "dailyReward") : nullptr;
  if (!days) return;
  const RoleData* role = RoleData::Instance;
  // Without a role both values are 0, so an entry that asks for job 2 is skipped while entries
  // with no job or sex field still pass.
  const std::int64_t prof = role ? role->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  const std::int64_t sex = role ? role->GetAttr(OBJ_ATTR::ACTOR_SEX) : 0;
  for (std::size_t i = 1; i <= days->size(); ++i) {
    GiveGiftDay day;
    const nlohmann::json* list = operact::At(days, i);
    for (std::size_t k = 1; list && list->is_array() && k <= list->size(); ++k) {
      const nlohmann::json* e = operact::At(list, k);
      const int type = static_cast<int>(operact::Int(e, "type"));
      GiveGiftItem item{static_cast<int>(operact::Int(e, "id")), static_cast<int>(operact::Int(e, "count")),
                        static_cast<int>(operact::Int(e, "bind"))};
      const nlohmann::json* special = operact::Field(e, "is_special");
      // The flag may be a boolean or a non-zero number. A special entry takes the day's single
      // special slot before the job and sex test, so that test does not apply to it, and a later
      // special entry replaces an earlier one.
      if (special && ((special->is_boolean() && special->get<bool>()) || operact::Int(e, "is_special") != 0)) {
        day.special_award = item;
        continue;
      }
      // A missing field means no restriction. An entry with job 2 and no sex passes for a player
      // of job 2 and is skipped for job 3.
      const bool has_job = operact::Field(e, "job") != nullptr, has_sex = operact::Field(e, "sex") != nullptr;
      const bool job_ok = operact::Int(e, "job") == prof, sex_ok = operact::Int(e, "sex") == sex;
      if ((has_job && !job_ok) || (has_sex && !sex_ok)) continue;
      // A non-zero type names a virtual item, so the id comes from the type and not from the
      // entry; an unknown type gives id 0.
      if (type != 0) item.item_id = ItemData::GetVirtualItemId(type).value_or(0);
      day.normal_awards.push_back(item);
    }
    // A day is filed even when no entry passed, and both lists grow together, so the same position
    // means the same day in each.
    s.show_awards_list.push_back(std::move(day));
    s.all_fetch_state_list.push_back(0);
  }
}

void OpGiveGiftKind::SetGiveGift(const OperateActData& d, GiveGiftState& s) {
  if (!ladder_kind::KindIs(d, OperateActData::kGiveGift, "a give gift")) return;
  const std::vector<int> states = operact::StatesByIdx(d.give_gift().fetch_state_t(), "fetch_state_t");
  // The shorter list sets the limit. With 7 days and 5 states, days 1 to 5 are overwritten and
  // days 6 and 7 keep what they had.
  for (std::size_t i = 0; i < s.all_fetch_state_list.size() && i < states.size(); ++i)
    s.all_fetch_state_list[i] = states[i];
  // These two fields are optional in the message; when one is absent the value from earlier data
  // stays.
  if (d.has_standard_flag()) s.open_info.standard_flag = d.standard_flag();
  if (d.has_opened_day()) s.open_info.opened_day = d.opened_day();
  s.open_info.my_money = d.give_gift().my_money();
}

// The result's opened_day serves twice, as the number of the day whose state changes and as the
// new open day.
void OpGiveGiftKind::UpdateGiveGift(const OperateActResult& r, GiveGiftState& s) {
  // A day the gift has no row for is refused whole: the open day stays as well.
  if (operact::SetAt1(s.all_fetch_state_list, r.opened_day(), r.state(), "give gift day"))
    s.open_info.opened_day = r.opened_day();
}

bool OpGiveGiftKind::GiveGiftRemind(const GiveGiftState& s) {
  return std::find(s.all_fetch_state_list.begin(), s.all_fetch_state_list.end(), 1) != s.all_fetch_state_list.end();
}

void RegisterOpGiveGiftSets(OperateActivityData& data) {
  namespace E = OperateActivityEventType;
  // The rows' callbacks hold this reference after the function returns, so the kind must stay at
  // the same address while the rows are in use.
  auto& k = data.Kind<OpGiveGiftKind>();
  data.RegisterRow(ID::CHARGE_GIVE_GIFT, {.init = [&k](int) { k.InitChargeGiveGiftCfgData(); },
                                          .set = [&k](const OperateActData& a) { k.SetChargeGiveGiftData(a); },
                                          .update = [&k](const OperateActResult& r) { k.UpdateChargeGiveGiftData(r); },
                                          .remind = [&k](int) { return k.IsChargeGiveGiftNeedRemind(); },
                                          .remind_name = RemindName::OpActChargeGiveGift,
                                          .event = &E::CHARGE_GIVE_GIFT_DATA,
                                          .names = "charge give gift"});
  data.RegisterRow(ID::CONSUME_GIVE_GIFT,
                   {.init = [&k](int) { k.InitConsumeGiveGiftCfgData(); },
                    .set = [&k](const OperateActData& a) { k.SetConsumeGiveGiftData(a); },
                    .update = [&k](const OperateActResult& r) { k.UpdateConsumeGiveGiftData(r); },
                    .remind = [&k](int) { return k.IsConsumeGiveGiftNeedRemind(); },
                    .remind_name = RemindName::OpActConsumeGiveGift,
                    .event = &E::CONSUME_GIVE_GIFT_DATA,
                    .names = "consume give gift"});
}
