#pragma once
// Per-window show rules that other features register (the HUD's entry icons and the unlock
// check ask them). A window without a rule answers false, logged once.
#include <functional>
#include <string_view>

class FunOpenRules {
 public:
  using Rule = std::function<bool()>;
  static void Set(std::string_view view, Rule fn);
  static void Clear(std::string_view view);
  static bool Check(std::string_view view);
};
