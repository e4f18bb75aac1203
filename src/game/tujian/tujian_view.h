#pragma once
// The atlas window's place under its name; the atlas feature fills it.
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"

class TuJianView : public XuiBaseView {
 public:
  TuJianView() : XuiBaseView(ViewName::Atlas) {
    is_modal = true;
    config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  }
};
