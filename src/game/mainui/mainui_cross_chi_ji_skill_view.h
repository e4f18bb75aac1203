#pragma once
// HUD part: battle-royale skill pane.
#include "game/mainui/mainui_part.h"

class MainuiCrossChiJiSkillView : public MainuiPart {
 public:
  explicit MainuiCrossChiJiSkillView(MainuiView* view) : MainuiPart(view) {}
  void SetVisible(bool flag);
};
