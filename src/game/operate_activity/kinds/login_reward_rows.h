#pragma once
// Reading the login rewards' schedules, shared by their kinds: a schedule's award rows, the rows
// that fit the role, and states copied by day against the schedule's days.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/repeated_field.h>
#include <google/protobuf/repeated_ptr_field.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/login_award_item.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/role/role_data.h"

namespace oplogin {

inline std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

inline const nlohmann::json* Awards(const OperateActivityData& d, int act_id) {
  const OperateActCfg* cfg = d.GetActCfgByActID(act_id);
  return cfg ? operact::List(cfg->config.get(), "Awards") : nullptr;
}

// The rows of a login award list that fit the role (a missing limit fits all), as login items.
inline std::optional<std::vector<LoginAwardItem>> LoginItems(const nlohmann::json* list) {
  if (!list || !list->is_array()) return std::nullopt;
  const std::int64_t sex = RoleAttr(OBJ_ATTR::ACTOR_SEX);
  const std::int64_t prof = RoleAttr(OBJ_ATTR::ACTOR_PROF);
  std::vector<LoginAwardItem> out;
  for (const nlohmann::json& row : *list) {
    if (!row.is_object()) continue;
    if (const nlohmann::json* s = operact::Field(&row, "sex"); s && s->is_number() && operact::Int(&row, "sex") != sex)
      continue;
    if (const nlohmann::json* j = operact::Field(&row, "job"); j && j->is_number() && operact::Int(&row, "job") != prof)
      continue;
    LoginAwardItem item;
    item.item_id = static_cast<int>(operact::Int(&row, "id"));
    item.num = static_cast<int>(operact::Int(&row, "count"));
    item.is_bind = static_cast<int>(operact::Int(&row, "bind"));
    if (const nlohmann::json* e = operact::Field(&row, "effectId"); e && e->is_number())
      item.sp_effect_id = static_cast<int>(operact::Int(&row, "effectId"));
    out.push_back(item);
  }
  return out;
}

inline std::vector<ItemDataWrapper> Items(const nlohmann::json* row, std::string_view key, std::string_view what) {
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
  const std::size_t n = std::min(days.size(), static_cast<std::size_t>(states.size()));
  for (std::size_t i = 0; i < n; ++i) apply(days[i], states.Get(static_cast<int>(i)));
}
template <class Day, class Apply>
void CopyStates(std::vector<Day>& days, const google::protobuf::RepeatedField<int>& states, Apply apply,
                std::string_view what) {
  if (static_cast<std::size_t>(states.size()) > days.size() &&
      engine::logging::FirstTime(std::string(what) + " state_t length"))
    Log("[OperateActivityData] ", what, ": ", states.size(), " states for ", days.size(), " days");
  const std::size_t n = std::min(days.size(), static_cast<std::size_t>(states.size()));
  for (std::size_t i = 0; i < n; ++i) apply(days[i], states.Get(static_cast<int>(i)));
}

inline bool OfKind(bool ok, int act_id, std::string_view what) {
  if (!ok && engine::logging::FirstTime(std::string(what) + " kind"))
    Log("[OperateActivityData] act ", act_id, ": a record of another kind than ", what);
  return ok;
}

}  // namespace oplogin
