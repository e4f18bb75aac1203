#pragma once
// The quick-buy window of the operated shops, opened under QuickBuyTwo (discount limit-buy) and
// QuickBuyAcientShop (spend score): one good of an act, its price and the purchases left; OK
// sends the act's purchase of one and closes, and a good with nothing left is refused here. The
// server answers with the good's new stock. An offer flushed with "back_stage" true is a
// back-stage discount entry and is bought through the back-stage request with its idx.
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/shop/quick_buy_view.h"

class ActivityQuickBuyView : public QuickBuyView {
 public:
  // Diamonds, the money of the operated shops' prices.
  static constexpr int kDiamondType = 10;

  explicit ActivityQuickBuyView(std::string_view view_name);

  // The record the shops' cells flush under "param" (in a one-element list).
  static nlohmann::json Offer(int act_id, int idx, int rest_cnt, std::int64_t price, int item_id, int num);

  int GetActId() const { return act_id_; }
  int GetRestCount() const { return rest_cnt_; }
  bool IsBackStageOffer() const { return back_stage_; }
  // OK: refused with the stock text when nothing is left, else the purchase.
  void OnClickOk();

 protected:
  std::optional<ShopColumnEntry> EntryFromParam(const nlohmann::json& param) const override;
  std::int64_t MoneyHeld(const ShopColumnEntry& entry) const override;
  void Buy(const ShopColumnEntry& entry, int count) override;
  void ShowEntry() override;
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  int act_id_ = 0;
  int rest_cnt_ = 0;
  bool back_stage_ = false;
};
