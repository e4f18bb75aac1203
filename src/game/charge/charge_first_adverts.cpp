/*
 * Shows one picture that closes on a click of its background and, whichever way it is closed, asks
 * ViewManager for the first-charge window from the close callback.
 */
#include "game/charge/charge_first_adverts.h"

#include "audio/audio_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"

ChargeFirstAdverts::ChargeFirstAdverts() : XuiBaseView(ViewName::FirstChargeAdverts) {
  is_modal = true;
  is_any_click_close = false;
  texture_path_list = {"res/xui/charge.png"};
  config_tab = {XuiConfigEntry{"first_charge_adverts_ui_cfg", 1, {0}}};
}

void ChargeFirstAdverts::LoadCallBack(int /*tab*/, int loaded_times) {
  // A repeated load would otherwise add a second click listener to the same node, so the binding
  // is made on the first load.
  if (loaded_times > 1) return;
  XUI::AddClickEventListener(GetNode("img_bg"), [this](engine::Node*) { Close(); });
}

void ChargeFirstAdverts::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ChargeFirstAdverts::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargeFirst);
}
