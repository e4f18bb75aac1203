#pragma once
// The pane on the escort map: one button asks where the cart is and walks there.
#include "game/common/xui_base_view.h"

class FubenCrossServiceEscortView : public XuiBaseView {
 public:
  FubenCrossServiceEscortView();
  ~FubenCrossServiceEscortView() override;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
};
