#pragma once
// Windows of item processing the bag controller makes: the equipment recycle window, the
// compose-equipment picker and the smelt record and reward preview. The last three stand in the
// common frame with their titles; their pages come with item processing.
#include "game/bag/recycle/recycle_view.h"
#include "game/bag/smelt/smelt_views.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"

class FramedLeastView : public XuiBaseView {
 public:
  explicit FramedLeastView(std::string_view name) : XuiBaseView(name) {
    is_modal = true;
    config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"common_ui_cfg", 2, {0}}};
  }
};
