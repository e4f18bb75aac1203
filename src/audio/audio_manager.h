#pragma once
// The one place the client asks for sound. For now it records every request instead of
// playing it (tests and the console read the list); every request passes through Submit, so
// real playback behind an engine audio interface replaces that one function.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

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

struct AudioRequest {
  enum class Kind { PlayEffect, PlayOnlyEffect, PlayMusic, StopMusic, PreloadEffect, UnloadEffect };
  Kind kind = Kind::PlayEffect;
  std::string path;   // the sound file ("" for StopMusic)
  int id = 0;         // the effect id, 0 for music
  double window = 0;  // PlayOnlyEffect: seconds within which the same line does not restart
  bool operator==(const AudioRequest&) const = default;
};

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

  // Reads the switches and volumes from the user defaults when there are any. A second
  // manager logs and stays inert; the first stays the instance.
  AudioManager();
  ~AudioManager();
  AudioManager(const AudioManager&) = delete;
  AudioManager& operator=(const AudioManager&) = delete;

  static std::string GetAudioEffectResPath(int id);
  static std::string GetAudioBgResPath(int id);

  void PlayOpenCloseUiEffect();
  void PlayEffectById(int id);
  void PlayOnlyEffect(int id, double window = 3);
  // Empty or current path: ignored. The path stays current while music is switched off.
  void PlayMusic(std::string_view path);
  void StopMusic();
  void PreloadEffectList(const std::vector<int>& ids);
  void UnloadEffectList(const std::vector<int>& ids);
  // Stored on the device. Off stops the music and keeps its path, on plays it again; effects
  // asked for while off are not played.
  void SetBgMusicOnOff(bool on);
  void SetEffectOnOff(bool on);

  const std::string& GetBgMusicPath() const { return bg_music_path_; }
  bool GetBgMusicOnOff() const { return bg_music_on_off_; }
  bool GetEffectOnOff() const { return effect_on_off_; }
  int GetMusicVolume() const { return music_volume_; }  // percent
  int GetEffectVolume() const { return voice_volume_; }

  const std::vector<AudioRequest>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 private:
  void Submit(AudioRequest r);
  void OnSysSettingChange(int setting, std::int64_t value);

  bool active_ = false;
  std::string bg_music_path_;
  bool bg_music_on_off_ = true;
  bool effect_on_off_ = true;
  int music_volume_ = 100;
  int voice_volume_ = 100;
  std::vector<AudioRequest> requests_;
  ScopedBinding setting_change_;
};
