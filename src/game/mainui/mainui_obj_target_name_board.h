#pragma once
// HUD part: nearby target list.
#include "game/mainui/mainui_part.h"

class MainuiObjTargetNameBoard : public MainuiPart {
 public:
  explicit MainuiObjTargetNameBoard(MainuiView* view) : MainuiPart(view) {}
};
