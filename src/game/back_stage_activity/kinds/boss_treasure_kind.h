#pragma once
// The boss-treasure shop with its refresh price and countdown; the activity hub shows its page.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsBossTreasureKind : public ActKindBase {
 public:
  explicit BsBossTreasureKind(BackStageActivityData& model) : model_(model) {}

  // A good on offer: its ItemList row, its position there (the purchase's award_index) and the
  // count bought.
  struct BossTreasureEntry {
    nlohmann::json cfg_data;
    int index = 0;
    std::int64_t buy_num = 0;
  };
  static constexpr int kBossSuipianDefault = 1981;
  // Stores the countdown and the paid refreshes; with configuration also the stock, the cell count
  // and the refresh prices, and the fragment item of the last good priced in one.
  void SetBossTreasureData(const BsBossTreasureData& d);
  const nlohmann::json* GetBossTreasureCfg() const;
  const std::optional<std::vector<BossTreasureEntry>>& GetBossTreasureItemsData() const { return boss_treasure_items; }
  // The client time (Status::NowTime) the stock is renewed; now before data.
  double GetBossTreasureRefrCD() const;
  std::int64_t GetBossTreasureRefrCost() const;
  int GetBossTreasureShowItemNum() const { return boss_treasure_item_show_num.value_or(4); }
  bool IsBossTreasureNeedRemind() const;
  int GetBossTreasureBosssuipianId() const { return boss_suipian_id.value_or(kBossSuipianDefault); }
  bool IsBosssuipianItem(int item_id) const { return boss_suipian_id && *boss_suipian_id == item_id; }
  // The state stays after the act closes.
  void ClearBossTreasureData() {}
  void ClearDefendCity() {}
  std::optional<double> boss_treasure_refr_cd;
  int boss_treasure_hand_refr_cnt = 0;
  std::optional<int> boss_suipian_id;
  std::optional<int> boss_treasure_item_show_num;
  std::optional<std::vector<BossTreasureEntry>> boss_treasure_items;
  std::int64_t boss_treasure_refr_cost_first = 10;
  std::int64_t boss_treasure_refr_cost_add = 10;

 private:
  BackStageActivityData& model_;
};
