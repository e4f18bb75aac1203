/*
 * Turns config data into ready UI pieces: hex text or an item's config into a colour, an item id
 * into a record, a placeholder into a grid. Both MakePlaceholderGrid overloads settle the size
 * first and end in PlacedGrid, which creates the cells and hangs the view in the named parent.
 */
#include "game/equip_forge/gem_ui_helpers.h"

#include <algorithm>
#include <cstdio>

#include "game/common/colours.h"
#include "game/common/xui_base_view.h"

engine::Color3B HexColour(std::string_view hex) {
  const COLOR3B c = Str2C3b(hex);
  return {c.r, c.g, c.b};
}

engine::Color3B ItemQualityColour(const ItemConfigPtr& cfg) {
  char hex[16];
  // No config reads as 0 and gives 000000, black. Short values are padded, so 0x1f becomes 00001f
  // and the six characters read below are there.
  std::snprintf(hex, sizeof hex, "%06x", static_cast<unsigned>(cfg ? cfg->color : 0));
  return HexColour(std::string_view(hex, 6));
}

ItemConfigPtr ItemCfg(const ItemDataWrapper& item) {
  // The config already on the record wins; the lookup by id is the fallback.
  return item.stdItem ? item.stdItem : ItemData::Config(item.item_id);
}

ItemDataWrapper OneUnboundItem(int item_id) {
  AwardRecord award;
  award.type = 0;
  award.id = item_id;
  award.count = 1;
  award.bind = 0;
  return ItemData::AwardToItem(award);
}

engine::RefPtr<BaseCell> ItemCellIn(engine::Node* parent) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->SetIsViewEnabled(false);
  if (parent) {
    const engine::Size s = parent->GetContentSize();
    // A parent smaller than the cell gives a negative offset, so the cell sticks out evenly on
    // both sides.
    cell->SetPosition((s.width - BaseCell::kSize) / 2, (s.height - BaseCell::kSize) / 2);
    parent->AddChild(cell, 1);
  }
  return cell;
}

namespace {
std::unique_ptr<BaseGrid> PlacedGrid(XuiBaseView& view, const std::optional<XuiPlaceholder>& area,
                                     std::string_view parent, std::string name, const BaseGrid::Config& cfg) {
  auto grid = std::make_unique<BaseGrid>();
  grid->CreateCells(cfg);
  grid->SetGridName(std::move(name));
  if (area) grid->GetView()->SetPosition(area->x, area->y);
  if (engine::Node* p = view.GetNode(parent)) p->AddChild(grid->GetView(), 5);
  return grid;
}
}  // namespace

std::unique_ptr<BaseGrid> MakePlaceholderGrid(XuiBaseView& view, std::string_view ph, std::string_view parent,
                                              std::string name, int col, double row_h, RenderFactory factory) {
  const std::optional<XuiPlaceholder> area = view.GetPlaceholder(ph);
  BaseGrid::Config cfg;
  cfg.col = col;
  cfg.w = area ? area->w : 300;
  cfg.h = area ? area->h : 300;
  // Whole rows only, and at least one: height 300 with row_h 70 gives 4, with row_h 400 it gives
  // 1. row_h must be above zero.
  cfg.row = std::max(1, static_cast<int>(cfg.h / row_h));
  cfg.direction = BaseGrid::Direction::Vertical;
  cfg.itemRender = std::move(factory);
  return PlacedGrid(view, area, parent, std::move(name), cfg);
}

std::unique_ptr<BaseGrid> MakePlaceholderGrid(XuiBaseView& view, std::string_view ph, std::string_view parent,
                                              std::string name, BaseGrid::Config cfg) {
  const std::optional<XuiPlaceholder> area = view.GetPlaceholder(ph);
  // Unlike the overload above, there is no 300 by 300 fallback here.
  if (!area) return nullptr;
  cfg.w = area->w;
  cfg.h = area->h;
  return PlacedGrid(view, area, parent, std::move(name), cfg);
}
