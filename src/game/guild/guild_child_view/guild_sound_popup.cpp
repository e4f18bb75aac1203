#include "game/guild/guild_child_view/guild_sound_popup.h"

#include "audio/audio_manager.h"

GuildSoundPopup::GuildSoundPopup(std::string_view view_name, int layout) : XuiBaseView(view_name) {
  is_modal = true;
  is_async_load = false;
  is_any_click_close = true;
  texture_path_list = {"res/xui/guild.png"};
  config_tab = {XuiConfigEntry{"guild_ui_cfg", layout, {0}}};
}

void GuildSoundPopup::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void GuildSoundPopup::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}
