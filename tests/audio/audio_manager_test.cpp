/*
 * Checks AudioManager by what it passes on: a headless sound engine records each call, user
 * defaults in a temporary store keep the switches and volumes, and a fake bridge plays the
 * recorder. The fixture puts these into the process-wide services before a test body builds its
 * manager, because the manager reads its settings while it is constructed. Time moves only when a
 * test ticks the frame loop, so intervals and message lengths can be checked to the frame.
 * Requests reach the manager by direct calls or by globally fired events, and the tests then
 * compare recorded calls, play times and stored keys.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_manager.h"
#include "config/table_file.h"
#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "core/setting_event_type.h"
#include "engine/audio.h"
#include "engine/file_system.h"
#include "engine/log.h"
#include "engine/platform/native_bridge.h"
#include "engine/platform/store.h"
#include "engine/services.h"
#include "runtime/frame_loop.h"
#include "runtime/runtime.h"
#include "runtime/status.h"
#include "support/temp_dir.h"

namespace {

using Op = engine::HeadlessAudio::Op;
using OpList = std::vector<std::pair<Op, std::string>>;

constexpr std::string_view kSoundCfg = "scripts/config/client/guide/client_sound_cfg";

// The native recorder: answers the two recording calls as told and counts them.
class RecorderBridge : public engine::NativeBridge {
 public:
  // The name is noted before the answer is chosen, so a refused start is counted too. Every name
  // other than call_start_media_record gets stop_answer.
  std::string Call(std::string_view name, std::string_view) override {
    calls.emplace_back(name);
    return name == "call_start_media_record" ? start_answer : stop_answer;
  }
  void CallWithCallback(std::string_view, std::string_view, std::string_view) override {}

  // Only this exact text counts as a started recording; "false", "1" and an empty answer leave the
  // manager as it was.
  std::string start_answer = "true";
  std::string stop_answer = "cache/voice/rec_1.amr";
  std::vector<std::string> calls;
};

// Maps an id to the path the engine is given, 30 to res/audio/effect/30.mp3. Play records are
// looked up by the same path.
std::string Effect(int id) { return AudioManager::GetAudioEffectResPath(id); }

}  // namespace

// A second of frames at 60 a second has passed when a test starts, so effects are not
// dropped as slow frames; the shipped interval table is loaded.
class AudioManagerTest : public ::testing::Test {
 protected:
  // The loop gets its runtime before the first tick, and the 60 ticks come last, so a test body
  // starts at one second with a full sample of frames behind it.
  AudioManagerTest()
      : store_(engine::StoreFile::Open(dir_.path() / "client.db")), defaults_(store_), fs_(CLIENT_ASSETS_DIR) {
    engine::Services::Get().user_defaults = &defaults_;
    engine::Services::Get().bridge = &bridge_;
    engine::FileSystem::SetCurrent(&fs_);
    TableFiles::Clear();
    TableFiles::Read(kSoundCfg);
    engine::Audio::SetCurrent(&sound_);
    loop_.SetRuntime(&rt_);
    Frames(60);
  }
  // The services hold plain pointers to members of this fixture, so they are emptied before those
  // members die. Managers made in a test body are gone by now, which lets their teardown still
  // reach the services.
  ~AudioManagerTest() override {
    engine::Services::Get().user_defaults = nullptr;
    engine::Services::Get().bridge = nullptr;
    TableFiles::Clear();
    engine::FileSystem::SetCurrent(nullptr);
  }

  // Each tick time is worked out from the running frame count instead of being added up, so
  // rounding does not gather: frame 90 is exactly 1.5 s. Calling this n times in a row or once
  // with the sum gives the same clock.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) loop_.Tick(++frame_ / 60.0);
  }
  double Now() const { return Status::NowTime; }
  // The calls without the volume settings that go with every play.
  OpList Ops() const {
    // Call order is kept, but handles and values are dropped. Tests that need those index Calls()
    // directly, where the volume settings do count as entries.
    OpList out;
    for (const auto& c : sound_.Calls()) {
      if (c.op != Op::EffectsVolume && c.op != Op::MusicVolume) out.emplace_back(c.op, c.path);
    }
    return out;
  }
  // Counts plays since the last ClearCalls, not since the manager was made.
  std::size_t Plays(int id) const { return sound_.Count(Op::PlayEffect, Effect(id)); }
  // Tells a key that was never written from one that holds a default, which reading the integer
  // could not.
  bool Stored(const char* key) const { return defaults_.HasKey(key); }

  // The order of these members matters: the store opens a file inside dir_ and defaults_ is built
  // on store_. Destruction runs backwards, so the directory outlasts both.
  test_support::TempDir dir_;
  std::shared_ptr<engine::StoreFile> store_;
  engine::UserDefaults defaults_;
  engine::FileSystem fs_;
  RecorderBridge bridge_;
  engine::HeadlessAudio sound_;
  Runtime rt_;
  FrameLoop loop_;
  int frame_ = 0;
};

TEST_F(AudioManagerTest, RecordsEachRequestWithItsSoundFile) {
  AudioManager audio;
  audio.PlayOpenCloseUiEffect();
  audio.PlayEffectById(30);
  audio.PlayOnlyEffect(AudioEffect::CreateSelectFemale, 10);
  // GetPlayTime is the moment from which the effect may sound again, not the moment it began: now
  // plus the 10 seconds passed in.
  EXPECT_EQ(audio.GetPlayTime(Effect(50)), Now() + 10);
  audio.PlayOnlyEffect(AudioEffect::CreateSelectMale);
  audio.PreloadEffectList({1, 2});
  audio.UnloadEffectList({2});  // preloaded only: no play record, nothing to unload
  // Each of the three plays so far made two calls, its volume and then the play, so index 5 is the
  // play of effect 50 and index 6 the stop that follows it. Stops carry no path, hence the
  // comparison by handle.
  const engine::Audio::Handle female = sound_.Calls()[5].handle;
  EXPECT_EQ(Ops(), (OpList{
                       {Op::PlayEffect, "res/audio/effect/4.mp3"},
                       {Op::PlayEffect, "res/audio/effect/30.mp3"},
                       {Op::PlayEffect, "res/audio/effect/50.mp3"},
                       {Op::StopEffect, ""},
                       {Op::PlayEffect, "res/audio/effect/51.mp3"},
                       {Op::Preload, "res/audio/effect/1.mp3"},
                       {Op::Preload, "res/audio/effect/2.mp3"},
                   }));
  EXPECT_EQ(sound_.Calls()[6].handle, female);  // the exclusive line that was replaced
  EXPECT_EQ(audio.GetPlayTime(Effect(50)), std::nullopt);
  // An exclusive line played without a window of its own gets 3 seconds.
  EXPECT_EQ(audio.GetPlayTime(Effect(51)), Now() + 3);
  EXPECT_EQ(sound_.EffectsVolume(), 1.0);
}

TEST_F(AudioManagerTest, MusicSwitchesOnlyToANewPath) {
  AudioManager audio;
  const std::string login = AudioManager::GetAudioBgResPath(AudioBg::LoginView);
  EXPECT_EQ(login, "res/audio/background/1005.mp3");
  audio.PlayMusic(login);
  // The path is already the current one, so the music does not start over. The empty path after it
  // is ignored as well and does not act as a stop.
  audio.PlayMusic(login);
  audio.PlayMusic("");
  audio.PlayMusic("res/audio/background/1006.mp3");
  audio.StopMusic();
  // The first stop emptied the current path, so this one has nothing to stop and makes no call.
  audio.StopMusic();
  EXPECT_EQ(Ops(), (OpList{
                       {Op::PlayMusic, login},
                       {Op::StopMusic, ""},
                       {Op::PlayMusic, "res/audio/background/1006.mp3"},
                       {Op::StopMusic, ""},
                   }));
  EXPECT_EQ(sound_.Calls()[0].value, 1.0);  // looping
  // One play with its volume setting fills the first two entries, so index 2 is the stop that
  // makes room for 1006. A stop's value says whether the music's data is released; switching the
  // music off gives 0.0 instead.
  EXPECT_EQ(sound_.Calls()[2].value, 1.0);  // released
  EXPECT_EQ(audio.GetBgMusicPath(), "");
}

TEST_F(AudioManagerTest, SwitchesAndVolumesComeFromTheUserDefaults) {
  struct Case {
    // An empty optional leaves the key out of the store. Switches are stored as 1 for on and 2 for
    // off, and volumes as the percent plus one: 1 is silence, 51 is 50 and 101 is 100. That keeps
    // 0 free to mean "nothing stored", which reads as full volume.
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
    // Each row starts from a store without these keys; otherwise a value of the row before would
    // stand in for an empty optional.
    for (const char* k : {"bg_music_on_off", "effect_on_off", "bg_music_per", "effect__per"}) defaults_.Remove(k);
    if (c.music) defaults_.SetIntegerForKey("bg_music_on_off", *c.music);
    if (c.effect) defaults_.SetIntegerForKey("effect_on_off", *c.effect);
    if (c.music_per) defaults_.SetIntegerForKey("bg_music_per", *c.music_per);
    if (c.effect_per) defaults_.SetIntegerForKey("effect__per", *c.effect_per);
    // Built after the keys are written, since later changes to the store are not what is tested
    // here. It dies with the loop pass, so the next row's manager can become the instance.
    AudioManager audio;
    EXPECT_EQ(audio.GetBgMusicOnOff(), c.music_on);
    EXPECT_EQ(audio.GetEffectOnOff(), c.effect_on);
    EXPECT_EQ(audio.GetMusicVolume(), c.music_volume);
    EXPECT_EQ(audio.GetEffectVolume(), c.effect_volume);
  }
  // Without any user defaults the manager still comes up, with the same values as on a fresh
  // device.
  engine::Services::Get().user_defaults = nullptr;
  AudioManager without;
  EXPECT_TRUE(without.GetBgMusicOnOff());
  EXPECT_EQ(without.GetMusicVolume(), 100);
}

TEST_F(AudioManagerTest, VolumesAreStoredWithTheSwitchesAndSurviveARestart) {
  {
    AudioManager fresh;
    // Starting up only reads. Keys appear with the first change of a setting.
    for (const char* k : {"bg_music_on_off", "effect_on_off", "bg_music_per", "effect__per"})
      EXPECT_FALSE(Stored(k)) << k << " written at start";
    fresh.SetMusicVolume(0.4);
    fresh.SetEffectsVolume(0.7);
    EXPECT_EQ(sound_.MusicVolume(), 0.4);
    EXPECT_EQ(sound_.EffectsVolume(), 0.7);
    EXPECT_EQ(defaults_.GetIntegerForKey("bg_music_on_off", 0), 1);  // all four keys together
    EXPECT_EQ(defaults_.GetIntegerForKey("effect_on_off", 0), 1);
    // 0.4 is 40 percent and goes into the store as 41; the effects' 0.7 becomes 71 in the same
    // way.
    EXPECT_EQ(defaults_.GetIntegerForKey("bg_music_per", 0), 41);
    EXPECT_EQ(defaults_.GetIntegerForKey("effect__per", 0), 71);
    sound_.ClearCalls();
    // Volumes are compared as whole percents, and 0.401 is still 40, so neither the engine nor the
    // store is bothered. A volume that is not a number is dropped too.
    fresh.SetMusicVolume(0.401);  // the same percent
    fresh.SetEffectsVolume(std::nan(""));
    EXPECT_TRUE(sound_.Calls().empty());
  }
  defaults_.SetIntegerForKey("bg_music_per", 41);
  AudioManager next;
  EXPECT_EQ(next.GetMusicVolume(), 40);
  EXPECT_EQ(next.GetEffectVolume(), 70);
  // Reading back takes the one off again without writing, so the stored number does not creep with
  // every start.
  EXPECT_EQ(defaults_.GetIntegerForKey("bg_music_per", 0), 41);
  next.PlayMusic(AudioManager::GetAudioBgResPath(AudioBg::Default));
  next.PlayClickBtn();
  EXPECT_EQ(sound_.MusicVolume(), 0.4);
  EXPECT_EQ(sound_.EffectsVolume(), 0.7);
}

TEST_F(AudioManagerTest, SecondManagerLogsAndStaysInert) {
  engine::logging::Capture cap;
  AudioManager first;
  {
    AudioManager second;
    // The first manager keeps the instance, both while the second lives and after it is destroyed.
    // The check after the block would fail if the second one's teardown cleared the pointer.
    EXPECT_EQ(AudioManager::Instance, &first);
    second.PlayEffectById(1);
    second.PlayMusic(AudioManager::GetAudioBgResPath(AudioBg::Default));
    second.SetMusicVolume(0.2);
    // An inert manager refuses before it asks the bridge, so the recorder sees no call either.
    EXPECT_FALSE(second.StartMediaRecord());
    EXPECT_TRUE(sound_.Calls().empty());
    EXPECT_TRUE(bridge_.calls.empty());
    EXPECT_FALSE(Stored("bg_music_per"));
  }
  EXPECT_EQ(cap.ErrorsContaining("[AudioManager] Attempt to create singleton twice!"), 1u);
  EXPECT_EQ(AudioManager::Instance, &first);
}

// The sound switches are role settings: a change from the settings reaches the manager, which
// keeps it on the device for the next start's login screen.
TEST_F(AudioManagerTest, SoundSettingsSwitchMusicAndEffectsAndStayOnTheDevice) {
  {
    AudioManager audio;
    const std::string music = AudioManager::GetAudioBgResPath(AudioBg::Default);
    audio.PlayMusic(music);
    sound_.ClearCalls();

    // A setting that has nothing to do with sound makes no call, as the exact list below shows.
    // The two after it are "close" settings, so a value of 1 switches the sound off and is stored
    // as 2.
    GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::MAIN_WORLD_CHANNEL, std::int64_t{1});
    GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_BG_MUSIC, std::int64_t{1});
    GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_SOUND_EFFECT, std::int64_t{1});
    audio.PlayEffectById(AudioEffect::ClickBtn);
    // The effects switch holds back exclusive lines as well as ordinary effects; neither play
    // shows up in the list.
    audio.PlayOnlyEffect(AudioEffect::CreateSelectMale);
    EXPECT_EQ(Ops(), (OpList{{Op::StopMusic, ""}, {Op::StopAllEffects, ""}}));
    EXPECT_EQ(sound_.Calls()[0].value, 0.0);   // the music's data stays
    EXPECT_EQ(audio.GetBgMusicPath(), music);  // kept for switching back on
    EXPECT_EQ(defaults_.GetIntegerForKey("bg_music_on_off", 0), 2);
    EXPECT_EQ(defaults_.GetIntegerForKey("effect_on_off", 0), 2);

    GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::CLOSE_BG_MUSIC, std::int64_t{0});
    // Switching back on starts the kept path again without anyone asking for the music anew.
    EXPECT_EQ(Ops().back(), (std::pair{Op::PlayMusic, music}));
    EXPECT_TRUE(sound_.MusicPlaying());
    EXPECT_EQ(defaults_.GetIntegerForKey("bg_music_on_off", 0), 1);
  }
  // The first manager has to be gone by here, or this one would be inert. Music was switched on
  // again before the end and effects were not, so the two answers differ.
  AudioManager next;  // the next start reads the device
  EXPECT_TRUE(next.GetBgMusicOnOff());
  EXPECT_FALSE(next.GetEffectOnOff());
}

TEST_F(AudioManagerTest, EachEffectWaitsItsIntervalBeforeSoundingAgain) {
  struct Case {
    int id;
    int frames;  // the interval at 60 frames a second
  };
  const Case cases[] = {
      {AudioEffect::CloseWindow, 30},  // the window sound: 0.5 s
      {AudioEffect::DeadMale, 60},     // 1 s
      {AudioEffect::FemaleMove1, 15},  // 0.25 s
      {AudioEffect::CommonAtk, 12},    // 0.2 s
      {30, 36},                        // no row: AudioInterval::Common
  };
  AudioManager audio;
  for (const Case& c : cases) {
    audio.PlayEffectById(c.id);
    // One frame short of the interval the effect is still held back, and on the frame that
    // completes it the effect sounds. For the window sound that is a refusal after 29 frames and a
    // play after 30. The refused try does not push the interval out.
    Frames(c.frames - 1);
    audio.PlayEffectById(c.id);
    EXPECT_EQ(Plays(c.id), 1u) << c.id << " within its interval";
    Frames(1);
    audio.PlayEffectById(c.id);
    // The play just before opened a new interval, so this repeat in the same frame is dropped and
    // the count stays at 2.
    audio.PlayEffectById(c.id);
    EXPECT_EQ(Plays(c.id), 2u) << c.id << " once its interval has passed";
  }
  // The window sound through its own call: twice within 0.5 s sounds once, again after it.
  Frames(60);
  // The call by id and PlayOpenCloseUiEffect sound the same file, so the count goes on from the
  // plays above and only differences are checked.
  const std::size_t before = Plays(AudioEffect::CloseWindow);
  audio.PlayOpenCloseUiEffect();
  Frames(29);
  audio.PlayOpenCloseUiEffect();
  EXPECT_EQ(Plays(AudioEffect::CloseWindow), before + 1);
  Frames(1);
  audio.PlayOpenCloseUiEffect();
  EXPECT_EQ(Plays(AudioEffect::CloseWindow), before + 2);
  // Different effects do not hold each other back; an explicit interval wins.
  sound_.ClearCalls();
  Frames(60);
  audio.PlayEffectById(1);
  audio.PlayEffectById(2);
  audio.PlayEffect("res/audio/effect/77.mp3", 5);
  // An empty path plays nothing, which leaves three plays from four requests.
  audio.PlayEffect("");
  EXPECT_EQ(sound_.Count(Op::PlayEffect), 3u);
  EXPECT_EQ(audio.GetPlayTime("res/audio/effect/77.mp3"), Now() + 5);
}

TEST_F(AudioManagerTest, NothingPlaysOrIsTimedWhileLoadingRecordingListeningOrOnSlowFrames) {
  struct Case {
    const char* what;
    // Each pair brings the manager into a silent state and out again. A case must undo itself
    // fully, because one manager serves them all.
    std::function<void(AudioManager&)> enter, leave;
  };
  const Case cases[] = {
      {"scene loading", [](AudioManager&) { GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 8); },
       [](AudioManager&) { GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT); }},
      {"recording", [](AudioManager& a) { ASSERT_TRUE(a.StartMediaRecord()); },
       [](AudioManager& a) { a.StopMediaRecord(); }},
      {"voice message", [](AudioManager& a) { a.PlayChatRecord("cache/voice/m1.amr", 30); },
       [](AudioManager& a) { a.StopChatRecord("cache/voice/m1.amr"); }},
      {"effects off", [](AudioManager& a) { a.SetEffectOnOff(false); },
       [](AudioManager& a) { a.SetEffectOnOff(true); }},
  };
  AudioManager audio;
  for (const Case& c : cases) {
    c.enter(audio);
    // Cleared after entering, because a voice message is itself played as an effect and would be
    // counted.
    sound_.ClearCalls();
    audio.PlayEffectById(AudioEffect::ClickBtn);
    audio.PlayOpenCloseUiEffect();
    EXPECT_EQ(sound_.Count(Op::PlayEffect), 0u) << c.what;
    // A refused request must leave no record. Otherwise the play right after leaving would be held
    // back by an interval for a sound nobody heard.
    EXPECT_EQ(audio.GetPlayTime(Effect(AudioEffect::ClickBtn)), std::nullopt) << c.what;
    c.leave(audio);
    audio.PlayEffectById(AudioEffect::ClickBtn);
    EXPECT_EQ(Plays(AudioEffect::ClickBtn), 1u) << "after " << c.what;
    // No frame passes between the cases, so this play's interval would still be running in the
    // next one.
    audio.StopEffect(Effect(AudioEffect::ClickBtn));  // forget the record for the next case
  }
  // A second at 40 frames.
  const double start = Now();
  // These ticks go past frame_, which stays at 60. Frames() must not be used after them in this
  // test, since its next tick would set the clock back from 2 s to just over 1 s.
  for (int i = 1; i <= 40; ++i) loop_.Tick(start + i / 40.0);
  // Makes sure the sampled rate really fell, as the silence below would otherwise say nothing
  // about slow frames.
  ASSERT_LT(FpsSampleUtil::GetFps(), 50);
  sound_.ClearCalls();
  audio.PlayEffectById(AudioEffect::ClickBtn);
  EXPECT_TRUE(sound_.Calls().empty());
  EXPECT_EQ(audio.GetPlayTime(Effect(AudioEffect::ClickBtn)), std::nullopt);
}

TEST_F(AudioManagerTest, EnteringASceneLoadStopsEffectsAndTheLoginLoadingPreloadsTheCommonOnes) {
  AudioManager audio;
  audio.PlayEffectById(AudioEffect::DeadMale);
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 1);
  EXPECT_TRUE(audio.IsSceneLoading());
  EXPECT_TRUE(sound_.PlayingEffects().empty());
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_QUIT);
  EXPECT_FALSE(audio.IsSceneLoading());

  sound_.ClearCalls();
  GlobalEventSystem::Fire(LoginEventType::LOADING_COMPLETED);
  // The count rules out preloads beyond the list, and the loop after it finds each listed id.
  ASSERT_EQ(sound_.Count(Op::Preload), AudioManager::CACHE_AUDIO.size());
  for (int id : AudioManager::CACHE_AUDIO) EXPECT_TRUE(sound_.IsPreloaded(Effect(id))) << id;
}

TEST_F(AudioManagerTest, MusicWhileSwitchedOffWaitsForTheSwitch) {
  AudioManager audio;
  audio.SetBgMusicOnOff(false);
  EXPECT_EQ(defaults_.GetIntegerForKey("bg_music_on_off", 0), 2);
  const std::string town = AudioManager::GetAudioBgResPath(1004);
  audio.PlayMusic(town);
  EXPECT_EQ(sound_.Count(Op::PlayMusic), 0u);
  // The request is remembered although nothing sounds; the switch needs this path to start the
  // music later.
  EXPECT_EQ(audio.GetBgMusicPath(), town);
  audio.SetBgMusicOnOff(false);  // unchanged: nothing
  audio.SetBgMusicOnOff(true);
  EXPECT_EQ(defaults_.GetIntegerForKey("bg_music_on_off", 0), 1);
  EXPECT_EQ(sound_.MusicPath(), town);
  EXPECT_TRUE(sound_.MusicPlaying());

  // Music asked for while the sound is paused starts paused and resumes with the sound.
  audio.Pause();
  // Replacing the track does not lift the pause: the new music is started and left paused, and the
  // one Resume below sets it going.
  audio.PlayMusic(AudioManager::GetAudioBgResPath(1006));
  EXPECT_TRUE(sound_.MusicPaused());
  audio.Resume();
  EXPECT_TRUE(sound_.MusicPlaying());
}

TEST_F(AudioManagerTest, ThePauseCounterResumesOnlyAtZero) {
  AudioManager audio;
  audio.PlayMusic(AudioManager::GetAudioBgResPath(1004));
  // A resume with no pause to match stays at 0. If it went to -1, the next Pause would only reach
  // 0 and the sound would run on.
  audio.Resume();
  EXPECT_EQ(audio.GetPauseCount(), 0);
  audio.Pause();
  audio.Pause();
  EXPECT_TRUE(sound_.MusicPaused());
  // Two pauses need two resumes, so the count is now 1 and the music stays paused.
  audio.Resume();
  EXPECT_TRUE(audio.IsPause());
  EXPECT_TRUE(sound_.MusicPaused());
  audio.Resume();
  EXPECT_FALSE(audio.IsPause());
  EXPECT_TRUE(sound_.MusicPlaying());
  audio.Pause();
  audio.Pause();
  // The forced form drops the whole count at once, from 2 to 0.
  audio.Resume(true);
  EXPECT_EQ(audio.GetPauseCount(), 0);
  EXPECT_TRUE(sound_.MusicPlaying());
}

TEST_F(AudioManagerTest, RecordingPausesTheSoundUntilItStops) {
  AudioManager audio;
  EXPECT_EQ(audio.StopMediaRecord(), "");  // none runs: no bridge call
  EXPECT_TRUE(bridge_.calls.empty());

  ASSERT_TRUE(audio.StartMediaRecord());
  // A second start while one runs is refused before the bridge is asked, and it adds no second
  // pause that the single stop would leave behind.
  EXPECT_FALSE(audio.StartMediaRecord());
  EXPECT_EQ(audio.GetPauseCount(), 1);
  EXPECT_EQ(bridge_.calls, (std::vector<std::string>{"call_start_media_record"}));
  EXPECT_EQ(audio.StopMediaRecord(), "cache/voice/rec_1.amr");
  EXPECT_EQ(audio.GetPauseCount(), 0);
  EXPECT_FALSE(audio.IsRecording());

  // The recorder refuses, or the bridge has none and answers nothing: nothing changes.
  for (const char* answer : {"false", "", "1"}) {
    bridge_.start_answer = answer;
    EXPECT_FALSE(audio.StartMediaRecord()) << '"' << answer << '"';
    EXPECT_FALSE(audio.IsRecording());
    EXPECT_EQ(audio.GetPauseCount(), 0);
    // The bridge would still answer with a path here. The empty result shows that stopping is
    // decided by the manager's own state.
    EXPECT_EQ(audio.StopMediaRecord(), "");
  }
}

TEST_F(AudioManagerTest, AVoiceMessagePlaysAloneForItsLength) {
  AudioManager audio;
  audio.PlayMusic(AudioManager::GetAudioBgResPath(1004));
  int done = 0;
  audio.PlayChatRecord("cache/voice/a.amr", 2, [&done] { ++done; });
  EXPECT_TRUE(sound_.MusicPaused());
  // The new message takes over from the one still playing: a.amr is unloaded, its callback is
  // dropped, and the pause count stays at 1 instead of rising to 2.
  audio.PlayChatRecord("cache/voice/b.amr", 1.5, [&done] { done += 100; });
  EXPECT_EQ(audio.GetPauseCount(), 1);
  EXPECT_EQ(sound_.Count(Op::Unload, "cache/voice/a.amr"), 1u);
  EXPECT_EQ(audio.GetChatRecordPath(), "cache/voice/b.amr");
  ASSERT_EQ(sound_.PlayingEffects().size(), 1u);
  EXPECT_EQ(sound_.PlayingEffects().begin()->second, "cache/voice/b.amr");

  // 1.5 s is 90 frames, so the message is still current after 89 and ends on the next one.
  Frames(89);
  EXPECT_EQ(audio.GetChatRecordPath(), "cache/voice/b.amr");
  Frames(1);
  // The callbacks add different amounts so that they can be told apart: a late call from a.amr
  // would make this 101.
  EXPECT_EQ(done, 100);  // only the message that played to its end
  EXPECT_EQ(audio.GetChatRecordPath(), "");
  EXPECT_EQ(audio.GetPauseCount(), 0);
  EXPECT_TRUE(sound_.MusicPlaying());
  EXPECT_EQ(sound_.Count(Op::Unload, "cache/voice/b.amr"), 1u);

  // An early stop ends it without the callback; another path stops nothing.
  audio.PlayChatRecord("cache/voice/c.amr", 5, [&done] { ++done; });
  audio.StopChatRecord("cache/voice/a.amr");
  EXPECT_EQ(audio.GetPauseCount(), 1);
  audio.StopChatRecord("cache/voice/c.amr");
  // Longer than the 300 frames the message would have lasted, so an end timer left behind by the
  // early stop would show up here.
  Frames(400);
  EXPECT_EQ(done, 100);
  EXPECT_EQ(audio.GetPauseCount(), 0);
}

TEST_F(AudioManagerTest, OnlyFilesOfTheVoiceCachePlayAsVoiceMessages) {
  AudioManager audio;
  engine::logging::Capture log;
  // A voice path has to lie below cache/voice/ and name a file, with no "." or ".." parts and no
  // backslashes. The prefix ends in its slash, which is why cache/voicex is turned away.
  const char* refused[] = {
      "res/audio/effect/1.mp3", "cache/voice/",        "cache/voice/../../client.db", "/tmp/x.amr",
      "cache/voice/./a.amr",    "cache\\voice\\a.amr", "cache/voicex/a.amr",          "",
  };
  for (const char* path : refused) {
    const std::size_t before = log.Lines().size();
    audio.PlayChatRecord(path, 1);
    audio.PlayChatRecord(path, 1);
    EXPECT_EQ(log.Lines().size(), before + 1) << path;  // one line, however often it comes
    EXPECT_EQ(audio.GetChatRecordPath(), "") << path;
  }
  // A refused message takes no pause, so other sound goes on undisturbed.
  EXPECT_EQ(audio.GetPauseCount(), 0);
  EXPECT_EQ(sound_.Count(Op::PlayEffect), 0u);
  // Folders below the voice cache are allowed.
  audio.PlayChatRecord("cache/voice/2026/a.amr", 1);
  EXPECT_EQ(sound_.Count(Op::PlayEffect, "cache/voice/2026/a.amr"), 1u);
}

TEST_F(AudioManagerTest, AnExclusiveLineStopsThePreviousOneAndKeepsItsWindow) {
  AudioManager audio;
  audio.PlayOnlyEffect(AudioEffect::CreateSelectMale, 10);
  audio.PlayOnlyEffect(AudioEffect::CreateSelectFemale, 10);
  ASSERT_EQ(sound_.PlayingEffects().size(), 1u);
  EXPECT_EQ(sound_.PlayingEffects().begin()->second, Effect(AudioEffect::CreateSelectFemale));
  EXPECT_EQ(audio.GetOnlyEffectPath(), Effect(AudioEffect::CreateSelectFemale));
  Frames(60);
  // Only one of the line's 10 seconds has passed, so the same line is not started again.
  audio.PlayOnlyEffect(AudioEffect::CreateSelectFemale, 10);
  EXPECT_EQ(Plays(AudioEffect::CreateSelectFemale), 1u);
  // Neither scene loading nor slow frames hold a line back; a pause does.
  GlobalEventSystem::Fire(SceneEventType::SCENE_LOADING_STATE_ENTER, 1);
  // Its own 10 second window would still be open, but being replaced by the other line dropped the
  // record, so it plays at once.
  audio.PlayOnlyEffect(AudioEffect::CreateSelectMale);
  EXPECT_EQ(Plays(AudioEffect::CreateSelectMale), 2u);
  audio.Pause();
  // The line before replaced this one and dropped its record, so the pause is the only thing that
  // can hold it back.
  audio.PlayOnlyEffect(AudioEffect::CreateSelectFemale);
  audio.PlayOnlyEffect(0);
  EXPECT_EQ(Plays(AudioEffect::CreateSelectFemale), 1u);
}

TEST_F(AudioManagerTest, UnloadingForgetsRecordsAndTheMemoryCleanUpTakesTheNpcLines) {
  AudioManager audio;
  // The ids sit on both sides of the cleaned range: 10000 and 11000 belong to it, 9999 and 11001
  // do not and keep their records.
  for (int id : {9999, 10000, 10500, 11000, 11001}) audio.PlayEffectById(id);
  sound_.ClearCalls();
  audio.ClearAllNpcEffect();
  EXPECT_EQ(Ops(), (OpList{
                       {Op::StopEffect, ""},
                       {Op::Unload, Effect(10000)},
                       {Op::StopEffect, ""},
                       {Op::Unload, Effect(10500)},
                       {Op::StopEffect, ""},
                       {Op::Unload, Effect(11000)},
                   }));
  EXPECT_EQ(audio.GetPlayTime(Effect(10500)), std::nullopt);
  EXPECT_TRUE(audio.GetPlayTime(Effect(9999)));

  sound_.ClearCalls();
  // Stopping and unloading work from the play records. The clean-up removed this one, so neither
  // call reaches the engine.
  audio.StopEffect(Effect(10000));  // no record: nothing
  audio.UnloadEffect(Effect(10000));
  EXPECT_TRUE(sound_.Calls().empty());
}

TEST_F(AudioManagerTest, TeardownStopsTheMusicAndUnloadsEveryRecordedFile) {
  // Held by pointer so that the teardown can be run in the middle of the test and its calls looked
  // at.
  auto audio = std::make_unique<AudioManager>();
  audio->PlayMusic(AudioManager::GetAudioBgResPath(1004));
  audio->PlayEffectById(7);
  audio->PlayEffectById(1001);
  sound_.ClearCalls();
  audio.reset();
  // Files are unloaded in the order of their paths as text, so 1001 comes before 7 although it was
  // played later.
  EXPECT_EQ(Ops(), (OpList{{Op::StopMusic, ""}, {Op::Unload, Effect(1001)}, {Op::Unload, Effect(7)}}));
  EXPECT_EQ(AudioManager::Instance, nullptr);
}
