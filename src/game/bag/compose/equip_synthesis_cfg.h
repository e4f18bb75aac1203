#pragma once
// The equipment compose table "EquipSynthesisConfig" read into our own records: compose type
// a, its recipe group b, entry c of a recipe list.
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/bag/compose/compose_item_ctrl.h"

struct EquipSynthesisCfg {
  static constexpr std::string_view kTable = "EquipSynthesisConfig";
  // Entry c of the first synthesis list of group b of type a; nothing, with one log line,
  // when any step is missing or the row does not read.
  static std::optional<ComposeRecipe> GetRecipe(int group, int index, int entry);
  // Every type's groups with both lists read, addresses written; a bad row is skipped with a
  // log line.
  static std::vector<std::vector<ComposeGroup>> ReadAll();
};
