// The treasure-hunt window: the warehouse's count and its refusals, the result panel's special
// prizes and the open-server top bar.
#include <gtest/gtest.h>

#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "explore.pb.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/explore/explore_view.h"
#include "game/common/rich_text_util.h"
#include "game/role/role_data.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

class ExploreViewTest : public InGameTest {
 protected:
  ExploreView* Open(int tab) {
    test_support::OpenEveryWindow();
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Explore, tab));
    h.Step(5);
    return h.Window<ExploreView>(ViewName::Explore);
  }
  std::string Text(ExploreView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "";
  }
  bool Shown(ExploreView* v, const char* name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  void Warehouse(int n) {
    SCWearHouseDataFrom house;
    for (int i = 0; i < n; ++i) {
      ItemRecord* r = house.add_storage_list();
      r->mutable_series()->set_date(3);
      r->mutable_series()->set_code(static_cast<std::uint32_t>(i + 1));
      r->set_item_id(1001);
      r->set_num(1);
    }
    h.Push(house);
    h.Step(2);
  }
};

TEST_F(ExploreViewTest, TheWarehouseCountsAgainstItsCapAndAnEmptyOneRefusesEveryButton) {
  ExploreView* v = Open(TabIndex::explore_storage);
  ASSERT_TRUE(v);
  Warehouse(0);
  for (const char* btn : {"btn_onekey_use", "btn_arrange", "btn_onekey_collect", "btn_recycled"})
    EXPECT_TRUE(h.Click(btn)) << btn;
  h.Step(2);
  EXPECT_TRUE(h.Sent<CSBatchUsageReq>().empty());
  EXPECT_TRUE(h.Sent<CSMovetoBagReq>().empty());
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::Recycle));
  Warehouse(37);
  ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_storage);
  h.Step(2);
  EXPECT_EQ(Text(v, "cap_text"), "37/200");
}

TEST_F(ExploreViewTest, TheResultPanelShowsOnlySpecialPrizesCentred) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  SCXunBaoResult plain;
  plain.add_item_kind_list()->set_item_id(1001);
  h.Push(plain);
  h.Step(2);
  EXPECT_FALSE(Shown(v, "layout_settle")) << "no special prize, no panel";

  SCXunBaoResult two;
  for (int id : {1001, 1015, 1016}) {
    auto* a = two.add_item_kind_list();
    a->set_item_id(id);
    a->set_is_special(id == 1001 ? 0 : 1);
  }
  h.Push(two);
  h.Step(2);
  ASSERT_TRUE(Shown(v, "layout_settle"));
  BaseGrid* grid = v->GetTreasurePage()->GetResultGrid();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->GetDataList().size(), 2u) << "only the special prizes";
  const auto ph = v->GetPlaceholder("ph_award_back_grid");
  ASSERT_TRUE(ph);
  // Two of a row of four sit centred: a quarter of the width in from the left.
  EXPECT_DOUBLE_EQ(grid->GetView()->GetPosition().x, ph->x + ph->w / 4);
  EXPECT_EQ(v->GetTreasurePage()->GetSubTab(), 3) << "a result shows the records";
  ASSERT_TRUE(h.Click("btn_close_award_back"));
  EXPECT_FALSE(Shown(v, "layout_settle"));
}

TEST_F(ExploreViewTest, TheOpenServerStateHidesTheTopBarOnTheDrawTabOnly) {
  ExploreData::Instance->SetGlobalDigCount(0);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ASSERT_TRUE(ExploreData::Instance->IsOpenServerState());
  ViewManager::Instance->FlushView(ViewName::Explore, TabIndex::explore_treasure);
  h.Step(2);
  EXPECT_FALSE(Shown(v, "bag_info"));
  ViewManager::Instance->Open(ViewName::Explore, TabIndex::explore_storage);
  h.Step(3);
  EXPECT_TRUE(Shown(v, "bag_info"));
}

TEST_F(ExploreViewTest, AWorldRecordShowsAnotherPlayersMarkupLiterallyAndColoursNames) {
  const std::string own = RoleData::Instance->GetName();
  const std::string other = WorldRecordRender::Markup("{openlink;1;x}", 1001, 0);
  ASSERT_FALSE(other.empty());
  EXPECT_NE(other.find("FFFF00"), std::string::npos);
  EXPECT_EQ(other.find("{openlink;1;x}"), std::string::npos) << "the name must not stay live markup";
  EXPECT_NE(other.find(RichTextUtil::Escape("{openlink;1;x}")), std::string::npos);
  EXPECT_NE(WorldRecordRender::Markup(own, 1001, 0).find("CCCCCC"), std::string::npos);
  EXPECT_TRUE(WorldRecordRender::Markup("p", 987654, 0).empty()) << "an item without config shows nothing";
}

TEST_F(ExploreViewTest, WithoutASevenDayRowOrGiftTheFirstSubTabHidesAndTheSecondIsSelected) {
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  ASSERT_TRUE(page->GetSubTabbar());
  if (ExploreData::Instance->GetExploreSevenDayShowCfg()) GTEST_SKIP() << "the fixture's role is in its seven days";
  if (ExploreTreasurePage::IsGiftDay()) GTEST_SKIP() << "the fixture's server is on a gift day";
  page->SelectSubTab(1);
  page->OnGiftBagBack();
  EXPECT_EQ(page->GetSubTab(), 2);
  TabbarToggle* first = page->GetSubTabbar()->GetToggleByIndex(1);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->IsVisible());
  EXPECT_TRUE(Shown(v, "layout_explore_time_award"));
  EXPECT_FALSE(Shown(v, "layout_dig_record"));
}

TEST_F(ExploreViewTest, TheCarouselWrapsToItsFirstPageAndASwipeRestartsItsWait) {
  ExploreData::Instance->SetGlobalDigCount(0);
  ExploreView* v = Open(TabIndex::explore_treasure);
  ASSERT_TRUE(v);
  ExploreTreasurePage* page = v->GetTreasurePage();
  BaseGrid* carousel = page->GetCarousel();
  ASSERT_TRUE(carousel);
  ASSERT_GT(carousel->GetPageCount(), 1);
  carousel->ChangeToPage(carousel->GetPageCount());
  page->AutoScrollGird();
  EXPECT_EQ(carousel->GetCurPageIndex(), 1);
  EXPECT_TRUE(page->IsCarouselPending());
  h.Advance(6);
  carousel->ChangeToPage(2);  // a swipe
  h.Advance(6);
  EXPECT_EQ(carousel->GetCurPageIndex(), 2) << "the swipe delayed the turn";
  h.Advance(3);
  EXPECT_EQ(carousel->GetCurPageIndex(), 3);
}

}  // namespace
