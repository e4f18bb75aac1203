// The quick-buy window on the in-game client: what it offers (an entry's record or an item's
// first store entry), the count bounded by the day's purchases left and by the money held, and
// the purchase it sends.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/shop/quick_buy_view.h"
#include "game/shop/shop_ctrl.h"
#include "runtime/format_text.h"
#include "shop.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/scoped_named_table.h"

namespace {

// An unbound price of type 4, the only price of the entry. A day_limit of 0 means no daily limit.
ShopColumnEntry Entry(int day_limit, int bought, int price) {
  ShopColumnEntry e;
  e.id = 801;
  e.item = 4701;
  e.dayLimitCount = day_limit;
  e.bought_time = bought;
  e.price = {{4, price, false}};
  return e;
}

// The bound is the lower of two numbers: what the day's limit leaves, and money divided by price
// rounded down. With limit 10, price 30 and 100 held, that is min(10, 3) = 3.
TEST(QuickBuyCount, TheMostIsBoundByWhatIsLeftTodayAndByTheMoneyHeld) {
  struct Case {
    const char* what;
    ShopColumnEntry entry;
    std::int64_t money;
    int max;
  } cases[] = {
      {"money alone", Entry(0, 0, 20), 100, 5},
      {"money short of one", Entry(0, 0, 20), 19, 0},
      {"left today", Entry(5, 2, 20), 1000, 3},
      {"all bought today", Entry(5, 5, 20), 1000, 0},
      {"more bought than allowed", Entry(5, 7, 20), 1000, 0},
      {"the lower of both", Entry(10, 0, 30), 100, 3},
      {"free and unlimited", Entry(0, 0, 0), 0, INT_MAX},
      {"a negative balance", Entry(0, 0, 20), -500, 0},
      {"a balance past int", Entry(0, 0, 1), std::int64_t{1} << 40, INT_MAX},
      {"extreme purchases counted", Entry(INT_MAX, INT_MIN, 1), INT64_MAX, INT_MAX},
      {"extreme price", Entry(0, 0, INT_MAX), INT64_MAX, INT_MAX},
      {"extreme price, little money", Entry(0, 0, INT_MAX), INT_MAX - 1, 0},
  };
  // The extreme rows leave the range of int on the way: INT_MAX - INT_MIN purchases left, or 2 to
  // the power 40 coins at price 1. The result must be held to INT_MAX, not wrapped. A price of 0
  // sets no bound by money and must not be divided by.
  for (const Case& c : cases) EXPECT_EQ(QuickBuyView::MaxCount(c.entry, c.money), c.max) << c.what;
}

class QuickBuyViewTest : public InGameTest {
 protected:
  // Every test starts with 100 coins, the money that a price of type 4 is paid with. The bounds
  // expected below are worked out from this amount.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 100);
    h.Step();
  }
  // Opens the window as the exploit shop and the revive window do: by name, then the offer.
  QuickBuyView* Offer(const nlohmann::json& what) {
    // EXPECT, not ASSERT: the fatal form returns without a value and does not compile in a
    // function that returns a pointer. Callers check the result themselves.
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::QuickBuy));
    // The offer travels as the single element of an array. An object is taken as a store entry's
    // record, a number as an item id to look up.
    ViewManager::Instance->FlushView(ViewName::QuickBuy, 0, "param", nlohmann::json::array({what}));
    h.Step(2);
    return h.Window<QuickBuyView>(ViewName::QuickBuy);
  }
  std::string Text(QuickBuyView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<none>";
  }
  bool Enabled(QuickBuyView* v, const char* name) {
    auto* b = v->GetNode<engine::Button>(name);
    return b && b->IsEnabled();
  }
  ScopedNamedTable column_{"StoreColumnCfg"};
};

TEST_F(QuickBuyViewTest, AnEntryShowsItsItemPriceAndCountAndBuysTheCountChosen) {
  // The doubled braces make price an array holding one object. Limit 4 less 1 bought leaves 3 for
  // today, the same bound that the money gives.
  const nlohmann::json entry = {{"id", 805},          {"item", 4701},
                                {"buyOnceCount", 5},  {"price", {{{"type", 4}, {"price", 30}, {"bind", true}}}},
                                {"dayLimitCount", 4}, {"bought_time", 1}};
  QuickBuyView* v = Offer(entry);
  ASSERT_TRUE(v && v->IsOpen());
  ASSERT_TRUE(v->GetEntry());
  EXPECT_EQ(v->GetEntry()->id, 805);
  ASSERT_TRUE(v->GetItemCell() && v->GetItemCell()->GetItem());
  EXPECT_EQ(v->GetItemCell()->GetItem()->item_id, 4701);
  EXPECT_EQ(v->GetItemCell()->GetItem()->num, 5) << "one purchase brings buyOnceCount items";
  EXPECT_EQ(v->GetItemCell()->GetItem()->is_bind, 1);
  EXPECT_EQ(Text(v, "txt_quick_name"), "行会护腕");
  EXPECT_EQ(Text(v, "txt_quick_price"), "30");
  EXPECT_FALSE(v->GetNode<engine::ImageView>("img_quick_money")->GetPath().empty()) << "the money's icon";
  EXPECT_EQ(Text(v, "txt_quick_count"), "1");
  EXPECT_EQ(Text(v, "txt_quick_total"), "30");
  EXPECT_FALSE(Enabled(v, "btn_quick_sub"));

  // 100 pays for three at 30; three are left today too.
  EXPECT_EQ(v->GetMaxCount(), 3);
  // Starting from 1, four clicks would reach 5. Their results are not asserted, because the button
  // is disabled once the count reaches 3.
  for (int i = 0; i < 4; ++i) h.Click(v->GetNode("btn_quick_add"));
  EXPECT_EQ(v->GetCount(), 3) << "the stepper stops at the bound";
  EXPECT_EQ(Text(v, "txt_quick_count"), "3");
  EXPECT_EQ(Text(v, "txt_quick_total"), "90");
  EXPECT_FALSE(Enabled(v, "btn_quick_add"));
  ASSERT_TRUE(h.Click(v->GetNode("btn_quick_sub")));
  EXPECT_EQ(v->GetCount(), 2);

  ASSERT_TRUE(h.Click(v->GetNode("btn_quick_buy")));
  h.Step();
  const std::vector<CSBuyItemFromStore> sent = h.Sent<CSBuyItemFromStore>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].shop_item_id(), 805);
  // The count sent is the number of purchases, not of items: 2 here, although each purchase brings
  // 5 items.
  EXPECT_EQ(sent[0].count(), 2);
  EXPECT_EQ(sent[0].item_id(), 4701);
  EXPECT_FALSE(v->IsOpen()) << "a purchase closes the window";
}

TEST_F(QuickBuyViewTest, MoneySpentElsewhereLowersTheCountAndNothingLeftBuysNothing) {
  QuickBuyView* v = Offer({{"id", 801}, {"item", 4701}, {"price", {{{"type", 4}, {"price", 20}}}}});
  ASSERT_TRUE(v && v->IsOpen());
  // 1 plus 4 gives 5, exactly what 100 pays for at 20. With 45 coins the count falls to 2, and
  // with 5 coins to 0.
  v->AddCount(4);
  EXPECT_EQ(v->GetCount(), 5);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 45);
  h.Step();
  EXPECT_EQ(v->GetCount(), 2);
  EXPECT_EQ(Text(v, "txt_quick_count"), "2");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 5);
  h.Step();
  EXPECT_EQ(v->GetCount(), 0);
  EXPECT_FALSE(Enabled(v, "btn_quick_buy"));
  // Called directly, because a click could not get through the disabled button. The handler itself
  // has to refuse a count of 0, send nothing and leave the window open.
  v->OnClickBuy();
  h.Step();
  EXPECT_TRUE(h.Sent<CSBuyItemFromStore>().empty());
  EXPECT_TRUE(v->IsOpen());
}

TEST_F(QuickBuyViewTest, WhatIsLeftTodayStaysBetweenZeroAndTheTopAtEitherEndOfTheLimitOrTheCount) {
  struct Case {
    int limit;
    int bought;
    std::optional<int> left;  // nothing: no daily limit, no text
  };
  // The subtraction limit - bought leaves the range of int in several rows: 5 - INT_MIN is held to
  // INT_MAX, and 1 - INT_MAX, being negative, to 0. A limit below zero counts as no limit, so the
  // text stays empty.
  for (const Case& c :
       {Case{INT_MAX, INT_MIN, INT_MAX}, Case{5, INT_MIN, INT_MAX}, Case{1, INT_MAX, 0}, Case{INT_MAX, INT_MAX, 0},
        Case{INT_MAX, -1, INT_MAX}, Case{INT_MIN, 1, std::nullopt}, Case{5, 2, 3}}) {
    QuickBuyView* v = Offer({{"id", 801},
                             {"item", 4701},
                             {"price", {{{"type", 4}, {"price", 1}}}},
                             {"dayLimitCount", c.limit},
                             {"bought_time", c.bought}});
    ASSERT_TRUE(v && v->IsOpen() && v->GetEntry());
    EXPECT_EQ(Text(v, "txt_quick_left"), c.left ? FormatText(Language::Text("Common", "RestCount"), *c.left) : "")
        << c.limit << " " << c.bought;
    // Closed and stepped so that the next case opens the window anew and does not read the text of
    // this one.
    v->Close();
    h.Step();
  }
}

TEST_F(QuickBuyViewTest, AnItemIdOffersItsFirstStoreEntryByColumnNumber) {
  const nlohmann::json row2 = {{"id", 201}, {"item", 682}, {"price", {{{"type", 4}, {"price", 7}}}}};
  const nlohmann::json row10 = {{"id", 1001}, {"item", 682}, {"price", {{{"type", 4}, {"price", 9}}}}};
  // The column keys are strings, and as text "10" sorts before "2", so this fails unless they are
  // compared as numbers. The key "x" is no number and must not get in the way.
  column_.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"10", {row10}}, {"2", {row2}}, {"x", {row10}}}));
  QuickBuyView* v = Offer(682);
  ASSERT_TRUE(v && v->GetEntry());
  EXPECT_EQ(v->GetEntry()->id, 201) << "column 2 comes before column 10";
  EXPECT_EQ(Text(v, "txt_quick_price"), "7");

  // An item nobody sells: nothing on offer, one line, no purchase.
  engine::logging::Capture cap;
  v = Offer(4701);
  ASSERT_TRUE(v);
  EXPECT_FALSE(v->GetEntry());
  EXPECT_EQ(Text(v, "txt_quick_name"), "");
  EXPECT_FALSE(Enabled(v, "btn_quick_buy"));
  v->OnClickBuy();
  Offer(4701);
  Offer("x");
  Offer(-1);
  // Four offers find nothing but only three lines are logged: the second offer of 4701 repeats the
  // first and stays silent, while "x" and -1 each add a line.
  EXPECT_EQ(cap.Count("[QuickBuyView]"), 3u);
  EXPECT_TRUE(h.Sent<CSBuyItemFromStore>().empty());
}

}  // namespace
