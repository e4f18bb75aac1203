#pragma once
// The buy-quantity dialog of the bag shop: the row's item and price, a quantity box that
// starts at the row's pre-filled number, and a buy button that asks the bag shop's store.
#include "game/bag/bag_page.h"
#include "game/common/xui_base_view.h"

class NpcBuyView : public XuiBaseView {
 public:
  static constexpr int kBagShopStore = 1;  // the NPC store key of the bag shop

  NpcBuyView();
  const BagShopRow& GetRow() const { return row_; }
  void OnClickBuy();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  BagShopRow row_;
  engine::RefPtr<BaseCell> cell_;
};
