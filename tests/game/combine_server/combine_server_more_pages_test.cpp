// The merge window's mystical shop, its two rankings and its link tabs on the in-game client,
// with the common shop's quick buy.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "combine_server.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/combine_server/cell/combine_server_page_cells.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_server_data.h"
#include "game/combine_server/combine_server_view.h"
#include "game/combine_server/page/combine_server_more_pages.h"
#include "game/combine_server/quick_buy_combine.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/other/other_data.h"
#include "game/tumota/tumota_ctrl.h"
#include "openserviceacitivity.pb.h"
#include "other.pb.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "support/cell_host.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/zone_scope.h"
#include "tumota.pb.h"

namespace {

// The value is 20822 times 86400, so adding a number of seconds to it gives that time of day in
// UTC.
constexpr std::int64_t kMidnight = 1'799'020'800;  // a UTC midnight

// Opens the merge window's pages on the in-game client with the zone fixed to UTC, the merge day
// inside the celebration and the server clock at noon. Tests that count down to midnight move the
// clock themselves before they set the page up.
class CombinePagesTest : public InGameTest {
 protected:
  void SetUp() override {
    // The zone is set before the base SetUp, so that whatever the client works out from local time
    // while it starts already sees UTC. TearDown mirrors this and gives the zone back last.
    zone_.emplace("UTC");
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    SCOpenServerDays days;
    days.set_open_server_day(45);
    // Merge day 3 lies within days 1 to 7, the span in which the merge window may be shown. On day
    // 0 or 8 Open would fail.
    days.set_combined_server_day(3);
    days.set_combined_server_time(1706436000);
    Push(days);
    Clock(12 * 3600);
  }
  void TearDown() override {
    // Windows a test left open are closed while the client still exists. GetView can yield null,
    // hence the check.
    for (std::string_view v : {ViewName::CombineServerActivity, ViewName::QuickBuyCombine})
      if (XuiBaseView* w = ViewManager::Instance->GetView(v)) w->Close();
    InGameTest::TearDown();
    zone_.reset();
  }
  // Steps once after the push, so the message has been handled by the time the caller checks the
  // result.
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  // Takes seconds after kMidnight. Clock(24 * 3600 - 30), for example, leaves 30 seconds to the
  // next local midnight.
  void Clock(std::int64_t seconds) {
    SCServerTime t;
    t.set_server_time(kMidnight + seconds);
    Push(t);
  }
  CombineServerView* View() { return CombineServerCtrl::Instance->GetView(); }
  // Takes the tab number, which differs from the number in the page's class name: tab 5 holds
  // CombineServerPage4 and tab 4 holds CombineServerPage3. The result is null when the tab holds
  // another class, so callers assert on it before use.
  template <class Page>
  Page* Open(int tab) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::CombineServerActivity, tab));
    h.Step(2);
    return dynamic_cast<Page*>(View()->GetPage(tab));
  }
  // A missing node reads "?", which keeps it apart from a node whose text is empty. Checks that
  // expect an empty text therefore fail if the node is gone.
  std::string Text(const char* name) {
    auto* t = View()->GetNode<engine::Text>(name);
    return t ? t->GetString() : std::string("?");
  }
  // The same "?" rule inside a cell. A null cell gives it too, so a row that was not built fails
  // the comparison instead of crashing the test.
  static std::string TextIn(BaseRender* cell, const char* name) {
    auto* t = cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName(name)) : nullptr;
    return t ? t->GetString() : std::string("?");
  }
  static engine::Node* In(BaseRender* cell, const char* name) {
    return cell ? cell->FindDescendantByName(name) : nullptr;
  }
  // Builds a shop record from pairs of library row and copies already bought. The slot is the
  // 1-based place in the list: {{3, 0}, {9, 0}, {1, 1}} puts library row 3 in slot 1, row 9 in
  // slot 2 and row 1 in slot 3.
  static SCcommonShopData Shop(int shop_id, int sub, const std::vector<std::pair<int, int>>& goods) {
    SCcommonShopData msg;
    msg.mutable_shopdata()->set_shopid(shop_id);
    msg.mutable_shopdata()->set_shopsubidx(sub);
    int slot = 0;
    for (auto [idx, bought] : goods) {
      CommonShopItem* i = msg.mutable_shopdata()->add_itemlist();
      i->set_shopidx(idx);
      i->set_mybuynum(bought);
      i->set_index(++slot);
    }
    return msg;
  }
  // Held in an optional so that SetUp and TearDown decide when the zone changes and when it is
  // restored, not the fixture's construction and destruction.
  std::optional<test_support::ZoneScope> zone_;
};

// ---- the mystical shop ----

TEST_F(CombinePagesTest, TheShopListsItsOwnRecordsGoodsInOrderAndIgnoresOtherShops) {
  auto* page = Open<CombineServerPage4>(5);
  ASSERT_TRUE(page && page->GetGrid());
  EXPECT_EQ(h.Sent<CSShopCommonRefresh>().back().shopid(), 1) << "each flush asks for shop 1";
  // Library row 9 does not exist: the other two keep the record's order.
  Push(Shop(1, 1, {{3, 0}, {9, 0}, {1, 1}}));
  // Reads the rows from the grid's data, not from its cells, so the check covers the order and the
  // filter and not the drawing.
  auto shown = [&] {
    std::vector<int> ids;
    for (const std::any& r : page->GetGrid()->GetDataList())
      ids.push_back(std::any_cast<CombineShopGoodsRow>(r).userdata.shopIdx);
    return ids;
  };
  EXPECT_EQ(shown(), (std::vector<int>{3, 1}));
  // The model keeps a single record for all shops, so the page itself has to tell whose record has
  // arrived. Shop 3's goods must leave the list as it was.
  Push(Shop(3, 1, {{2, 0}}));
  EXPECT_EQ(shown(), (std::vector<int>{3, 1})) << "another shop's record";
  Push(Shop(1, 0, {{2, 0}}));
  EXPECT_EQ(shown(), (std::vector<int>{3, 1})) << "sub-list 0";
  // Sub-list 2 of the page's own shop is accepted and replaces the old rows: the result is {6},
  // not {3, 1, 6}.
  Push(Shop(1, 2, {{6, 0}}));
  EXPECT_EQ(shown(), (std::vector<int>{6}));
}

TEST_F(CombinePagesTest, AGoodsCellShowsThePurchasesLeftAndSellsOnlyWhileAnyAre) {
  auto* page = Open<CombineServerPage4>(5);
  ASSERT_TRUE(page && page->GetGrid());
  // Sub-list 1: row 1 limit 3, row 4 limit 0, row 2 limit 2.
  Push(Shop(1, 1, {{1, 3}, {4, 0}, {2, 1}, {1, 5}}));
  struct Case {
    int cell;
    std::string left;
    bool enabled;
  };
  // The copies left are the limit less those bought, and never shown below zero: 3 - 3 = 0, 2 - 1
  // = 1, and 3 - 5 = -2 reads as 0. A limit of 0 leaves the text empty and the button disabled as
  // well.
  for (const Case& c : {Case{1, "0次", false}, Case{2, "", false}, Case{3, "1次", true}, Case{4, "0次", false}}) {
    BaseRender* cell = page->GetGrid()->GetItemAt(c.cell);
    EXPECT_EQ(TextIn(cell, "leftTime"), c.left) << c.cell;
    auto* b = dynamic_cast<engine::Button*>(In(cell, "btn_buy"));
    ASSERT_TRUE(b) << c.cell;
    EXPECT_EQ(b->IsEnabled(), c.enabled) << c.cell;
  }
  BaseRender* first = page->GetGrid()->GetItemAt(1);
  EXPECT_EQ(TextIn(first, "needMoney"), "100");
  // ColourText gives at least six lower-case hex digits, padded with zeros on the left. A longer
  // value is cut to its first six: 0x1ff0000 has seven digits and becomes "1ff000".
  const std::pair<std::uint32_t, std::string> colours[] = {{0xff00, "00ff00"}, {0, "000000"}, {0x1ff0000, "1ff000"}};
  for (const auto& [c, text] : colours) EXPECT_EQ(CombineServerShopItemRender::ColourText(c), text) << c;
}

TEST_F(CombinePagesTest, TheCountDownEndsAtLocalMidnightAsksOnceAndEmptiesItsText) {
  Clock(24 * 3600 - 30);
  auto* page = Open<CombineServerPage4>(5);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetLeftTime(), 29) << "30 s shown, then one second off";
  EXPECT_NE(Text("djs"), "");
  // The count is worked out when the page is set up, so the page is taken down and set up again
  // after the clock moves. The object itself stays usable after DeleteMe.
  page->DeleteMe();
  // Three seconds to midnight (a short wait: the test server answers no heartbeats).
  Clock(24 * 3600 - 3);
  page->InitPage(View());
  EXPECT_EQ(page->GetLeftTime(), 2);
  // Taken after InitPage, so that a request made by the set-up is not mistaken for the one sent at
  // midnight.
  const std::size_t asked = h.Sent<CSShopCommonRefresh>().size();
  // Two seconds are left on the count, so 3.5 seconds carry it past its end. The further two
  // seconds below would show a timer that keeps running or asks again.
  h.Advance(3.5);
  EXPECT_EQ(page->GetLeftTime(), 0);
  EXPECT_EQ(h.Sent<CSShopCommonRefresh>().size(), asked + 1);
  EXPECT_EQ(Text("djs"), "");
  h.Advance(2);
  EXPECT_EQ(h.Sent<CSShopCommonRefresh>().size(), asked + 1) << "once";
}

TEST_F(CombinePagesTest, AServerClockAtEitherEndCountsNoMidnightPastTheTop) {
  struct Case {
    std::int64_t server_time;
    std::int64_t left;  // a time at or below 0 is refused: the clock stays at noon
    bool shown;
  };
  auto* page = Open<CombineServerPage4>(5);
  ASSERT_TRUE(page);
  // INT64_MIN is refused, so the count is noon to midnight less one second: 43200 - 1 = 43199.
  // INT64_MAX is taken, but the next midnight would lie beyond the range, so nothing is counted
  // and the text stays empty.
  for (const Case& c : {Case{INT64_MIN, 12 * 3600 - 1, true}, Case{INT64_MAX, 0, false}}) {
    // Back to noon first, so that neither case inherits the clock of the one before.
    Clock(12 * 3600);
    SCServerTime t;
    t.set_server_time(c.server_time);
    Push(t);
    page->DeleteMe();
    page->InitPage(View());
    EXPECT_EQ(page->GetLeftTime(), c.left) << c.server_time;
    EXPECT_EQ(Text("djs") != "", c.shown) << c.server_time;
  }
}

TEST_F(CombinePagesTest, OnlyTheLuckCoinsRewriteTheMoneyLine) {
  Open<CombineServerPage4>(5);
  auto attr = [&](int key, std::int64_t value) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(key);
    a->set_value(value);
    Push(msg);
  };
  attr(OBJ_ATTR::ACTOR_LUCKEY_COIN, 37);
  EXPECT_EQ(Text("text_myMoney"), "37");
  // The marker "x" shows whether the line is written at all. Comparing with "37" would not notice
  // a rewrite with the same number.
  View()->GetNode<engine::Text>("text_myMoney")->SetString("x");
  attr(OBJ_ATTR::ACTOR_GOLD, 999);
  EXPECT_EQ(Text("text_myMoney"), "x") << "another attribute";
  EXPECT_NE(Text("desc").find("5000"), std::string::npos) << Text("desc");
}

TEST_F(CombinePagesTest, BuyingOpensTheQuickBuyWhichSendsTheGoodsSlot) {
  auto* page = Open<CombineServerPage4>(5);
  ASSERT_TRUE(page && page->GetGrid());
  // The grid counts its cells from 1 and the message its items from 0, so item 1 below and cell 2
  // are the same goods, library row 3.
  SCcommonShopData msg = Shop(1, 1, {{2, 0}, {3, 0}});
  msg.mutable_shopdata()->mutable_itemlist(1)->set_index(7);  // the slot differs from the row
  Push(msg);
  ASSERT_TRUE(h.Click(In(page->GetGrid()->GetItemAt(2), "btn_buy")));
  h.Step(2);
  auto* quick = h.Window<QuickBuyCombine>(ViewName::QuickBuyCombine);
  ASSERT_TRUE(quick && quick->IsOpen());
  EXPECT_EQ(quick->GetCount(), 1);
  // One copy at the price of library row 3, since the window starts with a count of one.
  EXPECT_EQ(quick->GetTotal(), 500);
  ASSERT_TRUE(h.Click(quick->GetNode("btn_qbc_buy")));
  h.Step();
  const auto buys = h.Sent<CSShopCommonBuy>();
  ASSERT_FALSE(buys.empty());
  EXPECT_EQ(buys.back().shopid(), 1);
  // The request carries the slot the server gave, 7. The library row, 3, or the cell's place, 2,
  // would name other goods.
  EXPECT_EQ(buys.back().shopidx(), 7);
  EXPECT_EQ(buys.back().num(), 1);
}

TEST_F(CombinePagesTest, TheQuickBuyCountStaysBetweenOneAndTheCopiesLeft) {
  auto* page = Open<CombineServerPage4>(5);
  ASSERT_TRUE(page && page->GetGrid());
  Push(Shop(1, 1, {{1, 1}}));  // library row 1: 100 each, three a player, one bought
  ASSERT_TRUE(h.Click(In(page->GetGrid()->GetItemAt(1), "btn_buy")));
  h.Step(2);
  auto* quick = h.Window<QuickBuyCombine>(ViewName::QuickBuyCombine);
  ASSERT_TRUE(quick && quick->IsOpen());
  auto shown = [&](const char* n) { return quick->GetNode<engine::Text>(n)->GetString(); };
  // The count already stands at its lower bound of one, so minus changes nothing.
  ASSERT_TRUE(h.Click(quick->GetNode("btn_qbc_minus")));
  EXPECT_EQ(shown("text_qbc_count"), "1");
  // Three bought at most and one bought already leave two. The presses go from 1 to 2 and then
  // stay there, and the total follows the count: 2 * 100 = 200.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(h.Click(quick->GetNode("btn_qbc_plus")));
  EXPECT_EQ(shown("text_qbc_count"), "2") << "two copies left";
  EXPECT_EQ(shown("text_qbc_total"), "200");
  ASSERT_TRUE(h.Click(quick->GetNode("btn_qbc_minus")));
  EXPECT_EQ(shown("text_qbc_count"), "1");
  EXPECT_EQ(shown("text_qbc_total"), "100");
  // Raised to two again, so that the number sent can be told from the starting count of one.
  ASSERT_TRUE(h.Click(quick->GetNode("btn_qbc_plus")));
  ASSERT_TRUE(h.Click(quick->GetNode("btn_qbc_buy")));
  h.Step();
  const auto buys = h.Sent<CSShopCommonBuy>();
  ASSERT_FALSE(buys.empty());
  EXPECT_EQ(buys.back().shopidx(), 1);
  EXPECT_EQ(buys.back().num(), 2);
}

// ---- the rankings ----

TEST_F(CombinePagesTest, TheRechargeRankingShowsRowsInYuanAndTheRolesPlace) {
  auto* page = Open<CombineServerPage3>(4);
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(h.Sent<CSReqCombineServerCharConsume>().size(), 1u);
  ASSERT_EQ(page->GetList()->GetCount(), 4);
  struct Case {
    int row;
    std::string rank, need;
  };
  // The shipped table: 100 diamonds to the yuan; the tiers need 20000, 10000, 5000 and nothing.
  for (const Case& c : {Case{1, "第 1 名", "200元"}, Case{2, "第 2-3 名", "100元"}, Case{3, "第 4-10 名", "50元"},
                        Case{4, "第 11-20 名", "无"}}) {
    BaseRender* cell = page->GetList()->GetItemAt(c.row);
    EXPECT_EQ(TextIn(cell, "text_rank"), c.rank) << c.row;
    EXPECT_EQ(TextIn(cell, "text0"), c.need) << c.row;
  }
  EXPECT_EQ(Text("page3_need"), "10元");
  SCReqCombineServerCharConsume mine;
  mine.set_type(1);
  // Rank 0 stands for not being ranked and reads as words. The recharge is shown whatever the
  // rank: 20099 / 100 drops the remaining 99 diamonds.
  mine.set_my_rank(0);
  mine.set_my_charconsume(20099);
  Push(mine);
  EXPECT_EQ(Text("myRank"), "未上榜");
  EXPECT_EQ(Text("myCharge"), "200元") << "whole yuan, rounded down";
  mine.set_my_rank(4);
  Push(mine);
  EXPECT_EQ(Text("myRank"), "4");
}

TEST_F(CombinePagesTest, TheHonourRankingShowsTheScoreAtEachRowsLastPlaceFromTypeThirteen) {
  auto* page = Open<CombineServerPage9>(10);
  ASSERT_TRUE(page && page->GetLeft() && page->GetRight());
  ASSERT_FALSE(h.Sent<CSCommonGetMyRankData>().empty());
  // Two requests leave on opening, one for the role's own entry and one for the list, and both
  // name ranking 13.
  EXPECT_EQ(h.Sent<CSCommonGetMyRankData>().back().type(), 13);
  EXPECT_EQ(h.Sent<CSTumotaRankReq>().back().rank_type(), 13);
  SCTumotaRankList list;
  list.set_rank_type(13);
  // Seven places with scores 990, 980 and so on down to 930, which is fewer than the reward rows
  // cover.
  for (int i = 1; i <= 7; ++i) {
    auto* r = list.add_rank_list();
    r->set_rank(i);
    r->set_score(1000 - i * 10);
  }
  Push(list);
  SCCommonMyRankData mine;
  mine.set_type(13);
  mine.set_my_rank(0);
  mine.set_my_score(250);
  Push(mine);
  EXPECT_EQ(Text("text_myRank"), "未上榜");
  EXPECT_EQ(Text("text_myHonour"), "250");
  struct Case {
    int row;
    std::string rank, title, score;
    bool crown;
  };
  // A row shows the score held at its last place. Places 2-3 show third place's 1000 - 3 * 10 =
  // 970. Places 10 and 50 lie past the seven entries and show 0. The crown is drawn on the first
  // three rows alone.
  for (const Case& c : {Case{1, "第 1 名", "第1名:", "990", true}, Case{2, "第 2-3 名", "第3名:", "970", true},
                        Case{3, "第 4-10 名", "第10名:", "0", true}, Case{4, "第 11-50 名", "第50名:", "0", false}}) {
    BaseRender* cell = page->GetLeft()->GetItemAt(c.row);
    EXPECT_EQ(TextIn(cell, "text_rank"), c.rank) << c.row;
    EXPECT_EQ(TextIn(cell, "txt_val_title"), c.title) << c.row;
    EXPECT_EQ(TextIn(cell, "txt_val"), c.score) << c.row;
    EXPECT_EQ(In(cell, "img_crown")->IsVisible(), c.crown) << c.row;
  }
  EXPECT_EQ(TextIn(page->GetRight()->GetItemAt(2), "text_need"), "2000");
  // Another ranking's own entry: the page reads type 13 again.
  View()->GetNode<engine::Text>("text_myHonour")->SetString("x");
  mine.set_type(5);
  mine.set_my_rank(2);
  mine.set_my_score(77);
  Push(mine);
  EXPECT_EQ(Text("text_myHonour"), "250");
  EXPECT_EQ(Text("text_myRank"), "未上榜");
  // An entry of the page's own type still gets through after the foreign one, so the type 13 entry
  // was kept apart and not frozen.
  mine.set_type(13);
  mine.set_my_rank(6);
  Push(mine);
  EXPECT_EQ(Text("text_myRank"), "6");
}

// ---- the link pages ----

TEST_F(CombinePagesTest, TheRedPacketDaysShowTheirGuildOrNone) {
  auto* page = Open<CombineServerPage8>(9);
  ASSERT_TRUE(page && page->GetList());
  EXPECT_EQ(h.Sent<CSCombineGuildP8Get>().size(), 1u);
  ASSERT_EQ(page->GetList()->GetCount(), 4);
  // Names belong to the rows by position. Two names arrive for four rows, so rows 3 and 4 lie past
  // the end of the list and show the placeholder.
  SCCombineGuildP8Back names;
  names.add_datalist("甲");
  names.add_datalist("");
  Push(names);
  const char* days[] = {"合服第三天", "合服第四天", "合服第五天", "合服第六天"};
  const char* guilds[] = {"甲", "暂无", "暂无", "暂无"};
  const char* counts[] = {"2000", "3000", "4000", "5000"};
  for (int i = 1; i <= 4; ++i) {
    BaseRender* cell = page->GetList()->GetItemAt(i);
    EXPECT_EQ(TextIn(cell, "text_day"), days[i - 1]) << i;
    EXPECT_EQ(TextIn(cell, "guildName"), guilds[i - 1]) << i;
    EXPECT_EQ(TextIn(cell, "text_num"), counts[i - 1]) << i;
  }
}

TEST_F(CombinePagesTest, TheSiegeAwardsShowCurrenciesAsTheirItemAndHideCellsWithoutAward) {
  auto* page = Open<CombineServerPage6>(7);
  ASSERT_TRUE(page);
  ASSERT_EQ(page->GetCells().size(), 6u);
  // Leader 2001 and 1000 gold, then member 2001 and 200 gold.
  const std::optional<int> gold = ItemData::GetVirtualItemId(10);
  ASSERT_TRUE(gold);
  const int ids[] = {2001, *gold, 2001, *gold};
  // This vector counts from 0, unlike the lists and grids, whose items count from 1.
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(page->GetCells()[static_cast<std::size_t>(i)]->GetItem()) << i;
    EXPECT_EQ(page->GetCells()[static_cast<std::size_t>(i)]->GetItem()->item_id, ids[i]) << i;
    EXPECT_TRUE(page->GetCells()[static_cast<std::size_t>(i)]->IsVisible()) << i;
  }
  // Six cells are built for four awards. The two left over are hidden, so no empty frames are
  // drawn.
  EXPECT_FALSE(page->GetCells()[4]->IsVisible());
  EXPECT_FALSE(page->GetCells()[5]->IsVisible());
  EXPECT_NE(Text("page6_date"), "");
}

TEST_F(CombinePagesTest, EachLinkButtonClosesTheWindowFirstThenLeadsOn) {
  struct Case {
    int tab;
    const char* button;
    std::string_view opens;  // empty: the siege window is not offered to this role
  };
  // Where no target window is named, the closing of the merge window is all that is checked.
  for (const Case& c : {Case{1, "page10_btn_go", ViewName::ChargePlatForm}, Case{6, "btn_dream", ViewName::Explore},
                        Case{7, "btn_sbk", {}}, Case{9, "page8_btn_go", {}}}) {
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CombineServerActivity, c.tab));
    h.Step(2);
    ASSERT_TRUE(h.Click(View()->GetNode(c.button))) << c.tab;
    h.Step(2);
    EXPECT_FALSE(View()->IsOpen()) << c.tab;
    if (!c.opens.empty()) {
      XuiBaseView* target = ViewManager::Instance->GetView(c.opens);
      EXPECT_TRUE(target && target->IsOpen()) << c.tab;
      // Each target is closed again, so it does not lie over the merge window when the next tab is
      // opened.
      if (target) target->Close();
    }
    h.Step(2);
  }
  // The boss button closes the window and asks for the merge boss's teleport.
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::CombineServerActivity, 8));
  h.Step(2);
  ASSERT_TRUE(h.Click(View()->GetNode("page7_btn_go")));
  h.Step();
  EXPECT_FALSE(View()->IsOpen());
  const auto tele = h.Sent<CSCommonSwitchTransmitScene>();
  // Exactly one request may leave for one click.
  ASSERT_EQ(tele.size(), 1u);
  EXPECT_EQ(tele.back().tele_id(), 201);
}

TEST_F(CombinePagesTest, TheTreasureHuntShowsTheBandOfTheOpenDay) {
  struct Case {
    int day;
    std::size_t cells;
  };
  // The number of cells tells the bands apart: day 10 gives three, day 45 four and day 100 five.
  for (const Case& c : {Case{45, 4u}, Case{10, 3u}, Case{100, 5u}}) {
    // Written straight into the model and before Open, because the page picks its band while it is
    // being set up.
    OtherData::Instance->open_server_day = c.day;
    auto* page = Open<CombineServerPage5>(6);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetCells().size(), c.cells) << c.day;
    // Closing alone keeps the built window for a while. Without the wait, the next day would still
    // see the cells of the band before.
    View()->Close();
    h.Advance(6);  // released: the next open sets the page up again
  }
}

// The new-server events' reward row: built on a host, since no window loads it.
class CombineCommonCellTest : public CellHostTest {};

TEST_F(CombineCommonCellTest, TheRowFollowsTheRewardStateAndFetchesByIndex) {
  // A small layout with just the nodes the test looks at. The names matter, as the cell and the
  // test find the nodes by them.
  const nlohmann::json tpl =
      nlohmann::json::parse(R"({"type": "layout", "name": "row", "x": 0, "y": 0, "w": 610, "h": 100,
    "children": [
      {"type": "layout", "name": "itemPane", "x": 100, "y": 10, "w": 500, "h": 80},
      {"type": "text", "name": "goldText", "text": "", "x": 50, "y": 50},
      {"type": "image", "name": "getPic", "path": "res/xui/combineserveractivity/has_get.png", "x": 550, "y": 50,
       "w": 100, "h": 60},
      {"type": "layout", "name": "getLjczGift", "x": 500, "y": 20, "w": 110, "h": 60, "children": [
        {"type": "button", "name": "btn_get", "normal": "res/xui/common/btn_105.png", "title": "领取", "x": 50,
         "y": 30, "w": 100, "h": 48}]}]})");
  auto cell = Place(engine::MakeRef<CombineServerCommonCell>(tpl), 1);
  AwardRecord a;
  a.id = 2001;
  a.count = 1;
  // Index 2, a threshold of 680 and one award. The second item cell therefore has nothing to show
  // and is hidden.
  cell->SetData(CombineCommonRow{2, 680, {a}});
  auto* get = dynamic_cast<engine::Button*>(cell->FindDescendantByName("btn_get"));
  ASSERT_TRUE(get);
  EXPECT_EQ(dynamic_cast<engine::Text*>(cell->FindDescendantByName("goldText"))->GetString(), "680");
  EXPECT_TRUE(cell->GetItemCell(1)->IsVisible());
  EXPECT_FALSE(cell->GetItemCell(2)->IsVisible());
  struct Case {
    int state;
    bool pic, group, enabled;
  };
  // State 0 shows the button disabled, state 1 enables it, and state 2 swaps the button's group
  // for the picture. In state 2 the button is hidden with its group, so its enabled flag is not
  // compared.
  for (const Case& c : {Case{0, false, true, false}, Case{1, false, true, true}, Case{2, true, false, true}}) {
    SCOpenServerChargeReward msg;
    auto* st = msg.add_reward_state();
    // The position matches the row's index of 2; that is how the row finds its state.
    st->set_pos(2);
    st->set_state(c.state);
    h.Push(msg);
    h.Step();
    cell->Flush();
    EXPECT_EQ(cell->FindDescendantByName("getPic")->IsVisible(), c.pic) << c.state;
    EXPECT_EQ(cell->FindDescendantByName("getLjczGift")->IsVisible(), c.group) << c.state;
    if (c.group) {
      EXPECT_EQ(get->IsEnabled(), c.enabled) << c.state;
    }
  }
  cell->Flush();
  // The loop ended in state 2 with the button hidden. State 1 brings it back, so that the click
  // below can land.
  SCOpenServerChargeReward msg;
  msg.add_reward_state()->set_pos(2);
  msg.mutable_reward_state(0)->set_state(1);
  h.Push(msg);
  h.Step();
  cell->Flush();
  ASSERT_TRUE(h.Click(get));
  h.Step();
  ASSERT_FALSE(h.Sent<CSGetOpenServerChargeReWard>().empty());
  // The request names the row's index, 2, and not the place of the state within the message, which
  // is 0.
  EXPECT_EQ(h.Sent<CSGetOpenServerChargeReWard>().back().reward_pos(), 2);
}

}  // namespace
