#pragma once
// HUD part: right navigation buttons of the bottom navigation area.
#include <string>
#include <string_view>

#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_part.h"

class MainuiNavBtnRight : public MainuiPart {
 public:
  explicit MainuiNavBtnRight(MainuiView* view) : MainuiPart(view) {}
  void NavBtnRightRemindGroupChange(const std::string& group, int count);
  XuiUiNode OnGetUiNode(std::string_view name);
  void ShowImmediately();
};
