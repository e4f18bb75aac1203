#pragma once
// The special-ring offer: one item of a store (657 of store 5) with a buy button behind a
// confirmation and the item's tip. It closes itself once the shop drops the entry. Made by
// GuideCtrl, not registered by name.
#include "game/common/alert.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class SpecialRingView : public XuiBaseView {
 public:
  static constexpr int kItemId = 657;
  static constexpr int kStore = 5;

  SpecialRingView();
  ~SpecialRingView() override;

  // The buy tap: the confirmation with the configured price; without a price nothing opens.
  void OnClickBuy();
  void OnClickTip();
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void ReleaseCallBack() override;

 private:
  void OnShopDataUpdate();
  void Buy();

  ViewPtr<Alert> alert_;
  ScopedBinding shop_binding_;
};
