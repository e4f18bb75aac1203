/*
 * Runs the HUD's small chat panel inside the in-game fixture, from the shared chat channel through
 * to the list and the panel's position. The tests write straight into the ALL channel's message
 * list, then refresh the panel by a direct call or by entering simple mode. Since appending to
 * that list announces nothing, the panel keeps its old rows until such a refresh.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/node.h"
#include "game/chat/chat_data.h"
#include "game/events/chat_types.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_simple_chat.h"
#include "game/mainui/mainui_view.h"
#include "support/hold_touch.h"
#include "support/in_game_test.h"

namespace {

class HudSimpleChatTest : public InGameTest {
 protected:
  MainuiSimpleChat* chat() { return MainuiCtrl::Instance->GetView()->GetSimpleChat(); }
};

TEST_F(HudSimpleChatTest, TheLastThirtyMessagesShowNewestFirstWithTheirPlaces) {
  ChatChannel* all = ChatData::Instance->GetChannel(CHANNEL_TYPE::ALL);
  ASSERT_TRUE(all);
  // The places checked below count from the newest message, so messages left from login would
  // shift them.
  all->msg_list.clear();
  for (int i = 1; i <= 45; ++i) {
    auto m = std::make_shared<ChatMsgInfo>();
    m->channel_type = CHANNEL_TYPE::WORLD;
    m->content = "消息" + std::to_string(i);
    all->msg_list.push_back(m);
  }
  chat()->UpdateWorldChatContent();
  const auto& shown = chat()->GetList()->GetDataList();
  ASSERT_EQ(shown.size(), 30u);
  // Places are given to all 45 messages, not just the 30 shown: index i gets 45 - i, so index 15
  // gets 30 and index 0 gets 45.
  EXPECT_EQ(all->msg_list.back()->nowPosIndex, 1);
  EXPECT_EQ(all->msg_list[15]->content, "消息16");
  EXPECT_EQ(all->msg_list[15]->nowPosIndex, 30);
  EXPECT_EQ(all->msg_list[0]->nowPosIndex, 45);
  // Oldest shown is message 16, newest 45.
  EXPECT_EQ(shown.front()->content, "消息16");
  EXPECT_EQ(shown.back()->content, "消息45");
}

TEST_F(HudSimpleChatTest, AShortTapOpensTheChatWindowAndALongPressDoesNot) {
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  engine::Node* list = MainuiCtrl::Instance->GetView()->GetRootNode()->FindDescendantByName("simple_chat_list");
  ASSERT_TRUE(list);
  // The long press goes first because the short tap leaves the chat window open, which would hide
  // a wrong opening by the long one.
  for (double held : {0.1, 0.05}) {
    SCOPED_TRACE(held);
    test_support::HoldTouch finger(list);
    ASSERT_TRUE(finger.Held());
    h.Advance(held);
    finger.Release();
    h.Step(3);
    EXPECT_EQ(ViewManager::Instance->IsOpen(ViewName::Chat), held <= 0.05);
  }
}

TEST_F(HudSimpleChatTest, SimpleModeSlidesThePanelInAndOut) {
  MainuiMultiLayout* root = chat()->GetRootLayout();
  EXPECT_DOUBLE_EQ(*root->getPositionX(), MainuiSimpleChat::chat_x);
  // Messages that came with no chat change since the last refresh show on entering.
  ChatChannel* all = ChatData::Instance->GetChannel(CHANNEL_TYPE::ALL);
  ASSERT_TRUE(all);
  auto m = std::make_shared<ChatMsgInfo>();
  m->channel_type = CHANNEL_TYPE::WORLD;
  m->content = "进入时的消息";
  all->msg_list.push_back(m);
  // Guards the later check: the new message must not be in the list yet, or finding it after the
  // switch would prove nothing.
  ASSERT_TRUE(chat()->GetList()->GetDataList().empty() ||
              chat()->GetList()->GetDataList().back()->content != m->content);
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(*root->getPositionX(), MainuiSimpleChat::width / 2);
  ASSERT_FALSE(chat()->GetList()->GetDataList().empty());
  EXPECT_EQ(chat()->GetList()->GetDataList().back()->content, "进入时的消息");
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Advance(0.3);
  EXPECT_DOUBLE_EQ(*root->getPositionX(), MainuiSimpleChat::chat_x);
}

}  // namespace
