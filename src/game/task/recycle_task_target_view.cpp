/*
 * Builds a panel with two buttons, each of which closes the panel and then starts one way of
 * recycling. LoadCallBack wires the buttons after the layout is loaded, and OnFlush places the
 * panel from the row data it is given.
 */
#include "game/task/recycle_task_target_view.h"

#include "engine/widgets.h"
#include "game/bag/bag_page.h"
#include "game/common/language.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/task/beside_row.h"

RecycleTaskTargetView::RecycleTaskTargetView() : XuiBaseView(ViewName::RecycleTaskTargetView) {
  is_any_click_close = true;
  config_tab = {XuiConfigEntry{"recycle_task_target_ui_cfg", 1, {0}}};
}

void RecycleTaskTargetView::LoadCallBack(int /*tab*/, int /*loaded_times*/) {
  // `run` is a plain function pointer, so a way can only be a static function or a lambda without
  // captures. The click handler copies it, as `way` itself is gone once LoadCallBack returns. A
  // button absent from the layout is passed over.
  auto way = [this](const char* name, const char* text, void (*run)()) {
    auto* button = GetNode<engine::Button>(name);
    if (!button) return;
    button->SetTitleText(Language::Text("Bag", text));
    XUI::AddClickEventListener(button, [this, run](engine::Node*) {
      Close();
      run();
    });
  };
  way("btn_recycle_task_bag", "RecycleVipTips", &BagPage::OpenRecycle);
  way("btn_recycle_task_npc", "RecycleVipbtnRight", [] { BagPage::TeleportTo("npcRecycleTeleId"); });
}

void RecycleTaskTargetView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  engine::Node* pane = GetNode("layout_recycle_task_ways");
  if (pane) beside_row::Place(GetRootNode(), pane->GetContentSize(), param_t);
}
