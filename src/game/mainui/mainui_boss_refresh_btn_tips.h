#pragma once
// HUD part: boss refresh button.
#include "game/mainui/mainui_part.h"

class MainuiBossRefreshBtnTips : public MainuiPart {
 public:
  explicit MainuiBossRefreshBtnTips(MainuiView* view) : MainuiPart(view) {}
};
