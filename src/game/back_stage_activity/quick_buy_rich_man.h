#pragma once
// The dice board's purchase window: the price of one die from the page's flush ("param" = [{cost}]),
// a count stepper and the buy button, which asks the server for that many dice and closes. The
// server checks the money and answers with the new count of dice bought.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/widgets.h"
#include "game/shop/quick_buy_view.h"

class QuickBuyRichMan : public QuickBuyView {
 public:
  // Diamonds, the money of the board's price.
  static constexpr int kDiamondType = 10;
  static constexpr int kMaxCount = 99;

  QuickBuyRichMan();
  std::int64_t GetCost() const { return cost_; }

 protected:
  std::optional<ShopColumnEntry> EntryFromParam(const nlohmann::json& param) const override;
  std::int64_t MoneyHeld(const ShopColumnEntry& entry) const override;
  void Buy(const ShopColumnEntry& entry, int count) override;
  void ShowEntry() override;
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  std::int64_t cost_ = 0;
  engine::RefPtr<engine::ImageView> dice_;
};
