#include "game/guide/guide_ctrl.h"

#include "core/draw_obj_layers.h"
#include "core/login_event_type.h"
#include "game/common/view_manager.h"
#include "game/common/xui_base_view.h"
#include "game/guide/story.h"
#include "game/mainui/mainui_ctrl.h"
#include "runtime/script_globals.h"

GuideCtrl::GuideCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<GuideData>();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { data_->InitLocalData(); });
  XuiBaseView::SetGuideArrowCloser([this] { CloseGuideTaskWndView(); });
  // Scene objects hide their names with their bodies while a story plays.
  Globals().Slot<DrawObjGlobals>().is_story_playing = &IsStoryPlaying;
}

GuideCtrl::~GuideCtrl() {
  if (Instance == this) XuiBaseView::SetGuideArrowCloser({});
}

void GuideCtrl::StartGuide(bool is_switch_main, bool nav_wish) {
  is_guiding_ = true;
  if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
  if (!is_switch_main || !MainuiCtrl::Instance) return;
  MainuiCtrl::Instance->ShowNavRightPartImmediately();
  MainuiCtrl::Instance->PushMainuiNavBtnToggle(nav_wish);
  MainuiCtrl::Instance->PushTopRightToggle();
}

void GuideCtrl::SetGuideBy2(engine::Node* node) {
  if (!node) return;
  if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
  guide2_node_ = engine::WeakRef<engine::Node>(node);
}
