#pragma once
// The unlock check of windows: store-review and cross-server hiding, then the window's row of
// "funopen_auto" by level and open-server day. A window without a row is allowed; the
// features' own show rules (FunOpenRules) stay with their entry icons.
#include <optional>
#include <string>
#include <string_view>

#include "game/common/view_manager.h"

struct FunOpen {
  static constexpr std::string_view kTable = "funopen_auto";

  static ViewManager::FunOpenAnswer CheckFunOpen(std::string_view view, std::optional<int> tab = std::nullopt);
  // False while the open-server day is below the row's openDay2 (when set above 0).
  static bool CheckModalBtnShow(std::string_view view);
  // Registers CheckFunOpen with the window registry unless a check is there already.
  static void RegisterAsUnlockCheck();
};
