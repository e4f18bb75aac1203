// The ten-yuan gift's window, which no control opens.
#include <gtest/gtest.h>

#include "game/common/view_name.h"
#include "support/sdl/window_screenshot.h"

namespace {

TEST_F(WindowScreenshotTest, TenYuanGift) {
  ExpectWindowScreenshot(ViewName::TenYuanGiftView, std::nullopt, "ten_yuan_gift");
}

}  // namespace
