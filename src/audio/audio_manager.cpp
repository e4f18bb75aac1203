#include "audio/audio_manager.h"

#include <algorithm>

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
  Submit({AudioRequest::Kind::PlayEffect, GetAudioEffectResPath(id), id, 0});
}

void AudioManager::PlayOnlyEffect(int id, double window) {
  if (id == 0) return;
  Submit({AudioRequest::Kind::PlayOnlyEffect, GetAudioEffectResPath(id), id, window});
}

void AudioManager::PlayMusic(std::string_view path) {
  if (!active_ || path.empty() || path == bg_music_path_) return;
  StopMusic();
  Submit({AudioRequest::Kind::PlayMusic, std::string(path), 0, 0});
  bg_music_path_ = std::string(path);
}

void AudioManager::StopMusic() {
  if (bg_music_path_.empty()) return;
  Submit({AudioRequest::Kind::StopMusic, {}, 0, 0});
  bg_music_path_.clear();
}

void AudioManager::PreloadEffectList(const std::vector<int>& ids) {
  for (int id : ids) Submit({AudioRequest::Kind::PreloadEffect, GetAudioEffectResPath(id), id, 0});
}

void AudioManager::UnloadEffectList(const std::vector<int>& ids) {
  for (int id : ids) Submit({AudioRequest::Kind::UnloadEffect, GetAudioEffectResPath(id), id, 0});
}
