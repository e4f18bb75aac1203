#pragma once
// HUD part: land-war task and siege-time pane.
#include "game/mainui/mainui_part.h"

class MainUiCrossServiceZongHengDaLuLeftPane : public MainuiPart {
 public:
  explicit MainUiCrossServiceZongHengDaLuLeftPane(MainuiView* view) : MainuiPart(view) {}
};
