#include "audio/audio_manager.h"

#include <algorithm>

#include "core/setting_event_type.h"
#include "engine/log.h"
#include "engine/platform/store.h"
#include "engine/services.h"

namespace {

// Stored as volume + 1, so an absent key (0) reads as full volume.
int VolumeFromDefault(int stored) {
  int v = stored - 1;
  if (v < 0) return 100;
  return std::min(v, 100);
}

}  // namespace

AudioManager::AudioManager() {
  active_ = Instance == this;
  if (!active_) return;
  if (engine::UserDefaults* ud = engine::Services::Get().user_defaults) {
    bg_music_on_off_ = ud->GetIntegerForKey("bg_music_on_off", 0) != 2;
    effect_on_off_ = ud->GetIntegerForKey("effect_on_off", 0) != 2;
    music_volume_ = VolumeFromDefault(ud->GetIntegerForKey("bg_music_per", 0));
    voice_volume_ = VolumeFromDefault(ud->GetIntegerForKey("effect__per", 0));
  }
  // The two sound switches are role settings too: the server's values win once they come.
  setting_change_ = ScopedBinding(
      GlobalEventSystem::Bind(SettingEventType::SYSTEM_SETTING_CHANGE,
                              [this](int setting, std::int64_t value) { OnSysSettingChange(setting, value); }));
}

AudioManager::~AudioManager() {
  if (active_) StopMusic();
}

std::string AudioManager::GetAudioEffectResPath(int id) { return "res/audio/effect/" + std::to_string(id) + ".mp3"; }

std::string AudioManager::GetAudioBgResPath(int id) { return "res/audio/background/" + std::to_string(id) + ".mp3"; }

void AudioManager::Submit(AudioRequest r) {
  if (!active_) return;
  requests_.push_back(std::move(r));
}

void AudioManager::PlayOpenCloseUiEffect() { PlayEffectById(AudioEffect::CloseWindow); }

void AudioManager::PlayEffectById(int id) {
  if (!effect_on_off_) return;
  Submit({AudioRequest::Kind::PlayEffect, GetAudioEffectResPath(id), id, 0});
}

void AudioManager::PlayOnlyEffect(int id, double window) {
  if (id == 0 || !effect_on_off_) return;
  Submit({AudioRequest::Kind::PlayOnlyEffect, GetAudioEffectResPath(id), id, window});
}

void AudioManager::PlayMusic(std::string_view path) {
  if (!active_ || path.empty() || path == bg_music_path_) return;
  StopMusic();
  if (bg_music_on_off_) Submit({AudioRequest::Kind::PlayMusic, std::string(path), 0, 0});
  bg_music_path_ = std::string(path);
}

void AudioManager::StopMusic() {
  if (bg_music_path_.empty()) return;
  if (bg_music_on_off_) Submit({AudioRequest::Kind::StopMusic, {}, 0, 0});
  bg_music_path_.clear();
}

void AudioManager::PreloadEffectList(const std::vector<int>& ids) {
  for (int id : ids) Submit({AudioRequest::Kind::PreloadEffect, GetAudioEffectResPath(id), id, 0});
}

void AudioManager::UnloadEffectList(const std::vector<int>& ids) {
  for (int id : ids) Submit({AudioRequest::Kind::UnloadEffect, GetAudioEffectResPath(id), id, 0});
}

void AudioManager::SetBgMusicOnOff(bool on) {
  if (!active_ || on == bg_music_on_off_) return;
  bg_music_on_off_ = on;
  if (engine::UserDefaults* ud = engine::Services::Get().user_defaults)
    ud->SetIntegerForKey("bg_music_on_off", on ? 1 : 2);
  if (bg_music_path_.empty()) return;
  if (on) Submit({AudioRequest::Kind::PlayMusic, bg_music_path_, 0, 0});
  else Submit({AudioRequest::Kind::StopMusic, {}, 0, 0});
}

void AudioManager::SetEffectOnOff(bool on) {
  if (!active_ || on == effect_on_off_) return;
  effect_on_off_ = on;
  if (engine::UserDefaults* ud = engine::Services::Get().user_defaults)
    ud->SetIntegerForKey("effect_on_off", on ? 1 : 2);
}

void AudioManager::OnSysSettingChange(int setting, std::int64_t value) {
  // The settings are "closed" flags.
  if (setting == SETTING_TYPE::CLOSE_BG_MUSIC) SetBgMusicOnOff(value == 0);
  else if (setting == SETTING_TYPE::CLOSE_SOUND_EFFECT) SetEffectOnOff(value == 0);
}
