// The mining shop: today's goods per shop, a spent good, walking away and changing scene, and
// an exchange answer while the window is released.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity.pb.h"
#include "engine/anim_sprite.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_data.h"
#include "game/activity/minesoldier_shop_view.h"
#include "game/common/base_cell.h"
#include "game/common/tabbar.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "game/other/other_data.h"
#include "core/scene_event_type.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Checks which goods the shop table offers on a given server day, how the open window shows and
// buys them, and when the window closes. The tests push server messages through the harness and
// step it before they read the cells or the model. State turns nested lists into the full state
// message: the outer position stands for the shop and the inner one for the good. The server day
// lives in the shared OtherData instance, so the fixture sets it for each test and one test moves
// it on midway.
SCExchangeMiningIss State(std::vector<std::vector<int>> shops) {
  SCExchangeMiningIss msg;
  for (const auto& shop : shops) {
    MiningShopInfo* s = msg.add_shop_info();
    for (int n : shop) s->add_item_list()->set_exchange_count(n);
  }
  return msg;
}

class MiningShopTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    // Day 3 falls in the days 1-7 variant of group 1 and outside days 500-600, so shop 1 has three
    // goods as long as a test leaves the day alone.
    OtherData::Instance->open_server_day = 3;
  }
  // Steps three times after the open request so that callers can read grid and tabs at once. The
  // view comes from the controller, not from the result of the open call.
  MinesoldierShopView* Open() {
    ViewManager::Instance->Open(ViewName::MineSoldierShop);
    h.Step(3);
    return ActivityCtrl::Instance->GetMineSoldierShopView();
  }
  std::string CellText(MinesoldierShopView* v, int pos, const char* node) {
    BaseRender* cell = v->GetGrid(1)->GetItemAt(pos);
    auto* t = cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName(node)) : nullptr;
    return t ? t->GetString() : "<none>";
  }
};

// Shop 1 of the shipped table: group 1 has variants for days 1-7 and 8 on, group 2 only for
// days 500-600, groups 3 and 4 every day.
TEST_F(MiningShopTest, TodaysGoodsOnePerGroupInOrder) {
  // The vector counts from 0 while positions in the window and in the messages count from 1:
  // rows[1] is the good at position 2.
  const std::vector<MiningExchangeEntry> rows = ActivityData::Instance->GetShopCfg(1);
  ASSERT_EQ(rows.size(), 3u) << "the group of days 500-600 is left out";
  EXPECT_EQ(rows[0].item_data.award.front().id, 2001) << "the first variant holding day 3";
  EXPECT_EQ(rows[1].item_data.award.front().id, 2401) << "the third group moves up to position 2";
  EXPECT_EQ(rows[1].item_data.price, 20);
  EXPECT_EQ(rows[1].item_data.limitNum, 3);
  // Day 8 is the first day of the second variant. The day is read at each call, so the new variant
  // shows up without reloading anything.
  OtherData::Instance->open_server_day = 8;
  EXPECT_EQ(ActivityData::Instance->GetShopCfg(1)[0].item_data.award.front().id, 2002);
  EXPECT_TRUE(ActivityData::Instance->GetShopCfg(9).empty());
}

TEST_F(MiningShopTest, OpeningAsksForTheStateAndASpentGoodStillSendsItsExchange) {
  MinesoldierShopView* v = Open();
  ASSERT_TRUE(v->IsOpen());
  EXPECT_EQ(h.Sent<CSExchangeMiningIssReq>().size(), 1u);
  ASSERT_NE(v->GetGrid(1), nullptr);
  ASSERT_NE(v->GetGrid(1)->GetTailMask(), nullptr) << "the grid carries a mask at its tail";
  EXPECT_TRUE(v->GetGrid(1)->GetTailMask()->IsVisible());
  EXPECT_EQ(v->GetGrid(1)->GetTailMask()->GetParent(), v->GetGrid(1)->GetView());
  // The shop tabs stand 15 apart.
  ASSERT_TRUE(v->GetTabbar() && v->GetTabbar()->GetToggleByIndex(2));
  const TabbarToggle* first = v->GetTabbar()->GetToggleByIndex(1);
  const TabbarToggle* second = v->GetTabbar()->GetToggleByIndex(2);
  EXPECT_DOUBLE_EQ(second->GetPosition().x - first->GetPosition().x, TabbarStyle{}.w + 15);
  EXPECT_EQ(CellText(v, 2, "txt_mining_rest"), "今日剩余3次") << "the configured goods before the state";
  // Shop 1 has 1, 3 and 0 exchanges for its three goods. The second good has a limit of 3, so 3 -
  // 3 leaves 0, which makes it the spent good used below.
  h.Push(State({{1, 3, 0}, {0, 0}}));
  h.Step(2);
  EXPECT_EQ(CellText(v, 2, "txt_mining_rest"), "今日剩余0次");
  EXPECT_EQ(CellText(v, 2, "txt_mining_price"), "20");
  EXPECT_EQ(CellText(v, 1, "txt_mining_name"), "等级丹1");
  // Each good sits in an item cell that carries the looping effect 920.
  auto* cell = dynamic_cast<BaseCell*>(v->GetGrid(1)->GetItemAt(1)->FindDescendantByName("mining_item_cell"));
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->GetItem(), nullptr);
  EXPECT_EQ(cell->GetItem()->item_id, ActivityData::Instance->GetShopCfg(1)[0].item_data.award.front().id);
  auto* glow = dynamic_cast<engine::AnimSprite*>(cell->GetChildByName("mining_item_effect"));
  ASSERT_NE(glow, nullptr);
  EXPECT_EQ(glow->GetAnimationName(), "effect_ui_920");
  BaseRender* spent = v->GetGrid(1)->GetItemAt(2);
  auto* buy = dynamic_cast<engine::Button*>(spent->FindDescendantByName("btn_mining_buy"));
  ASSERT_NE(buy, nullptr);
  EXPECT_TRUE(buy->IsVisible() && buy->IsEnabled()) << "a spent good keeps its button";
  ASSERT_TRUE(h.Click(buy));
  // The request names the good by its position in today's list, 2, and not by its award id 2401.
  const auto sent = h.Sent<CSExchangeMiningReq>();
  ASSERT_EQ(sent.size(), 1u) << "the server decides a spent good";
  EXPECT_EQ(sent[0].shop_id(), 1);
  EXPECT_EQ(sent[0].item_id(), 2);
  // The answer for a single good carries shop, position and count; the open window must follow it
  // without another full state message.
  SCExchangeMining one;
  one.set_sc_shop_id(1);
  one.set_sc_item_id(1);
  one.set_sc_exchange_count(5);
  h.Push(one);
  h.Step(2);
  EXPECT_EQ(CellText(v, 1, "txt_mining_rest"), "今日剩余0次");
}

TEST_F(MiningShopTest, FiveTilesAwayOrASceneChangeCloseIt) {
  // Replaces the source of the player's cell with a fixed (20, 20), so the distances below are
  // counted from a known opening spot.
  XuiBaseView::SetMainRoleCellSource([] { return std::optional<std::pair<int, int>>({20, 20}); });
  MinesoldierShopView* v = Open();
  // Four tiles off on both axes keeps the window open. The larger axis difference decides: the sum
  // would be 8 and the straight line about 5.7, both past the limit of five.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, 24, 16);
  EXPECT_TRUE(v->IsOpen());
  // Five tiles on one axis alone is enough to close it.
  GlobalEventSystem::Fire(ObjectEventType::MAIN_ROLE_POS_CHANGE, 20, 25);
  EXPECT_FALSE(v->IsOpen());
  // The walk closed the window, so it has to be opened again for the scene change to have
  // something to close.
  v = Open();
  GlobalEventSystem::Fire(SceneEventType::SCENE_CHANGE_COMPLETE, 8, 0);
  EXPECT_FALSE(v->IsOpen());
}

TEST_F(MiningShopTest, AnExchangeWhileReleasedChangesTheModelOnly) {
  // Taken from the controller without opening, so the view object exists while its widgets do not.
  MinesoldierShopView* v = ActivityCtrl::Instance->GetMineSoldierShopView();
  ASSERT_FALSE(v->IsLoaded());
  h.Push(State({{2, 0, 0}}));
  SCExchangeMining one;
  one.set_sc_shop_id(1);
  // Position 3 ends up in rows[2]. The full state before it gave that good 0 exchanges, so the 7
  // can only come from this answer.
  one.set_sc_item_id(3);
  one.set_sc_exchange_count(7);
  h.Push(one);
  h.Step(2);
  EXPECT_FALSE(v->IsLoaded());
  const std::vector<MiningExchangeEntry> rows = ActivityData::Instance->GetAllShowData(1);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].had_dui, 2);
  EXPECT_EQ(rows[2].had_dui, 7);
  SCExchangeMining bad;
  bad.set_sc_shop_id(1);
  // The largest 32-bit position lies far outside the three goods; it must be rejected before it
  // serves as an index.
  bad.set_sc_item_id(INT32_MAX);
  bad.set_sc_exchange_count(1);
  h.Push(bad);
  h.Step(2);
  EXPECT_EQ(ActivityData::Instance->GetAllShowData(1)[2].had_dui, 7) << "an unknown position changes nothing";
}

}  // namespace
