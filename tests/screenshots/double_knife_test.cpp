// Screenshots of the double-knife page with its advert window, and of the thirteenth-track
// page with its soul-return tips open.
#include <gtest/gtest.h>

#include "bag.pb.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/compose/artifact/artifact_page6.h"
#include "game/compose/artifact/artifact_view.h"
#include "game/role/role_data.h"
#include "other.pb.h"
#include "support/compose_msgs.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots pages of the artifact window and the advert window over one shared state: an empty bag
// with 60 cells and two compose tracks, 12 and 13. SetUp pushes that state after the base fixture
// is up and steps three times, so it has arrived before a test opens a window.
class DoubleKnifeShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
    h.Push(SCRoleBagItemList{});
    h.Push(test_support::ComposeTracks({{12, 2, 4}, {13, 1, 3}}));
    h.Step(3);
  }
};

TEST_F(DoubleKnifeShotTest, TheDoubleKnifePage) {
  ExpectWindowScreenshot(ViewName::Artifact, TabIndex::artifact_idx4, "artifact_double_knife");
}

TEST_F(DoubleKnifeShotTest, TheThirteenthTrackWithItsTips) {
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Artifact, TabIndex::artifact_idx6));
  h.Step(8);
  auto* view = h.Window<ArtifactView>(ViewName::Artifact);
  // A missing window or a page of another type both end as null here, so the single assert below
  // covers the two cases.
  auto* page = view ? dynamic_cast<ArtifactPage6*>(view->GetPage(TabIndex::artifact_idx6)) : nullptr;
  ASSERT_TRUE(page);
  // The tips belong to the page object, so the window has to be open and stepped before they can
  // be shown. The shot then names the same tab.
  page->OnShowTips();
  ExpectWindowScreenshot(ViewName::Artifact, TabIndex::artifact_idx6, "artifact_huan_hun");
}

TEST_F(DoubleKnifeShotTest, TheAdvertFromDayEight) {
  SCOpenServerDays day;
  day.set_open_server_day(8);
  // The day goes in as a server message rather than by writing the data singleton, so the handlers
  // for a day change run too.
  h.Push(day);
  h.Step(2);
  ExpectWindowScreenshot(ViewName::DoubleKnifeAdvertsView, std::nullopt, "double_knife_adverts");
}

}  // namespace
