#include "game/cross_service_zonghengdalu/endless_train_cd_tip_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "game/common/colours.h"
#include "game/common/view_name.h"

EndlessTrainCdTipView::EndlessTrainCdTipView() : XuiBaseView(ViewName::EndlessTrainCdTipView) {
  is_async_load = false;
  is_modal = true;
  background_opacity = kBgOpacity;
  can_penetrate = true;
}

void EndlessTrainCdTipView::LoadCallBack(int, int) {
  // The root sits at the screen's middle.
  digit_node_ = engine::Text::Create();
  digit_node_->SetName("endless_cd_digit");
  digit_node_->SetFontSize(120);
  digit_node_->SetColor({COLOR3B::YELLOW.r, COLOR3B::YELLOW.g, COLOR3B::YELLOW.b});
  if (engine::Layout* root = GetRootNode()) root->AddChild(digit_node_);
  AddNode("endless_cd_digit", digit_node_, "text");
  ShowDigit();
}

void EndlessTrainCdTipView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  digit_ = kFirstDigit;
  ShowDigit();
  tick_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1));
}

void EndlessTrainCdTipView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  tick_.Cancel();
}

void EndlessTrainCdTipView::ReleaseCallBack() { digit_node_ = nullptr; }

void EndlessTrainCdTipView::OnTick() {
  if (digit_ <= 0) {
    tick_.Cancel();
    Close();
    return;
  }
  --digit_;
  ShowDigit();
}

void EndlessTrainCdTipView::ShowDigit() {
  if (digit_node_) digit_node_->SetString(std::to_string(digit_));
}
