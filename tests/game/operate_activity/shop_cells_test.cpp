// The shop, cart and gift-bag cells and the operated quick-buy window: prices, stock, what a
// button sends or pays, and the cart pop-up's totals.
#include <gtest/gtest.h>

#include "agent/agent_adapter.h"
#include "agent/dev_agent_adapter.h"
#include "engine/text.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/activity_quick_buy_view.h"
#include "game/operate_activity/kinds/discount_payback_gift_bag_kind.h"
#include "game/operate_activity/kinds/happy_shop_cart_kind.h"
#include "game/operate_activity/kinds/pretty_gift_bag_kind.h"
#include "game/operate_activity/login_shop_pages.h"
#include "game/operate_activity/shop_items.h"
#include "operate_activity_fixture.h"
#include "runtime/format_text.h"
#include "support/floated_texts.h"
#include "support/pay_recorder.h"

namespace {

namespace ID = OPERATE_ACTIVITY_ID;

// Puts single cells straight under the UI root, without their page or window, feeds them rows and
// reads their nodes by name. What a button sends is checked through Handles(), and cells that look
// up shared state read it from the data that Schedule, Load and PushData filled beforehand.
class ShopCellTest : public OperateActTest {
 protected:
  // The cells are taken off the UI root while the base fixture still stands; clearing the list
  // then drops the references that kept them alive.
  void TearDown() override {
    for (auto& c : hosted_) c->RemoveFromParent();
    hosted_.clear();
    OperateActTest::TearDown();
  }
  // The index is set before Build and before the caller's SetData, so a cell whose look depends on
  // its place, such as a discount bag, already knows it. The cell is kept in hosted_ for TearDown
  // to remove.
  template <class Cell>
  engine::RefPtr<Cell> Place(engine::RefPtr<Cell> cell, int index = 1) {
    cell->SetIndex(index);
    cell->SetPosition(100, 100);
    XuiBaseView::GetUiRoot()->AddChild(cell, 500);
    hosted_.push_back(cell);
    cell->Build();
    return cell;
  }
  // Gives null both when no node has the name and when the node is of another type.
  template <class T>
  static T* Node(const engine::Node& row, const std::string& name) {
    return dynamic_cast<T*>(row.FindDescendantByName(name));
  }
  static std::string Text(const engine::Node& row, const std::string& name) {
    const auto* t = Node<engine::Text>(row, name);
    return t ? t->GetString() : "<none>";
  }
  // A missing node counts as not shown.
  static bool Shown(const engine::Node& row, const std::string& name) {
    const engine::Node* n = row.FindDescendantByName(name);
    return n && n->IsVisible();
  }
  static nlohmann::json Award(int id) { return {{"type", 0}, {"id", id}, {"count", 1}}; }

 private:
  std::vector<engine::RefPtr<engine::Node>> hosted_;
};

TEST_F(ShopCellTest, ALimitedOfferIsTitledWithItsPriceAndPaysIt) {
  auto owned = std::make_unique<PayRecorder>();
  // Kept as a raw pointer because SetCurrent takes ownership. It may be read only until another
  // adapter is set at the end of the test.
  PayRecorder* adapter = owned.get();
  AgentAdapter::SetCurrent(std::move(owned));
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  // Both cell classes go through the same steps and must behave alike. Each pass pays once, which
  // gives the two records checked after the loop.
  for (bool second : {false, true}) {
    LimitGoodsOffer o;
    o.idx = 1;
    o.money = 30;
    // The two branches have different cell types, so each is turned into the common base pointer
    // to give the conditional a single type.
    engine::RefPtr<BaseRender> cell =
        second ? engine::RefPtr<BaseRender>(Place(engine::MakeRef<OperateActLimitGoodsRenderTwo>()))
               : engine::RefPtr<BaseRender>(Place(engine::MakeRef<OperateActLimitGoodsRender>()));
    cell->SetData(o);
    auto* btn = Node<engine::Button>(*cell, "btn_buy");
    ASSERT_TRUE(btn);
    EXPECT_EQ(btn->GetTitleText(), "￥ 30");
    ASSERT_TRUE(h.Click(btn));
    h.Step();
  }
  ASSERT_EQ(adapter->pays.size(), 2u);
  EXPECT_EQ(adapter->pays[0].amount_yuan, 30);
  EXPECT_EQ(adapter->pays[1].server_id, 7);
  // Without a server id nothing is paid.
  GameVoManager::Instance->GetUserVo().real_server_id = 0;
  // Called directly, without a cell: the missing server id has to stop the payment in this
  // function, before it reaches the adapter. It returns false and floats an error text.
  EXPECT_FALSE(PayRealMoney(30));
  EXPECT_EQ(adapter->pays.size(), 2u);
  const std::vector<std::string> floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "充值失败!!!");
  // Puts the development adapter back, so later tests do not record into this one. The recorder
  // goes with the swap, and adapter must not be used after it.
  AgentAdapter::SetCurrent(std::make_unique<DevAgentAdapter>());
}

TEST_F(ShopCellTest, ATickedBoxSendsASecretGoodAtOnceAndASoldOutOneIsRefused) {
  SecretShopRow r;
  r.index = 2;
  r.cfg_data = SecretShopGood{};
  r.cfg_data->id = 1001;
  r.cfg_data->discprice = 50;
  auto cell = Place(engine::MakeRef<OperSecretRender>());
  cell->SetData(r);
  Alert* alert = data->GetAlertWnd();
  ASSERT_TRUE(alert);
  // With the box unticked the purchase waits for the player's answer, so nothing may have been
  // sent yet.
  alert->SetIsNolongerTips(false);
  cell->BuyShopItem();
  EXPECT_TRUE(Handles().empty()) << "asked first";
  alert->SetIsNolongerTips(true);
  cell->BuyShopItem();
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].act_id(), ID::SECRET_SHOP);
  // The row's own index is sent, not the cell's place, which is 1 here.
  EXPECT_EQ(Handles()[0].award_index(), 2);
  // Without a limit one purchase sells it out.
  r.buy_num = 1;
  // The cell works on the row it was given, so the changed buy_num has to be handed over again.
  cell->SetData(r);
  EXPECT_TRUE(OperSecretRender::SoldOut(r));
  cell->BuyShopItem();
  // The box is still ticked, so no question can be holding the message back: the unchanged count
  // means the purchase was refused.
  EXPECT_EQ(Handles().size(), 1u);
  // The alert belongs to the shared data, so the tick is taken off again.
  alert->SetIsNolongerTips(false);
}

TEST_F(ShopCellTest, AnExchangeRowWithNothingLeftIsDisabled) {
  SpendscoreExchRow r;
  r.titleTxt = "券";
  r.needScore = 10;
  r.restNum = 0;
  auto cell = Place(engine::MakeRef<SpendScoreExchaPaybackItemRender>());
  cell->SetData(r);
  EXPECT_NE(Text(*cell, "txt_stock").find("0"), std::string::npos);
  EXPECT_FALSE(Node<engine::Button>(*cell, "btn_buy")->IsEnabled());
  r.restNum = 1;
  // The same cell gets a new row, so SetData has to enable the button as well as disable it. A
  // cell that only ever disabled would stay dead once it had shown an empty row.
  cell->SetData(r);
  EXPECT_TRUE(Node<engine::Button>(*cell, "btn_buy")->IsEnabled());
}

TEST_F(ShopCellTest, TheQuickBuySendsOneGoodAndRefusesASoldOutOne) {
  ViewManager* vm = ViewManager::Instance;
  ASSERT_TRUE(vm);
  // The two passes send the same offer apart from the number left: with 1 the purchase goes out,
  // with 0 it is stopped in the window.
  for (int rest : {1, 0}) {
    ASSERT_TRUE(vm->Open(ViewName::QuickBuyTwo));
    vm->FlushView(ViewName::QuickBuyTwo, 0, "param",
                  nlohmann::json::array({ActivityQuickBuyView::Offer(ID::DISCOUNT_LIMIT_BUY, 3, rest, 300, 1001, 1)}));
    h.Step(3);
    auto* view = dynamic_cast<ActivityQuickBuyView*>(vm->GetView(ViewName::QuickBuyTwo));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetRestCount(), rest);
    auto* left = view->GetNode<engine::Text>("txt_quick_left");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->GetString(), FormatText(Language::Text("Common", "RestCount"), rest));
    // Handles() keeps growing over the passes, so the checks compare with the size before the
    // click.
    const std::size_t before = Handles().size();
    ASSERT_TRUE(h.Click(view->GetNode("btn_quick_buy")));
    h.Step(2);
    if (rest > 0) {
      ASSERT_EQ(Handles().size(), before + 1);
      EXPECT_EQ(Handles().back().act_id(), ID::DISCOUNT_LIMIT_BUY);
      EXPECT_EQ(Handles().back().award_index(), 3);
      EXPECT_EQ(Handles().back().oper_type(), 1);
      EXPECT_FALSE(view->IsOpen());
    } else {
      EXPECT_EQ(Handles().size(), before) << "nothing left: refused here";
      const std::vector<std::string> floated = test_support::FloatedErrorTexts();
      ASSERT_FALSE(floated.empty()) << "the refusal says why";
      EXPECT_EQ(floated.back(), FormatText(Language::Text("Common", "RestCount"), 0));
      // The refused pass sends nothing, so the window is closed by hand to leave none open for
      // later tests.
      vm->Close(ViewName::QuickBuyTwo);
      h.Step(2);
    }
  }
}

TEST_F(ShopCellTest, GiftBagsShowWhatIsLeftAndSendTheirStep) {
  // One group with two steps, priced 60 (old price 120) and 90 (old price 180). Different awards,
  // 1001 and 1002, show which step the cell has drawn.
  Schedule(ID::PRETTY_GIFT_BAG, {{"openday", {1, 30}},
                                 {"Awards",
                                  {{{"1", {{"needGoldNum", 60}, {"needGoldNum2", 120}, {"award", {Award(1001)}}}},
                                    {"2", {{"needGoldNum", 90}, {"needGoldNum2", 180}, {"award", {Award(1002)}}}}}}}});
  Load(ID::PRETTY_GIFT_BAG);
  // Sends the states of both steps of group 1, where 1 means bought and 0 still on sale. The cell
  // holds a copy of nothing newer until SetData is called again.
  auto push = [&](int s1, int s2) {
    OperateActData d;
    d.set_act_id(ID::PRETTY_GIFT_BAG);
    auto* g = d.mutable_pretty_gift_bag()->add_info_list();
    g->set_idx1(1);
    for (auto [i, s] : {std::pair{1, s1}, {2, s2}}) {
      auto* e = g->add_goods();
      e->set_idx(i);
      e->set_state(s);
    }
    PushData(d);
  };
  // Step 1 is bought, so the cell moves on to step 2: it shows 90 and sends award index 2.
  push(1, 0);
  ASSERT_EQ(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData().size(), 1u);
  auto cell = Place(engine::MakeRef<OperatePrettyGiftBagRender>());
  cell->SetData(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData()[0]);
  EXPECT_EQ(Text(*cell, "txt_price"), "90");
  cell->GetReward();
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].award_index(), 2) << "the first step still on sale";
  EXPECT_EQ(Handles()[0].oper_type(), 1) << "the group's idx";
  // With both steps bought there is no current step. The prices give way to the "No" text, the
  // button is disabled, and the list falls back to the last step's award.
  push(1, 1);
  cell->SetData(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData()[0]);
  const std::string no = Language::Text("Common", "No");
  EXPECT_EQ(Text(*cell, "txt_price"), no);
  EXPECT_EQ(Text(*cell, "txt_old_price"), no);
  EXPECT_TRUE(Shown(*cell, "img_sold_out"));
  EXPECT_FALSE(Node<engine::Button>(*cell, "btn_buy")->IsEnabled());
  ASSERT_TRUE(cell->GetList());
  // The count is checked first, since the next check reads entry 0 of the list.
  ASSERT_EQ(cell->GetList()->GetCount(), 1);
  EXPECT_EQ(std::any_cast<ItemDataWrapper>(cell->GetList()->GetDataList()[0]).item_id, 1002)
      << "the last step's awards";

  // Discount-payback bags: three bought stamp cells 1 to 3.
  OperateActData d;
  d.set_act_id(ID::DISCOUNT_PAYBACK_GIFT_BAG);
  d.mutable_discount_payback_gift_bag()->set_bought_idx(3);
  data->Kind<OpDiscountPaybackGiftBagKind>().SetDiscountPaybackGiftBag(d);
  // bought_idx works as a threshold and not as one bag's number: with 3, bags 1, 2 and 3 carry the
  // stamp and bag 4 still shows its price.
  for (int i = 1; i <= 4; ++i) {
    auto bag = Place(engine::MakeRef<OperDiscountPaybackGiftBagItem>(), i);
    // The bags get equal data, so the difference between them can come only from the index given
    // to Place.
    bag->SetData(DiscountPaybackBag{100, 50, {}});
    EXPECT_EQ(Shown(*bag, "img_bought"), i <= 3) << "bag " << i;
    EXPECT_EQ(Shown(*bag, "layout_price"), i > 3) << "bag " << i;
  }

  // A conversion without limit shows no stock; one without money cost hides the money panel.
  ConvertAwardRow row;
  row.idx = 1;
  // A negative rest count stands for "no limit" and must not be printed as a number.
  row.rest_cnt = -1;
  auto conv = Place(engine::MakeRef<OperateActConvertAwarItem>());
  conv->SetData(row);
  EXPECT_EQ(Text(*conv, "txt_stock"), "");
  EXPECT_FALSE(Shown(*conv, "layout_money"));
  // The button is disabled although the stock has no limit, so stock alone does not enable it.
  EXPECT_FALSE(Node<engine::Button>(*conv, "btn_convert")->IsEnabled());
}

TEST_F(ShopCellTest, TheCartPopUpTotalsItsGoodsAndRoundsTheDiscountUp) {
  // The prices 33, 34 and 35 add up to 102, and three goods reach the 0.85 discount. That product
  // has a fraction, which is what makes the rounding visible.
  Schedule(ID::HAPPY_SHOPPING_CART, {{"openday", {1, 30}},
                                     {"ItemList",
                                      {{{"type", 0}, {"id", 1001}, {"count", 1}, {"costNum", 33}, {"itemIdx", 1}},
                                       {{"type", 0}, {"id", 1002}, {"count", 1}, {"costNum", 34}, {"itemIdx", 2}},
                                       {{"type", 0}, {"id", 1003}, {"count", 1}, {"costNum", 35}, {"itemIdx", 3}}}},
                                     {"limitBuyNum", 1},
                                     {"limitItemNum", 5},
                                     {"discountList", {{{"num", 3}, {"discount", 0.85}}}}});
  Load(ID::HAPPY_SHOPPING_CART);
  ViewManager* vm = ViewManager::Instance;
  // Opened before any cart data arrives, so the empty state is checked first and the push then has
  // to redraw a window that is already open.
  ASSERT_TRUE(vm->Open(ViewName::HappyShopCart));
  h.Step(3);
  auto* view = dynamic_cast<MyShoppingCartView*>(vm->GetView(ViewName::HappyShopCart));
  ASSERT_TRUE(view);
  auto text = [&](std::string_view n) { return view->GetNode<engine::Text>(n)->GetString(); };
  auto txt = [](int n) { return Language::Get("OperateActivity", "HappyShoppingCart", n).value_or(""); };
  EXPECT_TRUE(view->GetNode("txt_cart_empty")->IsVisible());
  EXPECT_EQ(text("txt_cart_total"), FormatText(txt(1), 0));

  OperateActData d;
  d.set_act_id(ID::HAPPY_SHOPPING_CART);
  // Four settlements against a limit of one would leave 1 - 4 = -3, which the text has to show as
  // 0.
  d.mutable_happy_shop_cart()->set_settled_cnt(4);
  for (int i : {1, 2, 3}) d.mutable_happy_shop_cart()->add_shop_cart_list(i);
  PushData(d);
  EXPECT_FALSE(view->GetNode("txt_cart_empty")->IsVisible());
  EXPECT_EQ(text("txt_cart_total"), FormatText(txt(1), 102));
  // 102 × 0.85 = 86.7, rounded up.
  EXPECT_NE(text("txt_cart_discount").find("87"), std::string::npos) << text("txt_cart_discount");
  EXPECT_EQ(text("txt_cart_settle"), FormatText(txt(3), 0)) << "never below 0";
  EXPECT_EQ(view->GetList()->GetCount(), 3);
  const std::size_t before = Handles().size();
  // The button still sends its request while the text shows 0 settlements left.
  ASSERT_TRUE(h.Click(view->GetNode("btn_cart_settle")));
  h.Step();
  ASSERT_EQ(Handles().size(), before + 1);
  EXPECT_EQ(Handles().back().act_id(), ID::HAPPY_SHOPPING_CART);
  EXPECT_EQ(Handles().back().award_index(), 1);
  // Operation 3 settles the cart; the cart row in a later test sends 2 to take a good out.
  EXPECT_EQ(Handles().back().oper_type(), 3);
  vm->Close(ViewName::HappyShopCart);
  h.Step(2);
}

}  // namespace

// Shop prices carry the icon of their money type, and an item without config draws no name or price.
TEST_F(ShopCellTest, PricesShowTheirMoneyIconAndAnUnknownItemDrawsNoPrice) {
  // Returns the icon's path, or "<hidden>" when the image is missing or not visible. A path left
  // over on a hidden icon is therefore not mistaken for a shown one.
  auto icon_of = [](const engine::Node& row, const std::string& name) {
    const auto* img = Node<engine::ImageView>(row, name);
    return img && img->IsVisible() ? img->GetPath() : std::string("<hidden>");
  };
  SecretShopRow r;
  r.cfg_data = SecretShopGood{};
  r.cfg_data->id = 1001;
  // The two prices carry different money types, 3 for gold and 2 for bind_gold, so mixing up the
  // two icons would fail.
  r.cfg_data->priceType = 3;
  r.cfg_data->discpriceType = 2;
  auto secret_cell = Place(engine::MakeRef<OperSecretRender>());
  secret_cell->SetData(r);
  EXPECT_EQ(icon_of(*secret_cell, "img_price_icon"), ResPath::GetCommon("gold"));
  EXPECT_EQ(icon_of(*secret_cell, "img_disc_price_icon"), ResPath::GetCommon("bind_gold"));
  r.cfg_data->discpriceType = -1;
  secret_cell->SetData(r);
  EXPECT_EQ(icon_of(*secret_cell, "img_disc_price_icon"), "<hidden>") << "fragments price only the boss-treasure shop";

  // A boss-treasure good prices in fragments; without a positive limit it is bright but takes no touch.
  BossTreasureRow b;
  // Here type -1 does mean fragments: the icon becomes boss_sp and the price, 40, comes from the
  // first consume entry. The row has no buyNumLimit.
  b.cfg_data = {{"id", 1001}, {"count", 1}, {"discpriceType", -1}, {"consume", {{{"count", 40}}}}};
  auto boss = Place(engine::MakeRef<OperBossTreasureRender>());
  boss->SetData(b);
  EXPECT_EQ(icon_of(*boss, "img_price_icon"), ResPath::GetCommon("boss_sp"));
  EXPECT_EQ(Text(*boss, "txt_price"), "40");
  // Fetched once and read again after each SetData, so a redraw has to change this same button and
  // not build a new one.
  auto* btn = Node<engine::Button>(*boss, "btn_buy");
  ASSERT_TRUE(btn);
  EXPECT_TRUE(btn->IsBright());
  EXPECT_FALSE(btn->IsTouchEnabled());
  // A limit of 1 with nothing bought lets the button take touches; raising buy_num to 1 further
  // down uses the limit up, and the button goes dark and untouchable.
  b.cfg_data["buyNumLimit"] = 1;
  b.cfg_data["discpriceType"] = 0;
  boss->SetData(b);
  EXPECT_EQ(icon_of(*boss, "img_price_icon"), ResPath::GetCommon("icon_money"));
  EXPECT_TRUE(btn->IsTouchEnabled());
  b.buy_num = 1;
  boss->SetData(b);
  EXPECT_FALSE(btn->IsBright());
  EXPECT_FALSE(btn->IsTouchEnabled());

  // A spend-score good: stock only while some is left; an unknown item stops the drawing.
  SpendScoreRow s;
  s.cost = 25;
  s.awards_t.resize(1);
  s.awards_t[0].item_id = 1001;
  auto score = Place(engine::MakeRef<SpendScoreItemRender>());
  score->SetData(s);
  EXPECT_EQ(Text(*score, "txt_cost"), "25");
  EXPECT_EQ(Text(*score, "txt_stock"), "");
  // No item config exists for this id. The cost changes to 26 as well, yet it must stay undrawn,
  // because the drawing stops before it gets that far.
  s.awards_t[0].item_id = 987654;
  s.cost = 26;
  // A new cell is used, as the earlier one still holds the texts of the good it drew before.
  auto unknown = Place(engine::MakeRef<SpendScoreItemRender>());
  unknown->SetData(s);
  EXPECT_EQ(Text(*unknown, "txt_name"), "");
  EXPECT_EQ(Text(*unknown, "txt_cost"), "");
}

// A goods cell flags while the cart has room; a cart row draws its good and takes it out again.
TEST_F(ShopCellTest, AGoodsCellFlagsWhileTheCartHasRoomAndACartRowTakesItsGoodOut) {
  // Room for two goods, so one push leaves a place free and the next fills the cart.
  Schedule(ID::HAPPY_SHOPPING_CART, {{"openday", {1, 30}},
                                     {"ItemList",
                                      {{{"type", 0}, {"id", 1001}, {"count", 1}, {"costNum", 33}, {"itemIdx", 1}},
                                       {{"type", 0}, {"id", 1002}, {"count", 1}, {"costNum", 34}, {"itemIdx", 2}}}},
                                     {"limitBuyNum", 1},
                                     {"limitItemNum", 2}});
  Load(ID::HAPPY_SHOPPING_CART);
  // Each push carries the whole cart, not a change to it: {1, 2} replaces {1}.
  auto cart = [&](std::vector<int> goods) {
    OperateActData d;
    d.set_act_id(ID::HAPPY_SHOPPING_CART);
    for (int i : goods) d.mutable_happy_shop_cart()->add_shop_cart_list(i);
    PushData(d);
  };
  cart({1});
  const std::optional<HappyShopGood> good = data->Kind<OpHappyShopCartKind>().GetHappyShopOneItemCfgByIdx(2);
  ASSERT_TRUE(good);
  auto goods = Place(engine::MakeRef<HappyShoppingItemRender>());
  goods->SetData(*good);
  EXPECT_EQ(Text(*goods, "txt_cost"), "34");
  EXPECT_TRUE(Shown(*goods, "img_remind")) << "one of two places taken";
  cart({1, 2});
  // The cell stands alone, with no page around it to pass the news on, so the test asks it to work
  // out its flag again.
  goods->SetRemindVis();
  EXPECT_FALSE(Shown(*goods, "img_remind")) << "the cart is full";

  auto row = Place(engine::MakeRef<OperateActMyShopCartRender>());
  // The row receives just the good's itemIdx and looks the rest up in the act's list; good 2 costs
  // 34 there.
  row->SetData(2);
  EXPECT_EQ(Text(*row, "txt_cost"), "34");
  ASSERT_TRUE(h.Click(row->FindDescendantByName("btn_cancel")));
  ASSERT_EQ(Handles().size(), 1u);
  EXPECT_EQ(Handles()[0].act_id(), ID::HAPPY_SHOPPING_CART);
  EXPECT_EQ(Handles()[0].award_index(), 2);
  EXPECT_EQ(Handles()[0].oper_type(), 2);
  auto missing = Place(engine::MakeRef<OperateActMyShopCartRender>());
  // No entry has itemIdx 9, so the lookup finds nothing and the cell must cope by leaving its
  // texts empty.
  missing->SetData(9);
  EXPECT_EQ(Text(*missing, "txt_cost"), "") << "a good off the list draws nothing";

  // A gift bag's awards are drawn in grid cells.
  Schedule(ID::PRETTY_GIFT_BAG,
           {{"openday", {1, 30}},
            {"Awards", {{{"1", {{"needGoldNum", 60}, {"needGoldNum2", 120}, {"award", {Award(1001)}}}}}}}});
  Load(ID::PRETTY_GIFT_BAG);
  OperateActData d;
  d.set_act_id(ID::PRETTY_GIFT_BAG);
  auto* g = d.mutable_pretty_gift_bag()->add_info_list();
  g->set_idx1(1);
  // The state is left unset and reads as 0, so the single step is still on sale.
  g->add_goods()->set_idx(1);
  PushData(d);
  ASSERT_EQ(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData().size(), 1u);
  auto bag = Place(engine::MakeRef<OperatePrettyGiftBagRender>());
  bag->SetData(data->Kind<OpPrettyGiftBagKind>().GetPrettyGiftBagData()[0]);
  ASSERT_TRUE(bag->GetList() && bag->GetList()->GetCount() == 1);
  // GetItemAt counts from 1, unlike the entries of GetDataList, so this is the first and only
  // award.
  EXPECT_STREQ(bag->GetList()->GetItemAt(1)->Kind(), "GridCell");
}
