/*
 * Keeps the first-charge states and derives from them what icons, red dots and windows ask for.
 * Setters replace the state from server messages, trimming day lists to the length given by the
 * tables; the queries then work on the stored lists alone, apart from the clock and the window
 * manager. The static functions read rewards and limits from the tables through Member, Tier and
 * Rows. Two scales are in use: a tier day is 0, 1 or 2, while a free day is 0 until it is fetched.
 */
#include "game/charge/charge_first_data.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "engine/clock.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "runtime/saturating.h"

namespace {
using nlohmann::json;

// Accepts null and returns null for anything missing, so lookups can be nested without a check at
// each step. The result points into the table, so the caller must keep its TablePtr alive while
// using it.
const json* Member(const json* j, std::string_view key) {
  if (!j || !j->is_object()) return nullptr;
  auto it = j->find(key);
  return it == j->end() ? nullptr : &*it;
}

// Tiers are object members with the number as text: tier 2 is the member "2" of "Recharge".
const json* Tier(const json* cfg, int tier) { return Member(Member(cfg, "Recharge"), std::to_string(tier)); }

bool AnyDay(const std::array<std::vector<int>, 3>& tiers, int state) {
  return std::any_of(tiers.begin(), tiers.end(), [state](const std::vector<int>& days) {
    return std::find(days.begin(), days.end(), state) != days.end();
  });
}

// The rows of a list that fit the profession, in table order.
std::vector<ChargeFirstReward> Rows(const json* list, bool with_look) {
  std::vector<ChargeFirstReward> out;
  if (!list || !list->is_array()) return out;
  // Without a role the profession is 0, so rows that name another job are left out.
  const std::int64_t prof = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF) : 0;
  for (const json& row : *list) {
    const std::optional<int> id = FieldInt<int>(row, "id");
    if (!id) continue;
    // A row without a job fits every profession. With profession 1, a row of job 2 is dropped and
    // one of job 1 is kept.
    if (const std::optional<int> job = FieldInt<int>(row, "job"); job && *job != prof) continue;
    ChargeFirstReward r;
    r.item.item_id = *id;
    r.item.num = FieldInt<int>(row, "count").value_or(0);
    r.item.is_bind = 0;
    r.item.strengthen_level = FieldInt<int>(row, "strong").value_or(0);
    r.label = FieldInt<int>(row, "label").value_or(0);
    if (const json* smith = Member(&row, "attrSmith"); smith && smith->is_array())
      for (const json& v : *smith)
        if (auto n = NumberAs<int>(v, "attrSmith")) r.attrSmith.push_back(*n);
    // A look needs both numbers, kind and id. With a shorter or unreadable list the row is still
    // returned, just without a look.
    if (const json* look = Member(&row, "fashion_cfg"); with_look && look && look->is_array() && look->size() >= 2) {
      const auto kind = NumberAs<int>((*look)[0], "fashion_cfg");
      const auto fid = NumberAs<int>((*look)[1], "fashion_cfg");
      if (kind && fid) r.fashion_cfg = std::pair{*kind, *fid};
    }
    out.push_back(std::move(r));
  }
  return out;
}

TablePtr Table(std::string_view name) { return NamedTables::Get(name); }
}  // namespace

void ChargeFirstData::SetFirstChargeData(std::array<std::vector<int>, 3> tiers, std::int64_t end_time,
                                         int extra_state) {
  for (int t = 1; t <= kTiers; ++t) {
    std::vector<int>& days = tiers[static_cast<std::size_t>(t - 1)];
    // A count of 0 means the table could not tell, so the states are kept as they came. With 3
    // days in the table and 5 states sent, the last 2 are cut; left in, they would count in the
    // checks that run over all days.
    const int in_table = TierDayCount(t);
    if (in_table > 0 && days.size() > static_cast<std::size_t>(in_table))
      days.resize(static_cast<std::size_t>(in_table));
  }
  tiers_ = std::move(tiers);
  rest_time = end_time;
  ex_reward_state = extra_state;
  // Fired after all three fields are stored, because listeners read them back at once.
  GlobalEventSystem::Fire(OtherEventType::NEW_FIRST_CHARGE_DATA);
}

void ChargeFirstData::SetNewFirstChargeInfo(int finish_time, std::vector<int> day_states) {
  finish_time_ = finish_time;
  // Days past the table's are read by nothing.
  const int days = FreeDayCount();
  // A count of -1 means no table and leaves the list alone, whereas an empty table array gives 0
  // and empties it.
  if (days >= 0 && day_states.size() > static_cast<std::size_t>(days))
    day_states.resize(static_cast<std::size_t>(days));
  new_get_reward_list_ = std::move(day_states);
}

const std::vector<int>& ChargeFirstData::TierDays(int tier) const {
  // A lasting empty list, so that a bad tier number can also be answered by reference.
  static const std::vector<int> kNone;
  if (tier < 1 || tier > kTiers) return kNone;
  return tiers_[static_cast<std::size_t>(tier - 1)];
}

int ChargeFirstData::GetChangeData(int tier) const {
  if (tier == kExtraTier) return ex_reward_state;
  if (tier < 1 || tier > kTiers) return 0;
  const std::vector<int>& days = TierDays(tier);
  // This test must come before the next one: both are true for an empty list, and a tier without
  // data has to read as 0, not as taken. {0,0,0} gives 0, {2,2,2} gives 2, and {2,1,0} or {2,0,0}
  // gives 1.
  if (std::all_of(days.begin(), days.end(), [](int s) { return s == 0; })) return 0;
  if (std::all_of(days.begin(), days.end(), [](int s) { return s == kTaken; })) return kTaken;
  return 1;
}

int ChargeFirstData::CheckIsGetGiftByIndex(int index) const {
  if (index >= 1 && index <= kTiers) {
    const std::vector<int>& days = TierDays(index);
    // Day states take precedence over the cumulative entry of the same index, which is used only
    // while the tier has no days.
    if (!days.empty()) return std::find(days.begin(), days.end(), kTaken) != days.end() ? 1 : 0;
  }
  auto it = total_charge_.find(index);
  return it == total_charge_.end() ? 0 : it->second;
}

int ChargeFirstData::GetFirstUnfetchedTotalChargeIndex() const {
  if (total_charge_.empty()) return 1;
  // The empty map was handled above, as std::prev needs an element. With {1:1, 2:0, 3:0} the
  // result is 2; with {1:1, 2:1, 3:0} the last entry is not looked at and the result is 1.
  const auto last = std::prev(total_charge_.end());
  for (auto it = total_charge_.begin(); it != last; ++it)
    if (it->second == 0) return it->first;
  return 1;
}

std::int64_t ChargeFirstData::GetExtraLeftSeconds() const {
  // rest_time is the server's: count saturating, whatever it holds.
  return SaturatingSub(rest_time, engine::Clock::Current()->UnixSeconds());
}

// Days not yet reached keep the icon as well as claimable ones. Before any tier data arrives the
// lists are empty and the extra state is 0, so the icon is closed.
bool ChargeFirstData::GetFirstChargeIconOpen() const {
  for (const std::vector<int>& days : tiers_)
    if (std::any_of(days.begin(), days.end(), [](int s) { return s != kTaken; })) return true;
  return ex_reward_state == 1;
}

bool ChargeFirstData::IsAllReward() const {
  // Tiers without days pass this test, so empty lists count as finished.
  if (AnyDay(tiers_, 0) || AnyDay(tiers_, 1)) return false;
  if (ex_reward_state == 1 && GetExtraLeftSeconds() < 0) return false;
  return true;
}

bool ChargeFirstData::GetNewFirstChargeIconOpen() const {
  // This query has a side effect: when no 0 is found, which includes an empty list, the window is
  // closed as part of answering.
  if (std::find(new_get_reward_list_.begin(), new_get_reward_list_.end(), 0) != new_get_reward_list_.end()) return true;
  // Close only hides the window; its release follows later, so this is safe inside a check.
  if (ViewManager::Instance) ViewManager::Instance->Close(ViewName::NewChargeFirstView);
  return false;
}

bool ChargeFirstData::GetPrivilegeIconOpen() const {
  // An empty list gives true, so the icon is open until the free days are known. {1,1,0} closes
  // it.
  return std::all_of(new_get_reward_list_.begin(), new_get_reward_list_.end(), [](int s) { return s == 1; });
}

std::optional<int> ChargeFirstData::GetFirstChargeRemindNum() const {
  // Stricter than the icon: a day still at 0 keeps the icon but raises no red dot.
  if (AnyDay(tiers_, 1) || ex_reward_state == 1) return 1;
  return std::nullopt;
}

int ChargeFirstData::GetNewFirstChargeRemindNum() const {
  // finish_time_ limits how many days may remind, up to 3. With states {1,0,0} a value of 1 gives
  // no reminder, and a value of 2 gives one for day 2. Zero or less skips the loop.
  const int days = std::min(finish_time_, 3);
  for (int d = 1; d <= days; ++d) {
    const std::size_t i = static_cast<std::size_t>(d - 1);
    if (i < new_get_reward_list_.size() && new_get_reward_list_[i] == 0) return 1;
  }
  return 0;
}

std::pair<std::vector<ChargeFirstReward>, std::int64_t> ChargeFirstData::GetRewardCfg(int tier, int day) {
  TablePtr cfg = Table(kAwardTable);
  const json* root = cfg.get();
  if (tier == kExtraTier) return {Rows(Member(root, "extraAward"), true), 0};
  const json* t = Tier(root, tier);
  if (!t) return {{}, 0};
  const json* rows = Member(Member(Member(t, "Awards"), std::to_string(day)), "Rewards");
  // The gold belongs to the tier, so it is the same for all its days and is returned even when the
  // day has no rows.
  return {Rows(rows, true), FieldInt(*t, "gold").value_or(0)};
}

std::vector<ChargeFirstReward> ChargeFirstData::GetRewardCfg2(int day) {
  TablePtr cfg = Table(kFreeTable);
  const json* awards = Member(cfg.get(), "Awards");
  // The free table keeps its days in an array, unlike the tiers, whose days are object members
  // named by number.
  const json* list = awards ? At1(*awards, day) : nullptr;
  return Rows(list, false);
}

int ChargeFirstData::FreeDayCount() {
  TablePtr cfg = Table(kFreeTable);
  const json* awards = Member(cfg.get(), "Awards");
  // Returns -1 when there is no table or no array, to tell that apart from an array with no days.
  return awards && awards->is_array() ? static_cast<int>(awards->size()) : -1;
}

int ChargeFirstData::TierDayCount(int tier) {
  TablePtr cfg = Table(kAwardTable);
  const json* awards = Member(Tier(cfg.get(), tier), "Awards");
  return awards && awards->is_object() ? static_cast<int>(awards->size()) : 0;
}

int ChargeFirstData::AutoOpenLevel() {
  TablePtr cfg = Table(kAwardTable);
  // Without a table or the field the level is 0, which puts no lower limit on the automatic
  // opening.
  return cfg ? FieldInt<int>(*cfg, "autoOpenLevel").value_or(0) : 0;
}
