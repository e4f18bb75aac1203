// The chat window with the player's own line and another player's row with an item link.
#include <gtest/gtest.h>

#include "chat.pb.h"
#include "game/common/view_name.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

TEST_F(WindowScreenshotTest, Chat) {
  test_support::OpenEveryWindow();
  SCChannelChatAck own;
  own.set_channel_type(0);
  own.set_name("s1.开发者");
  own.set_content("大家好{face;05}");
  h.Push(own);
  SCChannelChatAck other;
  other.set_channel_type(0);
  other.set_name("s1.路人");
  other.set_content(
      "看{i;ff0000;假名;1001:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0:0}和{wordcolor;ff0000;系统公告}");
  h.Push(other);
  h.Step();
  ExpectWindowScreenshot(ViewName::Chat, std::nullopt, "chat");
}

}  // namespace
