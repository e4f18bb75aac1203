#include "game/guide/guide_ctrl.h"

#include "core/draw_obj_layers.h"
#include "core/login_event_type.h"
#include "game/common/view_manager.h"
#include "game/common/xui_base_view.h"
#include "game/guide/func_note_trigger.h"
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
  func_note_ = std::make_unique<FuncNoteTrigger>();
}

GuideCtrl::~GuideCtrl() {
  if (Instance == this) XuiBaseView::SetGuideArrowCloser({});
}

void GuideCtrl::EndGuide() {
  is_guiding_ = false;
  CheckFuncNoteTip();
}

void GuideCtrl::CheckFuncNoteTip() {
  if (func_note_) func_note_->CheckFuncNoteTip();
}

const std::map<int, FuncNoteCfg>& GuideCtrl::GetFuncNodeData() const {
  static const std::map<int, FuncNoteCfg> kNone;
  return func_note_ ? func_note_->GetFuncNodeData() : kNone;
}

void GuideCtrl::DeleteFuncNodeData(int id) {
  if (func_note_) func_note_->DeleteFuncNodeData(id);
}

int GuideCtrl::GetInfoRemind(std::string_view remind_name) const {
  return func_note_ ? func_note_->GetInfoRemind(remind_name) : 0;
}

void GuideCtrl::ShowFuncNoteTipView(const FuncNoteTipRecord& record) {
  if (func_note_) func_note_->ShowFuncNoteTipView(record);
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
