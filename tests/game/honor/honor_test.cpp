// The honour window: the progress against the thresholds, the grade and star the points give,
// the honour page's emblem, stars, step titles and lines, and the arena tab's gate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_tip_calls.h"
#include "game/common/desc_tip.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/tabbar.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/equip_forge/pages/eqp_honor_page.h"
#include "game/honor/honor_view.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/role/role_glory_step.h"
#include "game/tips/item_tip.h"
#include "game/shop/shop_data.h"
#include "bag.pb.h"
#include "role.pb.h"
#include "shop.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// The shipped thresholds: row i needs 100 * i * i points.
std::int64_t Threshold(int row) { return 100LL * row * row; }

// Points sets the honour, Open shows the window, and the small readers below turn its nodes into
// plain values to compare.
class HonorTest : public InGameTest {
 protected:
  // Writes the role attribute directly, without a server message, then steps once so an open page
  // can redraw.
  void Points(std::int64_t p) {
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GLORY_RULE, p);
    h.Step();
  }
  // The open is checked with EXPECT, so the test goes on after a failure and callers test the
  // pointer before using it.
  HonorView* Open(int tab = TabIndex::honor_honor) {
    test_support::OpenEveryWindow();
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::Honor, tab));
    h.Step(5);
    return h.Window<HonorView>(ViewName::Honor);
  }
  // Null when the tab's page is absent or of another type. The view itself must not be null.
  EqpHonorPage* Page(HonorView* v) { return dynamic_cast<EqpHonorPage*>(v->GetPage(TabIndex::honor_honor)); }
  std::string Text(HonorView* v, const std::string& name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  // A missing node counts as hidden, so a false result alone does not prove that the node exists.
  bool Shown(HonorView* v, const std::string& name) {
    engine::Node* n = v->GetNode(name);
    return n && n->IsVisible();
  }
  // Gives the number of the one visible star layout, 0 when none is visible and -1 when two or
  // more are. With 2 and 3 visible, shown goes 2, then -1, and a further one leaves it at -1.
  int StarLayoutShown(HonorView* v) {
    int shown = 0;
    for (int i = 1; i <= 6; ++i)
      if (Shown(v, "layout_star_" + std::to_string(i))) shown = shown ? -1 : i;
    return shown;
  }
};

TEST_F(HonorTest, ProgressAgainstTheNextThreshold) {
  struct Case {
    std::int64_t points;
    std::string text;
    double percent;
  };
  // Threshold(33) is 100 * 33 * 33 = 108900 and is the last row. From there the target reads "--"
  // and the percentage stays at 100, even at five times the points.
  const std::vector<Case> cases = {
      {50, "50/100", 50},    // below the first: row 1 is the target
      {100, "100/400", 25},  // row 1 reached: row 2
      {Threshold(33) - 1, std::to_string(Threshold(33) - 1) + "/" + std::to_string(Threshold(33)), 99.99},
      {Threshold(33), std::to_string(Threshold(33)) + "/--", 100},
      {Threshold(33) * 5, std::to_string(Threshold(33) * 5) + "/--", 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    const EqpHonorPage::Progress p = EqpHonorPage::GetProgress(c.points);
    EXPECT_EQ(p.text, c.text);
    // One point short of the last row is 108899 / 108900, about 99.9991 percent. That lies within
    // 0.01 of the 99.99 in the table.
    EXPECT_NEAR(p.percent, c.percent, 0.01);
  }
}

TEST_F(HonorTest, ThePointsGiveTheLadderRowOfTheLastThresholdReached) {
  struct Case {
    std::int64_t points;
    int grade, star;
  };
  // The cases sit on both sides of a step. 4899 points are still row 6, grade 1 star 6, and 4900
  // reach row 7, grade 2 star 1. Rows 24 to 33 are the ten stars of grade 6, and points past the
  // last threshold stay on row 33.
  const std::vector<Case> cases = {{0, 0, 0},
                                   {99, 0, 0},
                                   {Threshold(1), 1, 1},
                                   {Threshold(7) - 1, 1, 6},
                                   {Threshold(7), 2, 1},
                                   {Threshold(23), 5, 3},
                                   {Threshold(24), 6, 1},
                                   {Threshold(33) + 9, 6, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    // Set without a step, since the ladder is read from the role itself and no page is involved.
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_GLORY_RULE, c.points);
    const GloryStep step = GetActorGloryRule2(*RoleData::Instance);
    EXPECT_EQ(step.grade, c.grade);
    EXPECT_EQ(step.star, c.star);
  }
}

TEST_F(HonorTest, BelowTheFirstThresholdThePageShowsGradeOneStarOneAhead) {
  Points(50);
  HonorView* v = Open();
  ASSERT_TRUE(v && v->IsOpen() && Page(v));
  EXPECT_EQ(Text(v, "now_honor_title"), "青铜0星");
  EXPECT_EQ(Text(v, "next_honor_title"), "青铜1星");
  EXPECT_EQ(Text(v, "word_gj_1_sz"), "0");
  EXPECT_EQ(Text(v, "word_mbgl_1_sz"), "0");
  // The label is there even though its value is 0, and the next step's column carries the same
  // label.
  EXPECT_NE(Text(v, "word_gj_1"), "");
  EXPECT_EQ(Text(v, "word_gj_1"), Text(v, "word_gj_2"));
  EXPECT_EQ(Text(v, "txt_up_cost"), "50/100");
  // Star 0 has no layout of its own, so none may be visible.
  EXPECT_EQ(StarLayoutShown(v), 0);
  EXPECT_FALSE(Shown(v, "top_honor"));
}

TEST_F(HonorTest, GradeFiveStarThreeLeadsToTheTopGrade) {
  Points(Threshold(23));
  HonorView* v = Open();
  ASSERT_TRUE(v && Page(v));
  EXPECT_EQ(Text(v, "now_honor_title"), "钻石3星");
  // Row 24 is grade 6 star 1, yet its title says 10: the top grade counts down, as the digit
  // checks in the next test show.
  EXPECT_EQ(Text(v, "next_honor_title"), "王者10");
  EXPECT_EQ(StarLayoutShown(v), 3);
  EXPECT_TRUE(Page(v)->GetStarBar()->IsVisible());
  EXPECT_FALSE(Shown(v, "img_wangzhe_star"));
  EXPECT_GT(Page(v)->GetPowerBar()->GetNumber(), 0);
  EXPECT_EQ(Text(v, "word_zssh_1_sz").back(), '%');
}

TEST_F(HonorTest, TheTopGradeShowsItsDigitAndTheLastRowNoNextStep) {
  Points(Threshold(24));
  HonorView* v = Open();
  ASSERT_TRUE(v && Page(v));
  EXPECT_TRUE(Shown(v, "img_wangzhe_star"));
  EXPECT_TRUE(Page(v)->GetWangZheBar()->IsVisible());
  // The digit runs against the star, as 11 minus star: row 24 is star 1 and shows 10, row 33 is
  // star 10 and shows 1.
  EXPECT_EQ(Page(v)->GetWangZheBar()->GetNumber(), 10);
  EXPECT_FALSE(Page(v)->GetStarBar()->IsVisible());
  EXPECT_EQ(StarLayoutShown(v), 0);
  EXPECT_FALSE(Shown(v, "top_honor"));

  Points(Threshold(33));  // an honour change redraws the open page
  EXPECT_EQ(Page(v)->GetWangZheBar()->GetNumber(), 1);
  EXPECT_TRUE(Shown(v, "top_honor"));
  EXPECT_EQ(Text(v, "next_honor_title"), "");
  for (const char* line : {"word_gj_2", "word_gj_2_sz", "word_mbgl_2", "word_mbgl_2_sz"})
    EXPECT_EQ(Text(v, line), "") << line;
}

TEST_F(HonorTest, EveryUpdateAsksForTheRuleCountAndTheAnswerKeepsIt) {
  Points(50);
  HonorView* v = Open();
  ASSERT_TRUE(v && Page(v));
  const std::vector<CSReqSimplePropertyData> asked = h.Sent<CSReqSimplePropertyData>();
  // Opening may ask more than once, so the number is not fixed here. Only the growth after the
  // next change is counted exactly.
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back().kind(), EqpHonorPage::kRuleProperty);
  const std::size_t before = asked.size();
  Points(Threshold(2));
  EXPECT_EQ(h.Sent<CSReqSimplePropertyData>().size(), before + 1);
  // The value held before the server answers. The 4 pushed below replaces it and then turns up in
  // the tip's text.
  EXPECT_EQ(Page(v)->cishu, 1);
  SCSimpleProperty answer;
  // The answer carries the same kind as the request, which ties the value to this count.
  answer.set_kind(EqpHonorPage::kRuleProperty);
  answer.set_value(4);
  h.Push(answer);
  h.Step();
  EXPECT_EQ(Page(v)->cishu, 4);
  // The rule tip names this week's count and the shipped count that spares the deduction.
  ASSERT_TRUE(DescTip::Instance);
  ASSERT_TRUE(h.Click(v->GetNode("txt_no_cost_way")));
  EXPECT_EQ(DescTip::Instance->GetContent(), "本周已参与竞技4次，参与满10次本周不扣除荣誉");
}

TEST_F(HonorTest, TheArenaTabWaitsForTheServersDayAndTheRolesLevel) {
  struct Case {
    int day;
    int level;
    bool shown;
  };
  // The shipped table opens it from day 1 and level 1.
  for (const Case& c : std::vector<Case>{{0, 80, false}, {1, 0, false}, {1, 1, true}}) {
    // Packs both inputs into one number for the failure text: day 1 and level 1 give 1001, day 0
    // and level 80 give 80.
    SCOPED_TRACE(c.day * 1000 + c.level);
    // The first case fails on the day alone and the second on the level alone, so both conditions
    // are shown to count.
    OtherData::Instance->open_server_day = c.day;
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    EXPECT_EQ(HonorView::IsArenaOpen(), c.shown);
  }
  // The last case left the arena open, so the day goes back to 0 before the window is built.
  OtherData::Instance->open_server_day = 0;
  HonorView* v = Open();
  ASSERT_TRUE(v && v->GetTabbar());
  // Looks the toggle up by tab index, while the loop below walks the bar by position from 1.
  auto [toggle, flag] = v->tabbar->GetToggleByIndex(TabIndex::honor_arena);
  ASSERT_TRUE(toggle);
  EXPECT_FALSE(toggle->IsVisible());
  // Every tab but the shown one wears the bar's own toggle picture.
  for (int i = 1; i <= v->GetTabbar()->GetCount(); ++i) {
    if (i != v->GetTabbar()->GetCurSelectIndex()) {
      EXPECT_EQ(v->GetTabbar()->GetToggle(i)->GetNormalPath(), "res/xui/common/toggle_3.png") << i;
    }
  }
}

TEST_F(HonorTest, EmptyAwardCellsShowTheirGreyedItems) {
  Points(50);
  HonorView* v = Open();
  ASSERT_TRUE(v && Page(v));
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    ASSERT_TRUE(Page(v)->GetAwardCell(k));
    // Cells count from 1 and counts from 0, so cell 1 is counts[0] and its picture is item_2051.
    EXPECT_EQ(Page(v)->counts[static_cast<std::size_t>(k - 1)], 0);
    EXPECT_TRUE(Shown(v, "item_" + std::to_string(2050 + k)));
  }
}

TEST_F(HonorTest, AHeldAwardIsUsedAnEmptyOneShowsItsTipAndTheRankingEntryOpensTheHonourRanking) {
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_BAG_GRID_COUNT, 60);
  // An empty bag list goes first, so the item added next is the only one the test puts there.
  h.Push(SCRoleBagItemList{});
  SCAddOneItemToBag add;
  ItemRecord* r = add.mutable_equip();
  r->mutable_series()->set_date(7);
  r->mutable_series()->set_code(31);
  // Index 1 belongs to cell 2, the one clicked below. The tip check further down uses index 2,
  // which is cell 3.
  r->set_item_id(EqpHonorPage::kAwardItems[1]);
  r->set_num(3);
  h.Push(add);
  h.Step(2);
  Points(50);
  HonorView* v = Open();
  ASSERT_TRUE(v && Page(v));
  ASSERT_EQ(Page(v)->counts[1], 3);
  ASSERT_TRUE(h.Click(Page(v)->GetAwardCell(2)));
  const auto used = h.Sent<CSUseItemReq>();
  ASSERT_EQ(used.size(), 1u);
  // The use request names the held item by its series, the code 31 given above.
  EXPECT_EQ(used[0].series().code(), 31u);
  // The greyed picture in an empty cell opens the tip of that cell's item.
  ASSERT_TRUE(h.Click(v->GetNode("item_2053")));
  h.Step(3);
  ItemTip* tip = h.Window<ItemTip>(ViewName::ItemTip);
  ASSERT_TRUE(tip && tip->IsOpen());
  EXPECT_EQ(tip->GetItem().item_id, EqpHonorPage::kAwardItems[2]);
  EXPECT_EQ(tip->GetSource(), EquipTip::FROM_NORMAL);
  EXPECT_EQ(h.Sent<CSUseItemReq>().size(), 1u) << "none held: nothing to use";
  tip->Close();
  h.Step(2);
  ASSERT_TRUE(h.Click(v->GetNode("layout_rank")));
  h.Step(5);
  XuiBaseView* rank = ViewManager::Instance->GetView(ViewName::RankingList);
  ASSERT_TRUE(rank && rank->IsOpen());
  EXPECT_EQ(rank->GetShowIndex(), TabIndex::rank_honor);
}

}  // namespace

namespace {

// Builds a list of the given kind with one price per entry. Two entries get ids 701 and 702 and
// items 2052 and 2053.
SCQuickBuyList QuickBuy(int type, int entries) {
  SCQuickBuyList msg;
  msg.set_type(type);
  for (int i = 1; i <= entries; ++i) {
    QuickBuyEntry* e = msg.add_entries();
    e->set_id(700 + i);
    e->set_item(2051 + i);
    e->set_buyoncecount(1);
    ShopPriceEntry* p = e->add_price();
    p->set_type(10);
    p->set_price(50);
  }
  return msg;
}

}  // namespace

TEST_F(HonorTest, TheQuickBuyListFollowsItsKindAndTheWaysListTheHonourItems) {
  HonorView* v = Open();
  ASSERT_TRUE(v && Page(v));
  ListView* shop = Page(v)->GetShopList();
  ListView* ways = Page(v)->GetWayList();
  ASSERT_TRUE(shop && ways);
  // The shop list stays empty until the server sends one, while the ways list is filled at once.
  EXPECT_EQ(shop->GetCount(), 0);
  EXPECT_EQ(ways->GetCount(), 1) << "the one way of item type 20";
  h.Push(QuickBuy(QuicklyBuyType::Type_7, 2));
  h.Step(2);
  EXPECT_EQ(shop->GetCount(), 2);
  // Three entries here, unlike the two already shown, so taking the wrong kind would change the
  // count.
  h.Push(QuickBuy(QuicklyBuyType::Type_3, 3));
  h.Step(2);
  EXPECT_EQ(shop->GetCount(), 2) << "another kind's list";
  // A new list of the same kind replaces the old one: the count becomes 1, not 3.
  h.Push(QuickBuy(QuicklyBuyType::Type_7, 1));
  h.Step(2);
  EXPECT_EQ(shop->GetCount(), 1);
}
