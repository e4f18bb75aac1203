// The HUD chat strip with a few world lines, the unread private head and a horn message.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/chat/chat_ctrl.h"
#include "game/chat/chat_data.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Feeds three world lines, one unread private message and a horn message into the chat and HUD
// controllers, then shoots two nodes of the HUD. No server message is involved: the test calls the
// singletons directly and steps once at the end.
TEST_F(WindowScreenshotTest, ChatStripWithHornAndHead) {
  for (int k = 1; k <= 3; ++k) {
    ChatMsgInfo m;
    m.msg_id = k;
    m.channel_type = CHANNEL_TYPE::WORLD;
    m.username = "世界" + std::to_string(k);
    m.content = "第" + std::to_string(k) + "句";
    ChatCtrl::Instance->AddChannelMsg(m);
  }
  auto unread = std::make_shared<ChatMsgInfo>();
  unread->from_uid = 0;
  ChatData::Instance->AddPrivateUnreadMsg(unread);
  // Called after the unread message is stored, so the tip is updated with that message already in
  // the data.
  MainuiCtrl::Instance->UpdatePrivateTip();
  MainuiCtrl::Instance->OpenHorn(HornMessage{"喇叭", "全服喊话"});
  h.Step(2);
  engine::Node* root = MainuiCtrl::Instance->GetView()->GetRootNode();
  // Both nodes are looked up by name in the HUD tree, so renaming either one stops the test at the
  // assertion below.
  engine::Node* strip = root->FindDescendantByName("MainuiChat");
  engine::Node* horn = root->FindDescendantByName("chat_horn");
  ASSERT_TRUE(strip && horn);
  ExpectNodeScreenshot(*strip, "hud_chat_strip");
  ExpectNodeScreenshot(*horn, "hud_chat_horn");
}

}  // namespace
