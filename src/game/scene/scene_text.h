#pragma once
// Floating change texts over the screen: the battle-power change ("战力 +120") rises from the
// middle and fades. The baseline the change is measured from is shared by every caller and
// lives in the layer's globals, so a restart starts without one.
#include <cstdint>
#include <vector>

#include "engine/text.h"

struct CapabilityEffect {
  // Below 0 until a first value is set.
  std::int64_t old_role_capability = -1;
};

class SceneText {
 public:
  static constexpr const char* kCapabilityNodeName = "scene_text_capability";
  static constexpr double kFloatSeconds = 1.2;
  static constexpr double kRise = 80;
  static constexpr double kFontSize = 26;

  static CapabilityEffect& GetCapabilityEffect();
  // Shows the new power against the baseline, which then takes it; no baseline yet or no
  // change shows nothing.
  static void PlayCapabilityChangeEffect(std::int64_t new_capability);
  // Removes the floating numbers and forgets the baseline.
  static void ClearNum();
  // The change texts floating now, oldest first.
  static std::vector<engine::Text*> GetShownTexts();
};
