#pragma once
// The spring set's pretty-gift groups: goods bought one after another.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsPrettyGiftKind : public ActKindBase {
 public:
  explicit BsPrettyGiftKind(BackStageActivityData& model) : model_(model) {}

  struct PrettyGoods {
    int idx = 0;
    std::int64_t need_gold = 0;   // needGoldNum
    std::int64_t need_gold2 = 0;  // needGoldNum2, the worth shown beside the price
    int state = 0;                // 0 not bought
    std::vector<ItemDataWrapper> show_awards;
  };
  struct PrettyGroup {
    int idx = 0;
    std::int64_t priority = 1000;
    std::optional<std::int64_t> openday;
    std::vector<PrettyGoods> goods;
  };
  void InitPrettyGiftBagData(const BsPrettyGiftData& d);
  void UpdatePrettyGiftBagData(const BsPrettyGiftResult& r);
  const std::vector<PrettyGroup>& GetPrettyGiftBagData() const { return pretty_gift_bag_data; }
  // The group's first goods not bought, or nothing (sold out, or no such group).
  const PrettyGoods* GetPrettyGiftNowInfo(int group) const;
  bool IsPrettyGiftBagRemind() const { return false; }
  // The groups stay after the act closes until the next data replaces them.
  void ClearPrettyGiftBagData() {}

 private:
  BackStageActivityData& model_;
  std::vector<PrettyGroup> pretty_gift_bag_data;
};
