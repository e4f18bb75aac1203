/*
 * Steps one card through the skill pictures and then hands over to the awards window. step_ picks
 * the pictures, and playing_ shuts out taps until the last action of PlayAction's entrance clears
 * it. Each accepted tap restarts the auto-close timer, and both that timer and the tap on the last
 * card end in CloseAndShowAwards. Opening and closing both put the state back to step 1.
 */
#include "game/role/changejob/first_job_change_tip_effect_view.h"

#include <string>

#include "core/stage_consts.h"
#include "engine/action.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"

FirstJobChangeTipEffectView::FirstJobChangeTipEffectView() : XuiBaseView(ViewName::FirstJobChangeTipEffectView) {
  is_modal = true;
  zorder = 100;
  can_penetrate = true;
  is_async_load = true;
  texture_path_list = {"res/xui/change_job.png", "res/xui/skill.png"};
  config_tab = {XuiConfigEntry{"change_job_ui_cfg", 9, {0}}};
}

void FirstJobChangeTipEffectView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times == 1) CreateItemList();
}

void FirstJobChangeTipEffectView::CreateItemList() {
  card_ = GetNode("page_tip_effect");
  // ReleaseCallBack empties effect_, so a later load can build the sprite again; while it is set,
  // no second one is added.
  if (card_ && !effect_) {
    if (engine::Node* holder = card_->GetChildByName("effect")) {
      effect_ = engine::AnimSprite::Create();
      effect_->SetName("tip_effect_anim");
      const AnimPath path = ResPath::GetEffectUiAnimPath(kEffectId);
      effect_->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
      holder->AddChild(effect_, 1);
    }
  }
  PlayAction();
  if (engine::Layout* full = GetRealRootNode())
    full->AddClickEventListener([this](engine::Node*) { OnClickRealRootNode(); });
}

void FirstJobChangeTipEffectView::OpenCallBack() { InitAction(); }

void FirstJobChangeTipEffectView::InitAction() {
  playing_ = true;
  step_ = 1;
  StartAutoClose();
  PlayAction();
}

void FirstJobChangeTipEffectView::StartAutoClose() {
  auto_close_ = TimerHandle(GlobalTimerQuest::AddDelayTimer([this] { AutoClose(); }, kAutoCloseSeconds));
}

void FirstJobChangeTipEffectView::ShowCardImages() {
  const std::string n = std::to_string(step_);
  if (auto* skill = GetNode<engine::ImageView>("img_cur_skill"))
    skill->LoadTexture(ResPath::GetJobChangePath("icon" + n));
  if (auto* word = GetNode<engine::ImageView>("img_skill_name"))
    word->LoadTexture(ResPath::GetJobChangePath("tip_word_" + n));
}

void FirstJobChangeTipEffectView::PlayAction() {
  if (!card_) return;
  ShowCardImages();
  // Loading and opening can both start an entrance. Stopping the earlier one keeps its final
  // callback from clearing playing_ while the new one still runs.
  card_->StopAllActions();
  card_->SetScale(0);
  card_->RunAction(engine::Sequence::Create(
      {engine::ScaleTo::Create(kEntranceSeconds, 1), engine::CallFunc::Create([this] { playing_ = false; })}));
}

void FirstJobChangeTipEffectView::OnClickRealRootNode() {
  if (playing_) return;
  StartAutoClose();
  // Set before the last-card check, so further taps are ignored while the window closes too. From
  // step 1, two taps lead to step 3; on the third, 3 >= kSteps closes the window.
  playing_ = true;
  if (step_ >= kSteps) {
    CloseAndShowAwards();
    return;
  }
  ++step_;
  PlayAction();
}

void FirstJobChangeTipEffectView::AutoClose() { CloseAndShowAwards(); }

void FirstJobChangeTipEffectView::CloseAndShowAwards() {
  Close();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::JobChangeAchieveView);
}

void FirstJobChangeTipEffectView::ShowIndexCallBack(int tab) { ChangeToIndex(tab); }

void FirstJobChangeTipEffectView::OnFlush(const nlohmann::json& params, int /*tab*/) {
  if (params.contains("all")) ShowCardImages();
}

void FirstJobChangeTipEffectView::CloseCallBack() {
  step_ = 1;
  playing_ = true;
  // Drops a pending entrance along with its callback, which would otherwise set playing_ to false
  // after the reset above.
  if (card_) card_->StopAllActions();
  auto_close_.Cancel();
}

void FirstJobChangeTipEffectView::ReleaseCallBack() {
  if (effect_) {
    effect_->Stop();
    effect_->RemoveFromParent();
  }
  effect_.reset();
  card_ = nullptr;
}
