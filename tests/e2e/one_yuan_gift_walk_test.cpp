// The one-yuan gift end to end (tools/walks/one_yuan_gift.walk): the HUD icon, the purchase
// handed to the channel adapter and the first bag's claim; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

TEST(OneYuanGiftWalk, HeadlessBuysAndClaimsTheFirstBag) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "one_yuan_gift"), "CSOneYuanGiftOpReq");
}

TEST(OneYuanGiftWalk, WindowDrawsTheGiftOnSale) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("one_yuan_gift", "CSOneYuanGiftOpReq", {"road_one_yuan_gift.png"});
}

}  // namespace
