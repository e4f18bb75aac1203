// The returning players' shop: the state keeps the server's order of goods, skips a position
// outside the configured list, dates the free refresh on the client clock and prices the paid
// one; the page asks for the refresh on every tick once the free refresh is due and until an answer
// brings a new due time, asks for the paid one only from its confirmation, marks sold-out goods,
// shows a discount badge only for a known grade and follows only ACTOR_GOLD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/kinds/old_user_shop_kind.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_back_view.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_shop_page.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;
namespace A = OBJ_ATTR;

// The server names a good by its place in ItemList counted from 1, not by its id. Only the first
// good sets buyNumLimit; the other two leave it out and the tests expect them to sell once a day.
// The discounts 8, 42 and none decide which goods carry a badge, and the refresh count of 50 is
// both the stored cost and the price in the confirmation text.
constexpr const char* kShopCfg =
    "{act_name = '商店', end_time = 4102444800, config = {refreshConsume = {{type = 2, id = 0, count = 50}},"
    " ItemList = {"
    "{id = 1001, count = 1, bind = 1, price = 100, priceType = 2, discprice = 80, discpriceType = 3, discount = 8,"
    " buyNumLimit = 3},"
    "{id = 1002, count = 2, price = 200, priceType = 0, discprice = 150, discpriceType = 5, discount = 42},"
    "{id = 1003, count = 1, price = 300, priceType = 3, discprice = 300, discpriceType = 3}}}}";

class OldUserShopTest : public BackStageTest {
 protected:
  BackStageOldUserBackView* Back() { return ctrl->GetOldUserBackView(); }
  // Builds the server's answer from pairs of ItemList position and number already bought, in the
  // order given, so a test can pass them unsorted. An is_back of 1 stands for a returning player,
  // whose goods are kept; with 2 they are not. The command id has to be the 4 the act was opened
  // with.
  static BsActData Shop(int is_back, int refr_cd, std::vector<std::pair<int, int>> goods) {
    BsActData d;
    d.set_act_id(ID::OLDUSERBACK_SHOP);
    d.set_cmd_id(4);
    d.set_is_backplayer(is_back);
    d.mutable_olduser_shop()->set_refr_cd(refr_cd);
    for (const auto& [index, bought] : goods) {
      BsOldUserShopItem* i = d.mutable_olduser_shop()->add_items_info();
      i->set_index(index);
      i->set_buy_num(bought);
    }
    return d;
  }
  // The act is opened and configured before the window opens on it, and the six steps give the
  // page time to be built. No goods are sent here, so each caller follows with its own Data. The
  // cast yields null when the page is absent or of another type, hence the assertion in the
  // callers.
  BackStageOldUserShopPage* OpenShop() {
    OpenActs({{ID::OLDUSERBACK_SHOP, 4}});
    Config(ID::OLDUSERBACK_SHOP, 4, kShopCfg);
    Back()->Open(ID::OLDUSERBACK_SHOP);
    h.Step(6);
    return dynamic_cast<BackStageOldUserShopPage*>(Back()->GetPage(ID::OLDUSERBACK_SHOP));
  }
  // Looks a good up by its cell name rather than by its place in the grid, because the cells
  // follow the server's order. Grid places count from 1; a missing page, grid or cell gives null.
  BaseRender* Good(BackStageOldUserShopPage* page, int index) {
    if (!page || !page->GetGrid()) return nullptr;
    for (int i = 1; i <= page->GetGrid()->GetCount(); ++i)
      if (BaseRender* c = page->GetGrid()->GetItemAt(i); c && c->GetName() == "shop_good_" + std::to_string(index))
        return c;
    return nullptr;
  }
  // The shop's requests of a kind among `sent`.
  static int Count(const std::vector<CSBackStageActivityReq>& sent, int handle_type,
                   std::optional<int> oper_type = std::nullopt) {
    // Without oper_type the requests of that kind are counted whatever they carry. With it, a
    // request that has the field unset is left out, rather than being compared through the field's
    // default value.
    int n = 0;
    for (const CSBackStageActivityReq& r : sent)
      if (r.handle_type() == handle_type && r.act_id() == ID::OLDUSERBACK_SHOP &&
          (!oper_type || (r.has_oper_type() && r.oper_type() == *oper_type)))
        ++n;
    return n;
  }
};

TEST_F(OldUserShopTest, TheStateKeepsTheServersOrderAndDatesTheRefreshOnTheClientClock) {
  OpenActs({{ID::OLDUSERBACK_SHOP, 4}});
  // The category is stored before the configuration is looked for; an active player keeps nothing.
  Data(Shop(2, 30, {{1, 0}}));
  EXPECT_EQ(data->is_backplayer, 2);
  EXPECT_FALSE(data->Kind<BsOldUserShopKind>().GetOldUserBackShopItemsData());
  EXPECT_DOUBLE_EQ(data->Kind<BsOldUserShopKind>().GetOldUserBackShopRefrCD(), Status::NowTime) << "now before data";
  Data(Shop(1, 30, {{1, 0}}));
  EXPECT_FALSE(data->Kind<BsOldUserShopKind>().GetOldUserBackShopItemsData()) << "no configuration yet";
  Config(ID::OLDUSERBACK_SHOP, 4, kShopCfg);
  // Position 9 sits between two configured ones, so skipping it must not end the loop or disturb
  // the good behind it. Sending 3 before 1 shows that nothing is sorted.
  Data(Shop(1, 30, {{3, 1}, {9, 0}, {1, 2}}));
  const auto& goods = data->Kind<BsOldUserShopKind>().GetOldUserBackShopItemsData();
  ASSERT_TRUE(goods);
  std::vector<std::pair<int, std::int64_t>> seen;
  for (const auto& g : *goods) seen.emplace_back(g.index, g.buy_num);
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::int64_t>>{{3, 1}, {1, 2}})) << "position 9 is not configured";
  // The configuration is joined by position: the second good kept is position 1 and costs 100,
  // whereas joining by place in the list would give 200.
  EXPECT_EQ((*goods)[1].cfg_data.value("price", 0), 100);
  // The due time is the client clock at arrival plus the 30 seconds sent; the tolerance allows for
  // clock movement since then.
  EXPECT_NEAR(data->Kind<BsOldUserShopKind>().GetOldUserBackShopRefrCD(), Status::NowTime + 30, 0.5);
  EXPECT_EQ(data->Kind<BsOldUserShopKind>().GetOldUserBackShopRefrCost(), 50);
  EXPECT_TRUE(data->Kind<BsOldUserShopKind>().IsOldUserBackShopNeedRemind());
  // The act's close keeps the goods and the refresh as they were.
  Entry(BACK_STAGE_OPERATE_TYPE::DEL_ACT, ID::OLDUSERBACK_SHOP, 4);
  ASSERT_TRUE(data->Kind<BsOldUserShopKind>().GetOldUserBackShopItemsData());
  EXPECT_EQ(data->Kind<BsOldUserShopKind>().GetOldUserBackShopItemsData()->size(), 2u);
  EXPECT_EQ(data->Kind<BsOldUserShopKind>().GetOldUserBackShopRefrCost(), 50);
}

TEST_F(OldUserShopTest, ADueFreeRefreshIsAskedEachTickUntilANewDueTimeAndThePressAsksFirst) {
  BackStageOldUserShopPage* page = OpenShop();
  ASSERT_TRUE(page);
  Data(Shop(1, 30, {{1, 0}, {2, 0}, {3, 0}}));
  // Reading the requests also empties the record, so a bare call like this one discards what came
  // before and the next count covers just the seconds advanced below.
  Requests();
  h.Advance(5);
  EXPECT_EQ(Count(Requests(), OT::ACT_HANDLE), 0) << "nothing while the refresh is 25 s away";
  // A countdown of 0 makes the refresh due at once. The test sends no answer while time runs, so
  // the page has to go on asking.
  Data(Shop(1, 0, {{1, 0}, {2, 0}, {3, 0}}));
  Requests();
  h.Advance(5);
  // One request a second over five seconds gives about 5; the bounds of 4 and 6 leave room for
  // where the first tick falls.
  const int refreshes = Count(Requests(), OT::ACT_HANDLE, 2);
  EXPECT_GE(refreshes, 4) << "five seconds past the refresh moment";
  EXPECT_LE(refreshes, 6) << "once a tick";
  Data(Shop(1, 30, {{1, 0}, {2, 0}, {3, 0}}));
  Requests();
  h.Advance(5);
  EXPECT_EQ(Count(Requests(), OT::ACT_HANDLE), 0) << "the answer's new due time stops the asking";
  // Added to the clock as it stands, -5 would be a due time already past and would start the
  // asking again, so a negative value has to be told apart from 0.
  Data(Shop(1, -5, {{1, 0}, {2, 0}, {3, 0}}));
  Requests();
  h.Advance(3);
  EXPECT_EQ(Count(Requests(), OT::ACT_HANDLE), 0) << "a countdown below 0 dates no refresh";
  ASSERT_TRUE(h.Click(Back()->GetNode("btn_olduser_shop_refr")));
  h.Step(3);
  ASSERT_TRUE(page->GetRefreshAlert());
  EXPECT_TRUE(page->GetRefreshAlert()->IsOpen());
  EXPECT_EQ(page->GetRefreshAlert()->GetLableString(), "确定花费50钻石刷新吗？");
  EXPECT_EQ(Count(Requests(), OT::ACT_HANDLE), 0) << "nothing before the OK";
  page->GetRefreshAlert()->OnClickOk();
  h.Step(1);
  // The paid refresh goes out with the same oper type 2 as the free one; what differs on the
  // client is the confirmation before it.
  EXPECT_EQ(Count(Requests(), OT::ACT_HANDLE, 2), 1);
  // The recharge button closes the window and opens the recharge window.
  ASSERT_TRUE(h.Click(Back()->GetNode("btn_olduser_shop_gocharge")));
  h.Step(3);
  EXPECT_FALSE(Back()->IsOpen());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(OldUserShopTest, GoodsShowTheirLimitDiscountAndMoneyAndTheMoneyFollowsOnlyGold) {
  BackStageOldUserShopPage* page = OpenShop();
  ASSERT_TRUE(page);
  RoleData::Instance->SetAttr(A::ACTOR_GOLD, 700);
  // The remaining count is the limit less what was bought: 3 - 3 = 0 for good 1, 1 - 0 = 1 for
  // good 2 and 1 - 1 = 0 for good 3. Goods 1 and 3 are therefore sold out.
  Data(Shop(1, 60, {{1, 3}, {2, 0}, {3, 1}}));
  h.Step(2);
  struct Case {
    int index;
    bool sold_out;
    std::string rest;
    bool badge;
    bool cost2_icon;
  };
  // Good 2 has a discount, but 42 is no known grade, so its badge stays hidden just like that of
  // good 3, which has none. Its second money icon is hidden too; it is the one good with
  // discpriceType 5.
  for (const Case& c : {Case{1, true, "今日剩余0次", true, true}, Case{2, false, "今日剩余1次", false, false},
                        Case{3, true, "今日剩余0次", false, true}}) {
    SCOPED_TRACE(c.index);
    BaseRender* good = Good(page, c.index);
    ASSERT_TRUE(good);
    auto* buy = dynamic_cast<engine::Button*>(good->FindDescendantByName("buyBtn"));
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->IsEnabled(), !c.sold_out);
    EXPECT_EQ(good->FindDescendantByName("layout_sell_out")->IsVisible(), c.sold_out);
    EXPECT_EQ(dynamic_cast<engine::Text*>(good->FindDescendantByName("lbl_rest_buy"))->GetString(), c.rest);
    EXPECT_EQ(good->FindDescendantByName("img_discount")->IsVisible(), c.badge);
    EXPECT_EQ(good->FindDescendantByName("img_cost_2")->IsVisible(), c.cost2_icon);
    EXPECT_TRUE(dynamic_cast<engine::Text*>(good->FindDescendantByName("lbl_item_cost"))->GetStrikeThrough());
  }
  auto* money = Back()->GetNode<engine::Text>("txt_olduser_shop_money");
  ASSERT_TRUE(money);
  EXPECT_EQ(money->GetString(), "700");
  RoleData::Instance->SetAttr(A::ACTOR_BIND_GOLD, 5);
  h.Step(1);
  // A marker text is needed because rewriting the label with the unchanged 700 would leave no
  // trace.
  money->SetString("x");
  RoleData::Instance->SetAttr(A::ACTOR_BIND_GOLD, 6);
  h.Step(1);
  EXPECT_EQ(money->GetString(), "x") << "another attribute leaves the label";
  RoleData::Instance->SetAttr(A::ACTOR_GOLD, 650);
  h.Step(1);
  EXPECT_EQ(money->GetString(), "650");
  // A purchase sends the good's position and oper type 1.
  Requests();
  ASSERT_TRUE(h.Click(Good(page, 2)->FindDescendantByName("buyBtn")));
  h.Step(1);
  std::vector<CSBackStageActivityReq> sent;
  // Requests of other kinds may be in the same batch, so the purchase is picked out before the
  // count is checked.
  for (CSBackStageActivityReq& r : Requests())
    if (r.handle_type() == OT::ACT_HANDLE) sent.push_back(r);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 1);
}

}  // namespace
