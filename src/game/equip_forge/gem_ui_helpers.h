#pragma once
// Small pieces the gem page, the quench window and the super-soul windows share.
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"

class XuiBaseView;

// "RRGGBB" as a text colour.
engine::Color3B HexColour(std::string_view hex);
// An item name's colour: the config's `color` as at least six lower-case hex digits, the first
// six read as red, green and blue.
engine::Color3B ItemQualityColour(const ItemConfigPtr& cfg);
ItemConfigPtr ItemCfg(const ItemDataWrapper& item);
// One unbound unit of the item id, as an item record.
ItemDataWrapper OneUnboundItem(int item_id);
// An item cell without tips or touch, centred in the parent (none: not placed).
engine::RefPtr<BaseCell> ItemCellIn(engine::Node* parent);
// A vertical grid over the placeholder's rectangle inside the named parent node, `col` columns
// of rows `row_h` high, its cells named "<name>_cell_<index>".
std::unique_ptr<BaseGrid> MakePlaceholderGrid(XuiBaseView& view, std::string_view ph, std::string_view parent,
                                              std::string name, int col, double row_h, RenderFactory factory);
// The grid `cfg` describes (its width and height taken from the placeholder) at the placeholder
// inside the named parent node; nothing without the placeholder.
std::unique_ptr<BaseGrid> MakePlaceholderGrid(XuiBaseView& view, std::string_view ph, std::string_view parent,
                                              std::string name, BaseGrid::Config cfg);
