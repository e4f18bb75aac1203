// The happy-shopping cart: its state set, the goods page and the cart window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_shopping_cart.h"
#include "game/back_stage_activity/kinds/happy_shop_cart_kind.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// A null text gives an empty string, so a search in it fails as an ordinary expectation.
std::string RichString(const engine::RichText* r) {
  std::string text;
  if (r)
    for (const auto& seg : r->GetElements()) text += seg.text;
  return text;
}

// Drives the cart as the server would: a configuration, whole cart records, and answers to single
// operations.
class BackStageCartTest : public BackStageTest {
 protected:
  // Limits are 2 settlements and 5 items. The itemIdx values 11 to 14 differ from the positions 1
  // to 4 on purpose of telling the two apart in requests. Goods 1 and 4 share an id but cost 10
  // and 100, so a lookup by id would give a wrong total. The discount entries are spliced in as
  // text, so a test can replace them.
  void OpenCart(const std::string& discounts = "{num = 3, discount = 0.8}") {
    OpenActs({{ID::HAPPY_SHOPPING_CART, 6}});
    Config(ID::HAPPY_SHOPPING_CART, 6,
           "{act_name = 'c', end_time = 4102444800, config = {limitBuyNum = 2, limitItemNum = 5, discountList = {" +
               discounts +
               "}, ItemList = {"
               "{type = 0, id = 1001, count = 1, costNum = 10, itemIdx = 11},"
               "{type = 0, id = 1002, count = 1, costNum = 20, itemIdx = 12},"
               "{type = 0, id = 1003, count = 1, costNum = 30, itemIdx = 13},"
               "{type = 0, id = 1001, count = 2, costNum = 100, itemIdx = 14}}}}");
  }
  // A record replaces the whole cart. Positions are 1-based places in ItemList, may repeat, and
  // may point past its end; settled is the number of settlements already used.
  void Cart(const std::vector<int>& positions, int settled = 0) {
    BsActData d;
    d.set_act_id(ID::HAPPY_SHOPPING_CART);
    d.set_cmd_id(6);
    d.mutable_happy_cart()->set_settled_cnt(settled);
    for (int p : positions) d.mutable_happy_cart()->add_shop_cart_list(p);
    Data(d);
  }
  // Answers one operation: 1 adds, 2 removes, 3 settles. idx is the good's position, not its
  // itemIdx.
  void Answer(int oper, int idx) {
    BsActResult r;
    r.set_act_id(ID::HAPPY_SHOPPING_CART);
    r.set_cmd_id(6);
    r.mutable_happy_cart()->set_oper_type(oper);
    r.mutable_happy_cart()->set_idx(idx);
    Result(r);
  }
  BackStageActivityView* Hub() { return ctrl->GetView(); }
};

TEST_F(BackStageCartTest, TheCostUsesTheDiscountOfExactlyTheCountRoundedUp) {
  // Before any configuration both values must read as 0.
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCartCostMoneyInfo().total, 0);
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCartRestCnt(), 0);
  OpenCart();
  // discounted and shown are 0 when no discount applies; shown is the factor times ten, so 0.8
  // shows as 8.
  struct Case {
    std::vector<int> cart;
    std::int64_t total, discounted;
    double shown;
  };
  // First row: 10 + 20 + 30 = 60, and 60 x 0.8 = 48. In the third row position 9 adds no cost but
  // still counts as an item, so the count reaches 3 and 20 + 20 = 40 becomes 32.
  const Case cases[] = {
      {{1, 2, 3}, 60, 48, 8},
      {{1, 2, 3, 1}, 70, 0, 0},  // no entry for 4: no discount
      {{2, 2, 9}, 40, 32, 8},    // a duplicate counts twice; position 9 has no good
      {{}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Cart(c.cart);
    const BsHapShopCost cost = data->Kind<BsHappyShopCartKind>().GetHappyShopCartCostMoneyInfo();
    EXPECT_EQ(cost.total, c.total) << c.cart.size();
    EXPECT_EQ(cost.discounted, c.discounted) << c.cart.size();
    EXPECT_DOUBLE_EQ(cost.shown, c.shown) << c.cart.size();
  }
  // The loop ended on an empty cart, so a cart without a discount is set again: four items, 70 in
  // all.
  Cart({1, 2, 3, 1});
  EXPECT_EQ(BackStageActHappyShoppingPage::CostLine(data->Kind<BsHappyShopCartKind>().GetHappyShopCartCostMoneyInfo()),
            FormatText(Language::Get("BackStageActivity", "HappyShoppingCart", 4).value(), 70, 70))
      << "without a discount the line shows the total twice";

  OpenCart("{num = 1, discount = 0.9}, {num = 1, discount = 0.55}");  // the later entry holds
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCartHasCnt(), 0)
      << "a config init empties the cart until the data";
  // One item costing 100. The first entry would give 90, so 56 proves both that the later entry
  // counts and that the result is rounded up.
  Cart({4});
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCartCostMoneyInfo().discounted, 56)
      << "100 x 0.55 lies just above 55";
}

TEST_F(BackStageCartTest, AddsAndRemovesFollowTheAnswersAndTheCountsStayInRange) {
  OpenCart();
  // One settlement of the allowed 2 is used, which leaves the 1 checked below.
  Cart({2}, 1);
  Answer(1, 2);
  Answer(1, 3);
  // Adding a good that is already there appends another element instead of merging the two.
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCartListData(), (std::vector<int>{2, 2, 3}));
  Answer(2, 2);
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCartListData(), (std::vector<int>{2, 3}))
      << "one remove takes one";
  Answer(2, 4);  // not in the cart
  Answer(3, 1);  // a settle changes nothing until the data
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCartListData(), (std::vector<int>{2, 3}));
  // The limit of 5 items less the 2 in the cart.
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCanInputCnt(), 3);
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCartRestCnt(), 1);
  // Both limits are exceeded: 2 - 5 settlements is held at 0, while 5 - 6 items stays at -1, so
  // callers of the second must expect a negative value.
  Cart({1, 1, 1, 1, 1, 1}, 5);
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCartRestCnt(), 0) << "never below 0";
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopCanInputCnt(), -1) << "not clamped";
  // The lookup takes a 1-based position: 2 finds itemIdx 12, while 0 and 5, just outside the four
  // goods, find nothing.
  EXPECT_EQ(data->Kind<BsHappyShopCartKind>().GetHappyShopOneItemCfgByIdx(2)->itemIdx, 12);
  EXPECT_FALSE(data->Kind<BsHappyShopCartKind>().GetHappyShopOneItemCfgByIdx(5));
  EXPECT_FALSE(data->Kind<BsHappyShopCartKind>().GetHappyShopOneItemCfgByIdx(0));
}

TEST_F(BackStageCartTest, TheDotFollowsGoldAgainstTheCheapestGoodWhateverTheCart) {
  OpenCart();
  // The cheapest good costs 10, so 9 gold is one short.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 9);
  Cart({});
  EXPECT_FALSE(data->Kind<BsHappyShopCartKind>().IsHappyShopCartNeedRemind());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActHappyShopCart), 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 10);  // no server message
  // The change of gold alone has to reach the reminder, and the step gives it time to be worked
  // out again.
  h.Step();
  EXPECT_TRUE(data->Kind<BsHappyShopCartKind>().IsHappyShopCartNeedRemind());
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageActHappyShopCart), 1);
}

TEST_F(BackStageCartTest, ThePageAddsGoodsAndTheCartWindowRemovesAndSettles) {
  OpenCart();
  Cart({});
  ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::HAPPY_SHOPPING_CART));
  h.Step(5);
  auto* page = dynamic_cast<BackStageActHappyShoppingPage*>(Hub()->GetPage(ID::HAPPY_SHOPPING_CART));
  ASSERT_TRUE(page && page->GetGrid());
  ASSERT_EQ(page->GetGrid()->GetCount(), 4);
  // With an empty cart the count is hidden rather than shown as 0.
  EXPECT_FALSE(Hub()->GetNode("txt_cart_item_num")->IsVisible());
  // Drops what opening the page sent, so the next read holds just the click's request.
  Requests();
  ASSERT_TRUE(h.Click(page->GetGrid()->GetItemAt(2)->GetChildByName("buyBtn")));
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 12) << "an add sends the good's itemIdx";
  EXPECT_EQ(sent[0].oper_type(), 1);
  // The click alone leaves the cart as it was; the answers fill it. Goods 2 and 3 cost 20 + 30 =
  // 50, and two items earn no discount, so the plain total appears.
  Answer(1, 2);
  Answer(1, 3);
  auto* count = Hub()->GetNode<engine::Text>("txt_cart_item_num");
  EXPECT_TRUE(count->IsVisible());
  EXPECT_EQ(count->GetString(), "2");
  EXPECT_NE(RichString(Hub()->GetNode<engine::RichText>("rich_cart_cost_info")).find("50"), std::string::npos);

  // Five items fill the cart: every goods cell hides its mark, and an add still goes out.
  Cart({1, 2, 3, 1, 2});
  for (BaseRender* c : page->GetGrid()->GetAllItems()) {
    engine::Node* mark = c->GetChildByName("img_remind_flag");
    // The mark has to exist in the cell, otherwise a missing node would pass for a hidden one.
    ASSERT_TRUE(mark);
    EXPECT_FALSE(mark->IsVisible());
  }
  Requests();
  ASSERT_TRUE(h.Click(page->GetGrid()->GetItemAt(1)->GetChildByName("buyBtn")));
  EXPECT_EQ(Requests().size(), 1u);

  Cart({2, 3});
  ASSERT_TRUE(h.Click("btn_my_shop_cart"));
  h.Step(5);
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::HappyShopCart2));
  auto* cart = dynamic_cast<BackStageShoppingCartView*>(ViewManager::Instance->GetView(ViewName::HappyShopCart2));
  ASSERT_TRUE(cart && cart->GetList());
  ASSERT_EQ(cart->GetList()->GetCount(), 2);
  EXPECT_FALSE(cart->GetNode("txt_cart_empty")->IsVisible());
  Requests();
  // The second line holds position 3, whose itemIdx is 13. A remove sends the position where an
  // add sends the itemIdx, so the two must not be swapped.
  ASSERT_TRUE(h.Click(cart->GetList()->GetItemAt(2)->GetChildByName("buyBtn")));
  sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 3) << "a remove sends the cart element's position";
  EXPECT_EQ(sent[0].oper_type(), 2);
  // A settlement covers the whole cart, so its index is a fixed 1.
  ASSERT_TRUE(h.Click(cart->GetNode("btn_my_shop_cart_settle")));
  sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 1);
  EXPECT_EQ(sent[0].oper_type(), 3);
  // A long cart: every fill puts the list back at its first line.
  Cart({1, 2, 3, 4, 1, 2, 3, 4, 1, 2});
  engine::ListView* lines = cart->GetList()->GetView();
  ASSERT_TRUE(lines);
  // The top position is the view's height less the content's, negative when the content is taller:
  // a view of 400 with content of 1000 has its top at -600.
  const double top = lines->GetContentSize().height - lines->GetInnerContainerSize().height;
  // More than 100 must be hidden, or the scroll below would leave the valid range and prove
  // nothing.
  ASSERT_LT(top, -100.0) << "the cart scrolls";
  // Moves the list 100 away from its top. The same cart is then sent again, so the return to the
  // top comes from the refill and not from a change in length.
  lines->SetInnerContainerPosition({0, top + 100});
  Cart({1, 2, 3, 4, 1, 2, 3, 4, 1, 2});
  EXPECT_NEAR(lines->GetInnerContainerPosition().y, top, 1e-6);
  Cart({}, 1);
  EXPECT_EQ(cart->GetList()->GetCount(), 0);
  EXPECT_TRUE(cart->GetNode("txt_cart_empty")->IsVisible());

  // Closing the act leaves the cart window up, so its button can still be clicked and the check
  // has to happen when sending.
  Entry(OT::DEL_ACT, ID::HAPPY_SHOPPING_CART, 6);
  ASSERT_TRUE(h.Click(cart->GetNode("btn_my_shop_cart_settle")));
  EXPECT_TRUE(Requests().empty()) << "nothing once the act has closed";
}

}  // namespace
