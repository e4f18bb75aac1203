// The secret shop: its state set, the automatic refresh, the offer cells and the purchase.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "back_stage_fixture.h"
#include "engine/text.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/back_stage_secret_shop_page.h"
#include "game/back_stage_activity/kinds/secret_shop_kind.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/status.h"

namespace {

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

// Six entries, two more than the page has cells, so the tests can tell the first offers from the
// rest. Entry 1 sets buyNumLimit = 2; the others leave it out, and entry 2 is expected to show 1
// purchase left. The price types include 0, 2 and 3, which the icon checks cover.
constexpr const char* kShopCfg =
    "{act_name = 's', act_desc = 'secret', end_time = 4102444800, config = {refreshConsume = {{type = 3, id = 0, "
    "count = 20}}, ItemList = {"
    "{id = 1001, count = 2, bind = 0, price = 100, priceType = 3, discprice = 60, discpriceType = 3, buyNumLimit = 2},"
    "{id = 1002, count = 1, bind = 1, price = 50, priceType = 2, discprice = 30, discpriceType = 0},"
    "{id = 1003, count = 1, price = 10, priceType = 3, discprice = 5, discpriceType = 3},"
    "{id = 1001, count = 5, price = 10, priceType = 3, discprice = 5, discpriceType = 3},"
    "{id = 1002, count = 5, price = 10, priceType = 3, discprice = 5, discpriceType = 3},"
    "{id = 1003, count = 5, price = 10, priceType = 3, discprice = 5, discpriceType = 3}}}}";

std::string TextIn(const engine::Node& row, std::string_view name) {
  auto* t = dynamic_cast<const engine::Text*>(row.GetChildByName(name));
  return t ? t->GetString() : "<none>";
}

// Shared steps for the secret shop tests: open the act with its configuration, feed it server
// records, and count the refresh requests it sends.
class BackStageSecretShopTest : public BackStageTest {
 protected:
  BackStageActivityView* Hub() { return ctrl->GetView(); }
  BackStageSecretShopPage* Page() { return dynamic_cast<BackStageSecretShopPage*>(Hub()->GetPage(ID::SECRET_SHOP)); }
  // The act is opened and configured before the view, and the steps give the page time to be
  // built. The last Requests() throws away what the opening sent, so that later counts start from
  // nothing. A failed ASSERT returns from this helper alone, not from the test that called it.
  void OpenShop() {
    OpenActs({{ID::SECRET_SHOP, 8}});
    Config(ID::SECRET_SHOP, 8, kShopCfg);
    ASSERT_TRUE(ViewManager::Instance->Open(ViewName::BackStageActivity, ID::SECRET_SHOP));
    h.Step(5);
    ASSERT_TRUE(Page());
    Requests();
  }
  // Builds a server record: the cooldown in seconds until the next refresh, then pairs of a
  // 1-based position in ItemList and the number already bought there.
  static BsActData Shop(int refr_cd, std::vector<std::pair<int, int>> items) {
    BsActData d;
    d.set_act_id(ID::SECRET_SHOP);
    d.set_cmd_id(8);
    d.mutable_secret_shop()->set_refr_cd(refr_cd);
    for (const auto& [pos, bought] : items) {
      BsSecretShopItem* e = d.mutable_secret_shop()->add_items_info();
      e->set_pos(pos);
      e->set_buy_num(bought);
    }
    return d;
  }
  // A refresh is operation 2 with index 1, whereas a purchase is operation 1. Requests() hands out
  // what was sent since the last call, so each count covers just the time since the previous one
  // and also uses up other requests.
  int Refreshes() {
    int n = 0;
    for (const CSBackStageActivityReq& r : Requests())
      if (r.handle_type() == OT::ACT_HANDLE && r.oper_type() == 2 && r.award_index() == 1) ++n;
    return n;
  }
};

TEST_F(BackStageSecretShopTest, OneAutomaticRefreshGoesOutPerDueTime) {
  OpenShop();
  EXPECT_DOUBLE_EQ(data->Kind<BsSecretShopKind>().GetSecretShopRefrCD(), Status::NowTime);  // cooldown 0 before data
  EXPECT_TRUE(data->Kind<BsSecretShopKind>().IsSecretShopNeedRemind());
  // The reminder is already on, yet without a server record no time is armed and nothing is sent.
  h.Advance(2.5);
  EXPECT_EQ(Refreshes(), 0);

  Data(Shop(3, {{1, 0}}));
  h.Advance(2.5);
  EXPECT_EQ(Refreshes(), 0);
  // 2.5 + 1.6 = 4.1 seconds have now passed since the record, beyond its cooldown of 3.
  h.Advance(1.6);
  EXPECT_EQ(Refreshes(), 1);
  h.Advance(3);
  EXPECT_EQ(Refreshes(), 0) << "the same due time asked again";

  // An answer with no cooldown does not re-arm it; a later due time ahead does.
  Data(Shop(0, {{1, 0}}));
  h.Advance(3);
  EXPECT_EQ(Refreshes(), 0);
  Data(Shop(2, {{2, 0}}));
  h.Advance(3.2);
  EXPECT_EQ(Refreshes(), 1);

  // Closed: nothing goes out.
  Data(Shop(1, {{2, 0}}));
  // The act closes before the 1 second runs out, and the 2.5 seconds that follow would cover the
  // due time.
  Entry(OT::DEL_ACT, ID::SECRET_SHOP, 8);
  h.Advance(2.5);
  EXPECT_EQ(Refreshes(), 0);
}

TEST_F(BackStageSecretShopTest, FourCellsShowTheFirstOffersWithTheirLimits) {
  OpenShop();
  // Position 1 has 2 bought of a limit of 2, so it is sold out. The cooldown of 600 keeps the
  // automatic refresh out of this test.
  Data(Shop(600, {{1, 2}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}}));
  BackStageSecretShopPage* page = Page();
  ASSERT_EQ(page->GetCells().size(), 4u);
  for (const auto& c : page->GetCells()) EXPECT_TRUE(c->IsVisible());
  BackStageSecretRender* sold = page->GetCells()[0].get();
  BackStageSecretRender* open = page->GetCells()[1].get();
  EXPECT_EQ(sold->GetDataAs<BsSecretShopOffer>()->index, 1);
  EXPECT_EQ(page->GetCells()[3]->GetDataAs<BsSecretShopOffer>()->index, 4);
  EXPECT_EQ(TextIn(*open, "txt_rest_buy_time"), FormatText(Language::Text("Common", "RestCount"), 1));
  EXPECT_TRUE(sold->GetChildByName("img_buy_bg")->IsVisible());
  EXPECT_FALSE(dynamic_cast<engine::Button*>(sold->GetChildByName("buyBtn"))->IsBright());
  EXPECT_FALSE(open->GetChildByName("img_buy_bg")->IsVisible());
  EXPECT_EQ(BackStageSecretRender::MoneyIcon(0), "icon_money");
  EXPECT_EQ(BackStageSecretRender::MoneyIcon(2), "bind_gold");
  EXPECT_EQ(BackStageSecretRender::MoneyIcon(3), "gold");
  EXPECT_EQ(BackStageSecretRender::MoneyIcon(1), "");

  // The button is dimmed but still takes the click: the answer is a floating message, not a
  // request.
  ASSERT_TRUE(h.Click(sold->GetChildByName("buyBtn")));
  EXPECT_TRUE(Requests().empty());
  std::vector<std::string> floated;
  // A rich text is stored in segments, so they are joined before the message is compared as a
  // whole.
  for (const engine::RichText* t : SysMsgCtrl::Instance->GetTopRightTexts()) {
    std::string s;
    for (const auto& seg : t->GetElements()) s += seg.text;
    floated.push_back(s);
  }
  EXPECT_NE(std::find(floated.begin(), floated.end(), Language::Text("CombineServerActivity", "Had_Buy")),
            floated.end());

  // Two offers: the other cells stay empty.
  Data(Shop(600, {{3, 0}, {4, 1}}));
  // Cells fill from the front whatever the positions are: 3 and 4 land in the first two.
  EXPECT_TRUE(page->GetCells()[1]->IsVisible());
  EXPECT_FALSE(page->GetCells()[2]->IsVisible());
  EXPECT_FALSE(page->GetCells()[3]->IsVisible());
}

TEST_F(BackStageSecretShopTest, APurchaseAsksFirstAndTheRefreshAsksOnEveryClick) {
  OpenShop();
  // The only offer has position 2 but sits in the first cell, so the index 2 checked below must
  // come from the offer and not from the cell.
  Data(Shop(600, {{2, 0}}));
  BackStageSecretRender* cell = Page()->GetCells()[0].get();
  ASSERT_TRUE(h.Click(cell->GetChildByName("buyBtn")));
  h.Step(3);
  EXPECT_TRUE(Requests().empty());
  ASSERT_TRUE(h.Click("btn_alert_ok"));  // the shared dialog (asking the model for it would clear its OK)
  h.Step(3);
  std::vector<CSBackStageActivityReq> sent = Requests();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].award_index(), 2);
  EXPECT_EQ(sent[0].oper_type(), 1);

  // Closing without OK must neither send the refresh nor silence the question, so the second round
  // expects the dialog again.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(h.Click("btn_refresh"));
    h.Step(3);
    ASSERT_TRUE(Page()->GetRefreshAlert() && Page()->GetRefreshAlert()->IsOpen());
    Page()->GetRefreshAlert()->Close();
    h.Step(3);
  }
  EXPECT_EQ(Refreshes(), 0);
  // Its OK sends the paid refresh.
  ASSERT_TRUE(h.Click("btn_refresh"));
  h.Step(3);
  ASSERT_TRUE(Page()->GetRefreshAlert() && Page()->GetRefreshAlert()->IsOpen());
  // The shared purchase dialog has a button of the same name, so this one is taken from the
  // refresh dialog itself.
  ASSERT_TRUE(h.Click(Page()->GetRefreshAlert()->GetNode("btn_alert_ok")));
  h.Step(3);
  EXPECT_EQ(Refreshes(), 1);
}

}  // namespace
