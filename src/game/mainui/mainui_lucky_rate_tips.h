#pragma once
// HUD part: lucky-drop tip.
#include "game/mainui/mainui_part.h"

class MainuiLuckyRateTips : public MainuiPart {
 public:
  explicit MainuiLuckyRateTips(MainuiView* view) : MainuiPart(view) {}
};
