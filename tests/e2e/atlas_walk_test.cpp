// The atlas end to end (tools/walks/atlas.walk): the navigation panel's atlas button opens the
// atlas window for a new role; headless and in a window under Xvfb, with its screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
}

TEST(AtlasWalk, HeadlessOpensTheAtlasFromTheNavigationPanel) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "atlas"));
}

TEST(AtlasWalk, WindowDrawsTheAtlas) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shot = e2e::KeptScreenshot("road_atlas.png");
  ExpectWalked(dir, e2e::PlayWalk(dir, "atlas", {.window = true, .shots = shot.parent_path()}));
  EXPECT_TRUE(std::filesystem::exists(shot));
  EXPECT_TRUE(e2e::LabelledBoxes(ReadAll(dir.path() / "client.log")).empty());
}

}  // namespace
