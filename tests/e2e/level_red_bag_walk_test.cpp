// The level red packets end to end (tools/walks/level_red_bag.walk): the HUD icon, the window
// on the claimable packet and its claim; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

TEST(LevelRedBagWalk, HeadlessClaimsTheThirdPacket) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "level_red_bag"), "CSLevelRedBagGetAwardReq");
}

TEST(LevelRedBagWalk, WindowDrawsThePacketsAndRecords) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("level_red_bag", "CSLevelRedBagGetAwardReq", {"road_level_red_bag.png"});
}

}  // namespace
