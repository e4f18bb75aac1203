// The time-limited gift bag end to end (tools/walks/limit_giftbag.walk): the pop-up after the
// login and the way to the recharge shop; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

TEST(LimitGiftBagWalk, HeadlessPopsTheBagUpAndGoesToTheShop) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "limit_giftbag"), "CSLimitGiftBagReq");
}

TEST(LimitGiftBagWalk, WindowDrawsTheGrantedBag) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("limit_giftbag", "CSLimitGiftBagReq", {"road_limit_giftbag.png"});
}

}  // namespace
