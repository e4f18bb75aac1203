#include "game/guide/welcome_view.h"

#include "game/common/xui.h"
#include "game/guide/guide_ctrl.h"

WelcomeView::WelcomeView() {
  is_modal = true;
  config_tab = {XuiConfigEntry{"welcome_ui_cfg", 1, {0}}};
}

void WelcomeView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode(kStartButton), [this](engine::Node*) { OnClickStart(); });
}

void WelcomeView::OnClickStart() {
  if (click_callback_) click_callback_();
  if (GuideCtrl::Instance) GuideCtrl::Instance->SendWelcomeStart();
  Close();
}
