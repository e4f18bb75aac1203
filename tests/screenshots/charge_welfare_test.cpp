// Tabs 3, 5 and 6 of the charge-welfare window (the invest plan, the discount gifts and the daily
// double), which the walk does not reach.
#include <gtest/gtest.h>

#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

TEST_F(WindowScreenshotTest, ChargeWelfareTabs) {
  test_support::OpenEveryWindow();
  ExpectWindowScreenshot(ViewName::ChargeAwardView, TabIndex::charge_award_page3, "charge_welfare_invest_plan");
  ExpectWindowScreenshot(ViewName::ChargeAwardView, TabIndex::charge_award_page5, "charge_welfare_discount");
  ExpectWindowScreenshot(ViewName::ChargeAwardView, TabIndex::charge_award_page6, "charge_welfare_daily_double");
}

}  // namespace
