#pragma once
// What the shop and purchase kinds read alike: the role's money and bag, award lists, a record's
// kind, and a stock answer applied to a row list.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "operate_activity.pb.h"

namespace op_shop {

inline std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }
inline std::int64_t RoleGold() { return RoleAttr(OBJ_ATTR::ACTOR_GOLD); }
inline std::int64_t BagCount(int item_id) {
  return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0;
}

inline std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

inline bool OfKind(bool ok, int act_id, std::string_view what) {
  if (!ok && engine::logging::FirstTime(std::string(what) + " kind"))
    Log("[OperateActivityData] act ", act_id, ": a record of another kind than ", what);
  return ok;
}

// A result's row by its idx: a stock above 0 is kept, 0 or less removes the row. Answers whether
// a row was found and whether it was removed.
template <class Row>
std::pair<bool, bool> ApplyStock(std::optional<std::vector<Row>>& rows, const OperateActResult& r) {
  if (!rows) return {false, false};
  auto it = std::find_if(rows->begin(), rows->end(), [&r](const Row& row) { return row.idx == r.idx(); });
  if (it == rows->end()) return {false, false};
  if (r.rest_cnt() <= 0) {
    rows->erase(it);
    return {true, true};
  }
  it->rest_cnt = r.rest_cnt();
  return {true, false};
}

}  // namespace op_shop
