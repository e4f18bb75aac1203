#pragma once
// The returning players' shop: the goods on offer in the server's order, the client moment of
// the free refresh and the manual refresh's price (category 1 only).
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsOldUserShopKind : public ActKindBase {
 public:
  explicit BsOldUserShopKind(BackStageActivityData& model) : model_(model) {}

  struct OldUserShopGood {
    int index = 0;  // position in the configured ItemList, a purchase's award_index
    std::int64_t buy_num = 0;
    nlohmann::json cfg_data;  // that ItemList row
  };
  void SetOldUserBackShopData(std::optional<int> is_back, const BsOldUserShopData& d);
  const nlohmann::json* GetOldUserBackShopCfg() const;
  const std::optional<std::vector<OldUserShopGood>>& GetOldUserBackShopItemsData() const {
    return olduserback_shop_items;
  }
  // The client time (Status::NowTime) the free refresh is due; now before data.
  double GetOldUserBackShopRefrCD() const;
  std::int64_t GetOldUserBackShopRefrCost() const { return olduserback_shop_refr_cost; }
  bool IsOldUserBackShopNeedRemind() const { return true; }
  // Closing the shop leaves its state for its next data.
  void ClearOldUserBackShopData() {}
  std::optional<double> olduserback_shop_refr_cd;
  int olduserback_shop_hand_refr_cnt = 0;
  std::int64_t olduserback_shop_refr_cost = 0;
  std::optional<std::vector<OldUserShopGood>> olduserback_shop_items;

 private:
  BackStageActivityData& model_;
};
