// The quick-buy window, which no walk reaches: offered an exploit-shop entry.
#include <gtest/gtest.h>

#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Opens the quick-buy window directly and hands it one shop entry to shoot. SetUp makes the
// windows available and gives the role 1000 guild contribution before the offer is made.
class ShopShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GUILD_CON, 1000);
  }
};

TEST_F(ShopShotTest, QuickBuy) {
  // Opened before the flush, and a refusal to open ends the test here.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::QuickBuy));
  const nlohmann::json entry = {{"id", 801},
                                {"item", 4701},
                                {"buyOnceCount", 1},
                                {"price", {{{"type", 2}, {"price", 200}, {"bind", true}}}},
                                {"dayLimitCount", 5}};
  // The window is given an array, even for a single entry.
  ViewManager::Instance->FlushView(ViewName::QuickBuy, 0, "param", nlohmann::json::array({entry}));
  h.Step(3);
  ExpectWindowScreenshot(ViewName::QuickBuy, std::nullopt, "shop_quick_buy");
}

}  // namespace
