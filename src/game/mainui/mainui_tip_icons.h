#pragma once
// The HUD chat strip's tip icons by MAINUI_TIP_TYPE: the count shown and what a tap does. Kept
// per run of the game layer; the chat strip draws what is here.
#include <functional>
#include <map>

#include "game/mainui/mainui_data.h"

struct MainuiTipIcon {
  int count = 0;
  std::function<void()> on_tap;
};

struct MainuiTipIcons {
  // Count above 0 shows the icon (replacing its tap), 0 or less hides it. False when refused:
  // on a cross server only the death-drop tip shows.
  static bool InvateTip(int tip_type, int count, std::function<void()> on_tap = {});
  // The shown icon of the type, or null.
  static const MainuiTipIcon* Get(int tip_type);
  // A tap on the icon: runs its callback.
  static void Tap(int tip_type);

  std::map<int, MainuiTipIcon> icons;
};
