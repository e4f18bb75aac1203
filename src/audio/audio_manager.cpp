/*
 * Turns requests for effects, music and voice into calls on the current engine audio, and
 * remembers for each played file the time before which it may not sound again. PlayEffect passes a
 * request through the effect switch, scene loading, pause count, frame rate and the file's play
 * record before PlayOnce reaches the engine. Volumes are held as whole percents and divided by 100
 * on the way out, and SetDefault writes switches and volumes back together. Voice messages and
 * recording share one pause count with outside callers, so each start takes one step of it and the
 * matching stop gives it back.
 */
#include "audio/audio_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "audio/client_sound_cfg.h"
#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "core/setting_event_type.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "runtime/fps_sample.h"
#include "runtime/status.h"

namespace {

constexpr int kMinEffectFps = 50;  // effects are dropped on slower frames
// Frame times are sums of fractions: a play due "now" must not slip to the next frame.
constexpr double kTimeEpsilon = 1e-9;

// True while the play time is ahead by more than the epsilon. With a play time of 0.6 and a clock
// that summed to 0.5999999999, the left side is 0.6000000009, so the play is due.
bool Before(double play_time) { return Status::NowTime + kTimeEpsilon < play_time; }
constexpr std::string_view kStartRecordCall = "call_start_media_record";
constexpr std::string_view kStopRecordCall = "call_stop_media_record";

// Stored as volume + 1, so an absent key (0) reads as full volume.
int VolumeFromDefault(int stored) {
  // A stored 81 gives 80 and a stored 1 gives 0, a real mute; 0 becomes -1 and so 100. Anything
  // above 101 is capped at 100.
  int v = stored - 1;
  if (v < 0) return 100;
  return std::min(v, 100);
}

// "<folder><id>.mp3" without a heap allocation: effects by id are asked for many times a frame.
class IdPath {
 public:
  // The copies are not bounds-checked, so the folder must leave room. The longer folder takes 21
  // characters, an int at most 11 with its sign and the extension 4, which is 36 of the 48 bytes.
  IdPath(std::string_view folder, int id) {
    char* p = std::copy(folder.begin(), folder.end(), buf_);
    p = std::to_chars(p, buf_ + sizeof(buf_) - 4, id).ptr;
    constexpr std::string_view ext = ".mp3";
    p = std::copy(ext.begin(), ext.end(), p);
    size_ = static_cast<std::size_t>(p - buf_);
  }
  // Points into this object, so it must not outlive it. A temporary IdPath lasts to the end of the
  // full expression, which covers a call that takes the view.
  std::string_view View() const { return {buf_, size_}; }

 private:
  char buf_[48];
  std::size_t size_ = 0;
};

constexpr std::string_view kEffectFolder = "res/audio/effect/";
constexpr std::string_view kMusicFolder = "res/audio/background/";

// No bridge gives an empty answer, which StartMediaRecord takes as a no and StopMediaRecord hands
// on as no path.
std::string BridgeCall(std::string_view name) {
  engine::NativeBridge* bridge = engine::Services::Get().bridge;
  return bridge ? bridge->Call(name, "{}") : std::string();
}

}  // namespace

AudioManager::AudioManager() {
  // When the slot holds another manager, active_ stays false: this one reads no defaults, binds no
  // events, and its destructor leaves the first one's sound alone.
  active_ = Instance == this;
  if (!active_) return;
  // Start keeps what the device stored and writes nothing back.
  if (engine::UserDefaults* ud = engine::Services::Get().user_defaults) {
    // An absent key reads as 0, which is not 2, so a switch that was never stored starts on.
    bg_music_on_off_ = ud->GetIntegerForKey("bg_music_on_off", 0) != 2;
    effect_on_off_ = ud->GetIntegerForKey("effect_on_off", 0) != 2;
    music_volume_ = VolumeFromDefault(ud->GetIntegerForKey("bg_music_per", 0));
    voice_volume_ = VolumeFromDefault(ud->GetIntegerForKey("effect__per", 0));
  }
  // The two sound switches are role settings too: the server's values win once they come.
  bindings_.emplace_back(
      GlobalEventSystem::Bind(SettingEventType::SYSTEM_SETTING_CHANGE,
                              [this](int setting, std::int64_t value) { OnSysSettingChange(setting, value); }));
  // The handlers capture this, so the bindings sit in the member declared last, which is destroyed
  // before the state the handlers use.
  bindings_.emplace_back(
      GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_ENTER, [this](int) { OnSceneLoadingEnter(); }));
  bindings_.emplace_back(
      GlobalEventSystem::Bind(SceneEventType::SCENE_LOADING_STATE_QUIT, [this] { is_scene_loading_ = false; }));
  bindings_.emplace_back(GlobalEventSystem::Bind(LoginEventType::LOADING_COMPLETED, [this] {
    PreloadEffectList(std::vector<int>(CACHE_AUDIO.begin(), CACHE_AUDIO.end()));
  }));
}

AudioManager::~AudioManager() {
  if (!active_) return;
  StopMusic();
  ClearAllEffect();
}

// Asked anew on each call and never stored, so a change of the current engine takes effect at the
// next call. Callers must test for null.
engine::Audio* AudioManager::Engine() const { return active_ ? engine::Audio::Current() : nullptr; }

std::string AudioManager::GetAudioEffectResPath(int id) { return std::string(IdPath(kEffectFolder, id).View()); }

std::string AudioManager::GetAudioBgResPath(int id) { return std::string(IdPath(kMusicFolder, id).View()); }

std::optional<double> AudioManager::GetPlayTime(std::string_view path) const {
  auto it = effect_list_.find(path);
  if (it == effect_list_.end()) return std::nullopt;
  return it->second.play_time;
}

// A new record has play time 0, so it holds nothing back. The reference survives changes to other
// files' records, since map nodes do not move.
AudioManager::PlayRecord& AudioManager::EnsureRecord(std::string_view path) {
  auto it = effect_list_.find(path);
  if (it == effect_list_.end()) it = effect_list_.emplace(std::string(path), PlayRecord{}).first;
  return it->second;
}

// The volume is set before each play, so an engine that became current later still gets the right
// one. Without an engine the handle is 0, as in a new record.
engine::Audio::Handle AudioManager::PlayOnce(std::string_view path) {
  engine::Audio* audio = Engine();
  if (!audio) return 0;
  audio->SetEffectsVolume(voice_volume_ / 100.0);
  return audio->PlayEffect(path, false);
}

void AudioManager::PlayOpenCloseUiEffect() { PlayEffectById(AudioEffect::CloseWindow); }

void AudioManager::PlayClickBtn() { PlayEffectById(AudioEffect::ClickBtn); }

void AudioManager::PlayEffectById(int id) {
  PlayEffect(IdPath(kEffectFolder, id).View(), ClientSoundCfg::Interval(id).value_or(AudioInterval::Common));
}

void AudioManager::PlayEffect(std::string_view path, double interval) {
  // A request dropped here leaves the record untouched, so the interval counts from the last play
  // that got through.
  if (!active_ || !effect_on_off_ || is_scene_loading_ || IsPause()) return;
  if (FpsSampleUtil::GetFps() < kMinEffectFps) return;
  // An infinite interval would block the file for as long as its record exists, and a NaN one
  // would make the comparison in Before false and lift the limit.
  if (!std::isfinite(interval)) interval = AudioInterval::Common;
  if (path.empty()) return;
  PlayRecord& record = EnsureRecord(path);
  if (Before(record.play_time)) return;
  // At clock 10 with an interval of 0.6 the file is held back until 10.6. The time is booked even
  // when there is no engine to play it.
  record.play_time = Status::NowTime + interval;
  record.handle = PlayOnce(path);
}

// Does not look at scene loading or the frame rate, unlike PlayEffect.
void AudioManager::PlayOnlyEffect(int id, double window) {
  if (!active_ || !effect_on_off_ || IsPause() || id <= 0) return;
  const IdPath path(kEffectFolder, id);
  // The records are shared with PlayEffect, so a recent play of the same file from there holds
  // this one back too.
  if (std::optional<double> until = GetPlayTime(path.View()); until && Before(*until)) return;
  // Stopping also erases the previous line's record. If line A plays, then B, then A again inside
  // A's window, A does play, because B's start removed A's play time.
  if (!only_effect_path_.empty()) StopEffect(std::string(only_effect_path_));
  only_effect_path_ = std::string(path.View());
  PlayRecord& record = EnsureRecord(path.View());
  record = PlayRecord{0, Status::NowTime + (std::isfinite(window) ? window : 3.0)};
  record.handle = PlayOnce(path.View());
}

// Erasing the record drops the interval as well, so the file may play again at once.
void AudioManager::StopEffect(std::string_view path) {
  auto it = effect_list_.find(path);
  if (it == effect_list_.end()) return;
  if (engine::Audio* audio = Engine()) audio->StopEffect(it->second.handle);
  effect_list_.erase(it);
}

void AudioManager::UnloadEffect(std::string_view path) {
  auto it = effect_list_.find(path);
  if (it == effect_list_.end()) return;
  if (engine::Audio* audio = Engine()) {
    audio->StopEffect(it->second.handle);
    audio->UnloadEffect(path);
  }
  effect_list_.erase(it);
}

// Preloading makes no play record, so StopEffect and UnloadEffect pass over these files until they
// have been played.
void AudioManager::PreloadEffectList(const std::vector<int>& ids) {
  engine::Audio* audio = Engine();
  if (!audio) return;
  for (int id : ids) audio->PreloadEffect(IdPath(kEffectFolder, id).View());
}

void AudioManager::UnloadEffectList(const std::vector<int>& ids) {
  for (int id : ids) UnloadEffect(IdPath(kEffectFolder, id).View());
}

void AudioManager::ClearAllEffect() {
  if (engine::Audio* audio = Engine()) {
    for (const auto& [path, record] : effect_list_) audio->UnloadEffect(path);
  }
  effect_list_.clear();
}

// Both ends count, so 1001 ids are tried; those without a record cost one lookup. The range takes
// in AudioEffect::PetFirstFight.
void AudioManager::ClearAllNpcEffect() {
  for (int id = kNpcEffectFirst; id <= kNpcEffectLast; ++id) UnloadEffect(IdPath(kEffectFolder, id).View());
}

void AudioManager::PlayMusic(std::string_view path) {
  if (!active_ || path.empty() || path == bg_music_path_) return;
  StopMusic();
  if (engine::Audio* audio = Engine(); audio && bg_music_on_off_) {
    audio->PlayMusic(path, true);
    // Music started during a pause is held at once; the Resume that brings the count to 0 lets it
    // sound.
    if (IsPause()) audio->PauseMusic();
    audio->SetMusicVolume(music_volume_ / 100.0);
  }
  bg_music_path_ = std::string(path);
}

void AudioManager::StopMusic() {
  if (bg_music_path_.empty()) return;
  if (engine::Audio* audio = Engine()) audio->StopMusic(true);
  // PlayMusic ignores the current path, so clearing it is what allows the same track to be started
  // again.
  bg_music_path_.clear();
}

void AudioManager::SetBgMusicOnOff(bool on) {
  // An unchanged value must return here, or a repeated server setting would write the defaults
  // again and restart the music.
  if (!active_ || on == bg_music_on_off_) return;
  bg_music_on_off_ = on;
  SetDefault();
  engine::Audio* audio = Engine();
  if (!audio || bg_music_path_.empty()) return;
  if (!on) {
    audio->StopMusic(false);  // the data stays for switching back on
    return;
  }
  // The volume may have changed while the music was off; a pause still holds.
  audio->SetMusicVolume(music_volume_ / 100.0);
  audio->PlayMusic(bg_music_path_, true);
  if (IsPause()) audio->PauseMusic();
}

void AudioManager::SetEffectOnOff(bool on) {
  if (!active_ || on == effect_on_off_) return;
  effect_on_off_ = on;
  SetDefault();
  // The play records stay, so after switching back on a file still waits out its interval.
  if (engine::Audio* audio = Engine(); audio && !on) audio->StopAllEffects();
}

// The member pointer selects which engine volume is set. Whole percents are compared: with 80
// kept, 0.804 rounds to 80 and does nothing, while 0.806 gives 81 and is stored and applied.
void AudioManager::SetVolume(int& percent, double fraction, void (engine::Audio::*apply)(double)) {
  // std::clamp passes a NaN through and lround has no defined result for it, so it is turned away
  // first. Infinity is refused too, not clamped.
  if (!std::isfinite(fraction)) {
    if (engine::logging::FirstTime("audio-volume-nan")) Log("AudioManager: a volume that is not a number; ignored");
    return;
  }
  const int now = static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * 100));
  if (!active_ || now == percent) return;
  percent = now;
  SetDefault();
  if (engine::Audio* audio = Engine()) (audio->*apply)(percent / 100.0);
}

void AudioManager::SetMusicVolume(double fraction) {
  SetVolume(music_volume_, fraction, &engine::Audio::SetMusicVolume);
}

void AudioManager::SetEffectsVolume(double fraction) {
  SetVolume(voice_volume_, fraction, &engine::Audio::SetEffectsVolume);
}

void AudioManager::SetDefault() {
  engine::UserDefaults* ud = engine::Services::Get().user_defaults;
  if (!active_ || !ud) return;
  ud->SetIntegerForKey("bg_music_on_off", bg_music_on_off_ ? 1 : 2);
  ud->SetIntegerForKey("effect_on_off", effect_on_off_ ? 1 : 2);
  // The added 1 keeps a muted volume apart from an absent key: 0 is stored as 1.
  ud->SetIntegerForKey("bg_music_per", music_volume_ + 1);
  ud->SetIntegerForKey("effect__per", voice_volume_ + 1);
}

void AudioManager::Pause() {
  if (!active_) return;
  // Pauses nest: after two calls one Resume leaves the count at 1 and the music silent. Effects
  // stopped here do not come back, since Resume restarts only the music.
  ++pause_count_;
  if (engine::Audio* audio = Engine()) {
    if (bg_music_on_off_) audio->PauseMusic();
    audio->StopAllEffects();
  }
}

void AudioManager::Resume(bool all) {
  if (!active_) return;
  // The floor at 0 keeps a surplus Resume from cancelling a later Pause, for example when a voice
  // message ends after Resume(true) has already cleared the count.
  pause_count_ = all ? 0 : std::max(0, pause_count_ - 1);
  if (engine::Audio* audio = Engine(); audio && bg_music_on_off_ && pause_count_ == 0) audio->ResumeMusic();
}

// Any nonzero value switches off, and other settings are ignored. Going through the setters also
// stores the server's value on the device.
void AudioManager::OnSysSettingChange(int setting, std::int64_t value) {
  // The settings are "closed" flags.
  if (setting == SETTING_TYPE::CLOSE_BG_MUSIC) SetBgMusicOnOff(value == 0);
  else if (setting == SETTING_TYPE::CLOSE_SOUND_EFFECT) SetEffectOnOff(value == 0);
}

void AudioManager::OnSceneLoadingEnter() {
  is_scene_loading_ = true;
  if (engine::Audio* audio = Engine()) audio->StopAllEffects();
}

void AudioManager::PlayChatRecord(std::string_view path, double length, std::function<void()> done) {
  if (!active_) return;
  // Voice files come from other players: only a plain file below the voice cache plays. A
  // path the file system refuses is logged there, once.
  const bool in_cache = path.starts_with(kVoiceCacheFolder) && path.size() > kVoiceCacheFolder.size();
  // The path must come back from Confine unchanged, so the play record, the engine and the later
  // stop all use one spelling.
  const std::optional<std::string> confined = in_cache ? engine::FileSystem::Confine(path) : std::nullopt;
  if (!confined || *confined != path) {
    if ((!in_cache || confined) && engine::logging::FirstTime(engine::logging::Concat("audio-voice-refused:", path)))
      Log("AudioManager: voice message \"", path, "\" is not a file of the voice cache; not played");
    return;
  }
  // The earlier message gives back its pause before this one takes its own. Its timer is
  // cancelled, so its done does not run.
  if (!chat_record_path_.empty()) StopChatRecord(std::string(chat_record_path_));
  // Must come before the play: Pause stops all effects and would cut off the message itself.
  Pause();
  chat_record_path_ = std::string(path);
  PlayRecord& record = EnsureRecord(path);
  // Played directly, because PlayEffect would drop it while the count is above 0. The effect
  // switch is not asked either.
  record.handle = PlayOnce(path);
  // The end is timed by the given length, not reported by the engine; a negative or NaN length
  // becomes 0.
  chat_record_time_quest_ = GlobalTimerQuest::AddDelayTimer(
      [this, done = std::move(done)] {
        std::function<void()> finished = done;  // the stop below releases this timer
        // Stopped before finished runs, so the callback finds no current message and may start the
        // next one.
        StopChatRecord(std::string(chat_record_path_));
        if (finished) finished();
      },
      length > 0 ? length : 0);
}

void AudioManager::StopChatRecord(std::string_view path) {
  // A late stop for an earlier message must not end the current one or give back its pause.
  if (chat_record_path_.empty() || path != chat_record_path_) return;
  chat_record_time_quest_.Cancel();
  UnloadEffect(path);
  // Cleared after the unload, because path may be a view of this very string.
  chat_record_path_.clear();
  Resume();
}

bool AudioManager::StartMediaRecord() {
  if (!active_ || is_recording_) return false;
  // Only a yes starts one: a bridge without a recorder answers "".
  if (BridgeCall(kStartRecordCall) != "true") return false;
  // Set only after the recorder agreed, so a refused start leaves the sound and the pause count
  // alone.
  is_recording_ = true;
  Pause();
  return true;
}

std::string AudioManager::StopMediaRecord() {
  if (!is_recording_) return {};
  // A second stop finds the flag down and returns above, so the pause is given back once.
  is_recording_ = false;
  Resume();
  return BridgeCall(kStopRecordCall);
}
