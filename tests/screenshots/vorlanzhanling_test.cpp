// The season pass's level-purchase and showcase pop-ups, which the walk does not reach.
#include <gtest/gtest.h>

#include "game/common/view_ptr.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_popups.h"
#include "support/sdl/window_screenshot.h"

namespace {

TEST_F(WindowScreenshotTest, VorlanZhanLingBuyLv) {
  ViewPtr<VorlanZhanLingBuyLvView> view(new VorlanZhanLingBuyLvView);
  ExpectWindowScreenshot(*view, std::nullopt, "vorlanzhanling_buy_lv");
}

TEST_F(WindowScreenshotTest, VorlanZhanLingShowAward) {
  ViewPtr<VorlanZhanLingShowAwardView> view(new VorlanZhanLingShowAwardView);
  ExpectWindowScreenshot(*view, std::nullopt, "vorlanzhanling_show_award");
}

}  // namespace
