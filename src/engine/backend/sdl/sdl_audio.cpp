#include "engine/backend/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "engine/file_system.h"
#include "engine/log.h"

namespace engine {
namespace {

constexpr int kChannels = 16;

// Expects a fraction already clamped to 0..1; 0.5 becomes 64 of SDL_mixer's 128.
int MixVolume(double fraction) { return static_cast<int>(std::lround(fraction * MIX_MAX_VOLUME)); }

class SdlAudio : public Audio {
 public:
  static std::unique_ptr<SdlAudio> Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      why = SDL_GetError();
      return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
      why = Mix_GetError();
      // A failed open undoes the earlier steps in reverse, so the caller can go on without a
      // half-started audio subsystem.
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
  }

  ~SdlAudio() override {
    if (Current() == this) SetCurrent(nullptr);
    // Playback stops before the data it reads is freed, and chunks and music are freed while the
    // mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_) Mix_FreeChunk(chunk);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayMusic(std::string_view path, bool loop) override {
    if (path.empty()) return;
    // The same path reuses the loaded track, including one kept by StopMusic(false). Another path
    // frees the old track first, so a missing or undecodable file leaves silence rather than the
    // previous music.
    if (!music_ || music_path_ != path) {
      StopMusic(true);
      auto file = Find(path);
      if (!file) return;
      music_ = Mix_LoadMUS(file->c_str());
      if (!music_) {
        Undecodable(path, Mix_GetError());
        return;
      }
      music_path_ = std::string(path);
    }
    Mix_VolumeMusic(MixVolume(music_volume_));
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0 && logging::FirstTime("sdl-audio-music-play"))
      ErrorLog("SdlAudio: music does not play (", Mix_GetError(), ")");
  }

  void StopMusic(bool release) override {
    Mix_HaltMusic();
    if (!release) return;
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    music_path_.clear();
  }

  void PauseMusic() override { Mix_PauseMusic(); }
  void ResumeMusic() override { Mix_ResumeMusic(); }

  void SetMusicVolume(double f) override {
    music_volume_ = ClampVolume(f);
    Mix_VolumeMusic(MixVolume(music_volume_));
  }

  Handle PlayEffect(std::string_view path, bool loop) override {
    Mix_Chunk* chunk = Chunk(path);
    if (!chunk) return 0;
    // Here the last argument counts extra repeats, so 0 plays once; Mix_PlayMusic counts plays,
    // hence its 1.
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0) return 0;  // every channel busy: the effect is dropped
    Mix_Volume(ch, MixVolume(effects_volume_));
    Handle h = next_handle_++;
    // Handle 0 means nothing played, so the counter skips it when it wraps after 4294967295.
    if (next_handle_ == 0) next_handle_ = 1;
    // Replaces the handle of whatever played on this channel before, so an old handle can no
    // longer stop the new sound.
    playing_[ch] = h;
    return h;
  }

  void StopEffect(Handle h) override {
    if (h == 0) return;
    for (auto it = playing_.begin(); it != playing_.end(); ++it) {
      if (it->second != h) continue;
      // An effect that ended by itself still has its entry; then there is nothing to halt and just
      // the entry goes.
      if (Mix_Playing(it->first)) Mix_HaltChannel(it->first);
      playing_.erase(it);
      return;
    }
  }

  void StopAllEffects() override {
    Mix_HaltChannel(-1);
    playing_.clear();
  }

  void PreloadEffect(std::string_view path) override { Chunk(path); }

  void UnloadEffect(std::string_view path) override {
    auto it = chunks_.find(path);
    if (it == chunks_.end()) return;
    for (int ch = 0; ch < kChannels; ++ch) {
      // Mix_GetChunk still reports a channel's last chunk after it has finished, hence the
      // Mix_Playing test. Channels still playing the chunk are halted before it is freed below.
      if (Mix_GetChunk(ch) == it->second && Mix_Playing(ch)) {
        Mix_HaltChannel(ch);
        playing_.erase(ch);
      }
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
  }

  void SetEffectsVolume(double f) override {
    effects_volume_ = ClampVolume(f);
    Mix_Volume(-1, MixVolume(effects_volume_));
  }

 private:
  SdlAudio() = default;

  // Full path of a sound: downloads, the package root, then the data path.
  static std::optional<std::filesystem::path> Find(std::string_view path) {
    auto rel = FileSystem::Confine(path);  // logs a refusal itself
    if (!rel) return std::nullopt;
    FileSystem* fs = FileSystem::Current();
    std::optional<std::filesystem::path> file;
    // FindInSearchPaths goes first, so a file there wins over one of the same name in the data
    // path.
    if (fs) file = fs->FindInSearchPaths(*rel);
    if (!file && fs && !fs->DataPath().empty()) {
      std::error_code ec;
      auto data = fs->ResolveData(*rel);
      if (data && std::filesystem::is_regular_file(*data, ec)) file = data;
    }
    if (!file && logging::FirstTime("sdl-audio-missing:" + *rel))
      ErrorLog("SdlAudio: no sound file \"", *rel, "\"; skipped");
    return file;
  }

  static void Undecodable(std::string_view path, const char* why) {
    if (logging::FirstTime(logging::Concat("sdl-audio-decode:", path)))
      ErrorLog("SdlAudio: sound \"", path, "\" does not decode (", why, "); skipped");
  }

  // Gives the cached chunk or loads it; the map keeps ownership, so callers must not free the
  // result. Failures are not cached: a file that arrives later is found by the next call, though
  // the log line appears once.
  Mix_Chunk* Chunk(std::string_view path) {
    if (path.empty()) return nullptr;
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    auto file = Find(path);
    if (!file) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file->c_str());
    if (!chunk) {
      Undecodable(path, Mix_GetError());
      return nullptr;
    }
    chunks_.emplace(std::string(path), chunk);
    return chunk;
  }

  Mix_Music* music_ = nullptr;
  std::string music_path_;
  double music_volume_ = 1, effects_volume_ = 1;
  // std::less<> lets find take a string_view without building a string.
  std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  std::map<int, Handle> playing_;  // channel -> handle of its last play
  Handle next_handle_ = 1;
};

}  // namespace

std::unique_ptr<Audio> CreateSdlAudio() {
  std::string why;
  if (auto a = SdlAudio::Open(why)) return a;
  if (logging::FirstTime("sdl-audio-device")) Log("SdlAudio: no audio device (", why, "); sound is silent");
  auto silent = std::make_unique<HeadlessAudio>();
  // Recording is off because the call list would otherwise grow for the whole run.
  silent->SetRecording(false);
  return silent;
}

}  // namespace engine
