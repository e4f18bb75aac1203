// The divine gift end to end (tools/walks/god_gift.walk): the HUD icon, a draw spun to buff 5 and
// the browse window of the held buffs; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

TEST(GodGiftWalk, HeadlessDrawsBuffFiveAndBrowsesIt) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "god_gift"), "CSGodGiftOpReq");
}

TEST(GodGiftWalk, WindowDrawsTheCarouselAndTheBrowseWindow) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("god_gift", "CSGodGiftOpReq",
                        {"road_god_gift.png", "road_god_gift_result.png", "road_god_gift_browse.png"});
}

}  // namespace
