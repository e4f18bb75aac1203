#pragma once
#include <string_view>

class ItemData {
 public:
  // Opens the window of a reference "View" or "View#tab_key" (no tab when the key is empty or
  // names no tab); nothing for an empty reference.
  static void OpenViewByCfg(std::string_view reference);
};
