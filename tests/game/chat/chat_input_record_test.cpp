// The chat input bar's voice button: a hold records through the SDK bridge, the lift uploads to
// the voice store and posts the voice file name on the bar's channel; a slide away, a short
// hold or a refused upload posts nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "chat.pb.h"
#include "engine/file_system.h"
#include "engine/game_scene.h"
#include "engine/input.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_view.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_chat.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/refused_recording.h"
#include "support/offered_windows.h"
#include "support/voice_store.h"

namespace {

namespace fs = std::filesystem;

// The script gives the SDK bridge a recorder to answer with. A fixture that leaves these options
// out gets a refused start instead.
AppOptions WithRecorder() {
  AppOptions o;
  o.sdk_script = std::string(CLIENT_TEST_DATA_DIR) + "/voice/recorder_sdk.json";
  return o;
}

class ChatInputRecordTest : public InGameTest {
 protected:
  ChatInputRecordTest() : InGameTest(WithRecorder()) {}
  // The record state is static and outlives the window, so a test that ends mid-recording would
  // leave the next test's bar busy.
  ~ChatInputRecordTest() override { ChatMsgInput::record_state() = RecordState::Free; }

  void SetUp() override {
    InGameTest::SetUp();
    store.Use();
    test_support::OpenEveryWindow();
    // Lifts the level and VIP gate, so a missing post in these tests can't come from the role's
    // grade.
    ChatCtrl::Instance->Data().is_ignore_limit = true;
    ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::World);
    h.Advance(0.5);  // built and slid in
    view = h.Window<ChatView>(ViewName::Chat);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->GetMsgInput(), nullptr);
    ChatMsgInput::Is_Open_Send_CD() = true;
    // Puts a recording on disk: the six-byte AMR header and 1600 zero bytes. Binary mode keeps the
    // newline a single byte on each platform.
    const fs::path p = engine::FileSystem::Current()->DataPath() / "record/voice.amr";
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << "#!AMR\n" << std::string(1600, '\0');
  }

  ChatMsgInput& bar() { return *view->GetMsgInput(); }
  engine::InputDispatcher& input() { return engine::GameScene::Current()->Input(); }
  // Reads the button's box at each call, in world coordinates, so the point stays right if the bar
  // has moved; dy shifts it vertically.
  engine::Vec2 Centre(double dy = 0) {
    const engine::Rect box = bar().GetRecordBtn()->GetBoundingBoxInWorld();
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2 + dy};
  }
  // Began and ended must carry the same touch id, so the id advances only with the lift. No move
  // event is sent, even with a lift_dy.
  void Hold(double seconds, double lift_dy = 0) {
    input().TouchBegan(touch_, Centre());
    h.Advance(seconds);
    input().TouchEnded(touch_++, Centre(lift_dy));
  }
  // Waits until the bar has no voice left in its queue, then steps once more so the request
  // reaches the sent list. The result holds all chat requests since the test began, not just the
  // latest.
  std::vector<CSChatReq> Posted() {
    test_support::StepUntil(h, [&] { return bar().GetSoundChannels().empty(); });
    h.Step();
    return h.Sent<CSChatReq>();
  }
  // The file name ends in the role id and the length in tenths of a second: a hold of 1.0 s gives
  // 10, so "_<role id>_10.amr".
  std::string Suffix(int tenths) {
    return "_" + std::to_string(GameVoManager::Instance->GetUserVo().cur_role_id) + "_" + std::to_string(tenths) +
           ".amr";
  }

  test_support::VoiceStore store;
  ChatView* view = nullptr;
  int touch_ = 900;
};

}  // namespace

TEST_F(ChatInputRecordTest, AShortHoldIsRefusedAndASecondPostsItsTenthsOnTheBarsChannel) {
  Hold(0.9);
  EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"录音时间太短"}));
  // An empty store shows that the short hold is dropped before the upload, not after it.
  EXPECT_TRUE(store.Paths().empty());
  EXPECT_EQ(ChatMsgInput::record_state(), RecordState::Free);

  // One second exactly is accepted, so the lower bound is inclusive.
  Hold(1.0);
  const auto posted = Posted();
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0].channel_type(), CHANNEL_TYPE::WORLD);
  EXPECT_EQ(posted[0].content_type(), CSChatReq::AUDIO);
  EXPECT_TRUE(posted[0].content().ends_with(Suffix(10))) << posted[0].content();
  EXPECT_FALSE(bar().GetRecordStateView()->IsVisible());
}

TEST_F(ChatInputRecordTest, TheBarWaitsWhileTheHudRecords) {
  MainuiChat::record_state = RecordState::Recording;  // the HUD's button holds the microphone
  const std::size_t before = h.Sent<CSChatReq>().size();
  // Two seconds would be long enough to post, so only the HUD's state can hold the bar back.
  input().TouchBegan(touch_, Centre());
  h.Advance(2);
  input().TouchEnded(touch_++, Centre());
  h.Advance(1);
  // The state view may not exist yet when no recording has started; null and hidden both pass.
  EXPECT_FALSE(bar().GetRecordStateView() && bar().GetRecordStateView()->IsVisible());
  EXPECT_EQ(h.Sent<CSChatReq>().size(), before);
  EXPECT_EQ(MainuiChat::record_state, RecordState::Recording) << "the HUD's recording is left alone";
}

TEST_F(ChatInputRecordTest, EightSecondsSendByThemselvesAndASlideAwayCancels) {
  input().TouchBegan(touch_, Centre());
  // 7.8 s and then 0.2 s make the eight; the finger is still down, so time alone ends the
  // recording.
  h.Advance(7.8);
  EXPECT_EQ(ChatMsgInput::record_state(), RecordState::Recording);
  h.Advance(0.2);
  EXPECT_NE(ChatMsgInput::record_state(), RecordState::Recording);
  // The late lift must not send the same voice again, hence exactly one post.
  input().TouchEnded(touch_++, Centre());
  EXPECT_EQ(Posted().size(), 1u);

  const std::size_t before = h.Sent<CSChatReq>().size();
  input().TouchBegan(touch_, Centre());
  h.Advance(2);
  // The move to 101 from the centre cancels at once: the state is free before the lift and without
  // another frame.
  input().TouchMoved(touch_, Centre(101));
  EXPECT_EQ(ChatMsgInput::record_state(), RecordState::Free);
  input().TouchEnded(touch_++, Centre(101));
  // Leaves a second for a stray upload to show up before the count is compared.
  h.Advance(1);
  EXPECT_EQ(h.Sent<CSChatReq>().size(), before);
}

TEST_F(ChatInputRecordTest, ARefusedUploadTellsThePlayerAndPostsNothing) {
  // The hold itself is valid, so the failure can only come from the store's answer. The queue
  // still has to empty, or the wait in Posted would not end early.
  store.SetStatus(500);
  Hold(1.5);
  EXPECT_TRUE(Posted().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"录音失败"}));
}

namespace {
// Without a recorder the platform refuses to start.
class ChatVoiceRefusedTest : public InGameTest {};
}  // namespace

TEST_F(ChatVoiceRefusedTest, ARefusedStartNamesThePermissionOnIPhoneAndIPadOnly) {
  test_support::OpenEveryWindow();
  ChatCtrl::Instance->Data().is_ignore_limit = true;
  ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::World);
  h.Advance(0.5);
  ChatView* view = h.Window<ChatView>(ViewName::Chat);
  ASSERT_NE(view, nullptr);
  test_support::ExpectRefusedStartTextsPerPlatform(h, view->GetMsgInput()->GetRecordBtn());
}
