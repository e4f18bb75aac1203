#pragma once
// HUD part: back button on cross-server maps.
#include "game/mainui/mainui_part.h"

class MainuiCrossBackBtn : public MainuiPart {
 public:
  explicit MainuiCrossBackBtn(MainuiView* view) : MainuiPart(view) {}
};
