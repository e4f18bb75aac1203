// The HUD's left panels end to end (tools/walks/hud_panels.walk): the tracker with its slide
// toggle and the next main quest's fight-position pop-up, the escort's guide panel counting its
// cool-down down and left through its confirmation, the siege guide opened and closed by the
// server, a role-top message that hides by itself, and the simple-mode chat opening the chat
// window on a tap. Headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

using e2e::ReadAll;

constexpr const char* kShots[] = {"road_hud_tracker.png", "road_hud_fight_pos.png", "road_hud_guide_panel.png",
                                  "road_hud_siege_panel.png", "road_hud_simple_chat.png"};

void ExpectWalked(const test_support::TempDir& dir, int code) {
  const std::string client = ReadAll(dir.path() / "client.log");
  ASSERT_EQ(code, 0) << client;
  EXPECT_NE(client.find("autopilot: done"), std::string::npos) << client;
  const std::string server = ReadAll(dir.path() / "devserver.log");
  EXPECT_EQ(e2e::Count(server, "\"msg\":\"CSQuitActiveFuben\""), 1u) << server;
}

TEST(HudPanelsWalk, HeadlessTrackerGuideAndSiege) {
  test_support::TempDir dir;
  ExpectWalked(dir, e2e::PlayWalk(dir, "hud_panels"));
}

TEST(HudPanelsWalk, WindowDrawsThePanels) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  test_support::TempDir dir;
  const std::filesystem::path shots = e2e::KeptScreenshot(kShots[0]).parent_path();
  ExpectWalked(dir, e2e::PlayWalk(dir, "hud_panels", {.window = true, .shots = shots}));
  for (const char* shot : kShots) EXPECT_TRUE(std::filesystem::exists(shots / shot)) << shot;
}

}  // namespace
