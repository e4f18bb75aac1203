// The open-server free give end to end (tools/walks/freegive.walk): the icon in the HUD's welfare panel, the window on
// track 1, the gift bag paid through the channel and the fetch button once the payment is
// reported; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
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
  // The channel's order: role id, the role's name (with its server prefix), track 1's price and the server.
  const std::size_t pay = client.find("充值接口调用:");
  ASSERT_NE(pay, std::string::npos) << client;
  const std::string line = client.substr(pay, client.find('\n', pay) - pay);
  EXPECT_TRUE(std::regex_search(line, std::regex("充值接口调用:[1-9][0-9]* [^ ]*免费者 6 [1-9][0-9]*$"))) << line;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  for (const char* act : {"act_type: 1", "act_type: 2", "act_type: 3", "act_type: 4"})
    EXPECT_TRUE(ServerSaw(server, "CSOpenServerFreeGiveDataReq", {act})) << act;
}

TEST(FreeGiveWalk, HeadlessPaysTheGiftBagAndSeesItsFetchButton) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "freegive"));
}

TEST(FreeGiveWalk, WindowDrawsTheTracksAndTheBoughtBag) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot("road_freegive.png").parent_path();
  std::filesystem::remove(shots / "road_freegive_bought.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "freegive", {.window = true, .shots = shots}));
  for (const char* name : {"road_freegive.png", "road_freegive_bought.png"})
    EXPECT_TRUE(std::filesystem::exists(shots / name)) << name;
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
