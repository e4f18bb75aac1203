// The labour-day paid pages: the rankings' standing and prizes, and the two-part shop with its
// medal dot, its purchases and their answers.
#include <gtest/gtest.h>

#include <string>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/kinds/laber_shop_kind.h"
#include "game/back_stage_activity/laber_festival_acts/laber_paid_pages.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/role/role_data.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Returns a braced, comma-separated list: Awards(2) gives two equal awards, and Awards(0) an empty
// list.
std::string Awards(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += (i ? ", " : "") + std::string("{type = 0, id = 1001, count = 1}");
  return "{" + s + "}";
}

// Both rankings use this message and differ in the act id. The charge page reads money in
// hundredths of a yuan, the spend page as plain diamonds. A rank of 0 means not ranked.
BsActData Rank(int act, std::int64_t money, int rank) {
  BsActData d;
  d.set_act_id(act);
  d.set_cmd_id(3);
  d.mutable_laber_rank()->set_cur_money(money);
  d.mutable_laber_rank()->set_my_rank(rank);
  return d;
}

// Shop 1: one gift of two tiers; shop 2: two gifts, medal prices 50/80 and 200.
const std::string kShopCfg =
    "{act_name = '商店', act_desc = '商店', end_time = 4102444800, config = {itemList = {"
    "{items = {{name = '限时', awards = {{award = " +
    Awards(2) + ", needGoldNum = 10, preNeedGoldNum = 30}, {award = " + Awards(1) +
    ", needGoldNum = 20, preNeedGoldNum = 40}}}}}, "
    "{items = {{name = '勋章一', awards = {{award = " +
    Awards(1) + ", needGoldNum = 50}, {award = " + Awards(3) +
    ", needGoldNum = 80}}}, {name = '勋章二', awards = {{award = " + Awards(1) + ", needGoldNum = 200}}}}}}}}";

// shops[s][g][t] is the state of tier t + 1 of gift g + 1 in shop s + 1, with 1 for bought. {{{1,
// 1}}, {{0, 0}, {0}}} thus has shop 1 sold out and nothing bought in shop 2. A shop left out of
// the vector gets no entry in the payload at all.
BsActData Shop(std::int64_t jifen, std::vector<std::vector<std::vector<int>>> shops) {
  BsActData d;
  d.set_act_id(ID::LABER_FUFEI_SHOP);
  d.set_cmd_id(3);
  d.mutable_laber_shop()->set_jifen(jifen);
  for (std::size_t s = 0; s < shops.size(); ++s) {
    BsLaberShopShop* shop = d.mutable_laber_shop()->add_shop_data();
    shop->set_pos(static_cast<int>(s + 1));
    for (std::size_t g = 0; g < shops[s].size(); ++g) {
      BsLaberShopGift* gift = shop->add_gifts();
      gift->set_pos(static_cast<int>(g + 1));
      for (std::size_t t = 0; t < shops[s][g].size(); ++t) {
        BsPosState* st = gift->add_tiers();
        st->set_pos(static_cast<int>(t + 1));
        st->set_state(shops[s][g][t]);
      }
    }
  }
  return d;
}

// jifen is the medal balance after the purchase, not the amount spent. Shop, gift and tier count
// from 1.
BsActResult ShopResult(std::int64_t jifen, int shop, int gift, int tier, int state) {
  BsActResult r;
  r.set_act_id(ID::LABER_FUFEI_SHOP);
  r.set_cmd_id(3);
  BsLaberShopInfo* i = r.mutable_laber_shop()->mutable_info();
  i->set_jifen(jifen);
  i->set_type_index(shop);
  i->set_type(gift);
  i->set_index(tier);
  i->set_state(state);
  return r;
}

class LaberPaidTest : public BackStageTest {
 protected:
  BackStageLaberFestivalActView* Laber() { return ctrl->GetLaberView(); }
  // Looks a label up in the whole window. Texts inside list rows go through RowText instead,
  // because each row repeats the same names.
  std::string Text(const char* name) {
    auto* t = Laber()->GetNode<engine::Text>(name);
    return t ? t->GetString() : std::string("<none>");
  }
  static std::string RowText(engine::Node* row, const char* name) {
    auto* t = row ? dynamic_cast<engine::Text*>(row->FindDescendantByName(name)) : nullptr;
    return t ? t->GetString() : std::string("<none>");
  }
  static bool Shown(engine::Node* row, const char* name) {
    engine::Node* n = row ? row->FindDescendantByName(name) : nullptr;
    return n && n->IsVisible();
  }
};

TEST_F(LaberPaidTest, TheRankingsShowTheStandingInYuanOrDiamondsAndCentreFewPrizes) {
  // The amount is in hundredths: 1250 is 12.5 yuan, and for 1200 the empty fraction is dropped
  // along with its point.
  EXPECT_EQ(LaberYuanText(1250), "12.5元");
  EXPECT_EQ(LaberYuanText(1200), "12元");
  struct Offset {
    std::size_t awards;
    double first;
  };
  // From two to four prizes the offset is (5 - n) * 50, so two prizes start at 150 and four at 50.
  // One prize is an exception and stays at 0, as do five and more, which leave no room to centre.
  for (const Offset& o : {Offset{1, 0}, Offset{2, 150}, Offset{3, 100}, Offset{4, 50}, Offset{5, 0}, Offset{6, 0}})
    EXPECT_EQ(LaberFestivalFuFeiChargeCell::FirstCellOffset(o.awards), o.first) << o.awards;
  OpenActs({{ID::LABER_FUFEI_CHARGE, 3}, {ID::LABER_FUFEI_COST, 3}});
  for (int act : {ID::LABER_FUFEI_CHARGE, ID::LABER_FUFEI_COST})
    Config(act, 3,
           "{act_name = 'r', act_desc = '排行', end_time = 4102444800, config = {Awards = {{desc = '第一名', "
           "needMinValue = 1250, awards = " +
               Awards(3) + "}, {desc = '第二名', needMinValue = 500, awards = " + Awards(6) + "}}}}");
  Laber()->Open(ID::LABER_FUFEI_CHARGE);
  h.Step(6);
  Data(Rank(ID::LABER_FUFEI_CHARGE, 1299, 0));
  h.Step(2);
  // 1299 would be 12.99 yuan, but the player's own standing shows whole yuan, cut off and not
  // rounded. The prize rows keep the fraction, as "12.5元" below shows.
  EXPECT_EQ(Text("page1_myCharge"), "12元");
  EXPECT_EQ(Text("page1_myRank"), "未上榜");
  auto* page = dynamic_cast<LaberFestivalFuFeiPage1*>(Laber()->GetPage(ID::LABER_FUFEI_CHARGE));
  ASSERT_TRUE(page && page->GetList());
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  auto* first = dynamic_cast<LaberFestivalFuFeiChargeCell*>(page->GetList()->GetItemAt(1));
  ASSERT_TRUE(first);
  EXPECT_EQ(RowText(first, "need"), "12.5元");
  EXPECT_EQ(RowText(first, "text_rank"), "第一名");
  // The row has five cells whatever the number of prizes. With three prizes the first cell moves
  // to 100, cells 0 to 2 are shown and the rest hidden.
  ASSERT_EQ(first->GetCells().size(), 5u);
  EXPECT_EQ(first->GetCells()[0]->GetPosition().x, 100);
  EXPECT_TRUE(first->GetCells()[2]->IsVisible());
  EXPECT_FALSE(first->GetCells()[3]->IsVisible());
  Data(Rank(ID::LABER_FUFEI_CHARGE, 1299, 4));
  h.Step(2);
  EXPECT_EQ(Text("page1_myRank"), "4");
  // The spend ranking counts diamonds and holds six cells.
  ASSERT_TRUE(h.Click(Laber()->GetButton(ID::LABER_FUFEI_COST)));
  h.Step(4);
  Data(Rank(ID::LABER_FUFEI_COST, 1299, 2));
  h.Step(2);
  // The same 1299 is shown undivided here, as diamonds.
  EXPECT_EQ(Text("page2_myCharge"), "1299");
  auto* cost = dynamic_cast<LaberFestivalFuFeiPage2*>(Laber()->GetPage(ID::LABER_FUFEI_COST));
  ASSERT_TRUE(cost && cost->GetList());
  auto* second = dynamic_cast<LaberFestivalFuFeiCostCell*>(cost->GetList()->GetItemAt(2));
  ASSERT_TRUE(second);
  EXPECT_EQ(RowText(second, "need"), "500钻");
  ASSERT_EQ(second->GetCells().size(), 6u);
  // Six prizes fill the six cells, so the row starts at the left edge.
  EXPECT_EQ(second->GetCells()[0]->GetPosition().x, 0);
  // Every update asks for the data, but only while the act is open.
  auto asked = [&] {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_DATA && r.act_id() == ID::LABER_FUFEI_COST) ++n;
    return n;
  };
  // Discards the requests made so far, so the next count covers a single UpdateData.
  asked();
  cost->UpdateData({});
  EXPECT_EQ(asked(), 1);
  Entry(OT::DEL_ACT, ID::LABER_FUFEI_COST, 3);
  cost->UpdateData({});
  EXPECT_EQ(asked(), 0);
}

TEST_F(LaberPaidTest, TheMedalDotCountsEveryUnboughtMedalTierAndNeverTheLimitedShop) {
  OpenActs({{ID::LABER_FUFEI_SHOP, 3}});
  Config(ID::LABER_FUFEI_SHOP, 3, kShopCfg);
  struct Case {
    // jifen is the medal balance. A dot needs an unbought tier of shop 2 priced within it: with 60
    // medals the first tier at 50 qualifies, and once that is bought neither 80 nor 200 does.
    std::int64_t jifen;
    std::vector<std::vector<std::vector<int>>> state;
    bool dot;
  };
  for (const Case& c : {
           Case{0, {{{0, 0}}, {{0, 0}, {0}}}, false},     // no medals, however cheap the diamonds
           Case{60, {{{0, 0}}, {{0, 0}, {0}}}, true},     // 50 of gift 1
           Case{60, {{{0, 0}}, {{1, 0}, {0}}}, false},    // 80 and 200 left
           Case{90, {{{0, 0}}, {{1, 0}, {0}}}, true},     // any unbought tier counts, not just the next
           Case{1000, {{{0, 0}}, {{1, 1}, {1}}}, false},  // everything bought
           Case{1000, {{{0, 0}}}, false},                 // no medal-shop state
       }) {
    Data(Shop(c.jifen, c.state));
    EXPECT_EQ(data->Kind<BsLaberShopKind>().BackStageLaberShopRemind(), c.dot) << c.jifen;
    // The reminder manager has to agree with the kind straight after the payload, with no step or
    // open window in between.
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::BackStageLaberShop), c.dot ? 1 : 0) << c.jifen;
  }
}

TEST_F(LaberPaidTest, TheShopBuysTheShownTierAndAnAnswerRefreshesMedalsAndList) {
  OpenActs({{ID::LABER_FUFEI_SHOP, 3}});
  Config(ID::LABER_FUFEI_SHOP, 3, kShopCfg);
  // Shop 1 is sold out and shop 2 untouched, so one payload covers both the bought mark and a
  // purchase. The 60 medals pay for the 50 tier only.
  Data(Shop(60, {{{1, 1}}, {{0, 0}, {0}}}));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 15);
  Laber()->Open(ID::LABER_FUFEI_SHOP);
  h.Step(6);
  auto* page = dynamic_cast<LaberFestivalFuFeiPage3*>(Laber()->GetPage(ID::LABER_FUFEI_SHOP));
  ASSERT_TRUE(page && page->GetList() && page->GetButtons());
  // Shop 1 is selected on opening; the selection background checked below must agree with it.
  EXPECT_EQ(page->GetShop(), 1);
  ASSERT_EQ(page->GetButtons()->GetCount(), 2);
  {
    BaseRender* b = page->GetButtons()->GetItemAt(2);
    auto* label = dynamic_cast<engine::Text*>(b->FindDescendantByName("pinZhiName"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetString(), "勋章商店");
    EXPECT_FALSE(b->FindDescendantByName("selectbg")->IsVisible());
    EXPECT_TRUE(page->GetButtons()->GetItemAt(1)->FindDescendantByName("selectbg")->IsVisible());
  }
  EXPECT_EQ(Text("page3_myMoney"), "15");
  EXPECT_EQ(Text("page3_myXunzhang"), "60");
  // Shop 1's gift: every tier bought, so its last tier with the bought mark.
  ASSERT_EQ(page->GetList()->GetCount(), 1);
  BaseRender* limited = page->GetList()->GetItemAt(1);
  // 20 and 40 are the prices of tier 2. With no tier left to buy, the row stays on the last one
  // and replaces the buy button with the bought mark.
  EXPECT_EQ(RowText(limited, "cur_price"), "20");
  EXPECT_EQ(RowText(limited, "text_price2"), "现价：");
  EXPECT_EQ(RowText(limited, "old_price"), "40");
  EXPECT_TRUE(Shown(limited, "img_hasBuy"));
  EXPECT_FALSE(Shown(limited, "btn_buy"));
  // The dot belongs to the medal shop and shows even while shop 1 is selected: 60 medals cover the
  // 50 tier.
  EXPECT_TRUE(Laber()->GetNode("img_duihuan_remind")->IsVisible());
  page->SelectShop(2);
  ASSERT_EQ(page->GetList()->GetCount(), 2);
  auto* medal = dynamic_cast<LaberFestivalFuFeiShopCell*>(page->GetList()->GetItemAt(1));
  ASSERT_TRUE(medal);
  EXPECT_EQ(RowText(medal, "text_price2"), "勋章：");
  // The medal shop's tiers have no earlier price in the configuration, so that label is hidden
  // instead of showing 0.
  EXPECT_FALSE(Shown(medal, "old_price"));
  EXPECT_EQ(RowText(medal, "cur_price"), "50");
  Requests();
  medal->OnClickBuy();
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  // The purchase travels in general fields: award_index is the shop, oper_type the gift and
  // oper_time the tier, here shop 2, gift 1, tier 1.
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 1);
  EXPECT_EQ(sent[0].oper_time(), 1);
  // Bad positions change nothing.
  for (const auto& [shop, gift, tier] :
       std::vector<std::tuple<int, int, int>>{{3, 1, 1}, {2, 3, 1}, {2, 1, 3}, {0, 1, 1}})
    Result(ShopResult(999, shop, gift, tier, 1));
  // The refused results carried a balance of 999, so 60 shows that a bad position discards the
  // whole answer, the balance included.
  EXPECT_EQ(data->Kind<BsLaberShopKind>().GetLaberFuFeiShopData()->jifen, 60);
  // The answer: medals down to 10, tier 1 bought; the page shows both.
  Result(ShopResult(10, 2, 1, 1, 1));
  h.Step(2);
  EXPECT_EQ(Text("page3_myXunzhang"), "10");
  // The row is fetched again after the refresh. With tier 1 bought it moves on to tier 2 at 80.
  EXPECT_EQ(RowText(page->GetList()->GetItemAt(1), "cur_price"), "80");
  // 10 medals reach neither the 80 nor the 200 tier, so the dot goes out.
  EXPECT_FALSE(Laber()->GetNode("img_duihuan_remind")->IsVisible());
  // Only the diamonds change the diamond label.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_COIN, 777);
  h.Step();
  EXPECT_EQ(Text("page3_myMoney"), "15");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_GOLD, 99);
  h.Step();
  EXPECT_EQ(Text("page3_myMoney"), "99");
  // A closed shop sends nothing.
  Entry(OT::DEL_ACT, ID::LABER_FUFEI_SHOP, 3);
  dynamic_cast<LaberFestivalFuFeiShopCell*>(page->GetList()->GetItemAt(1))->OnClickBuy();
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
