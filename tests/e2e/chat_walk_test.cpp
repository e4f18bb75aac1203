// The chat window end to end, headless: a line typed and sent on the world channel comes back
// from the dev server as the player's own row, another player's row follows with an item link
// under a false name, markup of his own and a word the web API forbids; its item link opens the
// item tip.
#include <gtest/gtest.h>

#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

TEST(ChatWalk, ALineGoesOutAndTheRowsShowAsTheClientKeepsThem) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "chat_walker", "聊天者",
                                         "open Chat\n"
                                         "wait chat_input_edit\n"
                                         "type chat_input_edit 大家好\n"
                                         "click chat_send_btn\n"
                                         "on-fail the own line never came back\n"
                                         "wait-text-in chat_list 大家好\n"
                                         "on-fail the other player's row is not shown as kept\n"
                                         "wait-text-in chat_list (wordcolor;ff0000;系统公告)**\n"
                                         "wait-text-in chat_list [木剑]\n"
                                         "click-link chat_list i\n"
                                         "on-fail the item link opened no tip\n"
                                         "wait layout_item_tip\n"
                                         "close ItemTip\n"
                                         "close Chat\n");
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_NE(server.find("\"msg\":\"CSChatReq\""), std::string::npos) << server;
  const std::size_t keyword = server.find("/api/keyword.php");
  ASSERT_NE(keyword, std::string::npos) << server;
  EXPECT_EQ(server.find("/api/keyword.php", keyword + 1), std::string::npos);
}

}  // namespace
