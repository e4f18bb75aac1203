#pragma once
// Star attributes of strengthened equipment, as the equipment tips show them: by item type (or
// super-soul position 1 to 8) and strengthen level, from the star tables
// ("scripts/config/client/itemtip/equip_star_attrs_cfg"); and the attribute pane the equipment
// tips share.
#include <optional>
#include <vector>

#include "engine/list_view.h"
#include "game/common/common_struct.h"

// The pane a tip's scroll view holds: its size and node.
struct EquipTipPane {
  engine::Size size;
  engine::Node* node = nullptr;
};

struct BaseEquipTip {
  static std::optional<std::vector<AttrRecord>> GetEquipStarAttrsConfig(int item_type, int level);
  static std::optional<std::vector<AttrRecord>> GetSuperSoulEquipStarAttrsConfig(int position, int level);
  static constexpr double kPaneWidth = 370;
  static constexpr double kPaneFontSize = 20;
  static constexpr double kPanePadding = 10;
  // Builds the attribute pane into the scroll view's content: the config's attributes, one a
  // line. `from` is the tip's source (EquipTip), for panes that show more by source.
  static EquipTipPane UpdataPane(engine::ScrollView* scroll, const ItemDataWrapper& data, int from);
};
