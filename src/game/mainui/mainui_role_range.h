#pragma once
// HUD part: view-range mask around the main role.
#include "game/mainui/mainui_part.h"

class MainuiRoleRange : public MainuiPart {
 public:
  explicit MainuiRoleRange(MainuiView* view) : MainuiPart(view) {}
};
