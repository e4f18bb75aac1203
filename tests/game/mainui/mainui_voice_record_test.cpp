// The simple-mode bar's voice button: taps flip the spare channel button, a hold records through
// the SDK bridge, the lift uploads to the voice store and posts the voice file name on the
// channel the recording was made for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "chat.pb.h"
#include "core/setting_event_type.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "engine/platform/native_bridge.h"
#include "engine/services.h"
#include "game/chat/arm_sound_event.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_hp_mp_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "runtime/device_platform.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/refused_recording.h"
#include "support/voice_store.h"

namespace {

namespace fs = std::filesystem;

// The script gives the app a scripted SDK bridge with a recorder, whose calls the tests can count.
AppOptions WithRecorder() {
  AppOptions o;
  o.sdk_script = std::string(CLIENT_TEST_DATA_DIR) + "/voice/recorder_sdk.json";
  return o;
}

// Drives the record button with raw touches, because the length of the hold decides what happens.
// A recording begins 0.2 s after the touch, so a hold of 1.3 s records 1.1 s.
class VoiceRecordTest : public InGameTest {
 protected:
  VoiceRecordTest() : InGameTest(WithRecorder()) {}
  // record_state is static and shared by the record buttons, so a state left by one test would
  // block recording in the next.
  ~VoiceRecordTest() override { MainuiChat::record_state = RecordState::Free; }

  void SetUp() override {
    InGameTest::SetUp();
    store.Use();
    // The button belongs to the simple-mode bar, and the 0.3 s gives the switch time to finish
    // before a test touches it.
    MainuiCtrl::Instance->SetSimpleModel(true);
    h.Advance(0.3);
    Recorded(1600);
  }

  MainuiHpMpBar& bar() { return *MainuiCtrl::Instance->GetView()->GetHpMpBar(); }
  engine::InputDispatcher& input() { return engine::GameScene::Current()->Input(); }
  // Worked out anew on each call from the world box, so the touch still hits if the button has
  // moved.
  engine::Vec2 Centre() {
    const engine::Rect box = bar().GetRecordBtn()->GetBoundingBoxInWorld();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
  }
  // The file the scripted recorder names when it stops.
  void Recorded(std::size_t bytes) {
    // Writes six header bytes plus the given number of zero bytes, replacing what was there. 1600
    // makes a small file of 1606 bytes, and 256 * 1024 one of 262150.
    const fs::path p = engine::FileSystem::Current()->DataPath() / "record/voice.amr";
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << "#!AMR\n" << std::string(bytes, '\0');
  }
  // Gives 0 when the bridge is not the scripted one.
  int Calls(std::string_view name) {
    auto* bridge = dynamic_cast<engine::ScriptedSdkBridge*>(engine::Services::Get().bridge);
    int n = 0;
    if (bridge)
      for (const auto& c : bridge->Calls()) n += c.name == name ? 1 : 0;
    return n;
  }
  // Both touch events need the same id, so the id is raised only at the lift. The next hold is
  // then a new touch.
  void Hold(double seconds) {
    input().TouchBegan(touch_, Centre());
    h.Advance(seconds);
    input().TouchEnded(touch_++, Centre());
  }
  // The voice lines posted, once the uploads in flight have ended.
  std::vector<CSChatReq> Posted() {
    test_support::StepUntil(h, [&] { return bar().GetRecorder().sound_channels.empty(); });
    h.Step();
    return h.Sent<CSChatReq>();
  }
  // A voice file name ends in the role id and the length in tenths of a second: 1.1 s gives 11.
  std::string Suffix(int tenths) {
    return "_" + std::to_string(GameVoManager::Instance->GetUserVo().cur_role_id) + "_" + std::to_string(tenths) +
           ".amr";
  }

  test_support::VoiceStore store;
  int touch_ = 700;
};

// 0.1 s is below the 0.2 s at which recording starts, so both lifts count as taps and the recorder
// is never called.
TEST_F(VoiceRecordTest, ATapShowsOrHidesTheSpareButtonAndRecordsNothing) {
  EXPECT_FALSE(bar().GetRecordTempBtn()->IsVisible());
  Hold(0.1);
  EXPECT_TRUE(bar().GetRecordTempBtn()->IsVisible());
  Hold(0.1);
  EXPECT_FALSE(bar().GetRecordTempBtn()->IsVisible());
  EXPECT_EQ(Calls("call_start_media_record"), 0);
}

// The limit applies to the recorded time, not to the hold: 0.9 s leaves 0.7 s and is refused. The
// recorder is still stopped, and the state returns to Free for the next try.
TEST_F(VoiceRecordTest, AHoldUnderASecondIsTooShortAndALongerOnePostsItsTenths) {
  Hold(0.9);  // 0.7 s of recording
  EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"录音时间太短"}));
  EXPECT_EQ(Calls("call_stop_media_record"), 1);
  EXPECT_TRUE(store.Paths().empty());
  EXPECT_EQ(MainuiChat::record_state, RecordState::Free);

  Hold(1.3);  // 1.1 s
  const auto posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].channel_type(), CHANNEL_TYPE::WORLD);
  EXPECT_EQ(posted[0].content_type(), CSChatReq::AUDIO);
  EXPECT_TRUE(posted[0].content().ends_with(Suffix(11))) << posted[0].content();
  ASSERT_EQ(store.Paths().size(), 1u);
  // The stored path and the chat line must carry the same file name, as that name is all the line
  // says about the sound.
  EXPECT_EQ(store.Paths()[0], "/upload/sound/" + posted[0].content());
  EXPECT_FALSE(bar().GetRecordStateView()->IsVisible());
}

TEST_F(VoiceRecordTest, EightSecondsSendByThemselvesAndTheLateLiftEndsNoOtherButtonsRecording) {
  Hold(0.1);  // the spare button shows
  input().TouchBegan(touch_, Centre());
  // The 0.2 s before recording starts plus 7.9 s of it, just short of the automatic end.
  h.Advance(0.2 + 7.9);
  EXPECT_EQ(MainuiChat::record_state, RecordState::Recording);
  EXPECT_TRUE(bar().GetRecordStateView()->IsVisible());
  // 7.9 of 8 s is 98.75 %; the tolerance allows for the frame the clock stops in.
  EXPECT_NEAR(bar().GetRecordProgress()->GetPercent(), 98.75, 1.01);
  h.Advance(0.05);
  EXPECT_EQ(MainuiChat::record_state, RecordState::Free);
  EXPECT_FALSE(bar().GetRecordStateView()->IsVisible());
  const auto posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_TRUE(posted[0].content().ends_with(Suffix(79))) << posted[0].content();

  // Meanwhile another HUD button records; the finger still down on this one lifts now.
  MainuiChat::record_state = RecordState::Recording;
  input().TouchEnded(touch_, Centre());
  EXPECT_EQ(MainuiChat::record_state, RecordState::Recording);
  EXPECT_EQ(Calls("call_stop_media_record"), 1);
  EXPECT_FALSE(bar().GetRecordTempBtn()->IsVisible());
  h.Step();
  EXPECT_EQ(h.Sent<CSChatReq>().size(), 1u);
}

// The channel is kept with each upload from the time of recording. Reading it from the button once
// the upload ends would send the first sound to GUILD, because the swap comes in between.
TEST_F(VoiceRecordTest, EachUploadPostsToTheChannelItWasRecordedFor) {
  Hold(1.3);
  // The channels swap while the first upload is on its way.
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::MAIN_WORLD_CHANNEL, std::int64_t{1});
  EXPECT_EQ(bar().GetRecordChannel(bar().GetRecordBtn()), CHANNEL_TYPE::GUILD);
  EXPECT_EQ(bar().GetRecordChannel(bar().GetRecordTempBtn()), CHANNEL_TYPE::WORLD);
  ASSERT_EQ(Posted().size(), 1u);
  Recorded(1600);
  // A little longer than the first hold, so the tenths, 11 and 12, tell the two posts apart.
  Hold(1.4);
  const auto posted = Posted();
  ASSERT_EQ(posted.size(), 2u);
  EXPECT_EQ(posted[0].channel_type(), CHANNEL_TYPE::WORLD);
  EXPECT_TRUE(posted[0].content().ends_with(Suffix(11))) << posted[0].content();
  EXPECT_EQ(posted[1].channel_type(), CHANNEL_TYPE::GUILD);
  EXPECT_TRUE(posted[1].content().ends_with(Suffix(12))) << posted[1].content();
}

// Two swaps bring both buttons back to where they began. The spare button hides after its click,
// so a tap has to show it again before the second one.
TEST_F(VoiceRecordTest, TheSpareButtonAsksTheSettingsToSwapAndTheButtonsFollowTheirAnswer) {
  Hold(0.1);
  ASSERT_TRUE(h.Click(bar().GetRecordTempBtn()));
  EXPECT_FALSE(bar().GetRecordTempBtn()->IsVisible());
  EXPECT_EQ(bar().GetRecordChannel(bar().GetRecordBtn()), CHANNEL_TYPE::GUILD);
  Hold(0.1);
  ASSERT_TRUE(h.Click(bar().GetRecordTempBtn()));
  EXPECT_EQ(bar().GetRecordChannel(bar().GetRecordBtn()), CHANNEL_TYPE::WORLD);
  EXPECT_EQ(bar().GetRecordChannel(bar().GetRecordTempBtn()), CHANNEL_TYPE::GUILD);
}

// The entry exists right after the lift and must go when the store refuses. If it stayed, Posted
// would go on waiting for it. The single path shows that the upload was not tried again.
TEST_F(VoiceRecordTest, ARefusedUploadPostsNothingAndForgetsTheName) {
  store.SetStatus(500);
  Hold(1.3);
  EXPECT_EQ(bar().GetRecorder().sound_channels.size(), 1u);
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(bar().GetRecorder().sound_channels.empty());
  EXPECT_EQ(store.Paths().size(), 1u);
}

TEST_F(VoiceRecordTest, ARefusedUploadTellsThePlayerOnceAndAnotherRecordersFailureNot) {
  store.SetStatus(500);
  // The event is global, so this recorder hears of uploads that are not its own. This name is not
  // among its sound_channels and has to be ignored.
  GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_UPLOAD_ERROR, std::string("sound_1_2_13.amr"));
  EXPECT_TRUE(test_support::FloatedErrorTexts().empty());
  Hold(1.3);
  EXPECT_TRUE(Posted().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"录音失败"}));
}

TEST_F(VoiceRecordTest, ARecordingThatIsNoSmallFileOfTheRecordFolderIsARecordFail) {
  const fs::path file = engine::FileSystem::Current()->DataPath() / "record/voice.amr";
  // The order matters: the second case creates the removed file again, and the symlink comes last,
  // because a later Recorded would write through it to the outside file.
  const std::function<void()> cases[] = {
      [&] { fs::remove(file); },
      [&] { Recorded(256 * 1024); },
      [&] {
        const fs::path outside = engine::FileSystem::Current()->DataPath() / "outside.amr";
        std::ofstream(outside) << "#!AMR\n";
        fs::remove(file);
        fs::create_symlink(outside, file);
      },
  };
  for (const auto& make : cases) {
    make();
    // Without the wait, the text of the turn before would still float and be counted with the new
    // one.
    h.Advance(3);  // the last float fades
    Hold(1.3);
    EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"录音失败"}));
    EXPECT_EQ(MainuiChat::record_state, RecordState::Free);
  }
  h.Step();
  EXPECT_TRUE(store.Paths().empty());
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
}

// 150 units sideways change nothing, and 150 units up end the recording while the finger is still
// down. The recorder is stopped at that point, and nothing is uploaded.
TEST_F(VoiceRecordTest, SlidingUpDiscardsAtOnceSlidingSidewaysDoesNot) {
  input().TouchBegan(touch_, Centre());
  h.Advance(0.5);
  ASSERT_EQ(MainuiChat::record_state, RecordState::Recording);
  input().TouchMoved(touch_, Centre() + engine::Vec2{150, 0});
  EXPECT_EQ(MainuiChat::record_state, RecordState::Recording);
  input().TouchMoved(touch_, Centre() + engine::Vec2{0, 150});
  EXPECT_EQ(MainuiChat::record_state, RecordState::Free);
  EXPECT_FALSE(bar().GetRecordStateView()->IsVisible());
  EXPECT_EQ(Calls("call_stop_media_record"), 1);
  h.Advance(1);
  input().TouchEnded(touch_, Centre());
  EXPECT_TRUE(bar().GetRecordTempBtn()->IsVisible());  // the lift is a tap's now
  h.Step();
  EXPECT_TRUE(store.Paths().empty());
}

// Both holds are long enough to record, so it is the refusal that stops them. Their lifts then
// count as taps: the first shows the spare button and the second hides it.
TEST_F(VoiceRecordTest, NothingRecordsWhileTheRuleRefusesOrAnotherButtonRecords) {
  ChatCtrl::Instance->Data().is_ignore_limit = false;
  // Level 10 and VIP 0 fail both halves of the rule, as either one alone would let the player
  // record.
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 10);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  Hold(0.5);
  EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"300级才能发送语音或VIP6"}));
  EXPECT_TRUE(bar().GetRecordTempBtn()->IsVisible());
  ChatCtrl::Instance->Data().is_ignore_limit = true;
  // Stands for another button still uploading. A state other than Free blocks the start, and the
  // refused hold must leave that state as it was.
  MainuiChat::record_state = RecordState::Uploading;
  Hold(0.5);
  EXPECT_FALSE(bar().GetRecordTempBtn()->IsVisible());
  EXPECT_EQ(Calls("call_start_media_record"), 0);
  EXPECT_EQ(MainuiChat::record_state, RecordState::Uploading);
}

// Without a recorder the platform refuses to start: iPhone and iPad name the microphone permission.
class VoiceRecordRefusedTest : public InGameTest {};

// The shared helper goes through the platforms; this test has only to bring up the simple-mode bar
// and hand over its button.
TEST_F(VoiceRecordRefusedTest, ARefusedStartNamesThePermissionOnIPhoneAndIPadOnly) {
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  test_support::ExpectRefusedStartTextsPerPlatform(h, MainuiCtrl::Instance->GetView()->GetHpMpBar()->GetRecordBtn());
}

}  // namespace
