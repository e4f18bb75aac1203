/*
 * Creates list views whose rectangle comes from a window's layout. The public functions find the
 * area and the row template, return null if a needed part is missing, and leave creation and
 * styling to Make. The caller owns the returned list.
 */
#include "game/common/layout_list.h"

#include <optional>
#include <string>

namespace {

std::unique_ptr<ListView> Make(engine::Node* parent, const XuiPlaceholder& area, RenderFactory factory,
                               const LayoutListStyle& style) {
  auto list = std::make_unique<ListView>();
  list->Create(parent, area.x, area.y, area.w, area.h, std::move(factory), style.direction, style.z);
  if (!style.name.empty() && list->GetView()) list->GetView()->SetName(std::string(style.name));
  list->SetItemsInterval(style.interval);
  list->SetMargin(style.margin);
  // The division is cut to whole rows: an area 300 high with rows of 50 and an interval of 10
  // gives 300 / 60 = 5 cells at least.
  if (style.fill_row_h > 0) list->SetMinCount(static_cast<int>(area.h / (style.fill_row_h + style.interval)));
  return list;
}

}  // namespace

std::unique_ptr<ListView> MakeLayoutList(XuiBaseView& view, engine::Node* parent, std::string_view area_ph,
                                         RenderFactory factory, const LayoutListStyle& style) {
  const std::optional<XuiPlaceholder> area = view.GetPlaceholder(area_ph);
  if (!parent || !area) return nullptr;
  return Make(parent, *area, std::move(factory), style);
}

std::unique_ptr<ListView> MakeLayoutList(XuiBaseView& view, engine::Node* parent, std::string_view area_ph,
                                         std::string_view row_ph, RenderFactory (*make_factory)(nlohmann::json),
                                         const LayoutListStyle& style) {
  const std::optional<XuiPlaceholder> area = view.GetPlaceholder(area_ph);
  if (!parent || !area) return nullptr;
  // A missing row placeholder does not stop the list here: the factory then gets the template of a
  // default placeholder. MakePaneList returns null in that case.
  return Make(parent, *area, make_factory(view.GetPlaceholder(row_ph).value_or(XuiPlaceholder{}).template_node), style);
}

std::unique_ptr<ListView> MakePaneList(XuiBaseView& view, std::string_view pane, std::string_view row_ph,
                                       RenderFactory (*make_factory)(nlohmann::json), const LayoutListStyle& style) {
  engine::Node* node = view.GetNode(pane);
  const std::optional<XuiPlaceholder> row = view.GetPlaceholder(row_ph);
  if (!node || !row) return nullptr;
  const engine::Size size = node->GetContentSize();
  // Only the size is taken from the pane, because the list becomes its child and the pane's own
  // position must not be added again.
  XuiPlaceholder area;
  area.w = size.width;
  area.h = size.height;
  return Make(node, area, make_factory(row->template_node), style);
}
