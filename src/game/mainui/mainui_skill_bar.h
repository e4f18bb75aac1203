#pragma once
// HUD part: skill bar.
#include <string>
#include <string_view>

#include "game/common/xui_base_view.h"
#include "game/mainui/mainui_part.h"

class MainuiSkillBar : public MainuiPart {
 public:
  explicit MainuiSkillBar(MainuiView* view) : MainuiPart(view) {}
  void ActAutoFightRemindEffect();
  void CancelAutoFightRemindEffect();
  void SetVisible(bool flag);
  void RemindGroupChange(const std::string& group, int count);
  XuiUiNode OnGetUiNode(std::string_view name);
  void OnClickAutoFight();
};
