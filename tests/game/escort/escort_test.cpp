// The home escort on the shipped carts (rewards 100000 to 300000, refresh items 1, 1, 2, 2 of
// item 2140, first row's diamond price 10, one-key refresh 100, one run of the completion 50):
// the window's texts, the three paid buttons' rules, the start and the walks of a run.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boss.pb.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "engine/text.h"
#include "escort.pb.h"
#include "fuben.pb.h"
#include "game/bag/item_data.h"
#include "game/common/colours.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/escort/escort_ctrl.h"
#include "game/escort/escort_data.h"
#include "game/escort/escort_view.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "item.pb.h"
#include "runtime/timer_quest.h"
#include "app/autopilot.h"
#include "support/floated_texts.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Plays the server's part by pushing escort messages and the player's part by clicking, then reads
// the window's nodes and the requests the client has sent. The state message sets the offered
// cart, the runs done and double time, the daily counter sets the maximum, and the bag decides
// whether a refresh is paid with items. A second fixture adds the jump orders that make the main
// role walk one second later. Sent requests pile up within a test, so later checks compare with
// the whole list or with a count taken earlier.
constexpr int kRefreshItem = 2140;

class EscortTest : public InGameTest {
 protected:
  // The base set-up has to come first, since the other calls work on singletons of the running
  // game. Emptying the bag makes each test start with no refresh item, so it holds just what Items
  // gives it.
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    ItemData::Instance->SetDataList({});
  }
  // The tests pass left equal to maxnum, so the runs they expect to see come down through State's
  // done: a maximum of 3 with 1 done shows as 2/3.
  void Counter(int maxnum, int left) {
    SCDailyTimeIss msg;
    msg.set_type(16);
    msg.set_maxnum(maxnum);
    msg.set_sy_num(left);
    h.Push(msg);
    h.Step();
  }
  // Besides setting the state, this message is what refreshes an open window, so a test changes
  // the counter or the bag first and calls State last.
  void State(int done, int bought, int pos, int double_time = 0) {
    SCEscortDataInit msg;
    msg.set_has_escort_count(done);
    msg.set_buy_count(bought);
    msg.set_escort_pos(pos);
    msg.set_is_double_time(double_time);
    h.Push(msg);
    h.Step();
  }
  // Replaces the whole bag with a single record and sends no message. Items(0) still leaves a
  // record, with a count of zero.
  void Items(int num) {
    ItemRecord r;
    r.mutable_series()->set_date(11);
    r.mutable_series()->set_code(1);
    r.set_item_id(kRefreshItem);
    r.set_num(num);
    ItemData::Instance->SetDataList({ItemData::FromRecord(r)});
  }
  // Gives null unless the window exists and has finished loading, so a test must assert the result
  // before it reads nodes.
  EscortView* OpenView() {
    ViewManager::Instance->Open(ViewName::Escort);
    h.Step(3);
    EscortView* v = h.Window<EscortView>(ViewName::Escort);
    return v && v->IsLoaded() ? v : nullptr;
  }
  // A missing node gives a marker with its name, so a failed comparison says which node was absent
  // instead of crashing on null.
  static std::string Text(EscortView* v, const char* name) {
    auto* t = v->GetNode<engine::Text>(name);
    return t ? t->GetString() : "<missing " + std::string(name) + ">";
  }
  // The node must exist, as there is no null check here. Red and green are compared, blue is not.
  static bool Green(EscortView* v, const char* name) {
    return v->GetNode<engine::Text>(name)->GetTextColor().g == COLOR3B::GREEN.g &&
           v->GetNode<engine::Text>(name)->GetTextColor().r == COLOR3B::GREEN.r;
  }
  // Each pair is is_use_yb, then is_use_yb_yijian, in sending order. The list covers the test so
  // far, so earlier refreshes show up again in later checks.
  std::vector<std::pair<int, int>> Refreshes() {
    std::vector<std::pair<int, int>> out;
    for (const CSEscortRefreshReq& r : h.Sent<CSEscortRefreshReq>())
      out.emplace_back(r.is_use_yb(), r.is_use_yb_yijian());
    return out;
  }
};

// The login in the set-up has already fired the event once. Firing it again must leave the count
// at one, or each later update of the main role would ask for the state again.
TEST_F(EscortTest, OnlyTheFirstMainRoleDataAsksForTheState) {
  EXPECT_EQ(h.Sent<CSEscortDataInitReq>().size(), 1u) << "the login's main-role data";
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  h.Step();
  EXPECT_EQ(h.Sent<CSEscortDataInitReq>().size(), 1u);
}

TEST_F(EscortTest, TheWindowShowsTheOfferedCartItsItemsAndTheRunsLeft) {
  Counter(3, 3);
  State(1, 0, 2);
  EscortView* v = OpenView();
  ASSERT_TRUE(v);
  EXPECT_EQ(Text(v, "car1_text_1"), "100000");
  EXPECT_EQ(Text(v, "car4_text_1"), "300000");
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(v->GetNode("select_" + std::to_string(n))->IsVisible(), n == 2) << n;
  // Cart 2's plain reward. With double time on, the same cart shows 2 x 150000 = 300000 further
  // down.
  EXPECT_EQ(Text(v, "text_yb_sz"), "150000");
  EXPECT_EQ(Text(v, "text_jrcs_sz"), "2/3");
  EXPECT_TRUE(Green(v, "text_jrcs_sz"));
  EXPECT_EQ(Text(v, "text_sbl_sz"), "0/1");
  EXPECT_FALSE(Green(v, "text_sbl_sz"));
  EXPECT_EQ(Text(v, "gold_text"), "100");

  // Double time doubles the reward; a new daily maximum shows only at the next refresh.
  Items(1);
  Counter(5, 5);
  EXPECT_EQ(Text(v, "text_jrcs_sz"), "2/3");
  State(3, 0, 2, 1);
  EXPECT_EQ(Text(v, "text_yb_sz"), "300000");
  EXPECT_EQ(Text(v, "text_jrcs_sz"), "2/5");
  EXPECT_EQ(Text(v, "text_sbl_sz"), "1/1");
  EXPECT_TRUE(Green(v, "text_sbl_sz"));
  // Five runs done out of five leave 0/5, and the green goes with the last run.
  State(5, 0, 2);
  EXPECT_EQ(Text(v, "text_jrcs_sz"), "0/5");
  EXPECT_FALSE(Green(v, "text_jrcs_sz"));

  // A cart outside 1-4: no mark, no reward, no items needed.
  for (int pos : {0, 5, -1}) {
    State(0, 0, pos);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(v->GetNode("select_" + std::to_string(n))->IsVisible()) << pos;
    EXPECT_EQ(Text(v, "text_yb_sz"), "") << pos;
    EXPECT_EQ(Text(v, "text_sbl_sz"), "0/0") << pos;
  }
}

TEST_F(EscortTest, RefreshAsksWithTheFirstRowsPriceOnlyWhenItemsAreShortAndRunsAreLeft) {
  Counter(3, 3);
  State(0, 0, 3);  // cart 3 takes two items
  Items(1);
  EscortView* v = OpenView();
  ASSERT_TRUE(v);
  // Counted after the window is open, so a request made while opening does not blur what the
  // clicks add.
  const std::size_t asked = h.Sent<CSEscortDataInitReq>().size();
  ASSERT_TRUE(h.Click("btn_refresh_dartcar"));
  h.Step(3);
  EXPECT_TRUE(Refreshes().empty()) << "waits for the confirmation";
  EXPECT_EQ(h.Sent<CSEscortDataInitReq>().size(), asked + 1) << "the state is asked at once";
  ASSERT_TRUE(v->GetFlushAlert() && v->GetFlushAlert()->IsOpen());
  auto* label = v->GetFlushAlert()->GetNode<engine::RichText>("rich_alert_content");
  ASSERT_TRUE(label);
  std::string shown;
  // Rich text is held as separate pieces, so they are joined before the search; the price and its
  // unit may lie in different pieces.
  for (const auto& seg : label->GetElements()) shown += seg.text;
  EXPECT_NE(shown.find("10钻石"), std::string::npos) << "row 1's price, not row 3's: " << shown;
  EXPECT_TRUE(v->GetFlushAlert()->GetNode("layout_nolonger")->IsVisible());
  v->GetFlushAlert()->OnClickOk();
  EXPECT_EQ(Refreshes(), (std::vector<std::pair<int, int>>{{1, 0}}));

  // With enough items, or with no runs left, the refresh goes at once.
  Items(2);
  ASSERT_TRUE(h.Click("btn_refresh_dartcar"));
  Items(0);
  // Three done out of three leaves no run. The bag is short again here, yet no question comes,
  // because the runs decide before the items do.
  State(3, 0, 3);
  ASSERT_TRUE(h.Click("btn_refresh_dartcar"));
  EXPECT_EQ(Refreshes(), (std::vector<std::pair<int, int>>{{1, 0}, {0, 0}, {0, 0}}));
  // Three clicks, three state requests: the confirmation itself added none.
  EXPECT_EQ(h.Sent<CSEscortDataInitReq>().size(), asked + 3);
}

TEST_F(EscortTest, OneKeyCompletionDoublesTheRewardNotThePriceAndRefusesWithNoRunsLeft) {
  Counter(3, 3);
  // One of three runs is done, which leaves two to complete. The offered cart is 1, but the reward
  // in the question is worked out with cart 4's 300000.
  State(1, 0, 1, 1);
  EscortView* v = OpenView();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click("btn_complete_yijian"));
  h.Step(3);
  ASSERT_TRUE(v->GetCompleteAlert() && v->GetCompleteAlert()->IsOpen());
  std::string shown;
  for (const auto& seg : v->GetCompleteAlert()->GetNode<engine::RichText>("rich_alert_content")->GetElements())
    shown += seg.text;
  // Two runs: 2 x 50 diamonds, two runs, 2 x 300000 x 2.
  EXPECT_NE(shown.find("100钻石"), std::string::npos) << shown;
  EXPECT_NE(shown.find("剩余2次"), std::string::npos) << shown;
  EXPECT_NE(shown.find("1200000"), std::string::npos) << shown;
  const std::size_t asked = h.Sent<CSEscortDataInitReq>().size();
  v->GetCompleteAlert()->OnClickOk();
  // One-key completion uses the same request as a refresh, told apart by the value 2 in the first
  // field.
  EXPECT_EQ(Refreshes(), (std::vector<std::pair<int, int>>{{2, 1}}));
  EXPECT_EQ(h.Sent<CSEscortDataInitReq>().size(), asked + 1);

  State(3, 0, 1);
  // With no runs left the click only floats an error text, so the list of refreshes stays at the
  // one sent above.
  ASSERT_TRUE(h.Click("btn_complete_yijian"));
  h.Step();
  EXPECT_EQ(Refreshes().size(), 1u);
  const auto floated = test_support::FloatedErrorTexts();
  ASSERT_FALSE(floated.empty());
  EXPECT_EQ(floated.back(), "今日押镖次数已用完");
}

// The one-key refresh always asks here and its question has no option to skip it next time, unlike
// the plain refresh.
TEST_F(EscortTest, OneKeyRefreshConfirmsAndStartClosesTheWindow) {
  State(0, 0, 1);
  EscortView* v = OpenView();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click("btn_refresh_yijian"));
  h.Step(3);
  ASSERT_TRUE(v->GetYiJianAlert() && v->GetYiJianAlert()->IsOpen());
  EXPECT_FALSE(v->GetYiJianAlert()->GetNode("layout_nolonger")->IsVisible());
  v->GetYiJianAlert()->OnClickOk();
  EXPECT_EQ(Refreshes(), (std::vector<std::pair<int, int>>{{1, 1}}));
  ASSERT_TRUE(h.Click("btn_start_yabiao"));
  EXPECT_EQ(h.Sent<CSEscortStartReq>().size(), 1u);
  EXPECT_FALSE(v->IsOpen());
}

// Adds the server's jump orders to the escort helpers. An order only queues a walk, so the tests
// have to advance time before the role moves.
class EscortWalkTest : public EscortTest {
 protected:
  MainRole& me() { return *Scene::Instance->GetMainRole(); }
  void Jump(int x, int y) {
    SCEscortJumpScene msg;
    msg.set_scene_id(1);
    msg.set_x(x);
    msg.set_y(y);
    h.Push(msg);
    h.Step();
  }
  // Compares the end of the path, converted from logic to world coordinates. The empty check must
  // stay before back(), which is undefined on an empty list.
  bool WalksTo(int x, int y) {
    return me().GetIsPathing() && !me().GetPathPosList().empty() &&
           me().GetPathPosList().back() == HandleRenderUnit::Instance->LogicToWorldXY(x, y);
  }
};

// The first order falls due at 1.0 s and the second, given at 0.5 s, at 1.5 s. The checks sit at
// 0.9, 1.05 and 1.55 s, so a timer shared by both orders, or restarted by the second, would fail.
TEST_F(EscortWalkTest, EachOrderWalksOneSecondAfterItInOrder) {
  Jump(66, 40);
  h.Advance(0.5);
  Jump(60, 45);
  EXPECT_EQ(EscortCtrl::Instance->PendingWalks(), 2u);
  h.Advance(0.4);
  EXPECT_FALSE(me().GetIsPathing()) << "0.9 s after the first order";
  h.Advance(0.15);
  EXPECT_TRUE(WalksTo(66, 40));
  EXPECT_EQ(me().GetMoveEndType(), MoveEndType::AutoEscort);
  EXPECT_EQ(EscortCtrl::Instance->PendingWalks(), 1u);
  h.Advance(0.5);
  EXPECT_TRUE(WalksTo(60, 45)) << "the second order's own walk";
  EXPECT_EQ(EscortCtrl::Instance->PendingWalks(), 0u);

  me().SetIsAutoEscort(true);
  // The result message ends the run, and with it the automatic escort flag on the role.
  h.Push(SCEscortResult());
  h.Step();
  EXPECT_FALSE(me().GetIsAutoEscort());
}

TEST_F(EscortWalkTest, AControllerGoneBeforeItsSecondCancelsItsWalks) {
  TimerQuest* timers = TimerQuest::Current();
  ASSERT_TRUE(timers);
  // Kept before the second controller exists, so the last check reads this one whatever Instance
  // holds by then.
  EscortCtrl* first = EscortCtrl::Instance;
  std::size_t with_second = 0;
  {
    // A second controller takes the orders too; going, it cancels its own.
    EscortCtrl second;
    Jump(66, 40);
    Jump(62, 40);
    EXPECT_EQ(second.PendingWalks(), 2u);
    with_second = timers->Count();
  }
  // Only the second controller's two timers go. The first one's two are still waiting, and run
  // during the advance below.
  EXPECT_EQ(timers->Count(), with_second - 2);
  h.Advance(1.2);  // nothing of the gone controller may run (ASan)
  EXPECT_EQ(first->PendingWalks(), 0u);
}

TEST_F(EscortWalkTest, TheGuideButtonsWalkAndGiveUpAndCountTheCoolDown) {
  SCCommonActivityFubenOpen open;
  // The second content line, "10", is the cool-down in seconds, and the button types 5 and 7
  // become the walk and give-up buttons in the order they were added.
  open.set_id(73);
  open.set_title("押镖");
  open.set_panel_type(1);
  open.add_contentlist("护送中");
  open.add_contentlist("10");
  auto* walk = open.add_btnstypet();
  walk->set_btntype(5);
  auto* give_up = open.add_btnstypet();
  give_up->set_btntype(7);
  h.Push(open);
  h.Step(2);
  MainuiFbActGuide* guide = MainuiCtrl::Instance->GetView()->GetFbActGuide();
  ASSERT_TRUE(guide);
  auto* btn = dynamic_cast<engine::Button*>(Autopilot::FindNode("fb_guide_btn_1"));
  ASSERT_TRUE(btn);
  // The cool-down shows from its first tick, one second after the line came.
  EXPECT_EQ(btn->GetTitleText(), "自动押镖");
  // The extra 0.05 s puts each check just past a tick. The ticks at 1, 3 and 10 s show 10, 8 and
  // 1, and the one at 11 s clears the suffix.
  h.Advance(1.05);
  EXPECT_EQ(btn->GetTitleText(), "自动押镖(10s)");
  h.Advance(2);
  EXPECT_EQ(btn->GetTitleText(), "自动押镖(8s)");
  h.Advance(7);
  EXPECT_EQ(btn->GetTitleText(), "自动押镖(1s)");
  h.Advance(1);
  EXPECT_EQ(btn->GetTitleText(), "自动押镖");
  EXPECT_EQ(guide->GetEscortCountDown(), 0);

  ASSERT_TRUE(h.Click("fb_guide_btn_1"));
  EXPECT_EQ(h.Sent<CSEscortAutoJumpReq>().size(), 1u);
  const std::size_t asked = h.Sent<CSEscortDataInitReq>().size();
  ASSERT_TRUE(h.Click("fb_guide_btn_2"));
  EXPECT_EQ(h.Sent<CSEscortGiveupReq>().size(), 1u);
  // Giving up also asks for the state again, so the client's run count follows the server's.
  EXPECT_EQ(h.Sent<CSEscortDataInitReq>().size(), asked + 1);
}

}  // namespace
