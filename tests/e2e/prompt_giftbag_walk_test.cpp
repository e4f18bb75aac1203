// The prompted gift bags end to end (tools/walks/prompt_giftbag.walk): the HUD strip, its list,
// a fetched bag and a pushed bag's purchase; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;
using e2e::ServerSaw;

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_TRUE(ServerSaw(server, "CSPromptGiftOpReq")) << server;
}

TEST(PromptGiftBagWalk, HeadlessFetchesABagAndBuysThePushedOne) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "prompt_giftbag"));
}

TEST(PromptGiftBagWalk, WindowDrawsTheStripItsListAndBothBags) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("road_prompt_giftbag.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "prompt_giftbag", {.window = true, .shots = shot.parent_path()}));
  for (const char* name : {"road_prompt_giftbag_strip.png", "road_prompt_giftbag_list.png", "road_prompt_giftbag.png",
                           "road_prompt_giftbag_box.png"})
    EXPECT_TRUE(std::filesystem::exists(shot.parent_path() / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
