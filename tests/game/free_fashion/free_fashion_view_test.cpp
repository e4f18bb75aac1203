// The free-fashion window on the in-game client: the tabs and their dots, the free pages'
// conditions, claim and preview, and the direct page's buttons, price, awards, pay and return
// count-down.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/log_testing.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "free_fashion.pb.h"
#include "game/activity/activity_data.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/game_vo_manager.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/free_fashion/fashion_gift_config.h"
#include "game/free_fashion/free_fashion_ctrl.h"
#include "game/free_fashion/free_fashion_data.h"
#include "game/free_fashion/free_fashion_view.h"
#include "game/login/agent_pay.h"
#include "game/role/entity_state.h"
#include "game/role/role_display.h"
#include "game/role/try_on_fashion.h"
#include "scene.pb.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"

namespace {

// Wall-clock seconds, used for the pushed server time and for the end times measured from it.
std::int64_t Device() { return static_cast<std::int64_t>(std::time(nullptr)); }

// A free fashion's record: state is 0 for not yet, 1 for claimable and 2 for claimed, and conds
// holds one finish flag per condition, in row order.
struct Free {
  int state = 0;
  std::vector<int> conds;
};

// The purchase record, by default not bought. The end is a point in time on the server clock,
// although the message field is called rest_time.
struct Direct {
  int buy = 0;
  int ret = 0;
  std::int64_t end = 0;
};

// Conditions are copied as given, with no check against the config table, so a test can send more
// of them than the table has.
SCFreeFashionDataBack States(const std::vector<Free>& free, std::vector<Direct> direct) {
  SCFreeFashionDataBack msg;
  for (const Free& f : free) {
    FreeFashionItem* r = msg.add_free_fashion_data();
    r->set_state(f.state);
    for (int c : f.conds) r->add_conddata()->set_finish_state(c);
  }
  for (const Direct& d : direct) {
    DirectFashionItem* r = msg.add_direct_fashion_data();
    r->set_buy_award_state(d.buy);
    r->set_return_award_state(d.ret);
    r->set_rest_time(d.end);
  }
  return msg;
}

// The walk's states: tab 1 claimable, 2 and 3 not yet, 4 claimed.
const std::vector<Free> kFree = {{1, {1, 1}}, {0, {1, 0, 1}}, {0, {0, 0}}, {2, {1, 1}}};

// Drives the window through real clicks and pushed messages, then reads its nodes. The view
// belongs to the controller, and a test may close it and still ask it about its count-down.
class FreeFashionViewTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ServerAt(Device());
  }
  // A window left open by a test, or by one that stopped early, is closed before the base tears
  // the client down.
  void TearDown() override {
    if (View() && View()->IsOpen()) View()->Close();
    InGameTest::TearDown();
  }
  FreeFashionView* View() { return FreeFashionCtrl::Instance->GetView(); }
  void Push(const google::protobuf::Message& msg) {
    h.Push(msg);
    h.Step();
  }
  void ServerAt(std::int64_t t) {
    SCServerTime time;
    time.set_server_time(t);
    Push(time);
  }
  std::size_t Requests() { return h.Sent<CSFreeFashionDataReq>().size(); }
  // Opens the window and steps three frames so that it is loaded before nodes are read. Page 1 is
  // the one it opens on, so only other tabs need a click. The checks are EXPECT because ASSERT
  // cannot be used in a function that returns a value.
  FreeFashionView* Opened(int tab = 1) {
    EXPECT_TRUE(ViewManager::Instance->Open(ViewName::FreeFashionView));
    h.Step(3);
    EXPECT_TRUE(View()->IsLoaded());
    if (tab != 1) Tab(tab);
    return View();
  }
  // Tabs count from 1: 1 to 4 are the free fashions and 5 is the direct offer.
  void Tab(int tab) {
    EXPECT_TRUE(h.Click(View()->GetTabbar()->GetToggleByIndex(tab)));
    h.Step();
    EXPECT_EQ(View()->GetPageIndex(), tab);
  }
  // A node's own flag is not enough, since a hidden parent hides it too, so the whole chain up to
  // the root must be visible. A name with no node counts as not shown.
  bool Shown(const std::string& name) {
    engine::Node* n = View()->GetNode(name);
    if (!n) return false;
    for (engine::Node* p = n; p; p = p->GetParent())
      if (!p->IsVisible()) return false;
    return true;
  }
  // Rows count from 1, and the row's layout node must exist. The child is looked up inside that
  // row because the rows use the same child names.
  engine::Node* Cond(int row, const char* name) {
    return View()->GetNode("layout_cond_" + std::to_string(row))->GetChildByName(name);
  }
  std::string CondText(int row, const char* name) { return dynamic_cast<engine::Text*>(Cond(row, name))->GetString(); }
  // The four bars are days, hours, minutes and seconds. Days have no leading zero and the others
  // have two digits, as in "2", "03", "04", "05".
  std::vector<std::string> Time() {
    std::vector<std::string> out;
    for (int i = 0; i < 4; ++i) out.push_back(View()->GetTimeBar(i)->GetDigits());
    return out;
  }
};

// Pins the table rows the other tests lean on: the second fashion has three conditions, the last
// without a privilege text, and shows a weapon; the third has no model. A change to the table then
// fails here first by name.
TEST_F(FreeFashionViewTest, TheTableHoldsFourFreeFashionsAndTheDirectOffer) {
  const FashionGiftConfigView& cfg = GetFashionGiftConfig();
  ASSERT_EQ(cfg.FashionAward.size(), 4u);
  EXPECT_EQ(cfg.FashionAward[1].giftCond.size(), 3u);
  EXPECT_FALSE(cfg.FashionAward[1].giftCond[2].welfareDesc);
  ASSERT_TRUE(cfg.FashionAward[1].showModel);
  EXPECT_EQ(cfg.FashionAward[1].showModel->fashion_type, FASHION_TYPE::Weapon);
  EXPECT_FALSE(cfg.FashionAward[2].showModel);
  ASSERT_NE(DirectBuyCfg(), nullptr);
  // Three days in seconds, 3 * 86400, which the unbought page shows as "3", "00", "00", "00".
  EXPECT_EQ(DirectBuyCfg()->returnTime, 259200);
  for (const FashionAwardRow& row : cfg.FashionAward) {
    ASSERT_FALSE(row.giftAward.empty());
    EXPECT_NE(ItemData::Config(row.giftAward.front().id.value_or(0)), nullptr) << "the fashion's item has a row";
  }
  // The lookup counts from 1, so with four rows both 0 and 5 are outside and give null.
  EXPECT_EQ(FashionAwardAt(5, "test"), nullptr);
  EXPECT_EQ(FashionAwardAt(0, "test"), nullptr);
}

TEST_F(FreeFashionViewTest, TabsCarryTheDotsOfClaimableFashionsAndOfThePurchaseAward) {
  Push(States(kFree, {Direct{1, 0, Device() + 600}}));
  FreeFashionView* v = Opened();
  ASSERT_EQ(v->GetTabbar()->GetCount(), FreeFashionView::kTabs);
  // Tab 1 is claimable and tab 5 has a purchase award waiting. Tab 4 is already claimed and gets
  // no dot, like tabs 2 and 3, which are not finished.
  const std::vector<bool> dots = {true, false, false, false, true};
  for (int t = 1; t <= FreeFashionView::kTabs; ++t)
    EXPECT_EQ(v->GetTabbar()->GetToggleByIndex(t)->GetRemind(), dots[static_cast<std::size_t>(t - 1)]) << t;
  EXPECT_TRUE(Shown("layout_free_fashion"));
  EXPECT_FALSE(Shown("layout_direct_fashion"));
  EXPECT_FALSE(v->GetNode("frame_window")->IsVisible());
  Tab(5);
  EXPECT_FALSE(Shown("layout_free_fashion"));
  EXPECT_FALSE(Shown("role_show_container"));
  EXPECT_TRUE(Shown("layout_direct_fashion"));
  // Pushed while the window is open: the first fashion goes from 1 to 2 and the purchase from 1 to
  // 2, so both dots must go without reopening.
  Push(States({{2, {1, 1}}, {0, {}}, {0, {}}, {2, {}}}, {Direct{2, 0, Device() + 600}}));
  EXPECT_FALSE(v->GetTabbar()->GetToggleByIndex(1)->GetRemind()) << "a data change lays the dots again";
  EXPECT_FALSE(v->GetTabbar()->GetToggleByIndex(5)->GetRemind());
}

TEST_F(FreeFashionViewTest, AFreePageShowsItsConditionsDoneMarksAwardAndClaim) {
  Push(States(kFree, {Direct{}}));
  FreeFashionView* v = Opened();
  const FashionAwardRow& row1 = GetFashionGiftConfig().FashionAward[0];
  EXPECT_EQ(CondText(1, "text_cond"), row1.giftCond[0].condDesc);
  EXPECT_EQ(CondText(1, "text_welfare"), *row1.giftCond[0].welfareDesc);
  EXPECT_TRUE(Cond(1, "state")->IsVisible());
  EXPECT_TRUE(Cond(2, "state")->IsVisible());
  EXPECT_FALSE(Shown("layout_cond_3")) << "two conditions: no third row";
  // Kept from the page with two conditions, to compare with the three-row page and with the way
  // back.
  const double two_rows_x = v->GetNode("role_show_container")->GetPosition().x;
  EXPECT_EQ(v->GetNode<engine::Text>("fashion_name")->GetString(),
            ItemData::Config(row1.giftAward.front().id.value_or(0))->name);
  EXPECT_EQ(v->GetAwardCell()->GetDataAs<ItemDataWrapper>()->item_id, row1.giftAward.front().id.value_or(0));
  auto* get = v->GetNode<engine::Button>("btn_get");
  EXPECT_TRUE(get->IsEnabled());
  EXPECT_EQ(get->GetTitleText(), Language::Get("Common", "LingQu").value());
  // The claim sends op_type 1 for a free fashion, with the tab number as its type.
  ASSERT_TRUE(h.Click(get));
  ASSERT_EQ(h.Sent<CSFreeFashionGetAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSFreeFashionGetAwardReq>()[0].op_type(), 1);
  EXPECT_EQ(h.Sent<CSFreeFashionGetAwardReq>()[0].fashion_type(), 1);

  // Three conditions, one without a privilege text; marks follow the record, not the last tab.
  Tab(2);
  EXPECT_TRUE(Shown("layout_cond_3"));
  // The third condition has no privilege text in the table, so the page puts this fixed text in
  // its place.
  EXPECT_EQ(CondText(3, "text_welfare"), "策划配置");
  // The record says {1, 0, 1}. Tab 1 had marked rows 1 and 2, so the mark on row 2 must be taken
  // off as well as row 3's put on.
  EXPECT_TRUE(Cond(1, "state")->IsVisible());
  EXPECT_FALSE(Cond(2, "state")->IsVisible());
  EXPECT_TRUE(Cond(3, "state")->IsVisible());
  EXPECT_LT(v->GetNode("role_show_container")->GetPosition().x, two_rows_x) << "the preview moves left";
  EXPECT_FALSE(v->GetNode<engine::Button>("btn_get")->IsEnabled());

  // Claimed and not yet finished both disable the button; the title tells them apart.
  Tab(4);
  EXPECT_FALSE(v->GetNode<engine::Button>("btn_get")->IsEnabled());
  EXPECT_EQ(v->GetNode<engine::Button>("btn_get")->GetTitleText(), Language::Get("Common", "YiLingQu").value());
  EXPECT_DOUBLE_EQ(v->GetNode("role_show_container")->GetPosition().x, two_rows_x) << "and back";
}

// The link's own config decides the outcome: either a transfer request goes to the server with the
// row's teleId, or a window opens and nothing of that kind is sent. Both are accepted, so the test
// follows the table when its links change.
TEST_F(FreeFashionViewTest, EachGoButtonRunsItsConditionsTeleportLink) {
  Push(States(kFree, {Direct{}}));
  Opened(2);
  const FashionAwardRow& row = GetFashionGiftConfig().FashionAward[1];
  ASSERT_EQ(row.giftCond.size(), 3u);
  for (int i = 1; i <= 3; ++i) {
    const int tele = row.giftCond[static_cast<std::size_t>(i - 1)].teleId;
    SCOPED_TRACE(tele);
    // The count covers the whole session, so each row is compared with the count just before its
    // click.
    const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
    ASSERT_TRUE(h.Click(Cond(i, "btn_go")));
    h.Step(3);
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    if (ActivityData::IsSwitchToOtherView(tele).value_or(false)) {
      EXPECT_EQ(sent.size(), before) << "a window link opens its window instead";
      const std::optional<CommonTeleCfg> cfg = ActivityData::GetCommonTeleCfg(tele);
      ASSERT_TRUE(cfg);
      const std::optional<OpenLinkCfg> link = RichTextUtil::GetOpenLinkCfg(cfg->openWin[0]);
      ASSERT_TRUE(link && !link->view_name.empty());
      EXPECT_TRUE(ViewManager::Instance->IsOpen(link->view_name)) << link->view_name;
      // Closed again so that the next row's click finds the fashion window without this one.
      ViewManager::Instance->Close(link->view_name);
      h.Step(3);
    } else {
      ASSERT_EQ(sent.size(), before + 1);
      EXPECT_EQ(sent.back().tele_id(), tele);
    }
  }
}

TEST_F(FreeFashionViewTest, APageConditionPastTheTableShowsNothingAndLogsOnce) {
  // Starts before the push so that a line logged on arrival or on opening is counted alike.
  engine::logging::Capture cap;
  // Four finished conditions for the first fashion, whose table row has two. The two extra ones
  // together give a single log line, and coming back to the tab adds none.
  Push(States({{0, {1, 1, 1, 1}}, {0, {}}, {0, {}}, {0, {}}}, {}));
  Opened();
  EXPECT_FALSE(Shown("layout_cond_3"));
  EXPECT_TRUE(Cond(1, "state")->IsVisible());
  EXPECT_FALSE(Cond(3, "state")->IsVisible()) << "the hidden row's mark stays off";
  EXPECT_EQ(cap.Count("the table does not have"), 1u);
  Tab(2);
  Tab(1);
  EXPECT_EQ(cap.Count("the table does not have"), 1u);
}

TEST_F(FreeFashionViewTest, ThePreviewIsTheWeaponSheetTheTriedOnLookOrTheDefaultMount) {
  Push(States(kFree, {Direct{}}));
  FreeFashionView* v = Opened();
  // Tab 1: clothes tried on the role.
  EXPECT_TRUE(v->GetRoleDisplay()->GetView()->IsVisible());
  EXPECT_FALSE(v->GetWeaponSprite()->IsVisible());
  // The preview dresses the role with the table's model, so the body part must carry that model's
  // id.
  EXPECT_EQ(v->GetRoleDisplay()->GetParts().body, GetFashionGiftConfig().FashionAward[0].showModel->id);
  // Tab 2: a weapon plays its sheet and hides the role.
  Tab(2);
  EXPECT_FALSE(v->GetRoleDisplay()->GetView()->IsVisible());
  EXPECT_TRUE(v->GetWeaponSprite()->IsVisible());
  // The weapon's sheet loops for as long as the page shows it.
  EXPECT_TRUE(v->GetWeaponSprite()->IsEndless());
  // Tab 3: no model, the role dressed with mount 7, lowered for it.
  Tab(3);
  EXPECT_TRUE(v->GetRoleDisplay()->GetView()->IsVisible());
  EXPECT_FALSE(v->GetWeaponSprite()->IsVisible());
  EXPECT_EQ(v->GetRoleDisplay()->GetParts().mount, 7);
  // The drop is measured from the display's origin, not from where the last page left it.
  EXPECT_DOUBLE_EQ(v->GetRoleDisplay()->GetPosition().y, v->GetRoleDisplay()->GetOrigin().y - kTryOnMountDrop);
}

// Before a purchase there is no end time, so the bars show the configured period, and no timer
// runs: two seconds later they read the same.
TEST_F(FreeFashionViewTest, TheUnboughtDirectPageShowsThePriceAndTheWholeReturnPeriod) {
  Push(States(kFree, {Direct{0, 0, 0}}));
  FreeFashionView* v = Opened(5);
  EXPECT_TRUE(Shown("layout_btn_buy"));
  EXPECT_FALSE(Shown("layout_btn_get"));
  EXPECT_FALSE(Shown("get_state"));
  EXPECT_EQ(v->GetPriceBar()->GetDigits(), std::to_string(DirectBuyCfg()->rmb));
  EXPECT_EQ(Time(), (std::vector<std::string>{"3", "00", "00", "00"}));
  EXPECT_FALSE(v->CountDownRuns());
  h.Advance(2);
  EXPECT_EQ(Time(), (std::vector<std::string>{"3", "00", "00", "00"}));

  // Diamonds first, then the purchase awards; cells past them hidden.
  const ItemDataWrapper* first = v->GetDirectCell(1)->GetDataAs<ItemDataWrapper>();
  ASSERT_NE(first, nullptr);
  // Cell 1 carries the diamonds as an item, which shifts the awards by one: cell 2 holds
  // buyAward[0].
  EXPECT_EQ(first->num, DirectBuyCfg()->diamond);
  EXPECT_EQ(v->GetDirectCell(2)->GetDataAs<ItemDataWrapper>()->item_id, DirectBuyCfg()->buyAward[0].id.value_or(0));
  EXPECT_TRUE(v->GetDirectCell(5)->IsVisible());

  // The buy goes to the channel with the offer's price and sends nothing to the server.
  GameVoManager::Instance->GetUserVo().real_server_id = 7;
  engine::logging::Capture cap;
  // Counts messages of every type, so any message sent by the buy click would be noticed, not just
  // a claim or a data request.
  const std::size_t sent = h.SentIds().size();
  ASSERT_TRUE(h.Click(v->GetNode("layout_btn_buy")));
  EXPECT_EQ(cap.Count("充值接口调用:" + std::to_string(GameVoManager::Instance->GetUserVo().GetNowRole()) + " " +
                      GameVoManager::Instance->GetMainRoleVo().name + " " + std::to_string(DirectBuyCfg()->rmb) + " 7"),
            1u);
  EXPECT_EQ(h.SentIds().size(), sent);
  // The payment may put up an alert; it is closed so that the second click below reaches the
  // button.
  if (Alert* alert = DesktopPayAlert()) alert->Close();
  h.Step();

  // Without the server id the buy only floats the failure.
  GameVoManager::Instance->GetUserVo().real_server_id = 0;
  const std::size_t floats = test_support::FloatedErrorTexts().size();
  ASSERT_TRUE(h.Click(v->GetNode("layout_btn_buy")));
  // The capture still holds the first payment's line, so a count of 1 means that this click added
  // none.
  EXPECT_EQ(cap.Count("充值接口调用"), 1u) << "no second payment";
  ASSERT_EQ(test_support::FloatedErrorTexts().size(), floats + 1);
  EXPECT_EQ(test_support::FloatedErrorTexts().back(), "充值操作失败！");
}

TEST_F(FreeFashionViewTest, TheBoughtDirectPageCountsDownAndAsksOnceAtTheEnd) {
  // Two days, 3 hours, 4 minutes and 5 seconds ahead, so each bar has its own number and a mix-up
  // would show.
  const std::int64_t end = Device() + 2 * 86400 + 3 * 3600 + 4 * 60 + 5;
  Push(States(kFree, {Direct{1, 0, end}}));
  FreeFashionView* v = Opened(5);
  EXPECT_FALSE(Shown("layout_btn_buy"));
  EXPECT_TRUE(Shown("layout_btn_get"));
  EXPECT_TRUE(Shown("get_remind"));
  EXPECT_FALSE(Shown("get_state"));
  h.Step(2);
  EXPECT_TRUE(v->CountDownRuns());
  EXPECT_EQ(Time(), (std::vector<std::string>{"2", "03", "04", "05"}));
  // Advancing the frames makes the timer tick but does not move the server time, so after 1.1 s
  // the bars still read 9 seconds, worked out afresh from the end.
  ServerAt(end - 9);
  h.Advance(1.1);
  EXPECT_EQ(Time(), (std::vector<std::string>{"0", "00", "00", "09"}));

  // The claim of the purchase award.
  ASSERT_TRUE(h.Click(v->GetNode("layout_btn_get")));
  // The purchase award uses op_type 2, and its type is 1 although the page is tab 5.
  ASSERT_EQ(h.Sent<CSFreeFashionGetAwardReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSFreeFashionGetAwardReq>()[0].op_type(), 2);
  EXPECT_EQ(h.Sent<CSFreeFashionGetAwardReq>()[0].fashion_type(), 1);

  // At the end: one request from the window, one from the controller, and no more for answers
  // that name the same end; the count-down stops.
  const std::size_t before = Requests();
  // One second past the end must show zeros, not a negative time.
  ServerAt(end + 1);
  h.Advance(1.1);
  EXPECT_EQ(Time(), (std::vector<std::string>{"0", "00", "00", "00"}));
  EXPECT_EQ(Requests(), before + 2);
  EXPECT_FALSE(v->CountDownRuns());
  // Each answer repeats the end that was already asked about. Without a memory of that end, the
  // window and the controller would ask again after every answer.
  for (int i = 0; i < 3; ++i) {
    Push(States(kFree, {Direct{1, 0, end}}));
    h.Advance(1.1);
  }
  EXPECT_EQ(Requests(), before + 2);
  EXPECT_FALSE(v->CountDownRuns());

  // Claimed: only the stamp.
  Push(States(kFree, {Direct{2, 1, end}}));
  EXPECT_TRUE(Shown("get_state"));
  EXPECT_FALSE(Shown("layout_btn_get"));
  EXPECT_FALSE(Shown("layout_btn_buy"));
}

// The window's timer depends neither on the page shown nor on the window being open. The two
// requests at the end are one from the window and one from the controller.
TEST_F(FreeFashionViewTest, TheCountDownGoesOnOnAnotherTabAndAfterAClose) {
  const std::int64_t end = Device() + 30;
  Push(States(kFree, {Direct{1, 0, end}}));
  FreeFashionView* v = Opened(5);
  Tab(1);
  h.Step(2);
  EXPECT_TRUE(v->CountDownRuns());
  v->Close();
  h.Step();
  // Counted after the close, so only requests sent while the window is closed can make up the
  // difference.
  const std::size_t before = Requests();
  ServerAt(end + 1);
  h.Advance(1.1);
  EXPECT_EQ(Requests(), before + 2) << "a zero reached while closed still asks";
}

}  // namespace
