#pragma once
// The lists of the job-change windows: a list at a layout placeholder on a page node, with cells
// of a row template.
#include <memory>
#include <string_view>

#include <nlohmann/json.hpp>

#include "game/common/list_view.h"
#include "game/common/xui_base_view.h"

// Nothing when the page or the placeholder is missing (both logged by the lookups).
template <class Cell>
std::unique_ptr<ListView> MakeChangeJobList(XuiBaseView* view, std::string_view parent_name, std::string_view ph,
                                            std::string_view item_ph, ListView::Direction dir, double spacing) {
  engine::Node* parent = view->GetNode(parent_name);
  const std::optional<XuiPlaceholder> area = view->GetPlaceholder(ph);
  if (!parent || !area) return nullptr;
  const nlohmann::json row = view->GetPlaceholder(item_ph).value_or(XuiPlaceholder{}).template_node;
  auto list = std::make_unique<ListView>();
  list->Create(
      parent, area->x, area->y, area->w, area->h,
      [row] { return engine::RefPtr<BaseRender>(engine::MakeRef<Cell>(row)); }, dir, 100);
  list->SetItemsInterval(spacing);
  return list;
}
