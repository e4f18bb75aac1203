// The cells beside a growth cost: what a quick-buy row and a gift row show and send, and where
// a way row's go button leads (the compose and forge windows close first; a cross server
// refuses all but the shop).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "activity.pb.h"
#include "game/bag/small_gift_data.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/compose/cell/compose_shop_cells.h"
#include "game/shop/shop_data.h"
#include "game/tips/tips_test_support.h"
#include "game/tips/way_row.h"
#include "runtime/script_globals.h"
#include "shop.pb.h"
#include "smallgift.pb.h"
#include "support/floated_texts.h"
#include "support/offered_windows.h"
#include "support/cell_host.h"

namespace {

using tips_test::RecordingWindow;

constexpr int kItem = 2073;  // shipped, named "强化石"

// Each test feeds cells hand-built rows, so no shop or gift table has to hold the wanted numbers.
// Shown puts one cell in the host and fills it; calling SetData again on the returned cell checks
// that a reused cell drops what its last row showed.
class ComposeShopCellsTest : public CellHostTest {
 protected:
  // The cross-server flag is global and outlives the test. It is reset here as well as in the test
  // body because a failed ASSERT leaves the body early, and the next test would then run as if on
  // a cross server.
  void TearDown() override {
    Globals().IS_ON_CROSSSERVER = false;
    CellHostTest::TearDown();
  }
  template <class Cell, class Row>
  engine::RefPtr<Cell> Shown(const Row& row) {
    auto cell = Place(engine::MakeRef<Cell>(), 0);
    cell->SetData(row);
    return cell;
  }
  // An autouse left out stands for an entry without the flag, which is not the same as an explicit
  // 0: the first sends auto_use 1, the second 0.
  static QuickBuyItem Entry(int limit, int bought, std::optional<int> autouse = std::nullopt) {
    QuickBuyItem e;
    e.id = 31;
    e.item = kItem;
    // The 5 is the stack shown on the item cell. A request still asks for a count of 1, meaning
    // one purchase of that stack.
    e.buyOnceCount = 5;
    e.price = {ShopPrice{30, 3}};
    e.dayLimitCount = limit;
    e.bought_time = bought;
    e.autouse = autouse;
    return e;
  }
  // Only the index varies, since it decides the sale: 0 means no offer is left, while a positive
  // one such as 2 is on sale and goes out in the request.
  static SmallGiftEntry Gift(int index) {
    SmallGiftEntry g;
    g.type = 2;
    g.index = index;
    g.config.award = {ServerAward{0, kItem, 3, 1, std::nullopt, std::nullopt}};
    g.config.consume = {ServerConsume{3, 0, 88}};
    g.config.original = 300;
    g.config.discount = 5;
    return g;
  }
};

TEST_F(ComposeShopCellsTest, AQuickBuyRowShowsTheItemPriceAndWhatIsLeftAndBuysOne) {
  auto cell = Shown<ComposeShopItemRender>(Entry(5, 2));
  EXPECT_EQ(cell->GetNameText()->GetString(), "强化石");
  EXPECT_EQ(cell->GetPriceText()->GetString(), "30");
  // Limit 5 less 2 bought leaves 3.
  EXPECT_EQ(cell->GetLimitText()->GetString(), "今日剩余3次");
  ASSERT_NE(cell->GetItemCell()->GetItem(), nullptr);
  EXPECT_EQ(cell->GetItemCell()->GetItem()->num, 5);

  // A limit of 0 means no daily limit, so the line is emptied instead of showing 0 - 2 = -2.
  cell->SetData(Entry(0, 2));
  EXPECT_EQ(cell->GetLimitText()->GetString(), "");

  ASSERT_TRUE(h.Click(cell->GetBuyButton()));
  // The same cell takes a second row before any frame is stepped, so the two requests also show
  // that each click uses the row held at that moment.
  cell->SetData(Entry(0, 0, 0));
  ASSERT_TRUE(h.Click(cell->GetBuyButton()));
  h.Step();
  const auto sent = h.Sent<CSBuyItemFromStore>();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].shop_item_id(), 31);
  EXPECT_EQ(sent[0].count(), 1);
  EXPECT_EQ(sent[0].item_id(), kItem);
  EXPECT_EQ(sent[0].auto_use(), 1);  // no flag: used at once
  EXPECT_EQ(sent[1].auto_use(), 0);
}

// The subtraction has to be done wider than int. 5 - INT_MIN is 2147483653 and stops at
// 2147483647, while 1 - INT_MAX is -2147483646, which fits and is shown as it is. A limit below 0
// counts as no limit, like 0.
TEST_F(ComposeShopCellsTest, WhatIsLeftOfADailyLimitStopsAtIntsEndsWhateverTheCounts) {
  auto cell = Shown<ComposeShopItemRender>(Entry(5, 2));
  struct Case {
    int limit;
    int bought;
    const char* left;
  };
  for (const Case& c : {Case{INT_MAX, INT_MIN, "今日剩余2147483647次"}, Case{5, INT_MIN, "今日剩余2147483647次"},
                        Case{1, INT_MAX, "今日剩余-2147483646次"}, Case{INT_MAX, INT_MAX, "今日剩余0次"},
                        Case{INT_MAX, -1, "今日剩余2147483647次"}, Case{INT_MIN, 1, ""}, Case{5, 0, "今日剩余5次"}}) {
    cell->SetData(Entry(c.limit, c.bought));
    EXPECT_EQ(cell->GetLimitText()->GetString(), c.left) << c.limit << " " << c.bought;
  }
  // The list as the server sends it: an entry bought fewer than 0 times is refused.
  SCQuickBuyList msg;
  msg.set_type(4);
  for (auto [id, bought] : {std::pair{31, INT_MIN}, std::pair{32, 0}, std::pair{33, -1}}) {
    QuickBuyEntry* e = msg.add_entries();
    e->set_id(id);
    e->set_item(kItem);
    e->set_daylimitcount(5);
    e->set_bought_time(bought);
  }
  h.Push(msg);
  h.Step();
  const std::vector<QuickBuyItem> stored = ShopData::Instance->GetShopQuickBuyItem(4);
  // Of the bought counts INT_MIN, 0 and -1 only the 0 passes, so the refusal drops single entries
  // and not the whole list.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].id, 32);
}

TEST_F(ComposeShopCellsTest, ARowOfAnUnknownItemShowsNothing) {
  QuickBuyItem e = Entry(5, 2);
  e.item = 987654;
  auto cell = Shown<ComposeShopItemRender>(e);
  EXPECT_FALSE(cell->GetChildByName("body")->IsVisible());
  // The same cell gets a known item again: the hidden body must come back, or a reused row would
  // stay blank.
  cell->SetData(Entry(5, 2));
  EXPECT_TRUE(cell->GetChildByName("body")->IsVisible());
}

TEST_F(ComposeShopCellsTest, AGiftStrikesTheFormerPriceAndSellsOnlyWhileAnOfferIsLeft) {
  auto cell = Shown<ComposeShopGiftItemRender>(Gift(0));
  EXPECT_EQ(cell->GetNameText()->GetString(), "强化石");
  EXPECT_EQ(cell->GetOldPriceText()->GetString(), "300");
  EXPECT_EQ(cell->GetOldPriceText()->GetStrikeThrough(), (engine::Color4F{1, 0, 0, 1}));
  EXPECT_EQ(cell->GetPriceText()->GetString(), "88");
  EXPECT_EQ(cell->GetDiscountImage()->GetPath(), "res/xui/mainui/shop_zhe_5.png");
  EXPECT_TRUE(cell->GetSoldOutImage()->IsVisible());
  EXPECT_FALSE(cell->GetBuyButton()->IsEnabled());
  // The click's result is left unasserted on purpose; the empty request list after the step is the
  // proof.
  h.Click(cell->GetBuyButton());  // disabled: no request
  h.Step();
  EXPECT_TRUE(h.Sent<CSGetSmallGiftReq>().empty());

  // Going from index 0 to 2 on one cell checks that SetData undoes both sold-out marks, the
  // picture and the disabled button.
  cell->SetData(Gift(2));
  EXPECT_FALSE(cell->GetSoldOutImage()->IsVisible());
  EXPECT_TRUE(cell->GetBuyButton()->IsEnabled());
  ASSERT_TRUE(h.Click(cell->GetBuyButton()));
  h.Step();
  const auto sent = h.Sent<CSGetSmallGiftReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 2);
  EXPECT_EQ(sent[0].index(), 2);
}

TEST_F(ComposeShopCellsTest, AWayRowClosesTheGrowthWindowsAndACrossServerRefusesAllButTheShop) {
  test_support::OpenEveryWindow();
  // Recording windows stand in for the four real ones, noting the tab of each opening and the keys
  // of each flush. The pointers are held for the whole test.
  ViewPtr<RecordingWindow> compose = MakeView<RecordingWindow>(ViewName::Compose);
  ViewPtr<RecordingWindow> forge = MakeView<RecordingWindow>(ViewName::Equipment);
  ViewPtr<RecordingWindow> shop = MakeView<RecordingWindow>(ViewName::Shop);
  ViewPtr<RecordingWindow> bag = MakeView<RecordingWindow>(ViewName::Bag);
  // An ASSERT in a lambda leaves only the lambda, so a failure here is reported but the test body
  // runs on.
  auto open_both = [&] {
    ViewManager::Instance->Open(ViewName::Compose);
    ViewManager::Instance->Open(ViewName::Equipment);
    h.Step();
    ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Compose));
    ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::Equipment));
  };
  auto is_open = [](std::string_view v) { return ViewManager::Instance->IsOpen(v); };
  auto row = [](std::string view, int tab, int a) {
    WayTipRow r;
    r.name = "去商店";
    r.view = std::move(view);
    r.tab = tab;
    r.a = a;
    return r;
  };
  auto go = [&](const WayTipRow& r) {
    auto cell = Shown<ComposeWayItem>(r);
    EXPECT_EQ(cell->GetNameText()->GetString(), r.name);
    ASSERT_TRUE(h.Click(cell->GetGoButton()));
    h.Step(2);
  };
  Globals().IS_ON_CROSSSERVER = true;

  open_both();
  // The shop is allowed on a cross server. The row's tab 2 becomes the opened tab, and its a of
  // 1001 reaches the shop as buy_id under the key "all".
  go(row(std::string(ViewName::Shop), 2, 1001));
  EXPECT_FALSE(is_open(ViewName::Compose));
  EXPECT_FALSE(is_open(ViewName::Equipment));
  EXPECT_EQ(shop->opened, std::vector<int>{2});
  ASSERT_EQ(shop->flushes.size(), 1u);
  EXPECT_EQ(shop->flushes[0].second, (nlohmann::json{{"all", {{"buy_id", 1001}}}}));

  open_both();
  // The refusal falls on the target only: both growth windows still close, the bag stays shut and
  // the text floats once.
  go(row(std::string(ViewName::Bag), 4, 2));
  EXPECT_FALSE(is_open(ViewName::Compose));
  EXPECT_FALSE(is_open(ViewName::Equipment));
  EXPECT_TRUE(bag->opened.empty());
  const auto floated = test_support::FloatedErrorTexts();
  EXPECT_EQ(std::count(floated.begin(), floated.end(), "跨服中无法进行此操作"), 1);

  WayTipRow activity;
  activity.activityId = 12;
  open_both();
  // An activity row is refused earlier than a window row: nothing closes and no request goes out.
  go(activity);
  EXPECT_TRUE(is_open(ViewName::Compose));
  EXPECT_TRUE(is_open(ViewName::Equipment));
  EXPECT_TRUE(h.Sent<CSActiveGuidanceReq>().empty());

  Globals().IS_ON_CROSSSERVER = false;
  activity.activityId = 0;
  // The growth windows are still open from the refused row, so they are not opened again. With
  // activity 0 and no view the button just closes them.
  go(activity);
  EXPECT_FALSE(is_open(ViewName::Compose));
  EXPECT_FALSE(is_open(ViewName::Equipment));
  EXPECT_TRUE(h.Sent<CSActiveGuidanceReq>().empty());

  open_both();
  activity.activityId = 12;
  go(activity);
  // No earlier row sent this request, so the single one comes from this click.
  ASSERT_EQ(h.Sent<CSActiveGuidanceReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSActiveGuidanceReq>()[0].act_id(), 12);
}

}  // namespace
