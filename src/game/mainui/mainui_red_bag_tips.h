#pragma once
// HUD part: money-rain icon.
#include "game/mainui/mainui_part.h"

class MainUiRedBagTips : public MainuiPart {
 public:
  explicit MainUiRedBagTips(MainuiView* view) : MainuiPart(view) {}
};
