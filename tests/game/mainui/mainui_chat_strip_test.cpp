// The HUD chat strip: its last thirty all-channel lines, the tap that opens the chat window, the
// voice record pair with its 8-s limit, the channel swap, the horn banner, the unread private head
// and the merged-server boss icon.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "boss.pb.h"
#include "chat.pb.h"
#include "core/setting_event_type.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "game/chat/arm_sound_event.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/chat/chat_list_view.h"
#include "game/chat/chat_view.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_chat_head.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_hp_mp_bar.h"
#include "game/mainui/mainui_view.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/voice_store.h"

namespace {

namespace fs = std::filesystem;

// Drives the HUD chat strip inside a running game, with the recorder SDK answered from a JSON
// script and uploads going to a voice store the fixture owns. Input goes in as touches, clicks,
// pushed messages and fired events; the harness then moves time on, and the tests read back
// widgets, sent requests and stored paths. The record state is static and shared by the strip's
// recorder and the simple-mode bar's, so several tests check who holds it. Hold lengths matter
// throughout: recording starts 0.2 s after the press, so a hold of t seconds records t - 0.2.
AppOptions WithRecorder() {
  AppOptions o;
  o.sdk_script = std::string(CLIENT_TEST_DATA_DIR) + "/voice/recorder_sdk.json";
  return o;
}

class ChatStripTest : public InGameTest {
 protected:
  ChatStripTest() : InGameTest(WithRecorder()) {}
  // The record state is static and outlives the fixture. One test ends with it still at Recording,
  // which would keep the next test in the same process from recording.
  ~ChatStripTest() override { MainuiChat::record_state = RecordState::Free; }

  void SetUp() override {
    InGameTest::SetUp();
    store.Use();
    h.Step();
    // Puts a voice file in place before any test holds the button, so an upload has something to
    // read.
    Recorded();
  }

  MainuiChat& strip() { return *MainuiCtrl::Instance->GetView()->GetChat(); }
  HudVoiceRecord& rec() { return strip().GetRecorder(); }
  engine::InputDispatcher& input() { return engine::GameScene::Current()->Input(); }
  // Centre of the node's box in world space, the space the touches are sent in.
  static engine::Vec2 Middle(engine::Node* n) {
    const engine::Rect box = n->GetBoundingBoxInWorld();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
  }
  void Recorded() {
    const fs::path p = engine::FileSystem::Current()->DataPath() / "record/voice.amr";
    // An ofstream creates no directories, so the folder has to exist first. The stream is a
    // temporary, so the file is flushed and closed before the function returns.
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << "#!AMR\n" << std::string(1600, '\0');
  }
  void Hold(engine::Node* n, double seconds) {
    input().TouchBegan(touch_, Middle(n));
    h.Advance(seconds);
    // The post-increment lifts the same touch id that began and leaves a fresh one for the next
    // touch. The middle is worked out again here, so a node that moved during the hold is lifted
    // at its new place.
    input().TouchEnded(touch_++, Middle(n));
  }
  void HoldRecord(double seconds) { Hold(rec().GetMainBtn(), seconds); }
  // Waits until no upload is pending in sound_channels, then steps once more before reading the
  // chat requests. An entry has to leave that map on failure too, or the wait would not end by
  // itself.
  std::vector<CSChatReq> Posted() {
    test_support::StepUntil(h, [&] { return rec().sound_channels.empty(); });
    h.Step();
    return h.Sent<CSChatReq>();
  }
  // Tail of a voice file name: the role id, then the length in tenths of a second. Suffix(20) ends
  // in "_20.amr" for two seconds.
  std::string Suffix(int tenths) {
    return "_" + std::to_string(GameVoManager::Instance->GetUserVo().cur_role_id) + "_" + std::to_string(tenths) +
           ".amr";
  }
  // Ids run on between calls: World(30) then World(70) gives 1 to 30, then 31 to 100.
  void World(int n) {
    for (int k = 1; k <= n; ++k) {
      ChatMsgInfo m;
      m.msg_id = next_id_++;
      m.channel_type = CHANNEL_TYPE::WORLD;
      m.username = "w" + std::to_string(m.msg_id);
      m.content = "line " + std::to_string(m.msg_id);
      ChatCtrl::Instance->AddChannelMsg(m);
    }
  }
  std::vector<std::int64_t> ShownIds() {
    std::vector<std::int64_t> ids;
    for (const auto& m : strip().GetLines()->GetDataList()) ids.push_back(m->msg_id);
    return ids;
  }
  bool ChatOpen() { return ViewManager::Instance->IsOpen(ViewName::Chat); }

  test_support::VoiceStore store;
  // Id of the next touch. A test that holds two fingers at once uses this id and the one after it.
  int touch_ = 900;
  std::int64_t next_id_ = 1;
};

TEST_F(ChatStripTest, TheStripShowsTheLastThirtyLinesOfTheAllChannel) {
  World(30);
  std::vector<std::int64_t> want;
  for (int k = 1; k <= 30; ++k) want.push_back(k);
  EXPECT_EQ(ShownIds(), want);
  World(70);
  want.clear();
  // 100 lines have been added by now, so the last thirty are 71 to 100 and the older ones have
  // dropped out.
  for (int k = 71; k <= 100; ++k) want.push_back(k);
  EXPECT_EQ(ShownIds(), want);
  EXPECT_EQ(strip().GetLines()->GetCount(), 30);
  // Compact one-line rows.
  EXPECT_NE(dynamic_cast<ChatItemRender2*>(strip().GetLines()->GetItemAt(1)), nullptr);
}

TEST_F(ChatStripTest, AShortTouchOnTheLinesOpensTheChatAndALongOneOrACancelNot) {
  World(3);
  engine::Node* lines = strip().GetLines()->GetView();
  // Together with the 0.7 s touch below, this puts the limit between a tap and a long touch
  // somewhere from 0.7 to 0.9 s.
  Hold(lines, 0.9);
  EXPECT_FALSE(ChatOpen());
  input().TouchBegan(touch_, Middle(lines));
  h.Advance(0.3);
  // 0.3 s would be short enough to open the chat, so it is the cancel that prevents it.
  input().TouchCancelled(touch_++);
  EXPECT_FALSE(ChatOpen());
  input().TouchBegan(touch_, Middle(lines));
  EXPECT_TRUE(strip().GetLines()->IsPressed()) << "a touch on a line reaches the list";
  h.Advance(0.7);
  input().TouchEnded(touch_++, Middle(lines));
  h.Step();
  EXPECT_TRUE(ChatOpen());
}

TEST_F(ChatStripTest, ATapFlipsTheAlternateButtonAndRecordsNothing) {
  EXPECT_FALSE(rec().GetAltBtn()->IsVisible());
  // 0.1 s ends before the 0.2 s start delay, so the lift counts as a tap. Each tap flips the
  // alternate button: shown after the first, hidden after the second.
  HoldRecord(0.1);
  EXPECT_TRUE(rec().GetAltBtn()->IsVisible());
  HoldRecord(0.1);
  EXPECT_FALSE(rec().GetAltBtn()->IsVisible());
  EXPECT_EQ(MainuiChat::record_state, RecordState::Free);
  EXPECT_TRUE(store.Paths().empty());
}

TEST_F(ChatStripTest, AHoldOfTwoSecondsPostsTwentyTenthsAndUnderASecondIsTooShort) {
  HoldRecord(0.9);  // 0.7 s of recording
  EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"录音时间太短"}));
  EXPECT_EQ(MainuiChat::record_state, RecordState::Free);
  EXPECT_TRUE(store.Paths().empty());

  // 2.2 s less the 0.2 s delay is 2.0 s of recording, hence the 20 tenths in the name.
  HoldRecord(2.2);
  EXPECT_FALSE(rec().GetStateView()->IsVisible());
  const auto posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].channel_type(), CHANNEL_TYPE::WORLD);
  EXPECT_EQ(posted[0].content_type(), CSChatReq::AUDIO);
  EXPECT_TRUE(posted[0].content().ends_with(Suffix(20))) << posted[0].content();
}

TEST_F(ChatStripTest, SlidingOutCancelsAtOnceAndTheLiftThenFlips) {
  const engine::Vec2 at = Middle(rec().GetMainBtn());
  input().TouchBegan(touch_, at);
  h.Advance(1.5);
  ASSERT_EQ(MainuiChat::record_state, RecordState::Recording);
  ASSERT_TRUE(rec().GetStateView()->IsVisible());
  // The move alone must cancel: the state is checked before any step and before the lift.
  input().TouchMoved(touch_, {at.x, at.y + 120});
  EXPECT_EQ(MainuiChat::record_state, RecordState::Free);
  EXPECT_FALSE(rec().GetStateView()->IsVisible());
  input().TouchEnded(touch_++, {at.x, at.y + 120});
  EXPECT_TRUE(rec().GetAltBtn()->IsVisible());
  // Leaves time for a late upload or post to turn up before checking that there is none.
  h.Advance(1);
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
  EXPECT_TRUE(store.Paths().empty());
}

TEST_F(ChatStripTest, TheLimitSendsAt792AndTheLateLiftLeavesTheBarsRecordingRunning) {
  HoldRecord(0.1);  // the alternate button shows
  const engine::Vec2 at = Middle(rec().GetMainBtn());
  input().TouchBegan(touch_, at);
  // 0.2 s of delay and 7.9 s of recording, just short of the 7.92 s limit. On the 8 s scale the
  // progress is 7.9 / 8 = 98.75 percent.
  h.Advance(0.2 + 7.9);
  EXPECT_EQ(MainuiChat::record_state, RecordState::Recording);
  EXPECT_NEAR(rec().GetProgress()->GetPercent(), 98.75, 1.01);
  // Recording reaches 7.95 s and passes the limit, so it ends and sends with the finger still
  // down. 7.92 s becomes 79 tenths.
  h.Advance(0.05);
  EXPECT_EQ(MainuiChat::record_state, RecordState::Free);
  const auto posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_TRUE(posted[0].content().ends_with(Suffix(79))) << posted[0].content();

  // The simple-mode bar's pair records now; the finger still on the strip's button lifts.
  HudVoiceRecord& bar = MainuiCtrl::Instance->GetView()->GetHpMpBar()->GetRecorder();
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  input().TouchBegan(touch_ + 1, Middle(bar.GetMainBtn()));
  h.Advance(0.5);
  ASSERT_TRUE(bar.IsStartRecord());
  // This finger's recording is already over. Its lift must not free the shared state, which now
  // belongs to the bar's recorder.
  input().TouchEnded(touch_, at);
  EXPECT_EQ(MainuiChat::record_state, RecordState::Recording);
  EXPECT_TRUE(bar.GetStateView()->IsVisible());
  EXPECT_FALSE(rec().GetAltBtn()->IsVisible());
  input().TouchEnded(touch_ + 1, Middle(bar.GetMainBtn()));
  EXPECT_EQ(MainuiChat::record_state, RecordState::Free);
}

TEST_F(ChatStripTest, WhileAnotherButtonRecordsAPressStartsNothing) {
  // Set by hand to stand for a recording on another button; this strip's recorder has not started
  // one.
  MainuiChat::record_state = RecordState::Recording;
  HoldRecord(1.5);
  EXPECT_FALSE(rec().IsStartRecord());
  EXPECT_FALSE(rec().GetStateView()->IsVisible());
  EXPECT_EQ(MainuiChat::record_state, RecordState::Recording);
  EXPECT_TRUE(rec().GetAltBtn()->IsVisible()) << "nothing recorded: the lift flips";
}

TEST_F(ChatStripTest, AnUploadErrorSendsNothingAndTellsNothing) {
  store.SetStatus(500);
  HoldRecord(1.5);
  // 1.3 s of recording is long enough to upload, so right after the lift one entry is pending. The
  // failed upload must then remove it without a post or an error text.
  ASSERT_EQ(rec().sound_channels.size(), 1u);
  EXPECT_TRUE(Posted().empty());
  EXPECT_TRUE(rec().sound_channels.empty());
  EXPECT_TRUE(test_support::FloatedErrorTexts().empty());
  // A name this strip never registered is another recorder's.
  GlobalEventSystem::Fire(ArmSoundEvent::ARMSOUND_UPLOAD_COMPLETE, std::string("sound_1_2_13.amr"));
  h.Step();
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
}

TEST_F(ChatStripTest, TheAlternateButtonSwapsTheChannelThroughTheSettings) {
  HoldRecord(0.1);
  ASSERT_TRUE(h.Click(rec().GetAltBtn()));
  h.Step();
  EXPECT_FALSE(rec().GetAltBtn()->IsVisible());
  EXPECT_EQ(rec().GetChannel(rec().GetMainBtn()), CHANNEL_TYPE::GUILD);
  EXPECT_EQ(rec().GetChannel(rec().GetAltBtn()), CHANNEL_TYPE::WORLD);
  // The setting event by itself moves the channels: value 0 puts world back on the main button
  // with no click.
  GlobalEventSystem::Fire(SettingEventType::SYSTEM_SETTING_CHANGE, SETTING_TYPE::MAIN_WORLD_CHANNEL, std::int64_t{0});
  EXPECT_EQ(rec().GetChannel(rec().GetMainBtn()), CHANNEL_TYPE::WORLD);
  EXPECT_EQ(rec().GetChannel(rec().GetAltBtn()), CHANNEL_TYPE::GUILD);
}

TEST_F(ChatStripTest, TwoHornsTwentySecondsApartHideThirtySecondsAfterTheSecond) {
  engine::Node* horn = MainuiCtrl::Instance->GetView()->GetRootNode()->FindDescendantByName("chat_horn");
  ASSERT_NE(horn, nullptr);
  MainuiCtrl::Instance->OpenHorn(HornMessage{"甲", "first"});
  EXPECT_TRUE(horn->IsVisible());
  h.Advance(20);
  MainuiCtrl::Instance->OpenHorn(HornMessage{"乙", "second"});
  // 49.8 s after the first horn and 29.8 s after the second. Had the second not restarted the
  // timer, the banner would have gone at 30 s.
  h.Advance(29.8);
  EXPECT_TRUE(horn->IsVisible());
  std::string shown;
  // The text is split into segments, so they are joined before comparing.
  for (const auto& seg : strip().GetHornText()->GetElements()) shown += seg.text;
  EXPECT_EQ(shown, "乙:second");
  h.Advance(0.4);
  EXPECT_FALSE(horn->IsVisible());
  EXPECT_FALSE(strip().HornTimerRunning());
}

TEST_F(ChatStripTest, TheHeadShowsTheFirstUnreadSenderAndItsClickOpensThatConversation) {
  strip().UpdataChatHead();
  ASSERT_NE(strip().GetHead(), nullptr);
  EXPECT_FALSE(strip().GetHead()->GetView()->IsVisible());
  // The order counts: 77 is added first, so the head shows it first.
  for (std::int64_t uid : {77, 88}) {
    auto m = std::make_shared<ChatMsgInfo>();
    m->from_uid = uid;
    ChatData::Instance->AddPrivateUnreadMsg(m);
  }
  MainuiCtrl::Instance->UpdatePrivateTip();
  ASSERT_TRUE(strip().GetHead()->GetView()->IsVisible());
  EXPECT_EQ(strip().GetHead()->GetRoleUid(), 77);
  auto* chat = h.Window<ChatView>(ViewName::Chat);
  ASSERT_NE(chat, nullptr);
  // No conversation with 77: the private tab opens at 0.
  ASSERT_TRUE(h.Click(strip().GetHead()->GetView()));
  h.Step();
  EXPECT_TRUE(ChatOpen());
  EXPECT_EQ(chat->GetShowIndex(), ChatViewIndex::Private);
  EXPECT_EQ(chat->GetCurPrivateIndex(), 0);
  // Opening the chat from the head used up 77's unread message, so the head moves on to 88.
  EXPECT_EQ(strip().GetHead()->GetRoleUid(), 88);
  // 88 has the second conversation: the click opens the tab at it.
  chat->Close();
  h.Step();
  ASSERT_FALSE(ChatOpen());
  // 55 takes place 1 and 88 place 2, which is the index expected below; 0 was the result for a
  // sender without a conversation.
  for (std::int64_t uid : {55, 88}) {
    ChatPrivateObj obj = ChatData::CreatePrivateObj();
    obj.role_id = uid;
    ChatData::Instance->AddPrivateObj(uid, obj);
  }
  ASSERT_TRUE(h.Click(strip().GetHead()->GetView()));
  h.Step();
  EXPECT_EQ(chat->GetShowIndex(), ChatViewIndex::Private);
  EXPECT_EQ(chat->GetCurPrivateIndex(), 2);
  EXPECT_FALSE(strip().GetHead()->GetView()->IsVisible());
}

TEST_F(ChatStripTest, TheMergedServerBossIconShowsOnlyWhileThatBossIsOpen) {
  MainUiIcon* icon = strip().GetCombBossIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_FALSE(icon->IsVisible());
  // State 1 comes first so that 0 has a visible icon to hide. 2 must not count as open either.
  for (const auto& [state, shown] : std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {2, false}}) {
    SCActivityStateInfo msg;
    msg.set_combserverbossstate(state);
    h.Push(msg);
    h.Step(2);
    EXPECT_EQ(icon->IsVisible(), shown) << state;
  }
  // The loop ended on state 2 with the icon hidden, so the boss is opened again to make it
  // clickable.
  SCActivityStateInfo open;
  open.set_combserverbossstate(1);
  h.Push(open);
  h.Step(2);
  ASSERT_TRUE(h.Click(icon->GetView()->TextureLayout()));
  h.Step();
  const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].tele_id(), MainuiChat::kCombBossTele);
}

TEST_F(ChatStripTest, SimpleModeSlidesTheStripOutOfSightAndBack) {
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  // The position is optional, and an unset one reads as 0 here.
  EXPECT_EQ(strip().GetStrip()->getPositionY().value_or(0), MainuiChat::kSimpleBottom);
  // These lines arrive while the strip is out of sight and must be listed when it returns.
  World(2);
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Advance(0.3);
  EXPECT_EQ(strip().GetStrip()->getPositionY().value_or(0), MainuiChat::kBottom);
  EXPECT_EQ(ShownIds(), (std::vector<std::int64_t>{1, 2}));
}

}  // namespace
