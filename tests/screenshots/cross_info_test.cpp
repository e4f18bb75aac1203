// The two cross information windows, which no walk reaches.
#include <gtest/gtest.h>

#include "game/common/view_name.h"
#include "support/sdl/window_screenshot.h"

namespace {

TEST_F(WindowScreenshotTest, CrossChanJinGe) {
  ExpectWindowScreenshot(ViewName::CrossChanJinGeView, std::nullopt, "cross_chan_jin_ge");
}

TEST_F(WindowScreenshotTest, CrossPatrolBoss) {
  ExpectWindowScreenshot(ViewName::CrossPatrolBossView, std::nullopt, "cross_patrol_boss");
}

}  // namespace
