#pragma once
// The one place the client plays sound: looping music, effects by id with a minimum time
// between two plays of one file, exclusive voice lines, received voice messages and voice
// recording. Everything goes to engine::Audio::Current(); without one nothing sounds, while
// the switches, volumes and play records still behave, so callers never need to know.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.h"
#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"

// Background-music ids: "res/audio/background/<id>.mp3".
namespace AudioBg {
inline constexpr int Default = 1000;
inline constexpr int LoginView = 1005;
inline constexpr int OpeningAnimation = 1006;
}  // namespace AudioBg

// Sound-effect ids: "res/audio/effect/<id>.mp3".
namespace AudioEffect {
inline constexpr int ClickBtn = 1;
inline constexpr int Drink = 2;
inline constexpr int UpLevel = 3;
inline constexpr int CloseWindow = 4;
inline constexpr int BackCity = 5;
inline constexpr int UseTrans = 6;
inline constexpr int GetCoin = 7;
inline constexpr int WeaponChange = 8;
inline constexpr int DressChange = 9;
inline constexpr int DeadMale = 22;
inline constexpr int DeadFemale = 23;
inline constexpr int MaleMove1 = 26;
inline constexpr int MaleMove2 = 27;
inline constexpr int FemaleMove1 = 28;
inline constexpr int FemaleMove2 = 29;
inline constexpr int CreateSelectFemale = 50;
inline constexpr int CreateSelectMale = 51;
inline constexpr int ModuleWelfare = 52;
inline constexpr int ModuleShop = 53;
inline constexpr int CommonAtk = 1001;
inline constexpr int PetFirstFight = 10050;
}  // namespace AudioEffect

namespace AudioInterval {
inline constexpr double Common = 0.6;  // default seconds between two plays of one effect
}  // namespace AudioInterval

class AudioManager : public Singleton<AudioManager, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[AudioManager] Attempt to create singleton twice!";

  // The effects preloaded once the login loading completes.
  static constexpr std::array<int, 15> CACHE_AUDIO = {
      AudioEffect::ClickBtn,    AudioEffect::Drink,       AudioEffect::UpLevel,     AudioEffect::CloseWindow,
      AudioEffect::BackCity,    AudioEffect::UseTrans,    AudioEffect::GetCoin,     AudioEffect::WeaponChange,
      AudioEffect::DressChange, AudioEffect::DeadMale,    AudioEffect::DeadFemale,  AudioEffect::MaleMove1,
      AudioEffect::MaleMove2,   AudioEffect::FemaleMove1, AudioEffect::FemaleMove2,
  };
  // NPC voice lines, unloaded by the memory clean-up.
  static constexpr int kNpcEffectFirst = 10000;
  static constexpr int kNpcEffectLast = 11000;
  // Received voice messages are files below this folder of the data path.
  static constexpr std::string_view kVoiceCacheFolder = "cache/voice/";

  // Reads the switches and volumes from the user defaults (writing nothing) and binds the
  // setting, scene-loading and login-loading events. A second manager logs and stays inert.
  AudioManager();
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  static std::string GetAudioEffectResPath(int id);
  static std::string GetAudioBgResPath(int id);

  void PlayOpenCloseUiEffect();
  void PlayClickBtn();
  // The id's file with its interval from ClientSoundCfg, else AudioInterval::Common.
  void PlayEffectById(int id);
  // Dropped while effects are off, a scene loads, sound is paused, below 50 frames a second,
  // for an empty path, and within `interval` seconds of the file's last play.
  void PlayEffect(std::string_view path, double interval = AudioInterval::Common);
  // One exclusive line at a time: a new one stops the previous; the same one again within
  // `window` seconds does nothing.
  void PlayOnlyEffect(int id, double window = 3);
  // Both do nothing for a file without a play record.
  void StopEffect(std::string_view path);
  void UnloadEffect(std::string_view path);
  void PreloadEffectList(const std::vector<int>& ids);
  void UnloadEffectList(const std::vector<int>& ids);
  void ClearAllEffect();
  void ClearAllNpcEffect();

  // Empty or current path: ignored. The path stays current while music is switched off, so
  // switching it on starts it.
  void PlayMusic(std::string_view path);
  void StopMusic();
  // Each change writes all four user-default keys.
  void SetBgMusicOnOff(bool on);
  void SetEffectOnOff(bool on);
  bool GetBgMusicOnOff() const { return bg_music_on_off_; }
  bool GetEffectOnOff() const { return effect_on_off_; }
  // Fractions 0..1, kept as whole percents; a change of percent is stored and applied.
  void SetMusicVolume(double fraction);
  void SetEffectsVolume(double fraction);
  void SetDefault();

  // Sound is paused while the count is above 0: music pauses, effects are dropped.
  void Pause();
  void Resume(bool all = false);
  bool IsPause() const { return pause_count_ > 0; }
  int GetPauseCount() const { return pause_count_; }
  bool IsSceneLoading() const { return is_scene_loading_; }

  // A received voice message (a file below kVoiceCacheFolder) for `length` seconds, with the
  // rest of the sound paused; `done` runs when it has played to its end, not on an early stop.
  void PlayChatRecord(std::string_view path, double length, std::function<void()> done = {});
  void StopChatRecord(std::string_view path);
  const std::string& GetChatRecordPath() const { return chat_record_path_; }
  // True when the native recorder started; the sound is paused until StopMediaRecord.
  bool StartMediaRecord();
  // The recorded file's path; "" when no recording ran (or the recorder gave none).
  std::string StopMediaRecord();
  bool IsRecording() const { return is_recording_; }

  const std::string& GetBgMusicPath() const { return bg_music_path_; }
  int GetMusicVolume() const { return music_volume_; }  // percent
  int GetEffectVolume() const { return voice_volume_; }
  const std::string& GetOnlyEffectPath() const { return only_effect_path_; }
  // The client time before which the file does not play again; nothing without a record.
  std::optional<double> GetPlayTime(std::string_view path) const;

 private:
  struct PlayRecord {
    engine::Audio::Handle handle = 0;
    double play_time = 0;
  };
  using EffectList = std::map<std::string, PlayRecord, std::less<>>;

  // The engine to play through; none for an inert second manager.
  engine::Audio* Engine() const;
  PlayRecord& EnsureRecord(std::string_view path);
  engine::Audio::Handle PlayOnce(std::string_view path);
  // Stores a whole percent of the fraction when it changed and hands it to the engine.
  void SetVolume(int& percent, double fraction, void (engine::Audio::*apply)(double));
  void OnSysSettingChange(int setting, std::int64_t value);
  void OnSceneLoadingEnter();

  bool active_ = false;
  std::string bg_music_path_;
  bool bg_music_on_off_ = true;
  bool effect_on_off_ = true;
  int music_volume_ = 100;
  int voice_volume_ = 100;
  EffectList effect_list_;
  bool is_scene_loading_ = false;
  int pause_count_ = 0;
  bool is_recording_ = false;
  std::string chat_record_path_;
  TimerHandle chat_record_time_quest_;
  std::string only_effect_path_;
  std::vector<ScopedBinding> bindings_;
};
