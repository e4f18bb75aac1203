/*
 * Holds the shop state that a single setter writes from the server record and the schedule, and
 * that callers read through const getters.
 */
#pragma once
// The boss-treasure shop: goods bought with boss fragments or money, refreshed by hand for a
// growing price or for free after a cooldown.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;

class OpBossTreasureKind : public ActKindBase {
 public:
  explicit OpBossTreasureKind(OperateActivityData& model) : model_(model) {}

  void SetBossTreasureData(const OperateActData& d);
  bool IsBossTreasureNeedRemind();
  // Refers to the live rows: the next record clears and refills them, so pointers to a row must
  // not be kept across it.
  const std::vector<BossTreasureRow>& GetBossTreasureItemsData() const { return boss_treasure_items; }
  double GetBossTreasureRefrCD() const;
  std::int64_t GetBossTreasureRefrCost() const;
  int GetBossTreasureShowItemNum() const { return boss_treasure_item_show_num; }
  int GetBossTreasureBosssuipianId() const { return boss_suipian_id; }
  bool IsBosssuipianItem(int item_id) const { return item_id == boss_suipian_id; }

 private:
  OperateActivityData& model_;
  std::int64_t boss_treasure_refr_cost_first = 10;
  std::int64_t boss_treasure_refr_cost_add = 10;
  // An end time on the Status::NowTime clock, not a time left; empty until the first record, and
  // the getter then answers with the current time.
  std::optional<double> boss_treasure_refr_cd;
  int boss_treasure_hand_refr_cnt = 0;
  std::vector<BossTreasureRow> boss_treasure_items;
  int boss_treasure_item_show_num = 4;
  int boss_suipian_id = 1981;
};
