/*
 * Holds the state of one act for its page: the setter replaces or refreshes it from a server
 * record, and the getters hand out references or plain values. The references point into the kind
 * itself, so a later set or clear changes what a holder sees.
 */
#pragma once
// The super group purchase: the items the player chose and the server-wide purchase tiers.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/group_draw_kinds.h"

class OperateActivityData;
class OperateActData;

class OpSuperGroupPurchaseKind : public ActKindBase {
 public:
  explicit OpSuperGroupPurchaseKind(OperateActivityData& model) : model_(model) {}

  void SetSuperGroupPurchaseData(const OperateActData& d);
  void ClearSuperGroupPurchaseData();
  bool IsSuperGroupPurchaseNeedRemind();
  // Gives 6 until a record has brought a usable count from the schedule.
  int GetSuperGroupChoiceItemNum() const { return choice_item_num.value_or(6); }
  const std::map<int, GroupPurchaseTier>& GetSuperGroupPurchaseStandardData() const {
    return super_group_standard_award_data;
  }
  std::int64_t GetSuperGroupPurchaseAllBuyTime() const { return super_all_server_buy_time; }
  const std::vector<GroupPurchaseItem>& GetSuperGroupPurchaseChosenItems() const { return super_group_chose_items; }

 private:
  OperateActivityData& model_;
  std::vector<GroupPurchaseItem> super_group_chose_items;
  // Empty means not built yet, which the setter uses to choose between building and refreshing.
  std::map<int, GroupPurchaseTier> super_group_standard_award_data;
  std::int64_t super_all_server_buy_time = 0;
  std::optional<int> choice_item_num;
};
