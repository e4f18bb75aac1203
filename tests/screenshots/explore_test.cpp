// The treasure-hunt draw tab in its opening-days look: the server-wide pool, the special reward
// pop-up over a draw's result, the seven-day panel under the count rewards' preview; then its normal look, the
// warehouse and the exchange.
#include <gtest/gtest.h>

#include <cstdint>

#include "explore.pb.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/explore/explore_data.h"
#include "game/explore/explore_treasure_page.h"
#include "game/explore/explore_view.h"
#include "game/other/other_data.h"
#include "support/offered_windows.h"
#include "support/sdl/window_screenshot.h"

namespace {

// Shoots the treasure-hunt window in two looks, chosen by the server and role day counters that
// each test sets before opening it. The first test walks one open window through several overlays
// and sub-tabs, so its steps depend on one another and must keep their order. The second sets late
// days, pushes warehouse and exchange data and shoots three tabs.
class ExploreShotTest : public WindowScreenshotTest {
 protected:
  void SetUp() override {
    WindowScreenshotTest::SetUp();
    test_support::OpenEveryWindow();
  }
};

TEST_F(ExploreShotTest, OpenServerDrawWithTheSpecialRewardAndTheSevenDayPanel) {
  OtherData::Instance->create_role_day = 2;
  // The role day is written first because this check is what works out the seven-day display; the
  // same order holds in the other test.
  ExploreData::Instance->CheckSevenDayShowCfg();
  ExploreData::Instance->SetGlobalDigCount(0);
  ExploreData::Instance->SetExploreSevenDayData(1, 12, {1, 0, 0, 0}, 0, 0);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Explore, TabIndex::explore_treasure));
  h.Step(5);
  auto* v = h.Window<ExploreView>(ViewName::Explore);
  ASSERT_TRUE(v);
  // These two checks guard the rest of the test: they prove the opening-days look is on, and that
  // the pool has a first entry for the prize below to use.
  ASSERT_TRUE(ExploreData::Instance->IsOpenServerState());
  ASSERT_FALSE(ExploreData::Instance->GetOpenItemList().empty());
  ExpectWindowScreenshot(ViewName::Explore, TabIndex::explore_treasure, "explore_open_server");
  engine::Node* seven = v->GetNode("layout_explore_7day_show");
  EXPECT_TRUE(seven && seven->IsVisible());

  SCXunBaoResult result;
  auto* prize = result.add_item_kind_list();
  // Taken from the loaded pool instead of a fixed id, so the prize stays a real pool item when the
  // configuration changes.
  prize->set_item_id(ExploreData::Instance->GetOpenItemList().front().item_id);
  prize->set_num(1);
  prize->set_is_special(1);
  h.Push(result);
  h.Step(2);
  engine::Node* pop = v->GetNode("layout_special_reward");
  ASSERT_TRUE(pop && pop->IsVisible());
  ExpectWindowScreenshot(ViewName::Explore, TabIndex::explore_treasure, "explore_special_reward");
  // Checked again after the shot: had the window call closed the pop-up, the picture would be of
  // the wrong state.
  EXPECT_TRUE(pop->IsVisible()) << "the shot showed the pop-up";

  // The count rewards' preview over the seven-day panel.
  ASSERT_TRUE(h.Click("btn_sure"));
  // The special reward and the draw result lie on top of each other, so both are closed in turn
  // before the sub-tab underneath is used.
  ASSERT_TRUE(h.Click("btn_close_award_back"));
  v->GetTreasurePage()->SelectSubTab(1);
  ASSERT_TRUE(h.Click("txt_explore_time_prev"));
  h.Step(2);
  engine::Node* preview = v->GetNode("layout_preview_awards");
  ASSERT_TRUE(preview && preview->IsVisible());
  ExpectWindowScreenshot(ViewName::Explore, TabIndex::explore_treasure, "explore_time_award_preview");
  EXPECT_TRUE(preview->IsVisible()) << "the shot showed the preview";

  // The welfare sub-tab of the open-server days: the map carousel with its page dots.
  preview->SetVisible(false);
  // The preview is hidden by hand first, or it would still lie over the page in the welfare
  // picture.
  v->GetTreasurePage()->SelectSubTab(2);
  h.Step(2);
  engine::Node* welfare = v->GetNode("layout_open_welfare");
  ASSERT_TRUE(welfare && welfare->IsVisible());
  ASSERT_TRUE(welfare->FindDescendantByName("explore_radio_1"));
  ExpectWindowScreenshot(ViewName::Explore, TabIndex::explore_treasure, "explore_open_welfare");
}

TEST_F(ExploreShotTest, TheNormalDrawTheWarehouseAndTheExchange) {
  OtherData::Instance->open_server_day = 30;
  OtherData::Instance->create_role_day = 30;
  ExploreData::Instance->CheckSevenDayShowCfg();
  SCWearHouseDataFrom house;
  // Twenty-three records with codes 1 to 23, so no two are the same item. Ids cycle through 1001
  // to 1003 and amounts through 1 to 4: for i = 5 the id is 1003 and the amount 2.
  for (int i = 0; i < 23; ++i) {
    ItemRecord* r = house.add_storage_list();
    r->mutable_series()->set_date(3);
    r->mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
    r->set_item_id(1001 + i % 3);
    r->set_num(1 + i % 4);
  }
  h.Push(house);
  SCFullScaleInfo info;
  info.add_info_list("甲兑换了木剑");
  info.add_info_list("乙兑换了青铜剑");
  h.Push(info);
  h.Step(2);
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::Explore, TabIndex::explore_treasure));
  h.Step(5);
  auto* v = h.Window<ExploreView>(ViewName::Explore);
  ASSERT_TRUE(v);
  // Makes sure the late days really switched the look; without it the normal shot could record the
  // opening-days page unnoticed.
  ASSERT_FALSE(ExploreData::Instance->IsOpenServerState());
  ExpectWindowScreenshot(ViewName::Explore, TabIndex::explore_treasure, "explore_normal");
  ExpectWindowScreenshot(ViewName::Explore, TabIndex::explore_storage, "explore_storage");
  ExpectWindowScreenshot(ViewName::Explore, TabIndex::explore_exchange, "explore_exchange");
}

}  // namespace
