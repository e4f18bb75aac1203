#pragma once
// HUD part: 3v3 mini map.
#include "game/mainui/mainui_part.h"

class MainuiCrossService3v3Map : public MainuiPart {
 public:
  explicit MainuiCrossService3v3Map(MainuiView* view) : MainuiPart(view) {}
};
