#pragma once
// What the group and the super group purchase read alike: an item of the schedule's list and
// the server-wide purchase tiers.
#include <algorithm>
#include <map>
#include <optional>

#include <google/protobuf/repeated_ptr_field.h>
#include <nlohmann/json.hpp>

#include "game/operate_activity/group_draw_kinds.h"
#include "game/operate_activity/handlers/handler_util.h"
#include "game/operate_activity/kinds/shop_kind_util.h"
#include "operate_activity.pb.h"

namespace op_group {

// The item of the schedule's `itemList` at `idx` (from 1); nothing when it names none.
inline std::optional<GroupPurchaseItem> ItemAt(const nlohmann::json* row, int idx) {
  const nlohmann::json* e = operact::At(operact::List(row, "itemList"), idx < 1 ? 0 : static_cast<std::size_t>(idx));
  if (!e) return std::nullopt;
  GroupPurchaseItem it;
  it.item_id = static_cast<int>(operact::Int(e, "id"));
  it.num = static_cast<int>(operact::Int(e, "count"));
  it.is_bind = static_cast<int>(operact::Int(e, "bind"));
  it.buy_limit = static_cast<int>(operact::Int(e, "buyLimit"));
  it.now_price = operact::Int(e, "nowPrice");
  it.old_price = operact::Int(e, "oldPrice");
  it.idx = idx;
  return it;
}

// Files each listed tier that names a tier of `Rewards`.
inline void BuildTiers(const nlohmann::json* row, const google::protobuf::RepeatedPtrField<OpKeyedTier>& info,
                       std::map<int, GroupPurchaseTier>& out) {
  const nlohmann::json* rewards = operact::List(row, "Rewards");
  for (const OpKeyedTier& t : info) {
    const nlohmann::json* r = operact::At(rewards, t.idx() < 1 ? 0 : static_cast<std::size_t>(t.idx()));
    if (!r) continue;
    out[t.idx()] = {t.state(), operact::Int(r, "buyCount"), t.idx(),
                    op_shop::ItemsOf(operact::List(r, "Awards"), "group tier")};
  }
}

// Updates the states of filed tiers only where the entry's key and index agree with the tier's.
inline void UpdateTiers(const google::protobuf::RepeatedPtrField<OpKeyedTier>& info,
                        std::map<int, GroupPurchaseTier>& tiers) {
  for (const OpKeyedTier& t : info) {
    auto it = tiers.find(t.key());
    if (it != tiers.end() && it->second.idx == t.idx()) it->second.state = t.state();
  }
}

inline bool AnyClaimable(const std::map<int, GroupPurchaseTier>& tiers) {
  return std::any_of(tiers.begin(), tiers.end(), [](const auto& t) { return t.second.state == 1; });
}

}  // namespace op_group
