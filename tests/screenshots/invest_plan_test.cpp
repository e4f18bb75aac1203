// The invest plan's own window, which no control opens: drawn on a host.
#include <gtest/gtest.h>

#include "game/common/view_ptr.h"
#include "game/investplan/invest_plan_view.h"
#include "support/sdl/window_screenshot.h"

namespace {

TEST_F(WindowScreenshotTest, InvestPlanOnAHost) {
  ViewPtr<InvestPlanView> view = MakeView<InvestPlanView>();
  ExpectWindowScreenshot(*view, std::nullopt, "invest_plan");
}

}  // namespace
