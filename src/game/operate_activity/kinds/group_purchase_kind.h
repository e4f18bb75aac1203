/*
 * Stores what the server data sets and clearing resets, and answers the page's reads from it. The
 * getters give usable values before any data: zeros, an empty map and an empty item.
 */
#pragma once
// The group purchase: the one item bought server-wide, the player's purchases left and the
// server-wide purchase tiers.
#include <cstdint>
#include <map>
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/group_draw_kinds.h"

class OperateActivityData;
class OperateActData;

class OpGroupPurchaseKind : public ActKindBase {
 public:
  explicit OpGroupPurchaseKind(OperateActivityData& model) : model_(model) {}

  void SetGroupPurchaseData(const OperateActData& d);
  void ClearGroupPurchaseData();
  bool IsGroupPurchaseNeedRemind();
  const std::map<int, GroupPurchaseTier>& GetGroupPurchaseStandardData() const { return group_standard_award_data; }
  int GetGroupPurchaseRestBuyTime() const { return group_rest_buy_time; }
  std::int64_t GetGroupPurchaseAllBuyTime() const { return all_server_buy_time; }
  // Returns a copy, so changing it does not alter the stored choice.
  GroupPurchaseItem GetGroupPurchaseChosenItem() const { return group_chose_item.value_or(GroupPurchaseItem{}); }
  int GetChosenItemIdx() const { return group_chose_item ? group_chose_item->idx : 0; }

 private:
  OperateActivityData& model_;
  // Empty until data arrives and again after a clear, which makes the next data do a full build.
  std::optional<GroupPurchaseItem> group_chose_item;
  // Keyed by the tier's number in the schedule, from 1.
  std::map<int, GroupPurchaseTier> group_standard_award_data;
  int group_rest_buy_time = 0;
  std::int64_t all_server_buy_time = 0;
};
