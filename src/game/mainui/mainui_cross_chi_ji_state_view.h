#pragma once
// HUD part: battle-royale state line.
#include "game/mainui/mainui_part.h"

class MainuiCrossChiJiStateView : public MainuiPart {
 public:
  explicit MainuiCrossChiJiStateView(MainuiView* view) : MainuiPart(view) {}
  void SetVisible(bool flag);
};
