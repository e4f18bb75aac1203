#pragma once
// HUD part: simple-mode exit pane.
#include "game/mainui/mainui_part.h"

class MainuiOutSimplePane : public MainuiPart {
 public:
  explicit MainuiOutSimplePane(MainuiView* view) : MainuiPart(view) {}
  void SetVisible(bool flag);
};
