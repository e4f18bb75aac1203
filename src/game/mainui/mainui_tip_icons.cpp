/*
 * Keeps the tip icons in one map inside the Globals slot; InvateTip writes it, while Get and Tap
 * look the type up afresh on every call.
 */
#include "game/mainui/mainui_tip_icons.h"

#include <utility>

#include "runtime/script_globals.h"

bool MainuiTipIcons::InvateTip(int tip_type, int count, std::function<void()> on_tap) {
  // Tested before the count, so on a cross server withdrawing another type is refused as well.
  if (Globals().IS_ON_CROSSSERVER && tip_type != MAINUI_TIP_TYPE::DeathDrop) return false;
  auto& icons = Globals().Slot<MainuiTipIcons>().icons;
  if (count <= 0) {
    icons.erase(tip_type);
    return true;
  }
  icons[tip_type] = {count, std::move(on_tap)};
  return true;
}

const MainuiTipIcon* MainuiTipIcons::Get(int tip_type) {
  const auto& icons = Globals().Slot<MainuiTipIcons>().icons;
  auto it = icons.find(tip_type);
  return it == icons.end() ? nullptr : &it->second;
}

void MainuiTipIcons::Tap(int tip_type) {
  const MainuiTipIcon* icon = Get(tip_type);
  if (!icon || !icon->on_tap) return;
  std::function<void()> fn = icon->on_tap;  // the tap may withdraw the icon
  fn();
}
