#pragma once
// HUD part: land-war HP and treasure-box pane.
#include "game/mainui/mainui_part.h"

class MainUiCrossServiceZongHengDaLuHpPane : public MainuiPart {
 public:
  explicit MainUiCrossServiceZongHengDaLuHpPane(MainuiView* view) : MainuiPart(view) {}
};
