#pragma once
// One award of a login strip as the login kinds hand it to their cells: an item id used as is
// (no award-type conversion), its count and bind flag, and the special quality effect drawn on
// the cell, when the row names one.
#include <optional>

#include "game/common/common_struct.h"

struct LoginAwardItem {
  int item_id = 0;
  int num = 0;
  int is_bind = 0;
  std::optional<int> sp_effect_id;

  // The item record a plain item cell draws (config attached when the item has one).
  ItemDataWrapper AsItem() const;
  friend bool operator==(const LoginAwardItem&, const LoginAwardItem&) = default;
};
