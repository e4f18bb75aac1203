/*
 * Runs the charge and the spend gift days through one set of helpers, each activity passing in its
 * own day list, state list and progress. The init callback turns the dailyReward configuration
 * into days and gives each a state of 0; a full record then fills states and progress, and a
 * result changes a single day. Init has to come before the other two, because the state list it
 * sizes decides which days can be written. Days count from 1 outside and from 0 in the vectors.
 */
#include "game/back_stage_activity/kinds/give_gift_kind.h"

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
using bs_cfg::Field;
using bs_cfg::Int;
using bs_reward::ByPos;
using bs_reward::RoleAttr;

}  // namespace

// Both lists are emptied first, so without a configuration or a dailyReward list they stay empty
// and DayOf answers nullptr for any day.
void BsGiveGiftKind::InitGiveGift(int act_id, std::vector<BsGiveGiftDay>& days, std::vector<BsFetchState>& states) {
  days.clear();
  states.clear();
  const BsActCfg* cfg = model_.GetActCfgByActID(act_id);
  if (!cfg) return;
  const std::optional<nlohmann::json> daily = bs_cfg::List(&cfg->config, "dailyReward");
  if (!daily) return;
  const std::int64_t prof = RoleAttr(OBJ_ATTR::ACTOR_PROF);
  const std::int64_t sex = RoleAttr(OBJ_ATTR::ACTOR_SEX);
  for (const nlohmann::json& list : *daily) {
    BsGiveGiftDay day;
    // A day that is already an array is used as it stands; any other shape is wrapped under a key
    // so that GetList1 can read it. When that gives nothing, the day is still added without
    // awards, which keeps later days at their right numbers.
    const std::optional<nlohmann::json> entries =
        list.is_array() ? std::optional<nlohmann::json>(list) : GetList1(nlohmann::json{{"l", list}}, "l");
    for (std::size_t i = 0; entries && i < entries->size(); ++i) {
      const nlohmann::json& a = (*entries)[i];
      ItemDataWrapper item;
      // The count is held between 0 and 1073741824 (1 << 30) while still 64-bit, so the cast to
      // int cannot overflow; -5 becomes 0.
      item.num = static_cast<int>(std::clamp<std::int64_t>(Int(&a, "count"), 0, 1 << 30));
      item.is_bind = static_cast<int>(Int(&a, "bind"));
      // The featured gift as the others: a currency shows its virtual item.
      item.item_id = bs_reward::AwardItemId(&a);
      if (ItemData::Instance) item.stdItem = ItemData::Instance->GetItemConfig(item.item_id);
      // The flag counts as set when it is present and neither false nor a number equal to 0, so
      // true and 1 both mark the featured gift.
      const nlohmann::json* special = Field(&a, "is_special");
      if (special && !(special->is_boolean() && !special->get<bool>()) &&
          !(special->is_number() && special->get<double>() == 0)) {
        // The featured gift leaves the loop before the job and sex filters, so it is shown to
        // every role. With two in one day the later one replaces the earlier.
        day.special_award = item;
        continue;
      }
      // An award without a job or sex is open to all. One with job 2 is left out for a role whose
      // profession is 1; the role is read once per init, so a changed attribute shows only after
      // the next one.
      if (const std::optional<std::int64_t> j = bs_cfg::OptInt(&a, "job"); j && *j != prof) continue;
      if (const std::optional<std::int64_t> s = bs_cfg::OptInt(&a, "sex"); s && *s != sex) continue;
      day.normal_awards.push_back(item);
    }
    days.push_back(std::move(day));
    // One state per day keeps the two vectors the same length, so the same index means the same
    // day in both.
    states.push_back({0});
  }
}

// ByPos receives the number of days, and the index it hands back goes straight into the state
// vector. Days the record does not name keep their state, while the progress fields are
// overwritten in any case.
void BsGiveGiftKind::SetGiveGift(const BsGiveGiftData& d, std::vector<BsFetchState>& states, BsGiveGiftProgress& p) {
  ByPos(d.fetch_state_t(), states.size(), "give-gift day",
        [&](std::size_t i, const BsPosState& s) { states[i].state = s.state(); });
  p.standard_flag = d.standard_flag();
  p.opened_day = d.opened_day();
  p.my_money = d.my_money();
}

// Only the opened day and that day's state change; the standard flag and the money stay as the
// last full record left them.
void BsGiveGiftKind::UpdateGiveGift(const BsGiveGiftResult& r, std::vector<BsFetchState>& states,
                                    BsGiveGiftProgress& p) {
  p.opened_day = r.opened_day();
  // The test for 1 comes before the cast, since a negative day would turn into a huge unsigned
  // number. Day 3 writes states[2]; day 0 or a day past the list changes no state.
  if (r.opened_day() >= 1 && static_cast<std::size_t>(r.opened_day()) <= states.size())
    states[static_cast<std::size_t>(r.opened_day() - 1)].state = r.state();
}

// State 1 is the one that lights the reminder; an empty list gives false.
bool BsGiveGiftKind::AnyFetchable(const std::vector<BsFetchState>& states) {
  return std::any_of(states.begin(), states.end(), [](const BsFetchState& s) { return s.state == 1; });
}

// Day 1 is days[0], and a day outside the list gives nullptr. The pointer leads into the vector
// itself, so it must not be kept across an init, which refills the list.
const BsGiveGiftDay* BsGiveGiftKind::DayOf(const std::vector<BsGiveGiftDay>& days, int day) {
  if (day < 1 || static_cast<std::size_t>(day) > days.size()) return nullptr;
  return &days[static_cast<std::size_t>(day - 1)];
}

void BsGiveGiftKind::SetChargeGiveGiftData(const BsGiveGiftData& d) {
  SetGiveGift(d, charge_give_all_fetch_state_list, charge_give_gift_open_info);
}

void BsGiveGiftKind::UpdateChargeGiveGiftData(const BsGiveGiftResult& r) {
  UpdateGiveGift(r, charge_give_all_fetch_state_list, charge_give_gift_open_info);
}

void BsGiveGiftKind::SetConsumeGiveGiftData(const BsGiveGiftData& d) {
  SetGiveGift(d, consume_give_all_fetch_state_list, consume_give_gift_open_info);
}

void BsGiveGiftKind::UpdateConsumeGiveGiftData(const BsGiveGiftResult& r) {
  UpdateGiveGift(r, consume_give_all_fetch_state_list, consume_give_gift_open_info);
}

namespace {

namespace E = BackStageActivityEventType;
namespace RN = RemindName;

}  // namespace

// The callbacks hold the kind by reference, so it must live as long as the rows. Both activities
// use the same give-gift message, and only the activity id of the row decides which lists it
// reaches.
void RegisterBsGiveGiftSets(BackStageActivityData& data) {
  auto& gifts = data.Kind<BsGiveGiftKind>();
  data.RegisterRow(ID::CHARGE_GIVE_GIFT,
                   {.init = [&gifts](int) { gifts.InitChargeGiveGiftCfgData(); },
                    .set = [&gifts](const BsActData& a) { gifts.SetChargeGiveGiftData(a.give_gift()); },
                    .update = [&gifts](const BsActResult& r) { gifts.UpdateChargeGiveGiftData(r.give_gift()); },
                    .remind = [&gifts](int) { return gifts.IsChargeGiveGiftNeedRemind(); },
                    .clear = [&gifts](int) { gifts.ClearChargeGiveGiftData(); },
                    .remind_name = RN::BackStageActChargeGiveGift,
                    .event = &E::CHARGE_GIVE_GIFT_DATA,
                    .data_kind = BsActData::kGiveGift,
                    .result_kind = BsActResult::kGiveGift});
  data.RegisterRow(ID::CONSUME_GIVE_GIFT,
                   {.init = [&gifts](int) { gifts.InitConsumeGiveGiftCfgData(); },
                    .set = [&gifts](const BsActData& a) { gifts.SetConsumeGiveGiftData(a.give_gift()); },
                    .update = [&gifts](const BsActResult& r) { gifts.UpdateConsumeGiveGiftData(r.give_gift()); },
                    .remind = [&gifts](int) { return gifts.IsConsumeGiveGiftNeedRemind(); },
                    .clear = [&gifts](int) { gifts.ClearConsumeGiveGiftData(); },
                    .remind_name = RN::BackStageActConsumeGiveGift,
                    .event = &E::CONSUME_GIVE_GIFT_DATA,
                    .data_kind = BsActData::kGiveGift,
                    .result_kind = BsActResult::kGiveGift});
}
