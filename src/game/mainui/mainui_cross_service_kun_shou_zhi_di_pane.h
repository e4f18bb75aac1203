#pragma once
// HUD part: beast-battle boss pane.
#include "game/mainui/mainui_part.h"

class MainUiCrossServiceKunShouZhiDiPane : public MainuiPart {
 public:
  explicit MainUiCrossServiceKunShouZhiDiPane(MainuiView* view) : MainuiPart(view) {}
};
