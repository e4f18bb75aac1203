#pragma once
#include <memory>
#include <optional>

#include "game/common/base_controller.h"
#include "game/shop/shop_data.h"
#include "runtime/singleton_slot.h"

class ShopCtrl : public BaseController, public Singleton<ShopCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ShopCtrl]:Attempt to create singleton twice!";

  // A purchase from a store entry. The shop's messages come with the shop feature: until then
  // the request is logged and remembered.
  struct BuyRequest {
    int shop_id = 0;
    int count = 0;
    int item = 0;
    int flag = 0;
  };
  static void BuyItemFromStore(int shop_id, int count, int item, int flag);
  const std::optional<BuyRequest>& GetLastBuy() const { return last_buy_; }

 private:
  std::unique_ptr<ShopData> data_ = std::make_unique<ShopData>();
  std::optional<BuyRequest> last_buy_;
};
