#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "game/common/window_fixture.h"
#include "game/guide/guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"

// The window base reads the HUD's folding through a seam the HUD controller sets; only the
// controller that is the instance may set or clear it.
TEST_F(IconFixture, TheHudInstanceLendsItsBottomAreaStateToClosingWindows) {
  PlaceHpButton();
  PlaceIcon(EntryIconType::Floor);
  auto first = std::make_unique<MainuiCtrl>();
  EXPECT_EQ(CloseFlightTarget(), "hp button");
  first->SetMainuiNavBtnToggle(true);
  EXPECT_EQ(CloseFlightTarget(), "icon");

  engine::logging::Capture cap;
  auto second = std::make_unique<MainuiCtrl>();
  EXPECT_EQ(cap.ErrorsContaining(MainuiCtrl::kTwiceText), 1u);
  EXPECT_EQ(CloseFlightTarget(), "hp button");  // the new instance's areas are folded
  second->SetMainuiNavBtnToggle(true);
  first->SetMainuiNavBtnToggle(false);
  first.reset();                    // replaced: leaves the seam to the instance
  PlaceIcon(EntryIconType::Floor);  // a HUD's teardown empties the icon registry
  EXPECT_EQ(CloseFlightTarget(), "icon");

  second.reset();
  PlaceIcon(EntryIconType::Floor);
  EXPECT_EQ(CloseFlightTarget(), "hp button");
}

TEST_F(WindowTest, TheGuideTakesTheArrowClosingOverAndGivesItBack) {
  int closed = 0;
  XuiBaseView::SetGuideArrowCloser([&closed] { ++closed; });
  auto close_bag = [] {
    std::vector<std::string> log;
    TestView v(&log, ViewName::Bag);
    v.Open();
    v.Close();
  };
  {
    GuideCtrl guide;
    close_bag();
    EXPECT_EQ(closed, 0);  // the guide's closer ran instead
    XuiBaseView::SetGuideArrowCloser([&closed] { ++closed; });
    close_bag();
    EXPECT_EQ(closed, 1);
  }
  close_bag();  // cleared with the guide
  EXPECT_EQ(closed, 1);
}
