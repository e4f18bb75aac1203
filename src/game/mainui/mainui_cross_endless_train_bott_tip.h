#pragma once
// HUD part: endless-trial bottom tip.
#include "game/mainui/mainui_part.h"

class MainUiCrossEndlessTrainBottTip : public MainuiPart {
 public:
  explicit MainUiCrossEndlessTrainBottTip(MainuiView* view) : MainuiPart(view) {}
};
