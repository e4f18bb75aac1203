/*
 * Runs the countdown of the start pop-up. The first load fills the counter and starts a one-second
 * repeating timer; each tick lowers the number, closes the window at zero and rewrites the label.
 */
#include "game/pet/spirit_ty_start_view.h"

#include <string>

#include "audio/audio_manager.h"
#include "engine/text.h"
#include "game/common/view_name.h"

SpiritTyStartView::SpiritTyStartView() : XuiBaseView(ViewName::SpiritTyStart) {
  is_modal = true;
  is_any_click_close = true;
  can_penetrate = true;
  texture_path_list = {"res/xui/pet.png"};
  config_tab = {XuiConfigEntry{"pet_ui_cfg", 3, {0}}};
}

void SpiritTyStartView::LoadCallBack(int, int loaded_times) {
  if (loaded_times != 1) return;
  // The touch that closes the pop-up goes on to the HUD below.
  if (engine::Layout* back = GetRealRootNode()) back->SetSwallowTouches(false);
  time = kSeconds;
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushSkillCd(); }, 1));
}

void SpiritTyStartView::FlushSkillCd() {
  // Lowered before the test, so from 10 the tenth tick reaches 0 and closes the window.
  --time;
  if (time <= 0 && IsOpen()) Close();
  if (auto* text = GetNode<engine::Text>("spirit_ty_cd")) text->SetString("(" + std::to_string(time) + ")");
}

void SpiritTyStartView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void SpiritTyStartView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// The tick captures this, so it has to stop when the window is released.
void SpiritTyStartView::ReleaseCallBack() { timer_.Cancel(); }
