#pragma once
// Recipes of the equipment compose table "EquipSynthesisConfig": group a (the compose page's
// first index), index b (its second), entry c of the first synthesis list.
#include <optional>
#include <string_view>

#include "game/bag/compose/compose_item_ctrl.h"

struct EquipSynthesisCfg {
  static constexpr std::string_view kTable = "EquipSynthesisConfig";
  // Nothing, with one log line, when any step is missing or the row does not read.
  static std::optional<ComposeRecipe> GetRecipe(int group, int index, int entry);
};
