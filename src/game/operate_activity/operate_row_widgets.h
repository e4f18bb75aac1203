/*
 * Gives rows and pages access to the activity controller and its model, and builds the cells,
 * lists and digit bars they show. Requests go through the controller singleton with a command id
 * looked up from the act id, and are dropped silently when there is no controller. Cells start
 * hidden until ShowItems fills them. A digit bar hangs on the parent node and is also held by the
 * caller, who takes it down again with Drop.
 */
#pragma once
// The widgets the operated rows and pages build themselves from, and their requests: images,
// labels and buttons placed by centre, rows of item cells, named children, description rich
// texts and lists over a layout placeholder.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/digit_set.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/list_view.h"
#include "game/common/node_util.h"
#include "game/common/number_bar.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/row_widgets.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/operate_activity_ctrl.h"
#include "game/operate_activity/operate_activity_data.h"
#include "runtime/format_text.h"

namespace operact_ui {

// Null while no controller instance exists, so callers check the result before use, as ActDesc
// does. The pointer is borrowed from the controller.
inline OperateActivityData* Data() {
  return OperateActivityCtrl::Instance ? OperateActivityCtrl::Instance->GetData() : nullptr;
}

// An omitted oper_type is passed on as an empty optional, not as 0.
inline void Claim(int act_id, int index, std::optional<int> oper_type = std::nullopt) {
  if (OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(act_id), act_id, index,
                                                    oper_type);
}

using row_widgets::Btn;
using row_widgets::Image;
using row_widgets::Label;
using row_widgets::RowBg;

// Lays n hidden cells in a row from x0; parent must not be null. With n = 3, x0 = 50 and gap = 80
// they sit at x 50, 130 and 210 and are named item_1 to item_3, counting from 1. An n of 0 gives
// an empty vector.
inline std::vector<engine::RefPtr<BaseCell>> Cells(engine::Node* parent, int n, double x0, double y, double gap,
                                                   std::string_view prefix = "item_") {
  std::vector<engine::RefPtr<BaseCell>> cells;
  for (int i = 0; i < n; ++i) {
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName(std::string(prefix) + std::to_string(i + 1));
    cell->SetScale(0.8);
    cell->SetPosition(x0 + gap * i, y);
    cell->SetVisible(false);
    parent->AddChild(cell.get(), 99);
    cells.push_back(cell);
  }
  return cells;
}

// The number of cells is fixed by the row: three cells with two items hide the third, while five
// items show just the first three. A hidden cell is not given new data.
inline void ShowItems(std::vector<engine::RefPtr<BaseCell>>& cells, const std::vector<ItemDataWrapper>& items) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    cells[i]->SetVisible(i < items.size());
    if (i < items.size()) cells[i]->SetData(items[i]);
  }
}

using node_util::Child;
using node_util::EnableNode;
using node_util::SetText;
using node_util::ShowNode;

inline void ReqData(int act_id) {
  if (OperateActivityCtrl::Instance)
    OperateActivityCtrl::Instance->ReqOperateActData(OperateActivityData::GetOneOpenActCmdID(act_id), act_id);
}

inline void Rich(XuiBaseView* view, std::string_view name, const std::string& text, bool centre = false) {
  if (!view) return;
  auto* rich = view->GetNode<engine::RichText>(name);
  if (!rich) return;
  // Changes the horizontal anchor alone and keeps the vertical one from the layout. A later call
  // without centre does not put the old anchor back.
  if (centre) rich->SetAnchorPoint({0.5, rich->GetAnchorPoint().y});
  RichTextUtil::ParseRichText(rich, text, 20);
}

// Without a model or a config for the act, the template is still formatted, with an empty
// description.
inline std::string ActDesc(int act_id) {
  const OperateActivityData* d = Data();
  const OperateActCfg* cfg = d ? d->GetActCfgByActID(act_id) : nullptr;
  return FormatText(Language::Text("OperateActivity", "ActInterp"), cfg ? cfg->act_desc : std::string());
}

// The placeholder's name also becomes the name of the list.
inline std::unique_ptr<ListView> ListOver(XuiBaseView& view, std::string_view pane, std::string_view ph,
                                          RenderFactory rows, ListView::Direction dir = ListView::Direction::Vertical,
                                          double interval = 4, int z = 10) {
  auto list = MakeLayoutList(view, view.GetNode(pane), ph, std::move(rows),
                             {.name = ph, .interval = interval, .direction = dir, .z = z});
  // The list may be null, so callers must check it as well.
  if (list) list->JumpToTop();
  return list;
}

// A digit bar's image prefix from a folder builder's path ("…/vip_.png" → "…/vip_").
inline std::string DigitPrefix(std::string path) { return DigitSetPrefix(std::move(path)); }

// A null parent gives a null bar, so the result needs a check before use. The bar shows 0 until
// the caller sets a number.
inline engine::RefPtr<NumberBar> DigitBar(engine::Node* parent, std::string_view name, std::string root, double x,
                                          double y) {
  if (!parent) return nullptr;
  auto bar = NumberBar::Create();
  bar->SetName(std::string(name));
  bar->SetRootPath(std::move(root));
  bar->SetGravity(NumberBarGravity::Center);
  bar->SetPosition({x, y});
  bar->SetNumber(0);
  parent->AddChild(bar.get(), 5);
  return bar;
}

// Detaches the bar while the reference still holds it, then clears the reference, so a second call
// does nothing.
inline void Drop(engine::RefPtr<NumberBar>& bar) {
  if (bar) bar->RemoveFromParent();
  bar.reset();
}

}  // namespace operact_ui
