#include "game/mainui/mainui_ctrl.h"

#include "game/common/view_events.h"
#include "game/common/xui_base_view.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_view.h"

MainuiCtrl::MainuiCtrl() {
  XuiBaseView::SetHudTogglesSource([this] {
    return XuiBaseView::HudToggles{mainui_navbtn_is_toggle, mainui_topright_is_toggle};
  });
  view_ = MakeView<MainUiView>();
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { SetMainuiNavBtnToggle(false); });
}

MainuiCtrl::~MainuiCtrl() {
  if (Instance == this) XuiBaseView::SetHudTogglesSource({});
  view_.reset();
  EntryIconsDic::Clear();
}

void MainuiCtrl::SetMainuiNavBtnToggle(bool flag) {
  if (flag == mainui_navbtn_is_toggle) return;
  mainui_navbtn_is_toggle = flag;
  Fire(MainUIEventType::BOTTOMAREA_TOGGLE, flag);
}

void MainuiCtrl::SetTopRightToggle(bool flag, bool by_arrow) {
  if (!flag && GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing()) return;
  if (flag == mainui_topright_is_toggle) return;
  mainui_topright_is_toggle = flag;
  Fire(MainUIEventType::RIGHTAREA_TOGGLE, flag, by_arrow);
}

bool MainuiCtrl::UpdateIconListByViewName(std::string_view view_name) {
  if (!view_) return false;
  // Until the HUD's icon table exists every entry icon lives in one area.
  view_->Flush(0, "icon_pos", {{"view_name", std::string(view_name)}});
  return true;
}
