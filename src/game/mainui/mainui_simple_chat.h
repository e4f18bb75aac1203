#pragma once
// HUD part: simple-mode chat panel.
#include "game/mainui/mainui_part.h"

class MainuiSimpleChat : public MainuiPart {
 public:
  explicit MainuiSimpleChat(MainuiView* view) : MainuiPart(view) {}
  void UpdateWorldChatContent();
};
