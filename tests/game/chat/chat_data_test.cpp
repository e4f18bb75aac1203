/*
 * Checks how ChatData numbers, sorts and trims chat lines and remembers recent partners, first on
 * bare instances and then through ChatCtrl in a running game. Each added line gets the next id and
 * enters its channel's list and, horn lines aside, a combined list. The in-game part covers what
 * needs a player, a server clock or the event system.
 */
#include <gtest/gtest.h>

#include <string>

#include "chat.pb.h"
#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/common/game_vo_manager.h"
#include "game/events/main_ui_event_type.h"
#include "support/floated_texts.h"
#include "game/time/time_ctrl.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

namespace {
// A uid of 0 with an empty name makes an anonymous line, which adds no recent partner.
ChatMsgInfo From(int channel, std::int64_t uid, std::string name) {
  ChatMsgInfo m = ChatData::CreateMsgInfo();
  m.channel_type = channel;
  m.from_uid = uid;
  m.username = std::move(name);
  return m;
}
}  // namespace

TEST(ChatData, RecordsGetIdsAndTheHornStaysOutOfTheAllChannelsList) {
  ChatData data;
  EXPECT_EQ(ChatData::CreateMsgInfo(), ChatMsgInfo{});
  // Ids count up over all channels together, which lets the last check below tell which lines the
  // combined list holds.
  EXPECT_EQ(data.AddChannelMsg(From(CHANNEL_TYPE::WORLD, 0, "")).msg_id, 1);
  EXPECT_EQ(data.AddChannelMsg(From(CHANNEL_TYPE::SPEAKER, 0, "")).msg_id, 2);
  EXPECT_EQ(data.AddChannelMsg(From(CHANNEL_TYPE::SYSTEM, 0, "")).msg_id, 3);
  EXPECT_EQ(data.GetChannelList(CHANNEL_TYPE::SPEAKER).size(), 1u);
  // An unknown channel gives an empty list.
  EXPECT_TRUE(data.GetChannelList(99).empty());
  ASSERT_EQ(data.GetAllList().size(), 2u);
  EXPECT_EQ(data.GetAllList()[1]->msg_id, 3);
}

TEST(ChatData, NamedSendersBecomeRecentPartnersLatestFirstEachOnce) {
  ChatData data;
  data.AddChannelMsg(From(CHANNEL_TYPE::WORLD, 7, "甲"));
  data.AddChannelMsg(From(CHANNEL_TYPE::WORLD, 8, "乙"));
  data.AddChannelMsg(From(CHANNEL_TYPE::WORLD, 7, "甲"));
  data.AddChannelMsg(From(CHANNEL_TYPE::WORLD, 9, ""));  // no name: the system or a notice
  // Traced: 7, then 8 7, then 7 moves to the front and gives 7 8. The nameless sender 9 is not
  // entered.
  EXPECT_EQ(data.GetRecentPartners(), (std::vector<std::int64_t>{7, 8}));
}

TEST(ChatData, EachListKeepsItsLatestMessages) {
  ChatData data;
  for (std::size_t i = 0; i < ChatData::kMaxListSize + 5; ++i) data.AddChannelMsg(From(CHANNEL_TYPE::WORLD, 0, ""));
  ASSERT_EQ(data.GetChannelList(CHANNEL_TYPE::WORLD).size(), ChatData::kMaxListSize);
  // Five lines too many push out ids 1 to 5, so the oldest one left is 6.
  EXPECT_EQ(data.GetChannelList(CHANNEL_TYPE::WORLD).front()->msg_id, 6);
  EXPECT_EQ(data.GetAllList().size(), ChatData::kMaxListSize);
}

class ChatCtrlTest : public InGameTest {};

TEST_F(ChatCtrlTest, ThePlayerIsNoRecentPartnerOfHimself) {
  ChatData& data = ChatCtrl::Instance->Data();
  const std::int64_t own = GameVoManager::Instance->GetMainRoleVo().role_id;
  // With an own id of 0 the empty list below would prove nothing about the player.
  ASSERT_NE(own, 0);
  data.AddChannelMsg(From(CHANNEL_TYPE::WORLD, own, "我"));
  EXPECT_TRUE(data.GetRecentPartners().empty());
}

TEST_F(ChatCtrlTest, EmptyContentFloatsAndSendsNothingOtherContentGoesOut) {
  ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "");
  h.Step();
  EXPECT_TRUE(h.Sent<CSChatReq>().empty());
  EXPECT_EQ(test_support::FloatedErrorTexts(), (std::vector<std::string>{"发送内容不能为空"}));
  // The third argument is the content type and arrives unchanged in the request.
  ChatCtrl::Instance->SendChannelChat(CHANNEL_TYPE::WORLD, "hi", 3);
  h.Step();
  const auto sent = h.Sent<CSChatReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].content_type(), 3);
}

TEST_F(ChatCtrlTest, SystemMessagesAreStoredAndAnnouncedAtTheGivenOrServerTime) {
  std::vector<ChatMsgInfo> seen;
  ScopedBinding b(
      GlobalEventSystem::Bind(MainUIEventType::CHAT_CHANGE, [&](const ChatMsgInfo& m) { seen.push_back(m); }));
  ChatCtrl::Instance->AddSystemMsg("a", 1234);
  ChatCtrl::Instance->AddSystemMsg("b");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].send_time, 1234);
  EXPECT_EQ(seen[1].send_time, TimeCtrl::ServerNow());
  EXPECT_EQ(seen[1].channel_type, CHANNEL_TYPE::SYSTEM);
  // The HUD's readers may mark their display position on the stored line; the message is the same.
  ChatMsgInfo stored = *ChatCtrl::Instance->Data().GetChannelList(CHANNEL_TYPE::SYSTEM).back();
  stored.nowPosIndex = seen[1].nowPosIndex;
  EXPECT_EQ(stored, seen[1]);
}

TEST_F(ChatCtrlTest, TheIgnoreLimitSwitchStartsAsTheDevelopmentFlag) {
  // Read before anything sets the switch; this fixture, unlike one that lifts the limits in SetUp,
  // leaves it alone.
  EXPECT_EQ(ChatCtrl::Instance->Data().is_ignore_limit, Globals().IS_DEBUG);
}
