#pragma once
// HUD part: joystick and keyboard walking.
#include "game/mainui/mainui_part.h"

class MainuiJoystick : public MainuiPart {
 public:
  explicit MainuiJoystick(MainuiView* view) : MainuiPart(view) {}
};
