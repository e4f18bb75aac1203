/*
 * These tests drive the settings through a running in-game client. A block of index and value
 * pairs is pushed as a server message, then the getters, the messages sent back and the events
 * fired are compared with exact lists. Before a block arrives the getters answer nullopt, so the
 * tests push one first, even an empty one. Changes made on the client are stored, announced and
 * sent only when the value differs from the stored one. The last test needs no client: it checks
 * that the index constants do not collide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/audio_manager.h"
#include "core/setting_event_type.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_data.h"
#include "setting.pb.h"
#include "support/in_game_test.h"

namespace {

using Entries = std::vector<std::pair<int, std::int64_t>>;

// Entries go in exactly as given, in order and with repeats, so a test can send the same index
// twice or an index that no setting uses.
SCSystemSettings Block(const Entries& entries) {
  SCSystemSettings msg;
  for (const auto& [index, value] : entries) {
    auto* e = msg.add_entries();
    e->set_index(index);
    e->set_value(value);
  }
  return msg;
}

// The harness keeps the messages of the whole test, so this list grows with each change. A test
// that wants only the latest ones has to skip those it has already seen.
Entries SentChanges(test_support::Harness& h) {
  Entries out;
  for (const CSChangeSetting& m : h.Sent<CSChangeSetting>()) out.emplace_back(m.index(), m.value());
  return out;
}

// Every event the settings fire, in order, as text.
class EventLog {
 public:
  // Logging starts at construction. Tests build the log after PushBlock when the block's own
  // events should stay out of it, and before PushBlock when those events are what is being tested.
  EventLog() {
    bindings_.emplace_back(GlobalEventSystem::Bind(
        SettingEventType::SYSTEM_SETTING_CHANGE,
        [this](int i, std::int64_t v) { lines.push_back("change " + std::to_string(i) + "=" + std::to_string(v)); }));
    bindings_.emplace_back(
        GlobalEventSystem::Bind(SettingEventType::SYSTEM_SETTING_BACK, [this] { lines.push_back("back"); }));
    bindings_.emplace_back(
        GlobalEventSystem::Bind(SettingEventType::SKILL_BAR_CHANGE, [this] { lines.push_back("bar"); }));
    bindings_.emplace_back(
        GlobalEventSystem::Bind(SettingEventType::MY_DIC_CHANGE, [this] { lines.push_back("dic"); }));
  }
  std::vector<std::string> lines;

 private:
  // Declared after lines, so it is destroyed first: the handlers capture this and write to lines,
  // which must outlive them.
  std::vector<ScopedBinding> bindings_;
};

}  // namespace

class SettingTest : public InGameTest {
 protected:
  SettingCtrl& ctrl() { return *SettingCtrl::Instance; }
  SettingData& data() { return *SettingData::Instance; }
  // The pushed message is handled during the step, so the getters may be read as soon as this
  // returns. An empty list still counts as an arrived block.
  void PushBlock(const Entries& entries) {
    h.Push(Block(entries));
    h.Step();
  }
};

// An empty optional means "not known yet", which differs from false or 0. The same getters are
// asked before and after the block to show that the block alone makes the difference.
TEST_F(SettingTest, EveryGetterAnswersNothingUntilTheBlockArrives) {
  ASSERT_TRUE(SettingCtrl::Instance && SettingData::Instance);
  struct Getter {
    const char* name;
    std::function<bool()> answers;
  };
  // Each lambda asks again when it is called, so one table serves both passes. The arguments are
  // valid slots; 9 and 4 are the last equipment and four-symbol switches.
  const std::vector<Getter> getters = {
      {"GetOneSysSetting", [&] { return data().GetOneSysSetting(SETTING_TYPE::TRADE_REQUEST).has_value(); }},
      {"GetOneGuajiSetting", [&] { return data().GetOneGuajiSetting(GUAJI_SETTING_TYPE::HP_AUTO).has_value(); }},
      {"GetOneShowSkill", [&] { return data().GetOneShowSkill(HOT_KEY::SKILL_BAR_1).has_value(); }},
      {"GetGameDicRemindSetting",
       [&] { return data().GetGameDicRemindSetting(MY_DIC_REMIND_TYPE::Skill_Key_Model).has_value(); }},
      {"SettingPlayNow", [&] { return data().SettingPlayNow(0).has_value(); }},
      {"GetHeadAndQiPaoData", [&] { return data().GetHeadAndQiPaoData().has_value(); }},
      {"GetAutoSkillSetting", [&] { return ctrl().GetAutoSkillSetting(1).has_value(); }},
      {"GetSystemNotice", [&] { return ctrl().GetSystemNotice().has_value(); }},
      {"GetEqRecycle", [&] { return ctrl().GetEqRecycle(9).has_value(); }},
      {"GetEqRecycleClassNum", [&] { return ctrl().GetEqRecycleClassNum().has_value(); }},
      {"GetSiXiangRecycle", [&] { return ctrl().GetSiXiangRecycle(4).has_value(); }},
      {"GetSiXiangRecycleClassNum", [&] { return ctrl().GetSiXiangRecycleClassNum().has_value(); }},
      {"GetBossRevive", [&] { return ctrl().GetBossRevive(1).has_value(); }},
      {"GetBossWaBao", [&] { return ctrl().GetBossWaBao(1).has_value(); }},
      {"GetSpriteBossRevive", [&] { return ctrl().GetSpriteBossRevive(1).has_value(); }},
  };
  for (const Getter& g : getters) EXPECT_FALSE(g.answers()) << g.name << " before the block";

  const std::int64_t skill_1 = SettingData::EncodeSkillBar({SKILL_BAR_TYPE::SKILL, 1});
  // One bar slot has to be filled, because an empty slot answers nullopt even after the block and
  // would fail the pass below. The other getters answer without any entry of their own.
  PushBlock({{SETTING_INDEX::SKILL_BAR_FIRST, skill_1}});
  for (const Getter& g : getters) EXPECT_TRUE(g.answers()) << g.name << " after the block";
  EXPECT_EQ(data().GetOneShowSkill("SKILL_BAR_1"), (SkillBarEntry{2, 1}));
  EXPECT_EQ(data().GetOneShowSkill("SKILL_BAR_2"), std::nullopt);  // an empty slot
  // What the block leaves out reads as never set: switches off, notices wanted, numbers 0.
  EXPECT_EQ(ctrl().GetEqRecycle(9), false);
  // Stored as an "off" switch: a missing entry reads as 0, not off, so the getter answers true.
  // The recycle switch above is stored directly, so its 0 answers false.
  EXPECT_EQ(ctrl().GetBossRevive(1), true);
  EXPECT_EQ(ctrl().GetAutoSkillSetting(1), true);
  EXPECT_EQ(ctrl().GetSystemNotice(), 0);
  EXPECT_EQ(ctrl().GetEqRecycleClassNum(), (std::array<int, 3>{0, 0, 0}));
}

// Listeners to single switches run before the general "back" event, and the bar and guide events
// come last. Code that reacts to one of these events depends on that order.
TEST_F(SettingTest, TheBlockAnnouncesTheSwitchesThenArrivesThenTheBarAndTheGuide) {
  EventLog events;
  PushBlock(
      {{SETTING_TYPE::MAIN_WORLD_CHANNEL, 1}, {SETTING_TYPE::TRADE_REQUEST, 0}, {SETTING_TYPE::TRADE_REQUEST, 1}});
  // All five switches are announced, including those the block leaves out, which show 0. The
  // repeated index gives one line with its final value 1, not one line for each entry.
  EXPECT_EQ(events.lines, (std::vector<std::string>{"change 1=0", "change 2=0", "change 3=1", "change 4=0",
                                                    "change 5=1", "back", "bar", "dic"}));
  EXPECT_EQ(data().GetOneSysSetting(SETTING_TYPE::TRADE_REQUEST), true);  // the last of a repeated index
  EXPECT_TRUE(h.Sent<CSChangeSetting>().empty());                         // the server's own values go nowhere
}

// The raw store and the named getters treat bad input differently: GetValue returns whatever came,
// while the getters hold a number to its range or answer nullopt.
TEST_F(SettingTest, BadValuesInTheBlockAnswerNoNamedGetter) {
  PushBlock({
      {99999, 7},                                                                  // no setting of ours
      {SETTING_INDEX::SKILL_BAR_FIRST, 5 * SETTING_INDEX::kSkillBarKindUnit + 3},  // no such kind
      {SETTING_INDEX::SKILL_BAR_FIRST + 1, -4},
      {SETTING_INDEX::SKILL_BAR_FIRST + 2, SETTING_INDEX::kSkillBarKindUnit},  // an item without id
      {SETTING_INDEX::EQ_RECYCLE_CLASS_FIRST, 250},
      {SETTING_INDEX::EQ_RECYCLE_CLASS_FIRST + 1, -3},
      {SETTING_INDEX::HEAD_FRAME, -1},
      {SETTING_INDEX::QI_PAO, 4},
  });
  EXPECT_EQ(data().GetValue(99999), 7);  // kept
  // Three ways for a slot to be unusable: kind 5, which does not exist, a negative value, and kind
  // 1 (an item) with id 0. Each reads like an empty slot.
  for (int slot = 1; slot <= 3; ++slot) {
    EXPECT_EQ(data().GetOneShowSkill("SKILL_BAR_" + std::to_string(slot)), std::nullopt) << slot;
  }
  EXPECT_EQ(data().GetOneShowSkill("SKILL_BAR_9"), std::nullopt);
  // 250 is held to the top of the slider and -3 to 0; the third number was not sent and reads 0.
  EXPECT_EQ(ctrl().GetEqRecycleClassNum(), (std::array<int, 3>{SETTING_INDEX::kMaxRecycleClassNum, 0, 0}));
  // The two numbers are judged separately: the head frame's -1 becomes 0 while the 4 beside it is
  // kept.
  EXPECT_EQ(data().GetHeadAndQiPaoData(), (HeadAndQiPao{0, 4}));
  // Switch numbers start at 1 and end at 9 here, so 0 and 10 are just outside. They answer nullopt
  // even though the block has arrived.
  EXPECT_EQ(ctrl().GetEqRecycle(0), std::nullopt);
  EXPECT_EQ(ctrl().GetEqRecycle(10), std::nullopt);
  EXPECT_EQ(ctrl().GetBossRevive(SETTING_INDEX::kBossSlots + 1), std::nullopt);
  EXPECT_EQ(data().GetOneSysSetting(GUAJI_SETTING_TYPE::HP_AUTO), std::nullopt);  // a switch of another kind
}

TEST_F(SettingTest, SwitchingTheMusicOffSendsOnceAndSilencesIt) {
  // The empty block leaves the music switch at 0, so the change to 1 below is a real change.
  PushBlock({});
  AudioManager& audio = *AudioManager::Instance;
  const std::string music = AudioManager::GetAudioBgResPath(AudioBg::Default);
  audio.PlayMusic(music);
  engine::HeadlessAudio& sound = h.Audio();
  // Clears the call that started the music, so the stop is the only call left to count.
  sound.ClearCalls();
  EventLog events;

  // The setting means "closed", so 1 turns the music off and GetBgMusicOnOff then answers false.
  ctrl().ChangeSetting(SETTING_TYPE::CLOSE_BG_MUSIC, 1);
  EXPECT_EQ(SentChanges(h), (Entries{{SETTING_TYPE::CLOSE_BG_MUSIC, 1}}));
  EXPECT_EQ(events.lines, (std::vector<std::string>{"change 1=1"}));
  ASSERT_EQ(sound.Calls().size(), 1u);
  EXPECT_EQ(sound.Calls()[0].op, engine::HeadlessAudio::Op::StopMusic);
  EXPECT_FALSE(audio.GetBgMusicOnOff());
  EXPECT_EQ(data().GetOneSysSetting(SETTING_TYPE::CLOSE_BG_MUSIC), true);

  ctrl().ChangeSetting(SETTING_TYPE::CLOSE_BG_MUSIC, 1);                 // unchanged: nothing
  audio.PlayMusic(AudioManager::GetAudioBgResPath(AudioBg::LoginView));  // silent while off
  EXPECT_EQ(h.Sent<CSChangeSetting>().size(), 1u);
  EXPECT_EQ(events.lines.size(), 1u);
  EXPECT_EQ(sound.Count(engine::HeadlessAudio::Op::PlayMusic), 0u);
  EXPECT_FALSE(sound.MusicPlaying());

  ctrl().ChangeSetting(SETTING_TYPE::CLOSE_BG_MUSIC, 0);
  // Switching back on plays the LoginView track, not the one that was stopped: a PlayMusic made
  // while the music is off makes no sound but is remembered as the track to resume.
  EXPECT_EQ(sound.Calls().back().op, engine::HeadlessAudio::Op::PlayMusic);
  EXPECT_EQ(sound.Calls().back().path, AudioManager::GetAudioBgResPath(AudioBg::LoginView));
  EXPECT_TRUE(audio.GetBgMusicOnOff());

  // The next login's block wins over the device: music off again, effects off.
  PushBlock({{SETTING_TYPE::CLOSE_BG_MUSIC, 1}, {SETTING_TYPE::CLOSE_SOUND_EFFECT, 1}});
  EXPECT_FALSE(audio.GetBgMusicOnOff());
  EXPECT_FALSE(audio.GetEffectOnOff());
  sound.ClearCalls();
  audio.PlayEffectById(AudioEffect::ClickBtn);
  EXPECT_TRUE(sound.Calls().empty());
}

// For each setter: the value reads back, and exactly the expected messages go out. Switch n lives
// at its run's first index plus n - 1, so recycle 9 is sent as EQ_RECYCLE_FIRST + 8.
TEST_F(SettingTest, SettersStoreSendAndReadBack) {
  PushBlock({});
  // sent holds only the messages this one case adds; it is empty when the setter must refuse the
  // number. want is nullopt where there is no such switch.
  struct Case {
    const char* what;
    std::function<void()> set;
    std::function<std::optional<bool>()> get;
    std::optional<bool> want;
    Entries sent;
  };
  // The cases share one client and run in order. "boss 3 on" sends a message only because the case
  // before it switched boss 3 off; alone it would match the stored value and send nothing. For the
  // switches stored as "off", passing false sends 1 and passing true sends 0.
  const std::vector<Case> cases = {
      {"recycle 9 on",
       [&] { ctrl().SetEqRecycle(9, true); },
       [&] { return ctrl().GetEqRecycle(9); },
       true,
       {{SETTING_INDEX::EQ_RECYCLE_FIRST + 8, 1}}},
      {"four-symbol 4 on",
       [&] { ctrl().SetSiXiangRecycle(4, true); },
       [&] { return ctrl().GetSiXiangRecycle(4); },
       true,
       {{SETTING_INDEX::SIXIANG_RECYCLE_FIRST + 3, 1}}},
      {"boss 3 off",
       [&] { ctrl().SetBossRevive(3, false); },
       [&] { return ctrl().GetBossRevive(3); },
       false,
       {{SETTING_INDEX::BOSS_REVIVE_OFF_FIRST + 2, 1}}},
      {"boss 3 on",
       [&] { ctrl().SetBossRevive(3, true); },
       [&] { return ctrl().GetBossRevive(3); },
       true,
       {{SETTING_INDEX::BOSS_REVIVE_OFF_FIRST + 2, 0}}},
      {"dig 100 off",
       [&] { ctrl().SetBossWaBao(100, false); },
       [&] { return ctrl().GetBossWaBao(100); },
       false,
       {{SETTING_INDEX::BOSS_WABAO_OFF_FIRST + 99, 1}}},
      {"sprite floor 2 off",
       [&] { ctrl().SetSpriteBossRevive(2, false); },
       [&] { return ctrl().GetSpriteBossRevive(2); },
       false,
       {{SETTING_INDEX::SPRITE_BOSS_REVIVE_OFF_FIRST + 1, 1}}},
      {"auto skill 2 off",
       [&] { ctrl().SetAutoSkillSetting(2, false); },
       [&] { return ctrl().GetAutoSkillSetting(2); },
       false,
       {{SETTING_INDEX::AUTO_SKILL_OFF_FIRST + 1, 1}}},
      {"recycle 10: no such switch",
       [&] { ctrl().SetEqRecycle(10, true); },
       [&] { return ctrl().GetEqRecycle(10); },
       std::nullopt,
       {}},
      {"boss 0: no such boss",
       [&] { ctrl().SetBossRevive(0, false); },
       [&] { return ctrl().GetBossRevive(0); },
       std::nullopt,
       {}},
  };
  // Counts the messages already checked. Each case compares only the part of the full list after
  // this point, so a stray extra message shows up in the case that caused it.
  std::size_t seen = 0;
  for (const Case& c : cases) {
    c.set();
    const Entries all = SentChanges(h);
    EXPECT_EQ(Entries(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end()), c.sent) << c.what;
    seen = all.size();
    EXPECT_EQ(c.get(), c.want) << c.what;
  }

  // Numbers: a slider position outside 0..19 is held to it; an unchanged one is not sent.
  ctrl().SetSystemNoticeData(7);
  // The 0 equals the stored value and is not sent, 5 goes out as it is, and 25 is held to 19
  // first, so two messages result.
  ctrl().SetEqRecycleClassNum({0, 5, 25});
  // The -1 is held to 0, which is already stored, so only the first three numbers are sent.
  ctrl().SetSiXiangRecycleClassNum({1, 2, 3, -1});
  const Entries all = SentChanges(h);
  EXPECT_EQ(Entries(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end()),
            (Entries{{SETTING_INDEX::SYSTEM_NOTICE, 7},
                     {SETTING_INDEX::EQ_RECYCLE_CLASS_FIRST + 1, 5},
                     {SETTING_INDEX::EQ_RECYCLE_CLASS_FIRST + 2, 19},
                     {SETTING_INDEX::SIXIANG_RECYCLE_CLASS_FIRST, 1},
                     {SETTING_INDEX::SIXIANG_RECYCLE_CLASS_FIRST + 1, 2},
                     {SETTING_INDEX::SIXIANG_RECYCLE_CLASS_FIRST + 2, 3}}));
  EXPECT_EQ(ctrl().GetSystemNotice(), 7);
  EXPECT_EQ(ctrl().GetEqRecycleClassNum(), (std::array<int, 3>{0, 5, 19}));
  EXPECT_EQ(ctrl().GetSiXiangRecycleClassNum(), (std::array<int, 4>{1, 2, 3, 0}));
}

// A changed bar slot or guide flag fires its own change event and then one event for its group, so
// a listener can redraw the whole bar or guide once.
TEST_F(SettingTest, SlotsAndGuideFlagsTellTheirListeners) {
  PushBlock({});
  EventLog events;
  // The value packs kind and id into one number: kind 1 (item) times 1000000000 plus id 2102 gives
  // 1000002102. The fourth slot is the first index plus 3, which is 24.
  ctrl().ChangeSetting(SETTING_INDEX::SKILL_BAR_FIRST + 3, SettingData::EncodeSkillBar({SKILL_BAR_TYPE::ITEM, 2102}));
  EXPECT_EQ(data().GetOneShowSkill(HOT_KEY::SKILL_BAR_4), (SkillBarEntry{SKILL_BAR_TYPE::ITEM, 2102}));
  // The whole list is handled as one batch: both flags are stored before the single "dic" event
  // fires. An index that is not a guide flag is skipped, so this call cannot switch the music off.
  ctrl().SetGameDicRemindData({{MY_DIC_REMIND_TYPE::Remind_Page_2, true},
                               {SETTING_TYPE::CLOSE_BG_MUSIC, true},  // no guide flag: left alone
                               {MY_DIC_REMIND_TYPE::Wipe_Boss_Open_State, true}});
  ctrl().SetGameDicRemindData({{MY_DIC_REMIND_TYPE::Remind_Page_2, true}});  // unchanged
  EXPECT_EQ(events.lines,
            (std::vector<std::string>{"change 24=1000002102", "bar", "change 91=1", "change 95=1", "dic"}));
  EXPECT_EQ(data().GetGameDicRemindSetting(MY_DIC_REMIND_TYPE::Wipe_Boss_Open_State), true);
  EXPECT_EQ(data().GetGameDicRemindSetting(MY_DIC_REMIND_TYPE::Remind_Page_3), false);
  // One message for the slot and two for the flags; the skipped index and the repeated call add
  // none.
  EXPECT_EQ(SentChanges(h).size(), 3u);
}

// Two settings sharing an index would overwrite each other on the server.
TEST(SettingIndexTable, EveryNamedSettingHasAnIndexOfItsOwn) {
  // Gathers every index into one list, repeats included; the set further down then finds the
  // collisions. A new setting is covered only if it is in one of the kAll lists or is added here.
  std::vector<int> all(SETTING_TYPE::kAll.begin(), SETTING_TYPE::kAll.end());
  all.insert(all.end(), MY_DIC_REMIND_TYPE::kAll.begin(), MY_DIC_REMIND_TYPE::kAll.end());
  all.insert(all.end(), {SETTING_INDEX::SYSTEM_NOTICE, SETTING_INDEX::HEAD_FRAME, SETTING_INDEX::QI_PAO,
                         GUAJI_SETTING_TYPE::AUTO_ATTACT_BACK, GUAJI_SETTING_TYPE::HP_AUTO});
  // Settings that take a run of indices, each given as first index and length. A run covers first
  // to first + count - 1, so lengthening one may push it into its neighbour, which the check below
  // reports.
  const std::pair<int, int> runs[] = {
      {SETTING_INDEX::SKILL_BAR_FIRST, SETTING_INDEX::SKILL_BAR_COUNT},
      {SETTING_INDEX::AUTO_SKILL_OFF_FIRST, SETTING_INDEX::AUTO_SKILL_COUNT},
      {SETTING_INDEX::EQ_RECYCLE_FIRST, SETTING_INDEX::EQ_RECYCLE_COUNT},
      {SETTING_INDEX::EQ_RECYCLE_CLASS_FIRST, SETTING_INDEX::EQ_RECYCLE_CLASS_COUNT},
      {SETTING_INDEX::SIXIANG_RECYCLE_FIRST, SETTING_INDEX::SIXIANG_RECYCLE_COUNT},
      {SETTING_INDEX::SIXIANG_RECYCLE_CLASS_FIRST, SETTING_INDEX::SIXIANG_RECYCLE_CLASS_COUNT},
      {SETTING_INDEX::AUTO_PLAY_VOICE_FIRST, SETTING_INDEX::AUTO_PLAY_VOICE_COUNT},
      {SETTING_INDEX::BOSS_REVIVE_OFF_FIRST, SETTING_INDEX::kBossSlots},
      {SETTING_INDEX::BOSS_WABAO_OFF_FIRST, SETTING_INDEX::kBossSlots},
      {SETTING_INDEX::SPRITE_BOSS_REVIVE_OFF_FIRST, SETTING_INDEX::kBossSlots},
  };
  for (const auto& [first, count] : runs) {
    for (int i = 0; i < count; ++i) all.push_back(first + i);
  }
  std::set<int> seen;
  for (int index : all) {
    EXPECT_GT(index, 0);
    // insert reports false in second when the index is already in the set, so the message names
    // the index that is shared.
    EXPECT_TRUE(seen.insert(index).second) << "index " << index << " is taken twice";
  }
  // A slot's index follows from the last character of its name: for SKILL_BAR_4, '4' - '1' is 3,
  // added to the first bar index. This works only while slot numbers have a single digit.
  for (std::string_view name : HOT_KEY::kAll) {
    EXPECT_EQ(HOT_KEY::Index(name), SETTING_INDEX::SKILL_BAR_FIRST + (name.back() - '1')) << name;
  }
}
