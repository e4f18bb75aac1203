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
  engine::Node* panel = v->GetNode("layout_settle");
  engine::Node* a = panel->GetChildByName("settle_award_1");
  engine::Node* b = panel->GetChildByName("settle_award_2");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(panel->GetChildByName("settle_award_3"), nullptr);
  const auto ph = v->GetPlaceholder("ph_settle_awards");
  ASSERT_TRUE(ph);
  EXPECT_DOUBLE_EQ((a->GetPosition().x + b->GetPosition().x) / 2, ph->x + ph->w / 2);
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

}  // namespace
