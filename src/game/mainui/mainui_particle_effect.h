#pragma once
// HUD part: HUD celebration effects.
#include "game/mainui/mainui_part.h"

class MainuiParticleEffect : public MainuiPart {
 public:
  explicit MainuiParticleEffect(MainuiView* view) : MainuiPart(view) {}
};
