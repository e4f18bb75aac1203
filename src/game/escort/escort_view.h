#pragma once
// The escort window: the four carts and their rewards, the cart on offer, the refresh items and
// the runs left, the refresh, one-key refresh, one-key completion and start buttons.
#include <string_view>

#include "engine/ref.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"

class EscortView : public XuiBaseView {
 public:
  static constexpr int kCarts = 4;

  EscortView();
  ~EscortView() override;

  // The confirmations, null before their first use.
  Alert* GetFlushAlert() const { return flush_alert_.get(); }
  Alert* GetYiJianAlert() const { return yijian_alert_.get(); }
  Alert* GetCompleteAlert() const { return complete_alert_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FillStatic();
  void UpdateEscortData();
  void OnRefresh();
  void OnRefreshYiJian();
  void OnCompleteYiJian();
  void OnStart();
  static Alert& Ask(ViewPtr<Alert>& alert, bool check_box);

  ScopedBinding data_binding_;
  engine::RefPtr<engine::RichText> explain_;
  ViewPtr<Alert> flush_alert_;
  ViewPtr<Alert> yijian_alert_;
  ViewPtr<Alert> complete_alert_;
};
