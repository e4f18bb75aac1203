/*
 * Sets up the pane shown on the escort map and passes a click on its button to
 * CrossServiceEscortCtrl.
 */
#include "game/cross_service_escort/fuben_cross_service_escort_view.h"

#include "game/common/xui.h"
#include "game/cross_service_escort/cross_service_escort_ctrl.h"

FubenCrossServiceEscortView::FubenCrossServiceEscortView() {
  is_modal = false;
  texture_path_list = {"res/xui/fuben.png"};
  config_tab = {XuiConfigEntry{"fuben_view_ui_cfg", 12, {0}}};
  // Beside the character, not over it.
  root_node_off_pos = {360, 60};
}

FubenCrossServiceEscortView::~FubenCrossServiceEscortView() = default;

// The listener is added on the first load only. It captures nothing and looks up the controller at
// each click, so a missing instance just makes the click do nothing.
void FubenCrossServiceEscortView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times != 1) return;
  XUI::AddClickEventListener(GetNode("escortBtn"), [](engine::Node*) {
    if (CrossServiceEscortCtrl::Instance) CrossServiceEscortCtrl::Instance->TrackEscortReq();
  });
}
