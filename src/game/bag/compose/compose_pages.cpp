#include "game/bag/compose/compose_pages.h"

#include "game/bag/compose/compose_item_ctrl.h"

void ComposePage::UpdateData(const nlohmann::json& param_t) {
  HostedTabPage::UpdateData(param_t);
  ComposeItemCtrl* ctrl = ComposeItemCtrl::Instance;
  if (!ctrl) return;
  selected_page1_index = ctrl->page1_index;
  selected_page2_index = ctrl->page2_index;
  ctrl->page1_index = 0;
  ctrl->page2_index = 0;
}
