#include <gtest/gtest.h>

#include "audio/audio_manager.h"
#include "core/setting_event_type.h"
#include "engine/log.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "runtime/runtime.h"
#include "support/temp_dir.h"

using Kind = AudioRequest::Kind;

class AudioManagerTest : public ::testing::Test {
 protected:
  AudioManagerTest() : store_(engine::StoreFile::Open(dir_.path() / "client.db")), defaults_(store_) {
    engine::Services::Get().user_defaults = &defaults_;
  }
  ~AudioManagerTest() override { engine::Services::Get().user_defaults = nullptr; }

  test_support::TempDir dir_;
  std::shared_ptr<engine::StoreFile> store_;
  engine::UserDefaults defaults_;
};

TEST_F(AudioManagerTest, RecordsEachRequestWithItsSoundFile) {
  AudioManager audio;
  audio.PlayOpenCloseUiEffect();
  audio.PlayEffectById(30);
  audio.PlayOnlyEffect(AudioEffect::CreateSelectFemale, 10);
  audio.PlayOnlyEffect(AudioEffect::CreateSelectMale);
  audio.PreloadEffectList({1, 2});
  audio.UnloadEffectList({2});
  EXPECT_EQ(audio.Requests(), (std::vector<AudioRequest>{
                                  {Kind::PlayEffect, "res/audio/effect/4.mp3", 4, 0},
                                  {Kind::PlayEffect, "res/audio/effect/30.mp3", 30, 0},
                                  {Kind::PlayOnlyEffect, "res/audio/effect/50.mp3", 50, 10},
                                  {Kind::PlayOnlyEffect, "res/audio/effect/51.mp3", 51, 3},
                                  {Kind::PreloadEffect, "res/audio/effect/1.mp3", 1, 0},
                                  {Kind::PreloadEffect, "res/audio/effect/2.mp3", 2, 0},
                                  {Kind::UnloadEffect, "res/audio/effect/2.mp3", 2, 0},
                              }));
}

TEST_F(AudioManagerTest, MusicSwitchesOnlyToANewPath) {
  AudioManager audio;
  const std::string login = AudioManager::GetAudioBgResPath(AudioBg::LoginView);
  EXPECT_EQ(login, "res/audio/background/1005.mp3");
  audio.PlayMusic(login);
  audio.PlayMusic(login);
  audio.PlayMusic("");
  audio.PlayMusic("res/audio/background/1006.mp3");
  audio.StopMusic();
  audio.StopMusic();
  EXPECT_EQ(audio.Requests(), (std::vector<AudioRequest>{
                                  {Kind::PlayMusic, login, 0, 0},
                                  {Kind::StopMusic, "", 0, 0},
                                  {Kind::PlayMusic, "res/audio/background/1006.mp3", 0, 0},
                                  {Kind::StopMusic, "", 0, 0},
                              }));
  EXPECT_EQ(audio.GetBgMusicPath(), "");
}

TEST_F(AudioManagerTest, SwitchesAndVolumesComeFromTheUserDefaults) {
  struct Case {
    std::optional<int> music, effect, music_per, effect_per;
    bool music_on, effect_on;
    int music_volume, effect_volume;
  };
  const Case cases[] = {
      {{}, {}, {}, {}, true, true, 100, 100},  // a fresh device
      {2, 2, 1, 51, false, false, 0, 50},
      {1, 1, 101, 0, true, true, 100, 100},
      {7, -3, 500, -9, true, true, 100, 100},  // out of range: on, volumes capped
  };
  for (const Case& c : cases) {
    for (const char* k : {"bg_music_on_off", "effect_on_off", "bg_music_per", "effect__per"}) defaults_.Remove(k);
    if (c.music) defaults_.SetIntegerForKey("bg_music_on_off", *c.music);
    if (c.effect) defaults_.SetIntegerForKey("effect_on_off", *c.effect);
    if (c.music_per) defaults_.SetIntegerForKey("bg_music_per", *c.music_per);
    if (c.effect_per) defaults_.SetIntegerForKey("effect__per", *c.effect_per);
    AudioManager audio;
    EXPECT_EQ(audio.GetBgMusicOnOff(), c.music_on);
    EXPECT_EQ(audio.GetEffectOnOff(), c.effect_on);
    EXPECT_EQ(audio.GetMusicVolume(), c.music_volume);
    EXPECT_EQ(audio.GetEffectVolume(), c.effect_volume);
  }
  engine::Services::Get().user_defaults = nullptr;
  AudioManager without;
  EXPECT_TRUE(without.GetBgMusicOnOff());
  EXPECT_EQ(without.GetMusicVolume(), 100);
}

TEST_F(AudioManagerTest, SecondManagerLogsAndStaysInert) {
  engine::logging::Capture cap;
  AudioManager first;
  {
    AudioManager second;
    EXPECT_EQ(AudioManager::Instance, &first);
    second.PlayEffectById(1);
    EXPECT_TRUE(second.Requests().empty());
  }
  EXPECT_EQ(cap.ErrorsContaining("[AudioManager] Attempt to create singleton twice!"), 1u);
  EXPECT_EQ(AudioManager::Instance, &first);
}

// The sound switches are role settings: a change from the settings reaches the manager, which
// keeps it on the device for the next start's login screen.
TEST_F(AudioManagerTest, SoundSettingsSwitchMusicAndEffectsAndStayOnTheDevice) {
  Runtime rt;
  {
    AudioManager audio;
    const std::string music = AudioManager::GetAudioBgResPath(AudioBg::Default);
    audio.PlayMusic(music);
    audio.ClearRequests();

    GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::MAIN_WORLD_CHANNEL, std::int64_t{1});
    GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_BG_MUSIC, std::int64_t{1});
    GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_SOUND_EFFECT, std::int64_t{1});
    audio.PlayEffectById(AudioEffect::ClickBtn);
    audio.PlayOnlyEffect(AudioEffect::CreateSelectMale);
    EXPECT_EQ(audio.Requests(), (std::vector<AudioRequest>{{Kind::StopMusic, "", 0, 0}}));
    EXPECT_EQ(audio.GetBgMusicPath(), music);  // kept for switching back on
    EXPECT_EQ(defaults_.GetIntegerForKey("bg_music_on_off", 0), 2);
    EXPECT_EQ(defaults_.GetIntegerForKey("effect_on_off", 0), 2);

    GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_BG_MUSIC, std::int64_t{0});
    EXPECT_EQ(audio.Requests().back(), (AudioRequest{Kind::PlayMusic, music, 0, 0}));
    EXPECT_EQ(defaults_.GetIntegerForKey("bg_music_on_off", 0), 1);
  }
  AudioManager next;  // the next start reads the device
  EXPECT_TRUE(next.GetBgMusicOnOff());
  EXPECT_FALSE(next.GetEffectOnOff());
}
