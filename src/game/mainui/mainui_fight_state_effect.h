#pragma once
// HUD part: effects of the main role's automatic states.
#include "game/mainui/mainui_part.h"

class MainuiFightStateEffect : public MainuiPart {
 public:
  explicit MainuiFightStateEffect(MainuiView* view) : MainuiPart(view) {}
};
