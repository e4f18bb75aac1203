// Voice rows of the chat window: a tap plays the row's message through the voice registry (the
// file fetched, converted by the SDK bridge and played), a second tap stops it, and the queue
// plays other players' unheard messages one after another on a channel whose voice plays by
// itself, never the role's own.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "audio/audio_manager.h"
#include "chat.pb.h"
#include "core/setting_event_type.h"
#include "engine/platform/native_bridge.h"
#include "engine/services.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_item_render.h"
#include "game/chat/chat_record_mgr.h"
#include "game/chat/chat_view.h"
#include "game/common/game_vo_manager.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/setting/setting_data.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/voice_store.h"

namespace {

AppOptions WithBridge() {
  AppOptions o;
  o.sdk_script = std::string(CLIENT_TEST_DATA_DIR) + "/voice/recorder_sdk.json";
  return o;
}

// Two and three seconds long, of another player.
const std::string kFirst = "sound_1700000000_30001_20.amr";
const std::string kSecond = "sound_1700000005_30001_30.amr";

class VoicePlaybackTest : public InGameTest {
 protected:
  VoicePlaybackTest() : InGameTest(WithBridge()) {}

  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    files.Use();
    for (const std::string& name : {kFirst, kSecond, Own()}) files.Serve(name, 1600);
  }

  static std::string Own() {
    return "sound_1700000002_" + std::to_string(GameVoManager::Instance->GetUserVo().cur_role_id) + "_10.amr";
  }
  void AutoPlayWorld(bool on) {
    // The settings block the server sends: only the world channel's automatic voice switch.
    SettingData::Instance->SetAllData({{SETTING_INDEX::AUTO_PLAY_VOICE_FIRST + CHANNEL_TYPE::WORLD, on ? 1 : 0}});
  }
  // One voice line of the world channel, arriving on a frame of its own.
  void Voice(const std::string& name) {
    SCChannelChatAck msg;
    msg.set_channel_type(CHANNEL_TYPE::WORLD);
    msg.set_name("s1.路人");
    msg.set_content(name);
    msg.set_content_type(CHAT_CONTENT_TYPE::AUDIO);
    h.Push(msg);
    h.Step();
  }
  void OpenWorld() {
    ViewManager::Instance->Open(ViewName::Chat, ChatViewIndex::World);
    h.Advance(0.5);
  }
  // The voice item of the chat window's world row showing that message.
  ChatMsgItemRecord* Item(const std::string& name) {
    auto* chat = h.Window<ChatView>(ViewName::Chat);
    ChatListView* list = chat ? chat->GetList(ChatViewIndex::World) : nullptr;
    if (!list) return nullptr;
    for (const auto& row : list->GetAllItems())
      if (row->Message() && row->Message()->content == name) return row->GetRecord();
    return nullptr;
  }
  static std::string Playing() { return AudioManager::Instance->GetChatRecordPath(); }
  static std::string Cached(const std::string& name) { return std::string(AudioManager::kVoiceCacheFolder) + name; }
  bool PlaysSoon(const std::string& name) {
    return test_support::StepUntil(h, [&] { return Playing() == Cached(name); });
  }
  // The files the bridge was asked to convert, by name.
  static std::vector<std::string> Converted() {
    std::vector<std::string> out;
    auto* bridge = dynamic_cast<engine::ScriptedSdkBridge*>(engine::Services::Get().bridge);
    if (!bridge) return out;
    for (const auto& call : bridge->Calls())
      if (call.name == "call_amr_to_wave")
        for (const std::string& name : {kFirst, kSecond, Own()})
          if (call.json.find(name) != std::string::npos) out.push_back(name);
    return out;
  }

  test_support::VoiceFiles files;
};

}  // namespace

TEST_F(VoicePlaybackTest, ATapPlaysTheRowsMessageAndATapOnThePlayingOneStopsIt) {
  AutoPlayWorld(false);
  Voice(kFirst);
  Voice(kSecond);
  OpenWorld();
  ChatMsgItemRecord* first = Item(kFirst);
  ChatMsgItemRecord* second = Item(kSecond);
  ASSERT_TRUE(first && second);
  // Nothing plays by itself on this channel; both are unheard.
  h.Step(3);
  EXPECT_EQ(Playing(), "");
  EXPECT_TRUE(files.Paths().empty());
  EXPECT_TRUE(first->GetUnreadDot()->IsVisible());
  EXPECT_TRUE(second->GetUnreadDot()->IsVisible());

  ASSERT_TRUE(h.Click(first->GetView()));
  ASSERT_TRUE(PlaysSoon(kFirst)) << "the tapped message was not fetched and played";
  EXPECT_EQ(Converted(), (std::vector<std::string>{kFirst}));
  EXPECT_FALSE(first->GetUnreadDot()->IsVisible());
  EXPECT_FALSE(first->GetSpeaker()->IsVisible());
  EXPECT_TRUE(second->GetUnreadDot()->IsVisible());

  // The other row interrupts the first.
  ASSERT_TRUE(h.Click(second->GetView()));
  ASSERT_TRUE(PlaysSoon(kSecond));
  EXPECT_FALSE(ChatRecordMgr::Instance->GetSoundByName(kFirst)->GetIsPlaying());
  EXPECT_TRUE(first->GetSpeaker()->IsVisible());
  EXPECT_FALSE(second->GetSpeaker()->IsVisible());
  EXPECT_EQ(ChatRecordMgr::Instance->GetPlayIndex(),
            ChatRecordMgr::Instance->GetSoundIndexWithListByName(kSecond).first);

  // A tap on the playing row stops it; heard stays heard.
  ASSERT_TRUE(h.Click(second->GetView()));
  h.Step();
  EXPECT_EQ(Playing(), "");
  EXPECT_TRUE(second->GetSpeaker()->IsVisible());
  EXPECT_FALSE(second->GetUnreadDot()->IsVisible());
}

TEST_F(VoicePlaybackTest, WithAutoPlayOthersUnheardMessagesPlayInTurnAndTheOwnNever) {
  AutoPlayWorld(true);
  Voice(Own());
  Voice(kFirst);
  Voice(kSecond);
  OpenWorld();
  ASSERT_TRUE(Item(Own()) && Item(kFirst) && Item(kSecond));
  EXPECT_FALSE(Item(Own())->GetUnreadDot()->IsVisible());
  // The queue keeps the order in which the rows first showed them.
  std::vector<std::string> queue;
  for (const ArmSound* sound : ChatRecordMgr::Instance->GetPlayList())
    if (sound->GetSoundName() != Own()) queue.push_back(sound->GetSoundName());
  ASSERT_EQ(queue.size(), 2u);
  // What the audio manager plays, frame by frame, until both ended (five seconds of sound).
  std::vector<std::string> heard;
  bool next_unheard_meanwhile = false;
  for (int frame = 0; frame < 60 * 12; ++frame) {
    h.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the downloads' sockets
    const std::string now = Playing();
    if (!now.empty() && (heard.empty() || heard.back() != now)) heard.push_back(now);
    if (heard.size() == 1 && !now.empty()) next_unheard_meanwhile = Item(queue[1])->GetUnreadDot()->IsVisible();
    if (heard.size() == 2 && now.empty()) break;
  }
  EXPECT_EQ(heard, (std::vector<std::string>{Cached(queue[0]), Cached(queue[1])}));
  EXPECT_TRUE(next_unheard_meanwhile);
  EXPECT_FALSE(Item(kFirst)->GetUnreadDot()->IsVisible());
  EXPECT_FALSE(Item(kSecond)->GetUnreadDot()->IsVisible());
  EXPECT_TRUE(Item(kSecond)->GetSpeaker()->IsVisible());
  EXPECT_EQ(Converted().size(), 2u);
  for (const std::string& path : files.Paths()) EXPECT_EQ(path.find(Own()), std::string::npos) << path;
}
