#pragma once
// HUD part: seven-day login gift bubble.
#include "game/mainui/mainui_part.h"

class MainuiLandGiftTips : public MainuiPart {
 public:
  explicit MainuiLandGiftTips(MainuiView* view) : MainuiPart(view) {}
};
