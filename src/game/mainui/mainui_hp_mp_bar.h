#pragma once
// HUD part: HP/MP bar of simple mode.
#include "game/mainui/mainui_part.h"

class MainuiHpMpBar : public MainuiPart {
 public:
  explicit MainuiHpMpBar(MainuiView* view) : MainuiPart(view) {}
  void SetAttackMode(int mode);
};
