// The shop's quick-buy side: the server's list replaces the kind's list and tells the windows;
// a purchase is one request, and its result changes nothing.
#include <gtest/gtest.h>

#include "game/shop/shop_ctrl.h"
#include "game/shop/shop_data.h"
#include "shop.pb.h"
#include "support/in_game_test.h"

namespace {

// Server lists are pushed as messages and read back from ShopData, while an event count shows how
// often the windows are told. Purchases go the other way, from ShopCtrl to a sent request.
class QuickBuyTest : public InGameTest {};

// Builds one kind's list from pairs of id and times bought. The item is 2000 + id, so id 12 sells
// item 2012; the other values are the same for each entry.
SCQuickBuyList List(int type, std::initializer_list<std::pair<int, int>> id_bought) {
  SCQuickBuyList msg;
  msg.set_type(type);
  for (const auto& [id, bought] : id_bought) {
    QuickBuyEntry* e = msg.add_entries();
    e->set_id(id);
    e->set_item(2000 + id);
    e->set_buyoncecount(5);
    ShopPriceEntry* p = e->add_price();
    p->set_type(10);
    p->set_price(30);
    e->set_daylimitcount(5);
    e->set_bought_time(bought);
  }
  return msg;
}

TEST_F(QuickBuyTest, AListReplacesItsKindAndTellsTheWindows) {
  ShopData& shop = *ShopData::Instance;
  int updates = 0;
  EventHandle ev = GlobalEventSystem::Bind(ShopEventType::FAST_SHOP_DATA_UPDATE, [&] { ++updates; });
  EXPECT_TRUE(shop.GetShopQuickBuyItem(QuicklyBuyType::Type_3).empty());
  h.Push(List(QuicklyBuyType::Type_3, {{11, 0}, {12, 2}}));
  h.Push(List(QuicklyBuyType::Type_4, {{21, 0}}));
  h.Step();
  // The new list holds id 12 alone, so id 11 must vanish and the count for 12 go from 2 to 3.
  // Merging by id would leave two entries.
  h.Push(List(QuicklyBuyType::Type_3, {{12, 3}}));
  h.Step();
  EXPECT_EQ(updates, 3);
  const auto list = shop.GetShopQuickBuyItem(QuicklyBuyType::Type_3);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].id, 12);
  EXPECT_EQ(list[0].item, 2012);
  EXPECT_EQ(list[0].bought_time, 3);
  ASSERT_EQ(list[0].price.size(), 1u);
  EXPECT_EQ(list[0].price[0].type, 10);
  EXPECT_EQ(list[0].price[0].price, 30);
  // List never sets this field, so it has to arrive as unset and not as a zero.
  EXPECT_FALSE(list[0].autouse.has_value());
  EXPECT_EQ(shop.GetShopQuickBuyItem(QuicklyBuyType::Type_4).size(), 1u);

  SCBuyItemResult result;
  result.set_result(1);
  h.Push(result);
  h.Step();
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(shop.GetShopQuickBuyItem(QuicklyBuyType::Type_3).size(), 1u);
  // The handler writes to a local variable, so it is unbound before that variable goes out of
  // scope.
  GlobalEventSystem::UnBind(ev);
}

TEST_F(QuickBuyTest, APurchaseSendsOneRequest) {
  ShopCtrl::BuyItemFromStore(12, 1, 2012, 1);
  const auto sent = h.Sent<CSBuyItemFromStore>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(std::vector<int>({sent[0].shop_item_id(), sent[0].count(), sent[0].item_id(), sent[0].auto_use()}),
            (std::vector<int>{12, 1, 2012, 1}));
}

}  // namespace
