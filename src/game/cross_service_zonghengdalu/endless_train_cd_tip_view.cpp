/*
 * Shows a countdown in a number bar and closes its own window when the count runs out. A flush
 * carrying "all" starts or restarts the count, and a repeating timer drives OnTick until it passes
 * zero or the window is closed or released.
 */
#include "game/cross_service_zonghengdalu/endless_train_cd_tip_view.h"

#include "audio/audio_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"

namespace {

void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

}  // namespace

EndlessTrainCdTipView::EndlessTrainCdTipView() : XuiBaseView(ViewName::EndlessTrainCdTipView) {
  is_async_load = false;
  is_modal = true;
  background_opacity = kBgOpacity;
  can_penetrate = true;
  texture_path_list = {"res/xui/cross_activity.png"};
  config_tab = {XuiConfigEntry{"cross_endless_train_act_ui_cfg", 2, {0}}};
}

void EndlessTrainCdTipView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  engine::Node* pane = GetNode("layout_endless_train_change_cd");
  if (!pane) return;
  bar_ = NumberBar::Create();
  bar_->SetName("endless_cd_digit");
  bar_->SetRootPath(ResPath::GetFightRoot("o_"));
  bar_->SetGravity(NumberBarGravity::Center);
  bar_->SetSpace(kDigitSpace);
  if (const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_cd_numbar"))
    bar_->SetPosition(ph->x + ph->w / 2, ph->y + ph->h / 2);
  bar_->SetNumber(0);
  pane->AddChild(bar_.get(), 100);
  AddNode("endless_cd_digit", bar_, "layout");
}

void EndlessTrainCdTipView::OpenCallBack() { PlaySound(); }

void EndlessTrainCdTipView::ShowIndexCallBack(int tab) { Flush(tab); }

void EndlessTrainCdTipView::OnFlush(const nlohmann::json& param_t, int) {
  if (!param_t.is_object() || !param_t.contains("all")) return;
  // A flush while the count runs starts it again from the top, on the same timer.
  if (!tick_.Active()) tick_ = GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1);
  seconds_ = kSeconds;
  // Called at once so the bar does not wait for the first timer tick. As OnTick decrements before
  // drawing, a kSeconds of 5 would show 4 first, then 0 four ticks later, and close on the next.
  OnTick();
}

void EndlessTrainCdTipView::OnTick() {
  --seconds_;
  if (seconds_ < 0) {
    tick_.Cancel();
    Close();
    return;
  }
  if (bar_) bar_->SetNumber(seconds_);
}

void EndlessTrainCdTipView::CloseCallBack() {
  PlaySound();
  tick_.Cancel();
}

void EndlessTrainCdTipView::ReleaseCallBack() {
  // Cancelled here too, since the timer callback captures this and must not outlive the release.
  tick_.Cancel();
  if (bar_) bar_->RemoveFromParent();
  bar_ = nullptr;
}
