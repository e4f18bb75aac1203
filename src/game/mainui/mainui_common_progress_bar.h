#pragma once
// HUD part: activity progress bar.
#include "game/mainui/mainui_part.h"

class MainuiCommonProgressBar : public MainuiPart {
 public:
  explicit MainuiCommonProgressBar(MainuiView* view) : MainuiPart(view) {}
};
