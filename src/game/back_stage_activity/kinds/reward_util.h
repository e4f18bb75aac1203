#pragma once
// Small readers shared by the recharge-reward kinds.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include <google/protobuf/repeated_ptr_field.h>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/back_stage_activity/handlers/bs_cfg.h"
#include "game/role/role_data.h"

namespace bs_reward {

inline std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// States by server position (1..n); positions outside are logged and skipped.
template <class Entry, class Apply>
void ByPos(const google::protobuf::RepeatedPtrField<Entry>& list, std::size_t n, std::string_view what, Apply apply) {
  for (const Entry& e : list) {
    if (e.pos() < 1 || static_cast<std::size_t>(e.pos()) > n) {
      Log("[BackStageActivityData] ", what, ": position ", e.pos(), " outside 1..", n);
      continue;
    }
    apply(static_cast<std::size_t>(e.pos() - 1), e);
  }
}

// A strict price: a whole number of yuan, else nothing.
inline std::optional<int> Price(const nlohmann::json* v) {
  if (!v) return std::nullopt;
  return ReadInt(*v);
}

// The item an award shows. Currencies come with id 0, so a typed award shows its virtual item.
inline int AwardItemId(const nlohmann::json* award) {
  const int id = static_cast<int>(bs_cfg::Int(award, "id"));
  const std::int64_t type = bs_cfg::Int(award, "type");
  if (type <= 0 || type > INT32_MAX) return id;
  return ItemData::GetVirtualItemId(static_cast<int>(type)).value_or(id);
}

}  // namespace bs_reward
