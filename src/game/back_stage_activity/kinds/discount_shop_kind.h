#pragma once
// The discount shops (limit-buy, treasure, festival bags): one rule set over the acts' itemList
// and the data record's goods, kept in the record's order.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsDiscountShopKind : public ActKindBase {
 public:
  explicit BsDiscountShopKind(BackStageActivityData& model) : model_(model) {}

  void InitDiscountLimitShopData(const BsActData& record);
  void UpdateDiscountLimitData(const BsActResult& result);
  bool IsDiscountLimitNeedRemind() const;
  void ClearDiscountLimitData() { discount_limit_.reset(); }
  const std::optional<std::vector<BsDiscountLimitGood>>& GetDiscountLimitShopData() const { return discount_limit_; }

  void InitDiscountTreasureData(const BsActData& record);
  void UpdateDiscountTreasureData(const BsActResult& result);
  bool IsDiscountTreasureNeedRemind() const;
  void ClearDiscountTreasureData() { discount_treasure_.reset(); }
  const std::optional<std::vector<BsDiscountTreasureGood>>& GetDiscountTreasureData() const {
    return discount_treasure_;
  }

  void InitFestivalDiscountLimitShopData(const BsActData& record);
  void UpdateFestivalDiscountLimitData(const BsActResult& result);
  bool IsFestivalDiscountLimitNeedRemind() const;
  // Drops the bags; the bag count stays.
  void ClearFestivalDiscountLimitData() { festival_bags_.reset(); }
  const std::optional<std::vector<BsFestivalGiftBag>>& GetFestivalDiscountLimitShopData() const {
    return festival_bags_;
  }
  // Nothing before the kind's first data record; 8 after one without configuration; else the
  // configured bags.
  std::optional<int> GetFestivalDiscountLimitItemNum() const { return festival_bag_count_; }
  // The bag at a position of the list (from 1), or null.
  const BsFestivalGiftBag* GetFestivalDiscountLimitOneItemData(int position) const;

 private:
  // The act's itemList when its configuration is there and not empty.
  std::optional<nlohmann::json> DiscountGoods(int act_id) const;
  BackStageActivityData& model_;
  std::optional<std::vector<BsDiscountLimitGood>> discount_limit_;
  std::optional<std::vector<BsDiscountTreasureGood>> discount_treasure_;
  std::optional<std::vector<BsFestivalGiftBag>> festival_bags_;
  std::optional<int> festival_bag_count_;
};
