/*
 * Runs a modal window around a single ChargeAwardPageTwo. Loading initialises the page, showing a
 * tab requests a flush, and the flush passes its parameters on to the page. Release calls the
 * page's DeleteMe, while the page object itself lives as long as the window.
 */
#include "game/charge_award/charge_award_view.h"

#include "audio/audio_manager.h"
#include "game/common/res_path.h"

ChargeAwardView::ChargeAwardView() : XuiBaseView("") {
  is_modal = true;
  is_async_load = false;
  SetTitlePath(ResPath::GetChargeAwardPath("wnd_title2"));
  texture_path_list = {"res/xui/charge_award.png"};
  // The window's own layout sits between the two common ones, and all three belong to tab 0.
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, {0}}, XuiConfigEntry{"charge_award_ui_cfg", 1, {0}},
                XuiConfigEntry{"common_ui_cfg", 2, {0}}};
}

ChargeAwardView::~ChargeAwardView() = default;

void ChargeAwardView::LoadCallBack(int /*tab*/, int /*loaded_times*/) { page_.InitPage(this); }

void ChargeAwardView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargeAwardView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargeAwardView::ShowIndexCallBack(int tab) { Flush(tab); }

// A flush of tab 0 with "sub_index" picks the list; any other lands on the cumulative one.
void ChargeAwardView::OnFlush(const nlohmann::json& params, int /*tab*/) { page_.UpdateData(params); }

void ChargeAwardView::ReleaseCallBack() { page_.DeleteMe(); }
