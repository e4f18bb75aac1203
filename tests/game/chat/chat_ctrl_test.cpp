#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "agent/agent_adapter.h"
#include "boss.pb.h"
#include "chat.pb.h"
#include "engine/log.h"
#include "game/boss/boss_ctrl.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_msg_input.h"
#include "game/common/obj_attr.h"
#include "game/events/main_ui_event_type.h"
#include "game/role/role_data.h"
#include "game/sysmsg/system_hint.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "sysmsg.pb.h"

namespace {
class ChatFlowTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ChatCtrl::Instance->Data().is_ignore_limit = true;
    ChatMsgInput::Is_Open_Send_CD() = false;
  }
  ChatData& data() { return ChatCtrl::Instance->Data(); }
  std::vector<ChatMsgInfo> changes;
  ScopedBinding on_change{
      GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE, [this](const ChatMsgInfo& m) { changes.push_back(m); })};
};
}  // namespace

TEST_F(ChatFlowTest, TipsGoWhereTheirBitsSay) {
  const struct {
    int tips_type;
    std::size_t stored;
  } cases[] = {{12, 1}, {20, 2}, {0, 0}, {-4, 0}, {1, 0}, {32, 1}};
  for (const auto& c : cases) {
    changes.clear();
    SCSystemTipsMsg tip;
    tip.set_tips_type(c.tips_type);
    tip.set_content("文字");
    h.Push(tip);
    h.Step();
    EXPECT_EQ(changes.size(), c.stored) << c.tips_type;
    for (const ChatMsgInfo& m : changes) EXPECT_EQ(m.content, "文字");
  }
  // The text before "####" is what shows.
  changes.clear();
  SCSystemTipsMsg tip;
  tip.set_tips_type(4 | 128);
  tip.set_content("文字####3");
  h.Push(tip);
  h.Step();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].content, "文字");
}

TEST_F(ChatFlowTest, OthersTextIsFilteredButVoiceAndSystemLinesAreNot) {
  const struct {
    int channel, content_type;
    const char* content;
    const char* stored;
  } cases[] = {
      {CHANNEL_TYPE::WORLD, CHAT_CONTENT_TYPE::TEXT, "{wordcolor;ff0000;x}", "(wordcolor;ff0000;x)"},
      {CHANNEL_TYPE::WORLD, CHAT_CONTENT_TYPE::AUDIO, "{x}", "{x}"},
      {CHANNEL_TYPE::SYSTEM, CHAT_CONTENT_TYPE::TEXT, "{x}", "{x}"},
      {CHANNEL_TYPE::WORLD, CHAT_CONTENT_TYPE::TEXT, "bad\xff", "bad\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    changes.clear();
    SCChannelChatAck msg;
    msg.set_channel_type(c.channel);
    msg.set_content_type(c.content_type);
    msg.set_name("s1.路人");
    msg.set_content(c.content);
    h.Push(msg);
    h.Step();
    ASSERT_EQ(changes.size(), 1u) << c.content;
    EXPECT_EQ(changes[0].content, c.stored) << c.content;
  }
  // A horn line stays out of the combined list.
  const std::size_t all = data().GetAllList().size();
  SCChannelChatAck horn;
  horn.set_channel_type(CHANNEL_TYPE::SPEAKER);
  horn.set_content("喇叭");
  h.Push(horn);
  h.Step();
  EXPECT_EQ(data().GetAllList().size(), all);
  EXPECT_EQ(data().GetChannelList(CHANNEL_TYPE::SPEAKER).size(), 1u);
}

TEST_F(ChatFlowTest, ReportsGoOutOnlyWithTheTelemetryAndBeforeTheRequest) {
  AgentAdapter* agent = AgentAdapter::Current();
  ASSERT_NE(agent, nullptr);
  agent->is_orvane = true;
  agent->is_quillet_url = "http://127.0.0.1:1/chat";
  agent->is_quillet_game = "g";
  agent->is_quillet_key = "k";
  for (bool debug : {true, false}) {
    Globals().IS_DEBUG = debug;
    engine::logging::Capture log;
    const std::size_t before = h.Sent<CSChatReq>().size();
    ASSERT_TRUE(ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "大家好"));
    h.Step();
    EXPECT_EQ(h.Sent<CSChatReq>().size(), before + 1);
    // Line numbers (from 1) of the telemetry push, the two partner reports and the request.
    std::size_t push = 0, partner = 0, monitor = 0, request = 0;
    for (std::size_t i = 0; i < log.Lines().size(); ++i) {
      const std::string& text = log.Lines()[i].text;
      if (text.find("send CSChatReq") != std::string::npos) request = i + 1;
      if (text.find("partner chat report") != std::string::npos) partner = i + 1;
      if (text.find("chat monitor report") != std::string::npos) monitor = i + 1;
      if (text.find("PHP_PUSH_CHAT") == std::string::npos) continue;
      push = i + 1;
      EXPECT_EQ(text.find("大家好"), std::string::npos);  // the push never logs the text
    }
    if (debug) {
      EXPECT_TRUE(push != 0 && push < partner && partner < monitor && monitor < request)
          << push << " " << partner << " " << monitor << " " << request;
    } else {
      EXPECT_EQ(push + partner + monitor, 0u);
    }
  }
  Globals().IS_DEBUG = true;
  agent->is_orvane = false;
  agent->is_quillet_url.clear();
}

TEST_F(ChatFlowTest, APrivateLineEchoesBeforeItsRequestGoesOut) {
  std::size_t sent_at_echo = 99;
  ScopedBinding b(GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE, [&](const ChatMsgInfo& m) {
    if (m.to_name) sent_at_echo = h.Sent<CSPrivateChatReq>().size();
  }));
  ASSERT_TRUE(ChatCtrl::Instance->SendPrivateChatMsg(0, "乙", "你好"));
  h.Step();
  EXPECT_EQ(sent_at_echo, 0u);
  const auto sent = h.Sent<CSPrivateChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].target_name(), "乙");
  EXPECT_EQ(data().GetChatRoleList(CHANNEL_TYPE::PRIVATE), (std::vector<std::string>{"乙"}));
}

TEST_F(ChatFlowTest, ALevelRefusedLineKeepsItsTextAndStartsNoCoolDown) {
  data().is_ignore_limit = false;
  RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 1);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  data().InsertFaceTab("05");
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/05"), ChatMsgInput::SendResult::Refused);
  EXPECT_EQ(data().GetChannelCdEndTime(CHANNEL_TYPE::WORLD), 0);
  EXPECT_EQ(data().Tab(ChatData::kFace).size(), 1u);
  h.Step();
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
  // A sent line starts the cool-down and the next one waits for it.
  data().is_ignore_limit = true;
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::TEAM, "/05"), ChatMsgInput::SendResult::Sent);
  EXPECT_EQ(data().GetChannelCdEndTime(CHANNEL_TYPE::TEAM), Status::NowTime + 10);
  EXPECT_TRUE(data().Tab(ChatData::kFace).empty());
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::TEAM, "again"), ChatMsgInput::SendResult::Refused);
  h.Step();
  const auto sent = h.Sent<CSChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].content(), "{face;05}");
}

TEST_F(ChatFlowTest, TheInputsCommandsAndLimits) {
  const std::string long_line(51, 'a');
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, long_line), ChatMsgInput::SendResult::Cleared);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "最多输入50个字");
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/gm add:5"), ChatMsgInput::SendResult::Cleared);
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::WORLD, "/gm"), ChatMsgInput::SendResult::Cleared);
  h.Step();
  const auto gm = h.Sent<CSGmCommand>();
  ASSERT_EQ(gm.size(), 1u);
  EXPECT_EQ(gm[0].type(), "add");
  EXPECT_EQ(gm[0].text(), "5");
  // The developer's switches act only in a development build, and are never sent.
  for (bool debug : {false, true}) {
    Globals().IS_DEBUG = debug;
    const bool cross = Globals().IS_ON_CROSSSERVER;
    EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::NEAR, "@kf"), ChatMsgInput::SendResult::Cleared);
    EXPECT_EQ(Globals().IS_ON_CROSSSERVER, debug ? !cross : cross);
    Globals().IS_ON_CROSSSERVER = cross;
  }
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::SYSTEM, "x"), ChatMsgInput::SendResult::Cleared);
  EXPECT_EQ(ChatMsgInput::SendTextMsg(CHANNEL_TYPE::PRIVATE, "x"), ChatMsgInput::SendResult::Refused);
  h.Step();
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
}

TEST_F(ChatFlowTest, ChangingPrivatePartnerWaitsBelowVip6) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 0);
  ChatCtrl::Instance->AddPrivateRequset("A");
  ChatCtrl::Instance->AddPrivateRequset("B");
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "VIP6以下每300秒只能更换一次私聊对象");
  h.Advance(5);
  ChatCtrl::Instance->AddPrivateRequset("A");  // the same name again is always allowed
  EXPECT_TRUE(test_support::FloatedErrorTexts().empty());
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_VIP_GRADE, 6);
  ChatCtrl::Instance->AddPrivateRequset("B");
  EXPECT_TRUE(test_support::FloatedErrorTexts().empty());
}

TEST_F(ChatFlowTest, TheBossHelpBroadcastBecomesAHelpLine) {
  BossCtrl::Instance->BossAsk4HelpReq(CHANNEL_TYPE::GUILD);
  BossCtrl::Instance->BossGoToHelpReq(7);
  h.Step();
  ASSERT_EQ(h.Sent<CSBossAsk4HelpReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSBossAsk4HelpReq>()[0].channel_type(), CHANNEL_TYPE::GUILD);
  EXPECT_EQ(h.Sent<CSBossGoToHelpReq>()[0].helpidx(), 7);
  for (int scene : {1, 987654}) {
    changes.clear();
    SCBossAsk4HelpBack back;
    back.mutable_data()->set_scene_id(scene);
    back.mutable_data()->set_helpidx(7);
    back.mutable_data()->set_send_time(1700000000);
    back.mutable_data()->set_channel_type(CHANNEL_TYPE::GUILD);
    back.mutable_data()->set_name("s1.甲");
    h.Push(back);
    h.Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].channel_type, CHANNEL_TYPE::GUILD);
    EXPECT_NE(changes[0].content.find("help_7_1700000000"), std::string::npos) << changes[0].content;
    if (scene == 987654) {
      EXPECT_NE(changes[0].content.find("987654"), std::string::npos);
    }
  }
}
