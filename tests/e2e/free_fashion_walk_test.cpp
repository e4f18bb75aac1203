// The free fashions end to end (tools/walks/free_fashion.walk): the HUD icon, the claim of the
// first fashion and the direct fashion's purchase; headless and in a window under Xvfb.
#include <gtest/gtest.h>

#include "road_run.h"
#include "support/temp_dir.h"

namespace {

TEST(FreeFashionWalk, HeadlessClaimsTheFirstFashionAndBuysTheDirectOne) {
  test_support::TempDir dir;
  e2e::ExpectWalkedAndSent(dir, e2e::PlayWalk(dir, "free_fashion"), "CSFreeFashionGetAwardReq");
}

TEST(FreeFashionWalk, WindowDrawsBothPages) {
  if (e2e::NoXvfb()) GTEST_SKIP() << "Xvfb is not installed";
  e2e::ExpectWindowWalk("free_fashion", "CSFreeFashionGetAwardReq",
                        {"road_free_fashion.png", "road_free_fashion_direct.png"});
}

}  // namespace
