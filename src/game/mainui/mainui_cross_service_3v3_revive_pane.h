#pragma once
// HUD part: 3v3 revive pane.
#include "game/mainui/mainui_part.h"

class MainuiCrossService3v3RevivePane : public MainuiPart {
 public:
  explicit MainuiCrossService3v3RevivePane(MainuiView* view) : MainuiPart(view) {}
  void SetShowRevivePane(double seconds);
};
