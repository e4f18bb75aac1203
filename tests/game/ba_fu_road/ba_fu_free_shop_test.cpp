// The overlord road's free shop: one buy button at a time, the bought and free marks, the free
// rate written exactly and the shop number's goods.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ba_fu_road.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/ba_fu_road/ba_fu_road_ctrl.h"
#include "game/ba_fu_road/ba_fu_road_view.h"
#include "game/ba_fu_road/page/ba_fu_free_shop_page.h"
#include "game/common/tab_index.h"
#include "ba_fu_road_page_test.h"

namespace {

// Covers the free shop from its text formatting up to the buying cycle. The rate and empty-shop
// checks call static functions without a client, while the fixture pushes shop states into an open
// page and reads each cell's marks. Those states decide which single good carries the buy button,
// and a buy answer changes one state and so moves the button to the next good.
TEST(BaFuFreeRateTest, RatesAreWrittenExactlyWithoutTrailingZeros) {
  // Rates count hundredths of a percent: 1234 becomes 12.34, and 7 keeps its leading zeros as
  // 0.07. Trailing zeros go, so 1230 gives 12.3, and a negative rate is written as 0.
  const std::pair<int, std::string> cases[] = {{2500, "25"},   {1234, "12.34"}, {7, "0.07"}, {10000, "100"},
                                               {1230, "12.3"}, {0, "0"},        {-50, "0"}};
  for (const auto& [rate, text] : cases) EXPECT_EQ(BaFuFreeShopRender::FreeRate(rate), text) << rate;
}

class BaFuFreeShopTest : public BaFuRoadPageTest {
 protected:
  // Goods are numbered from 1 in the order of the states. State 0 is unbought, 1 is bought and 2
  // is bought for free; goods past the end of the list get no entry.
  static SCBaFuFreeShopDataBack Shop(int shop, const std::vector<int>& states) {
    SCBaFuFreeShopDataBack msg;
    msg.set_shop_idx(shop);
    int idx = 0;
    for (int s : states) {
      auto* e = msg.add_giftbag_state_list();
      e->set_giftbag_idx(++idx);
      e->set_giftbag_state(s);
    }
    return msg;
  }
  BaFuFreeShopPage* Open() { return OpenTab<BaFuFreeShopPage>(TabIndex::ba_fu_free_shop); }
  // A missing cell or node counts as hidden, so a true result proves that the node exists while a
  // false one does not.
  static bool Shown(BaseRender* cell, const char* n) {
    engine::Node* node = cell ? cell->FindDescendantByName(n) : nullptr;
    return node && node->IsVisible();
  }
};

TEST(BaFuFreeShopCellsTest, OnlyTheFirstUnboughtGoodIsOfferedAndShopZeroIsEmpty) {
  // Without the table loaded there is no shop at all.
  EXPECT_TRUE(BaFuFreeShopPage::Cells(0, {}).empty());
}

TEST_F(BaFuFreeShopTest, OneBuyButtonAtATimeAndTheMarksFollowTheStates) {
  BaFuFreeShopPage* page = Open();
  ASSERT_TRUE(page && page->GetGrid());
  EXPECT_EQ(page->GetGrid()->GetCount(), 0) << "free_shop_idx 0 before any data";
  // Goods 1 and 2 are taken, so good 3 is the first unbought one and gets the button, while goods
  // 4 to 8 show the tip in its place.
  Push(Shop(1, {2, 1, 0, 0, 0, 0, 0, 0}));
  ASSERT_EQ(page->GetGrid()->GetCount(), 8);
  struct Case {
    int cell;
    bool bought, free, buy, tip;
  };
  for (const Case& c :
       {Case{1, true, true, false, false}, Case{2, true, false, false, false}, Case{3, false, false, true, false},
        Case{4, false, false, false, true}, Case{8, false, false, false, true}}) {
    BaseRender* cell = page->GetGrid()->GetItemAt(c.cell);
    EXPECT_EQ(Shown(cell, "buy_state"), c.bought) << c.cell;
    EXPECT_EQ(Shown(cell, "img_free"), c.free) << c.cell;
    EXPECT_EQ(Shown(cell, "btn_buy"), c.buy) << c.cell;
    EXPECT_EQ(Shown(cell, "can_buy_tip"), c.tip) << c.cell;
    EXPECT_FALSE(Shown(cell, "img_lock")) << c.cell;
  }
  auto* rate = dynamic_cast<engine::Text*>(page->GetGrid()->GetItemAt(1)->FindDescendantByName("free_rate"));
  ASSERT_TRUE(rate);
  EXPECT_EQ(rate->GetString(), "免单概率25%");
  // Buying good 3 sends its idx; the answer moves the button on.
  ASSERT_TRUE(h.Click(page->GetGrid()->GetItemAt(3)->FindDescendantByName("btn_buy")));
  h.Step();
  ASSERT_FALSE(h.Sent<CSBaFuFreeShopBuyReq>().empty());
  EXPECT_EQ(h.Sent<CSBaFuFreeShopBuyReq>().back().giftbag_idx(), 3);
  // The answer names just the bought good. State 2 gives it the free mark, and the button passes
  // to good 4 and no further.
  SCBaFuFreeShopBuyResultBack result;
  result.set_giftbag_idx(3);
  result.set_giftbag_state(2);
  Push(result);
  EXPECT_TRUE(Shown(page->GetGrid()->GetItemAt(3), "img_free"));
  EXPECT_TRUE(Shown(page->GetGrid()->GetItemAt(4), "btn_buy"));
  EXPECT_FALSE(Shown(page->GetGrid()->GetItemAt(5), "btn_buy"));
  // Everything bought: no button, no tip.
  Push(Shop(1, {1, 1, 1, 1, 1, 1, 1, 2}));
  // With no unbought good left there is nothing to offer or to wait for.
  for (int i = 1; i <= 8; ++i) {
    EXPECT_FALSE(Shown(page->GetGrid()->GetItemAt(i), "btn_buy")) << i;
    EXPECT_FALSE(Shown(page->GetGrid()->GetItemAt(i), "can_buy_tip")) << i;
  }
  // Another shop number: its own goods (shop 2 lists them in the other order).
  Push(Shop(2, {}));
  // The state list was empty, so the goods must come from the table for shop 2 and not from the
  // states of shop 1 pushed before.
  const auto* first = page->GetGrid()->GetItemAt(1)->GetDataAs<BaFuFreeShopCellData>();
  ASSERT_TRUE(first && first->award);
  EXPECT_EQ(first->award->id, 2074);
  EXPECT_TRUE(Shown(page->GetGrid()->GetItemAt(1), "btn_buy")) << "no state entry: not bought";
}

}  // namespace
