// The dungeon guide panel's ranking buttons end to end (tools/walks/fuben_ranks.walk): the boss
// battle's button opens the damage ranking with the server's rows, the night fight's and the
// slay-dragon fight's open their rank awards. Headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include <string>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

TEST(FubenRanksWalk, HeadlessEachRankingButtonOpensItsActivitysWindow) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "fuben_ranks"), "CSChatReq");
}

TEST(FubenRanksWalk, WindowDrawsTheDamageRankingAndBothRankAwards) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("fuben_ranks", "CSChatReq",
                        {"road_fuben_injure_rank.png", "road_fuben_mask_face.png", "road_fuben_slay_dragon.png"});
}

}  // namespace
