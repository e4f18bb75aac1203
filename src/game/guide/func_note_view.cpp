/*
 * Shows pending notices one after another in a single window. Each flush leads to ShowNext, which
 * copies the first entry of the trigger's map and starts the display timer; a tap or the timer
 * then runs OnCloseHandler, which moves the window into the target button. Finish removes the
 * entry and stores its index, and ShowNext goes on to the next one or closes the window. current_
 * and is_flying_ keep these steps from overlapping.
 */
#include "game/guide/func_note_view.h"

#include "audio/audio_manager.h"
#include "core/stage_consts.h"
#include "engine/action.h"
#include "engine/log.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/res_path.h"
#include "game/guide/func_note_trigger.h"
#include "game/guide/guide_ctrl.h"
#include "game/setting/setting_ctrl.h"

namespace {
constexpr int kEffectId = 69;

FuncNoteTrigger* Trigger() { return GuideCtrl::Instance ? GuideCtrl::Instance->GetFuncNote() : nullptr; }
}  // namespace

FuncNoteView::FuncNoteView() {
  is_modal = true;
  is_any_click_close = true;
  can_penetrate = true;
  texture_path_list = {"res/xui/funcnote.png"};
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 60, {0}}};
}

void FuncNoteView::LoadCallBack(int /*tab*/, int loaded_times) {
  // The effect and the tap listener are built on the first load only, so a repeated callback adds
  // no second set.
  if (loaded_times != 1) return;
  effect_ = engine::AnimSprite::Create();
  effect_->SetName("func_note_effect");
  if (engine::Node* holder = GetNode("layout_effect")) {
    effect_->SetPosition(holder->GetContentSize().width / 2, holder->GetContentSize().height / 2);
    holder->AddChild(effect_, 1);
  }
  if (engine::Layout* full = GetRealRootNode())
    full->AddClickEventListener([this](engine::Node*) { OnCloseHandler(); });
}

void FuncNoteView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void FuncNoteView::ShowIndexCallBack(int tab) { Flush(tab); }

void FuncNoteView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  if (effect_) {
    const AnimPath path = ResPath::GetEffectUiAnimPath(kEffectId);
    effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  ShowNext();
}

void FuncNoteView::ShowNext() {
  FuncNoteTrigger* trigger = Trigger();
  current_.reset();
  // The map is ordered by id, so the lowest pending id comes first: ids 12 and 7 show as 7, then
  // 12. A copy is held because Finish erases the map entry.
  if (trigger && !trigger->GetFuncNodeData().empty()) current_ = trigger->GetFuncNodeData().begin()->second;
  if (!current_) {
    close_timer_.Cancel();
    Close();
    return;
  }
  if (auto* icon = GetNode<engine::ImageView>("img_func_icon"))
    icon->LoadTexture(ResPath::GetMainui(FuncNoteData::IconName(current_->icon, "img")));
  if (auto* name = GetNode<engine::ImageView>("img_func_name"))
    name->LoadTexture(ResPath::GetFuncNotePic("func_text_pic_" + std::to_string(current_->funcPic)));
  close_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer([this] { OnCloseHandler(); }, kShowSeconds));
}

void FuncNoteView::OnCloseHandler() {
  // A tap and the timer share this path, so a call during the flight or without an entry must do
  // nothing.
  if (is_flying_ || !current_) return;
  engine::Node* target = nullptr;
  if (!current_->targetBtn.empty()) target = ClientCommonButtonDic::GetNode(current_->targetBtn);
  if (!target) target = ClientCommonButtonDic::GetNode(CommonButtonType::NAV_HP_MP_BTN);
  engine::Layout* root = GetRootNode();
  // With nowhere to fly, the entry still counts as shown and the next one follows at once.
  if (!target || !root || !root->GetParent()) {
    Finish();
    ShowNext();
    return;
  }
  close_timer_.Cancel();
  // The flight moves and shrinks the root itself, so its place is kept for the reset at the end.
  root_pos_ = root->GetPosition();
  is_flying_ = true;
  if (engine::Layout* full = GetRealRootNode()) full->SetBackGroundColorOpacity(0);
  const engine::Rect box = target->GetBoundingBoxInWorld();
  // MoveTo works in the parent's coordinates, hence the conversion of the button's world centre: a
  // left edge of 100 and a width of 40 give x 120 before it.
  const engine::Vec2 to =
      root->GetParent()->ConvertToNodeSpace({box.MinX() + box.size.width / 2, box.MinY() + box.size.height / 2});
  root->RunAction(engine::Sequence::Create({engine::Spawn::Create({engine::MoveTo::Create(kFlyMoveSeconds, to),
                                                                   engine::ScaleTo::Create(kFlyScaleSeconds, 0)}),
                                            engine::CallFunc::Create([this] {
                                              // Finish must precede ShowNext, which would
                                              // otherwise take the same entry again. The root is
                                              // restored in between so that the next entry appears
                                              // in place and at full size.
                                              Finish();
                                              if (engine::Layout* r = GetRootNode()) {
                                                r->StopAllActions();
                                                r->SetPosition(root_pos_);
                                                r->SetScale(1);
                                              }
                                              if (engine::Layout* full = GetRealRootNode())
                                                full->SetBackGroundColorOpacity(background_opacity);
                                              is_flying_ = false;
                                              ShowNext();
                                            })}));
}

void FuncNoteView::Finish() {
  if (!current_) return;
  if (FuncNoteTrigger* trigger = Trigger()) trigger->DeleteFuncNodeData(current_->id);
  // The stored index is only raised here: with 5 stored, finishing an entry of index 3 writes
  // nothing.
  if (SettingCtrl::Instance && SettingCtrl::Instance->GetSystemNotice().value_or(0) < current_->saveIndex)
    SettingCtrl::Instance->SetSystemNoticeData(current_->saveIndex);
  current_.reset();
}

void FuncNoteView::CloseCallBack() {
  close_timer_.Cancel();
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void FuncNoteView::ReleaseCallBack() {
  close_timer_.Cancel();
  effect_.reset();
  is_flying_ = false;
  current_.reset();
}
