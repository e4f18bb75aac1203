#pragma once
// HUD part: cross-server activity icon with countdown.
#include "game/mainui/mainui_part.h"

class MianuiCrossActibityTips : public MainuiPart {
 public:
  explicit MianuiCrossActibityTips(MainuiView* view) : MainuiPart(view) {}
};
