#pragma once
// HUD part: cross-server activity list of the left tracker.
#include "game/mainui/mainui_part.h"

class MainuiCrossserverGuide : public MainuiPart {
 public:
  explicit MainuiCrossserverGuide(MainuiView* view) : MainuiPart(view) {}
};
