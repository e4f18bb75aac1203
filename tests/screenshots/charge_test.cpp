// The first-charge advert, the store-review recharge shop, and the daily charge window and the
// older charge-award window that no controller creates, which the walks do not reach.
#include <gtest/gtest.h>

#include "game/charge/charge_every_day_view.h"
#include "game/charge/charge_first_adverts.h"
#include "game/charge/ios/audit_charge_plat_form_view.h"
#include "game/charge_award/charge_award_view.h"
#include "game/common/view_ptr.h"
#include "runtime/device_platform.h"
#include "runtime/script_globals.h"
#include "support/sdl/window_screenshot.h"

namespace {

TEST_F(WindowScreenshotTest, FirstChargeAdverts) {
  ViewPtr<ChargeFirstAdverts> advert(new ChargeFirstAdverts);
  ExpectWindowScreenshot(*advert, std::nullopt, "first_charge_adverts");
}

TEST_F(WindowScreenshotTest, AuditChargePlatForm) {
  Globals().IS_AUDIT_VERSION = true;
  PLATFORM() = "iPhone";
  ViewPtr<AuditChargePlatFormView> shop(new AuditChargePlatFormView);
  ExpectWindowScreenshot(*shop, std::nullopt, "audit_charge_plat_form");
  Globals().IS_AUDIT_VERSION = false;
  PLATFORM() = "Android";
}

TEST_F(WindowScreenshotTest, ChargeEveryDayOnAHost) {
  ViewPtr<ChargeEveryDayView> view = MakeView<ChargeEveryDayView>();
  ExpectWindowScreenshot(*view, std::nullopt, "charge_every_day");
}

TEST_F(WindowScreenshotTest, OlderChargeAwardOnAHost) {
  ViewPtr<ChargeAwardView> view = MakeView<ChargeAwardView>();
  ExpectWindowScreenshot(*view, std::nullopt, "charge_award_single_page");
}

}  // namespace
