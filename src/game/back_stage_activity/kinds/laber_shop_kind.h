#pragma once
// The labour-day paid shop in two parts: replaced whole by the next act data, not cleared when
// the act closes; its red dot counts the medal shop only.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsLaberShopKind : public ActKindBase {
 public:
  explicit BsLaberShopKind(BackStageActivityData& model) : model_(model) {}

  // shop_data[shop - 1][gift - 1][tier - 1]: 0 can be bought, 1 bought.
  struct LaberShopState {
    std::int64_t jifen = 0;
    std::vector<std::vector<std::vector<int>>> shop_data;
    // The tier states of a gift (empty when the state has none).
    const std::vector<int>* Gift(int shop, int gift) const;
  };
  void SetLaberFuFei_Shop(const BsLaberShopData& d);
  void UpdateLaberFuFei_Shop(const BsLaberShopResult& r);
  bool BackStageLaberShopRemind() const;
  const std::optional<LaberShopState>& GetLaberFuFeiShopData() const { return laberFuFei_Shop_data; }

 private:
  BackStageActivityData& model_;
  std::optional<LaberShopState> laberFuFei_Shop_data;
};
