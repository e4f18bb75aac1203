#pragma once
// HUD part: message over the top of the screen.
#include "game/mainui/mainui_part.h"

class MainuiRoleTopTips : public MainuiPart {
 public:
  explicit MainuiRoleTopTips(MainuiView* view) : MainuiPart(view) {}
};
