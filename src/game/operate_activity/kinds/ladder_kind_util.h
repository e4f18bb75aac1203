#pragma once
// Helpers the ladder, rank and payback kinds share: award lists of a schedule, the claimable
// test of a tier list and the record-kind check.
#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/award_rows.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

namespace ladder_kind {

inline std::vector<ItemDataWrapper> ItemsOf(const nlohmann::json* list, std::string_view what) {
  return list && list->is_array() ? ItemData::AwardsToItems(ReadAwardRecords(*list, what))
                                  : std::vector<ItemDataWrapper>{};
}

inline bool AnyClaimable(const std::optional<std::vector<LadderTier>>& tiers) {
  return tiers && std::any_of(tiers->begin(), tiers->end(), [](const LadderTier& t) { return t.state == 1; });
}

inline bool KindIs(const OperateActData& d, OperateActData::KindCase k, std::string_view what) {
  if (d.kind_case() == k) return true;
  Log("[OperateActivityData] act ", d.act_id(), ": data of another kind than ", what);
  return false;
}

}  // namespace ladder_kind
