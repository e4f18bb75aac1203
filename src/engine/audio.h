#pragma once
// The platform's audio engine: looping background music and short effects by file path
// (package-relative, confined like every outside path), volumes as fractions 0..1, preload
// and unload of effect data. Effects answer a handle (0 when nothing played) for StopEffect.
//
// HeadlessAudio is silent and records what it was asked, for tests and headless runs; the
// SDL_mixer implementation lives in backend/sdl.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/file_system.h"

namespace engine {

class Audio {
 public:
  using Handle = std::uint32_t;

  virtual ~Audio() = default;

  virtual void PlayMusic(std::string_view path, bool loop) = 0;
  // release = false keeps the decoded data for a later PlayMusic of the same path.
  virtual void StopMusic(bool release) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void SetMusicVolume(double fraction) = 0;

  virtual Handle PlayEffect(std::string_view path, bool loop) = 0;
  virtual void StopEffect(Handle handle) = 0;
  virtual void StopAllEffects() = 0;
  virtual void PreloadEffect(std::string_view path) = 0;
  virtual void UnloadEffect(std::string_view path) = 0;
  virtual void SetEffectsVolume(double fraction) = 0;

  // The instance the running process uses; may be null (tests that play nothing).
  static Audio* Current() { return current_; }
  static void SetCurrent(Audio* a) { current_ = a; }

 protected:
  static double ClampVolume(double v) { return v != v ? 0.0 : std::clamp(v, 0.0, 1.0); }

 private:
  static inline Audio* current_ = nullptr;
};

class HeadlessAudio : public Audio {
 public:
  enum class Op {
    PlayMusic,
    StopMusic,
    PauseMusic,
    ResumeMusic,
    MusicVolume,
    PlayEffect,
    StopEffect,
    StopAllEffects,
    Preload,
    Unload,
    EffectsVolume
  };
  struct Call {
    Op op;
    std::string path;
    double value = 0;  // volume; loop (1/0) for plays; release (1/0) for StopMusic
    Handle handle = 0;
  };

  ~HeadlessAudio() override {
    if (Current() == this) SetCurrent(nullptr);
  }

  void PlayMusic(std::string_view path, bool loop) override {
    if (!path.empty() && !FileSystem::Confine(path)) return;
    music_ = std::string(path);
    music_playing_ = !music_.empty();
    music_paused_ = false;
    Record({Op::PlayMusic, music_, loop ? 1.0 : 0.0});
  }
  void StopMusic(bool release) override {
    music_playing_ = false;
    music_paused_ = false;
    if (release) music_.clear();
    Record({Op::StopMusic, {}, release ? 1.0 : 0.0});
  }
  void PauseMusic() override {
    if (music_playing_) music_paused_ = true;
    Record({Op::PauseMusic, {}});
  }
  void ResumeMusic() override {
    music_paused_ = false;
    Record({Op::ResumeMusic, {}});
  }
  void SetMusicVolume(double f) override {
    music_volume_ = ClampVolume(f);
    Record({Op::MusicVolume, {}, music_volume_});
  }
  Handle PlayEffect(std::string_view path, bool loop) override {
    if (path.empty() || !FileSystem::Confine(path)) return 0;
    Handle h = next_handle_++;
    playing_[h] = std::string(path);
    Record({Op::PlayEffect, std::string(path), loop ? 1.0 : 0.0, h});
    return h;
  }
  void StopEffect(Handle h) override {
    playing_.erase(h);
    Record({Op::StopEffect, {}, 0, h});
  }
  void StopAllEffects() override {
    playing_.clear();
    Record({Op::StopAllEffects, {}});
  }
  void PreloadEffect(std::string_view path) override {
    if (!FileSystem::Confine(path)) return;
    preloaded_.emplace(path);
    Record({Op::Preload, std::string(path)});
  }
  void UnloadEffect(std::string_view path) override {
    std::erase_if(playing_, [&](const auto& e) { return e.second == path; });
    preloaded_.erase(std::string(path));
    Record({Op::Unload, std::string(path)});
  }
  void SetEffectsVolume(double f) override {
    effects_volume_ = ClampVolume(f);
    Record({Op::EffectsVolume, {}, effects_volume_});
  }

  // Off: keep only the state (long headless runs).
  void SetRecording(bool v) { recording_ = v; }
  const std::vector<Call>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  std::size_t Count(Op op, std::string_view path = {}) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [&](const Call& c) { return c.op == op && (path.empty() || c.path == path); }));
  }

  const std::string& MusicPath() const { return music_; }
  bool MusicPlaying() const { return music_playing_ && !music_paused_; }
  bool MusicPaused() const { return music_paused_; }
  double MusicVolume() const { return music_volume_; }
  double EffectsVolume() const { return effects_volume_; }
  bool IsPreloaded(std::string_view path) const { return preloaded_.count(std::string(path)) > 0; }
  // Effects started and not stopped (a headless effect never ends by itself).
  const std::map<Handle, std::string>& PlayingEffects() const { return playing_; }

 private:
  void Record(Call c) {
    if (recording_) calls_.push_back(std::move(c));
  }

  bool recording_ = true;
  std::vector<Call> calls_;
  std::string music_;
  bool music_playing_ = false, music_paused_ = false;
  double music_volume_ = 1, effects_volume_ = 1;
  std::set<std::string> preloaded_;
  std::map<Handle, std::string> playing_;
  Handle next_handle_ = 1;
};

}  // namespace engine
