#pragma once
// HUD part: nearby NPC name board.
#include "game/mainui/mainui_part.h"

class MainuiNpcNameBoard : public MainuiPart {
 public:
  explicit MainuiNpcNameBoard(MainuiView* view) : MainuiPart(view) {}
};
