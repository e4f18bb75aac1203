#pragma once
// The HUD root window. It has no sheets and no layout record, so its build completes inside
// Open; the login road opens it hidden and the first scene shows it.
#include "game/common/xui_base_view.h"

class MainUiView : public XuiBaseView {
 public:
  MainUiView();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
};
