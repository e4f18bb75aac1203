#pragma once
// HUD part: cross-server boss secret realm pane.
#include "game/mainui/mainui_part.h"

class MainuiCrossBossMijingPane : public MainuiPart {
 public:
  explicit MainuiCrossBossMijingPane(MainuiView* view) : MainuiPart(view) {}
};
