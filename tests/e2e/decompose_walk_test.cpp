// The bag's decompose tab end to end: the held stack of three follows the road's bag item 1001
// (held items lead, by id), and decomposing one unit leaves two (decompose.textproto answers with the stack's new
// count).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

// The count is read as 3 before the click, so the later wait for 2 can only be met by a change
// that came after btn_decompose was pressed. The bag is opened only once the log shows
// SCAddOneItemToBag, and the screenshot comes before the close, while the pane still shows the new
// count.
std::string Steps(const std::filesystem::path& shot) {
  return "on-fail the scenario's decomposable items never came\n"
         "wait-log GameNet recv SCAddOneItemToBag\n"
         "open Bag 5\n"
         "on-fail the decompose grid is empty\n"
         "wait-text-in decompose_grid_cell_1 破损的战盔\n"
         "click decompose_grid_cell_1\n"
         "wait-text txt_have_num 拥有：3\n"
         "click btn_decompose\n"
         "on-fail the stack's new count did not reach the pane\n"
         "wait-text txt_have_num 拥有：2\n"
         "sleep 0.3\n"
         "screenshot " +
         shot.string() + "\nclose Bag\n";
}

// Checks only the first CSRecycleItem in the server log. A failed ASSERT here returns from this
// helper alone, not from the calling test.
void ExpectDecomposed(const test_support::TempDir& dir) {
  const std::string server = ReadAll(dir.path() / "devserver.log");
  const std::size_t at = server.find("\"msg\":\"CSRecycleItem\"");
  ASSERT_NE(at, std::string::npos) << server;
  // If the message is on the log's first line, rfind gives npos and adding 1 wraps to 0, the start
  // of the log.
  const std::size_t start = server.rfind('\n', at) + 1;
  // Without a closing newline the length is huge, and substr cuts it to the end of the log.
  const std::string line = server.substr(start, server.find('\n', at) - start);
  EXPECT_NE(line.find("recycle_type: 1"), std::string::npos) << line;
  EXPECT_NE(line.find("item_id: 3701"), std::string::npos) << line;
  EXPECT_NE(line.find("mode: 1"), std::string::npos) << line;
}

TEST(DecomposeWalk, HeadlessOneUnitIsDecomposed) {
  test_support::TempDir dir;
  const int code = e2e::PlayInFirstScene(dir, "e2e_decompose", "分解者", Steps(dir.path() / "decompose.png"),
                                         {.scenario = "tools/devserver/scenarios/decompose.textproto"});
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  ExpectDecomposed(dir);
}

TEST(DecomposeWalk, WindowShowsTheDecomposeTab) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("bag_decompose.png");
  // A picture left by an earlier run would satisfy the exists check below, so it goes first.
  std::filesystem::remove(shot);
  const int code = e2e::PlayInFirstScene(dir, "decompose_watcher", "分解看客", Steps(shot),
                                         {.scenario = "tools/devserver/scenarios/decompose.textproto", .window = true});
  ASSERT_EQ(code, 0) << ReadAll(dir.path() / "client.log");
  ExpectDecomposed(dir);
  EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
}

}  // namespace
