#pragma once
// HUD part: 3v3 score pane.
#include "game/mainui/mainui_part.h"

class MainuiCrossService3v3LeftPane : public MainuiPart {
 public:
  explicit MainuiCrossService3v3LeftPane(MainuiView* view) : MainuiPart(view) {}
};
