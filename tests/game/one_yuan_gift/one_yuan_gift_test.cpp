// The one-yuan and ten-yuan gifts on the in-game client: requests, the entry rule, the red dot,
// the ten-yuan operation, and the one-yuan window.
#include <gtest/gtest.h>

#include <vector>

#include "core/login_event_type.h"
#include "engine/log.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/equip/equip_data.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/one_yuan_gift/one_yuan_gift_ctrl.h"
#include "game/one_yuan_gift/one_yuan_gift_data.h"
#include "game/one_yuan_gift/one_yuan_gift_view.h"
#include "game/one_yuan_gift/ten_yuan_gift_view.h"
#include "game/login/agent_pay.h"
#include "game/common/alert.h"
#include "game/other/other_data.h"
#include "one_yuan_gift.pb.h"
#include "role.pb.h"
#include "runtime/script_globals.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/worn_equipment.h"
#include "support/pay_checks.h"

namespace {

class OneYuanGiftTest : public InGameTest {
 protected:
  // The cross-server flag is a global that a test may leave set, so it is cleared here for the
  // tests that follow.
  void TearDown() override {
    Globals().IS_ON_CROSSSERVER = false;
    InGameTest::TearDown();
  }
  OneYuanGiftData& Data() { return *OneYuanGiftData::Instance; }
  OneYuanGiftCtrl& Ctrl() { return *OneYuanGiftCtrl::Instance; }
  // Plays the server's answer and runs a step so that the client has handled it on return. In the
  // bag states, 1 is a bag that can be claimed and 2 a claimed one; 0 is neither.
  void PushBags(int buy, std::vector<int> states) {
    SCOneYuanGiftDataBack msg;
    msg.set_buy_state(buy);
    for (int s : states) msg.add_giftbag_data_list(s);
    h.Push(msg);
    h.Step();
  }
  void Level(std::int64_t level) {
    SCMainRoleAttrChange msg;
    auto* a = msg.add_attrs();
    a->set_key(OBJ_ATTR::CREATURE_LEVEL);
    a->set_value(level);
    h.Push(msg);
    h.Step();
  }
  // Holds each such request since login, the login's own included, so tests compare with an
  // earlier count or index from it.
  std::vector<CSOneYuanGiftOpReq> Ops() { return h.Sent<CSOneYuanGiftOpReq>(); }
};

TEST_F(OneYuanGiftTest, ItAsksForTheStateAtLoginAndEachDay) {
  // Logging in during set-up has already sent the one state request; a repeated main-role event
  // adds none, while a new day adds one.
  ASSERT_EQ(Ops().size(), 1u);
  EXPECT_EQ(Ops()[0].op_type(), 0);
  EXPECT_EQ(Ops()[0].giftbag_idx(), 0);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  EXPECT_EQ(Ops().size(), 1u);
  GlobalEventSystem::Fire(OtherEventType::PASS_DAY);
  EXPECT_EQ(Ops().size(), 2u);
  Ctrl().SendOneYuanGiftOpReq(1, 2);
  ASSERT_EQ(Ops().size(), 3u);
  EXPECT_EQ(Ops()[2].op_type(), 1);
  EXPECT_EQ(Ops()[2].giftbag_idx(), 2);

  EXPECT_EQ(Data().GetOneYuanGiftBuyState(), 0);
  EXPECT_TRUE(Data().GetOneYuanGiftData().empty());
  EXPECT_EQ(Ctrl().CheckOneYuanGiftRemind(), 0);
  // Day 9 and level 99 lie above the table's day 2 and level 60, and with no bag data yet no
  // claimed bag can hide the icon.
  OtherData::Instance->open_server_day = 9;
  Level(99);
  EXPECT_TRUE(Data().IsShowOneYuanGiftIcon()) << "day and level pass before the first answer";
  int heard = 0;
  // Reading the data inside the handler proves the order: storing after the event would show the
  // handler the old, empty list.
  auto handle = GlobalEventSystem::Bind(WelfareEventType::ONE_YUAN_GIFT_CHANGE, [&] {
    EXPECT_EQ(Data().GetOneYuanGiftData(), (std::vector<int>{2, 1, 0})) << "stored before it is announced";
    ++heard;
  });
  PushBags(1, {2, 1, 0});
  // The handler captures heard by reference, so it is unbound before that variable goes out of
  // scope.
  GlobalEventSystem::UnBind(handle);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Data().GetOneYuanGiftBuyState(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::OneYuanGift), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemindGroup(RemindGroupName::OneYuanGiftView), 1);
}

TEST_F(OneYuanGiftTest, TheIconNeedsDayLevelNoCrossServerAndNoClaimedBag) {
  const OneYuanGiftConfig& cfg = GetOneYuanGiftConfig();
  ASSERT_EQ(cfg.openDay, 2);
  ASSERT_EQ(cfg.level, 60);
  struct Case {
    int day;
    int level;
    bool cross;
    std::vector<int> bags;
    bool shown;
    int dot;
  };
  // The first three rows sit on and just below the limits of day 2 and level 60. Cross-server play
  // hides the icon but keeps the dot, and a claimed bag hides the icon even when another is
  // claimable: {2, 1} gives no icon and dot 1.
  const std::vector<Case> cases = {
      {2, 60, false, {}, true, 0},      {1, 60, false, {}, false, 0},        {2, 59, false, {}, false, 0},
      {2, 60, true, {1, 0}, false, 1},  {2, 60, false, {1, 0}, true, 1},     {2, 60, false, {2, 0}, false, 0},
      {2, 60, false, {2, 1}, false, 1}, {9, 99, false, {0, 2, 0}, false, 0},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    OtherData::Instance->open_server_day = c.day;
    Level(c.level);
    Globals().IS_ON_CROSSSERVER = c.cross;
    PushBags(1, c.bags);
    EXPECT_EQ(Data().IsShowOneYuanGiftIcon(), c.shown) << "case " << i;
    EXPECT_EQ(Ctrl().CheckOneYuanGiftRemind(), c.dot) << "case " << i;
  }
}

TEST_F(OneYuanGiftTest, TheTenYuanOperationSendsAndChangesNothing) {
  PushBags(1, {1, 0});
  // Sending the operation leaves both gifts' stored states alone; the bags pushed above serve to
  // show that the one-yuan side keeps its values too.
  Ctrl().SendTenYuanGiftOpReq(2);
  const std::vector<CSTenYuanGiftOpReq> sent = h.Sent<CSTenYuanGiftOpReq>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].op_type(), 2);
  EXPECT_EQ(Data().GetTenYuanGiftBuyState(), 0);
  EXPECT_EQ(Data().GetOneYuanGiftData(), (std::vector<int>{1, 0}));
  EXPECT_EQ(Data().GetOneYuanGiftBuyState(), 1);
  EXPECT_TRUE(Ctrl().GetTenYuanView());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::TenYuanGiftView),
            static_cast<XuiBaseView*>(Ctrl().GetTenYuanView()));
}

// The window freshly built, before or after the given answer.
class OneYuanGiftViewTest : public OneYuanGiftTest {
 protected:
  // The window and the payment alert are closed before the base class tears the client down.
  void TearDown() override {
    if (View()->IsOpen()) View()->Close();
    if (Alert* alert = DesktopPayAlert()) alert->Close();
    OneYuanGiftTest::TearDown();
  }
  OneYuanGiftView* View() { return Ctrl().GetView(); }
  // The two steps after opening give the page time to load before a test reads its nodes.
  OneYuanGiftView* Opened() {
    View()->Open();
    h.Step(2);
    return View();
  }
  // A node that does not exist counts as hidden, so a false result alone does not prove that the
  // page was built.
  bool Visible(const char* name) {
    engine::Node* n = View()->GetNode(name);
    return n && n->IsVisible();
  }
  bool Enabled(const char* name) {
    auto* b = View()->GetNode<engine::Button>(name);
    return b && b->IsEnabled();
  }
};

TEST_F(OneYuanGiftViewTest, BeforeAnyAnswerItShowsTheLastBagCentredAndTheBuyButton) {
  const std::size_t bags = GetOneYuanGiftConfig().buyAward.size();
  ASSERT_EQ(bags, 3u);
  ASSERT_EQ(GetOneYuanGiftConfig().buyAward[2].size(), 3u);
  OneYuanGiftView* v = Opened();
  ASSERT_TRUE(v->IsLoaded());
  EXPECT_EQ(ViewManager::Instance->GetView(ViewName::OneYuanGiftView), static_cast<XuiBaseView*>(v));
  // Without an answer there is no first unclaimed bag to pick, and the day stays at its start
  // value, the last bag.
  EXPECT_EQ(v->GetDay(), 3);
  EXPECT_EQ(v->GetNode<engine::ImageView>("advert_word")->GetPath(), ResPath::GetOneYuanGiftPath("text_3"));
  EXPECT_TRUE(Visible("btn_buy"));
  EXPECT_FALSE(Visible("btn_get"));
  EXPECT_FALSE(Visible("buy_state"));

  // Three items in the 400-wide pane: floor((400 - 3 * 95 + 5) / 2) = 60, then 95 apart.
  ASSERT_EQ(v->GetNode("itemPane")->GetContentSize().width, 400);
  const double xs[] = {60, 155, 250};
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(v->GetCell(i)->IsVisible()) << i;
    EXPECT_EQ(v->GetCell(i)->GetPosition().x, xs[i - 1]) << i;
  }
  // Cells past the award count are hidden; this bag has three awards, so 4 and 5 are not shown.
  EXPECT_FALSE(v->GetCell(4)->IsVisible());
  EXPECT_FALSE(v->GetCell(5)->IsVisible());
  const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(GetOneYuanGiftConfig().buyAward[2]);
  EXPECT_EQ(v->GetCell(1)->GetItem()->item_id, items[0].item_id);
  EXPECT_EQ(v->GetCell(3)->GetItem()->num, items[2].num);
  EXPECT_FALSE(v->GetCell(1)->GetUpFlag() && v->GetCell(1)->GetUpFlag()->IsVisible()) << "not equipment";
}

TEST_F(OneYuanGiftViewTest, TheFirstBagNotClaimedIsShownWithItsButtonAndStamp) {
  struct Case {
    int buy;
    std::vector<int> bags;
    int day;
    bool buy_btn;
    bool get_btn;
    bool get_enabled;
    bool stamp;
  };
  // The day is the position of the first state that is not 2: {2, 1, 0} gives 2 and {2, 2, 1}
  // gives 3. With buy state 1 the claim button shows, but it is enabled only when that bag's state
  // is 1, so {2, 0, 0} leaves it disabled.
  const std::vector<Case> cases = {
      {0, {0, 0, 0}, 1, true, false, false, false}, {1, {1, 0, 0}, 1, false, true, true, false},
      {1, {2, 1, 0}, 2, false, true, true, false},  {1, {2, 0, 0}, 2, false, true, false, false},
      {1, {2, 2, 1}, 3, false, true, true, false},
  };
  OneYuanGiftView* v = Opened();
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    PushBags(c.buy, c.bags);
    EXPECT_EQ(v->GetDay(), c.day) << "case " << i;
    EXPECT_EQ(v->GetNode<engine::ImageView>("advert_word")->GetPath(),
              ResPath::GetOneYuanGiftPath("text_" + std::to_string(c.day)))
        << "case " << i;
    EXPECT_EQ(Visible("btn_buy"), c.buy_btn) << "case " << i;
    EXPECT_EQ(Visible("btn_get"), c.get_btn) << "case " << i;
    if (c.get_btn) {
      EXPECT_EQ(Enabled("btn_get"), c.get_enabled) << "case " << i;
    }
    EXPECT_EQ(Visible("buy_state"), c.stamp) << "case " << i;
    // Days count from 1 and the award table from 0, hence the minus one.
    const std::size_t awards = GetOneYuanGiftConfig().buyAward[static_cast<std::size_t>(c.day) - 1].size();
    for (int k = 1; k <= OneYuanGiftView::kCells; ++k)
      EXPECT_EQ(v->GetCell(k)->IsVisible(), static_cast<std::size_t>(k) <= awards) << "case " << i << " cell " << k;
  }

  // The claim button claims the bag shown.
  PushBags(1, {2, 1, 0});
  // Earlier requests stay in the list, so the click is judged by the growth and the last entry.
  const std::size_t before = Ops().size();
  ASSERT_TRUE(h.Click(v->GetNode("btn_get")));
  ASSERT_EQ(Ops().size(), before + 1);
  EXPECT_EQ(Ops().back().op_type(), 1);
  EXPECT_EQ(Ops().back().giftbag_idx(), 2);
}

TEST_F(OneYuanGiftViewTest, EveryBagClaimedKeepsTheDayAndAReleaseStartsAgainAtTheLast) {
  OneYuanGiftView* v = Opened();
  PushBags(1, {2, 1, 0});
  ASSERT_EQ(v->GetDay(), 2);
  // With every state at 2 no bag is left to choose, so the day keeps the 2 of the previous answer
  // and the stamp replaces both buttons.
  PushBags(1, {2, 2, 2});
  EXPECT_EQ(v->GetDay(), 2) << "kept from the last answer";
  EXPECT_TRUE(Visible("buy_state"));
  EXPECT_FALSE(Visible("btn_get"));
  EXPECT_FALSE(Visible("btn_buy"));

  v->Close();
  // Release drops the page and sets the day to 0, but the view object and the stored answer
  // remain. Reopening thus starts at day 3 with the stamp, without another push.
  v->Release();
  EXPECT_EQ(v->GetDay(), 0);
  Opened();
  EXPECT_EQ(v->GetDay(), 3) << "a fresh page starts at the last bag";
  EXPECT_TRUE(Visible("buy_state"));
  EXPECT_FALSE(Visible("btn_get"));
}

TEST_F(OneYuanGiftViewTest, AnEquipmentAwardCarriesTheUpArrowOnlyWhileItBeatsTheWornOne) {
  // Bag 1 leads with the sword 1121; the worn sword 1010 is weaker, 1121 itself is not beaten.
  ASSERT_EQ(GetOneYuanGiftConfig().buyAward[0].front().id, 1121);
  auto up = [this](int i) { return test_support::UpArrowShown(View()->GetCell(i)); };
  test_support::WearOnly(1010);
  OneYuanGiftView* v = Opened();
  PushBags(0, {0, 0, 0});
  ASSERT_EQ(v->GetCell(1)->GetItem()->item_id, 1121);
  EXPECT_TRUE(up(1));
  EXPECT_FALSE(up(2)) << "not equipment";
  test_support::WearOnly(1121);
  // The same states are pushed again to have the cells redrawn against the sword now worn; an
  // equal sword is no improvement.
  PushBags(0, {0, 0, 0});
  EXPECT_FALSE(up(1));
  test_support::WearOnly(0);
}

TEST_F(OneYuanGiftViewTest, BuyingPaysTheTablePriceOrFloatsTheFailureWithoutTheServer) {
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  OneYuanGiftView* v = Opened();
  // The paying purchase clicks the button, the refused one calls its handler directly.
  test_support::ExpectPaysThenRefusesWithoutServer(
      h, GetOneYuanGiftConfig().rmb, [&] { ASSERT_TRUE(h.Click(v->GetNode("btn_buy"))); }, [&] { v->ClickBtnBuy(); });
  EXPECT_TRUE(v->IsOpen());
  // A purchase goes through payment and sends no gift request.
  EXPECT_TRUE(h.Sent<CSOneYuanGiftOpReq>().size() == 1u) << "only the login's request";
}

}  // namespace
