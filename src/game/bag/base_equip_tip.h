#pragma once
// Star attributes of strengthened equipment, as the equipment tips show them: by item type (or
// super-soul position 1 to 8) and strengthen level, from the star tables
// ("scripts/config/client/itemtip/equip_star_attrs_cfg").
#include <optional>
#include <vector>

#include "game/common/common_struct.h"

struct BaseEquipTip {
  static std::optional<std::vector<AttrRecord>> GetEquipStarAttrsConfig(int item_type, int level);
  static std::optional<std::vector<AttrRecord>> GetSuperSoulEquipStarAttrsConfig(int position, int level);
};
