#pragma once
#include <memory>
#include <optional>

#include "game/common/base_controller.h"
#include "game/common/view_ptr.h"
#include "shop.pb.h"
#include "game/shop/shop_data.h"
#include "runtime/singleton_slot.h"

class QuickBuyView;

class ShopCtrl : public BaseController, public Singleton<ShopCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ShopCtrl]:Attempt to create singleton twice!";

  ShopCtrl();
  ~ShopCtrl() override;

  // A purchase from a store entry: sent, and remembered for the callers that look at it. The
  // goods arrive as bag changes.
  struct BuyRequest {
    int shop_id = 0;
    int count = 0;
    int item = 0;
    int flag = 0;
  };
  static void BuyItemFromStore(int shop_id, int count, int item, int flag);
  const std::optional<BuyRequest>& GetLastBuy() const { return last_buy_; }

  QuickBuyView* GetQuickBuyView() const { return quick_buy_view_.get(); }

  void OnQuickBuyList(const SCQuickBuyList& msg);
  void OnBuyItemResult(const SCBuyItemResult& msg);

 private:
  std::unique_ptr<ShopData> data_ = std::make_unique<ShopData>();
  std::optional<BuyRequest> last_buy_;
  ViewPtr<QuickBuyView> quick_buy_view_;
};
