// The free first-charge window and the first-charge advert on the in-game client: the day shown,
// the claim and pay rows by the days reached, the arrows, the window closed from the unlock
// check once every day is fetched, and the advert handing over to the first-charge window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charge_first.pb.h"
#include "engine/clock.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/charge/charge_first_adverts.h"
#include "game/charge/charge_first_ctrl.h"
#include "game/charge/charge_first_data.h"
#include "game/charge/new_charge_first_view.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/common/game_vo_manager.h"
#include "support/in_game_test.h"
#include "support/pay_checks.h"
#include "support/offered_windows.h"
#include "runtime/fun_open_rules.h"
#include "first_charge_window_test.h"

namespace {

// Builds the server's answer: finish is the number of days reached, and days holds one state per
// day, 0 for unfetched and 1 for fetched. The list counts from 0 and the window from 1, so Free(2,
// {1, 0, 0, 0}) means two days reached with day 1 fetched.
SCNewFirstChargeInfo Free(int finish, const std::vector<int>& days) {
  SCNewFirstChargeInfo msg;
  msg.set_finish_time(finish);
  for (int d : days) msg.add_get_award_state_list(d);
  return msg;
}

class NewChargeFirstTest : public FirstChargeWindowTest<NewChargeFirstView> {
 protected:
  NewChargeFirstView* Open() { return OpenWindow(ViewName::NewChargeFirstView); }
  // Fixes the row to the pay row. This declaration hides the base class's three-argument InRow,
  // which is why the call below names the base class.
  static engine::Node* InRow(NewChargeFirstView* v, const char* name) {
    return FirstChargeWindowTest::InRow(v, "layout_btn_charge", name);
  }
  // False for a missing button too, so tests also check that the button is shown.
  static bool Enabled(NewChargeFirstView* v) {
    auto* b = v->GetNode<engine::Button>("btn_charge");
    return b && b->IsEnabled();
  }
};

TEST_F(NewChargeFirstTest, OpeningAsksForTheDaysAndNoDayReachedOffersThePayRow) {
  Push(Free(0, {0, 0, 0, 0}));
  // The count is taken before opening because requests may already have gone out; the window must
  // add exactly one. Index 0 asks for the data, while a day's number as index claims that day.
  const std::size_t asked = h.Sent<CSNewFirstChargeReq>().size();
  NewChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_EQ(h.Sent<CSNewFirstChargeReq>().size(), asked + 1);
  EXPECT_EQ(h.Sent<CSNewFirstChargeReq>().back().index(), 0);
  EXPECT_TRUE(Shown(v, "layout_btn_charge"));
  EXPECT_FALSE(Shown(v, "btn_charge"));
  const char* titles[] = {"500元", "200元", "50元", "10元"};
  for (int i = 1; i <= 4; ++i) {
    auto* b = dynamic_cast<engine::Button*>(InRow(v, ("btn_" + std::to_string(i)).c_str()));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->GetTitleText(), titles[i - 1]);
  }
}

TEST_F(NewChargeFirstTest, EachPayButtonPaysItsAmount) {
  Push(Free(0, {0, 0, 0, 0}));
  const std::int64_t yuan[] = {500, 200, 50, 10};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    // Set again in every round, so each button starts with a server id whatever the previous round
    // left behind.
    GameVoManager::Instance->GetUserVo().real_server_id = 7;
    NewChargeFirstView* v = Open();
    ASSERT_TRUE(v);
    engine::Node* b = InRow(v, ("btn_" + std::to_string(i)).c_str());
    ASSERT_TRUE(b);
    // The ASSERTs inside the lambdas leave the lambda alone, not the test, so a failed click is
    // recorded and the helper carries on with its checks. SCOPED_TRACE above names the button in
    // such a failure.
    test_support::ExpectPaysThenRefusesWithoutServer(
        h, yuan[i - 1], [&] { ASSERT_TRUE(h.Click(b)); }, [&] { ASSERT_TRUE(h.Click(b)); });
  }
}

TEST_F(NewChargeFirstTest, OneDayReachedClaimsDayOneAndTheArrowShowsDayTwoClosed) {
  Push(Free(1, {0, 0, 0, 0}));
  NewChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetAwardDayIndex(), 1);
  EXPECT_FALSE(Shown(v, "layout_btn_charge"));
  EXPECT_TRUE(Shown(v, "btn_charge"));
  EXPECT_TRUE(Enabled(v));
  EXPECT_FALSE(Shown(v, "left_btn")) << "hidden on day 1";
  EXPECT_FALSE(Shown(v, "day_text_2"));
  // Claiming sends the shown day as the index. No answer is pushed, so day 1 stays unfetched and
  // the window stays on it until the arrow is clicked.
  ASSERT_TRUE(h.Click(v->GetNode("btn_charge")));
  EXPECT_EQ(h.Sent<CSNewFirstChargeReq>().back().index(), 1);
  ASSERT_TRUE(h.Click(v->GetNode("right_btn")));
  EXPECT_EQ(v->GetAwardDayIndex(), 2);
  EXPECT_FALSE(Enabled(v));
  EXPECT_TRUE(Shown(v, "day_text_2"));
  // The wait is the shown day less the days reached, 2 - 1 = 1.
  EXPECT_EQ(v->GetNode<engine::Text>("day_text_2")->GetString(), "1天后可领取");
  EXPECT_TRUE(Shown(v, "left_btn"));
  // To the last day of the table: the right arrow hides there.
  while (Shown(v, "right_btn")) ASSERT_TRUE(h.Click(v->GetNode("right_btn")));
  // The last day is compared with the table's own count, so the test still holds if days are
  // added.
  EXPECT_EQ(v->GetAwardDayIndex(), ChargeFirstData::FreeDayCount());
}

TEST_F(NewChargeFirstTest, TheNextDataMovesToTheLowestUnfetchedDayAndEmptiesSpareCells) {
  Push(Free(1, {0, 0, 0, 0}));
  NewChargeFirstView* v = Open();
  ASSERT_TRUE(v && v->GetCell(3));
  EXPECT_TRUE(v->GetCell(3)->IsVisible()) << "day 1 has three rewards";
  // Day 1 is now fetched and day 2 reached, so the open window moves to day 2 by itself, without a
  // click on the arrow.
  Push(Free(2, {1, 0, 0, 0}));
  EXPECT_EQ(v->GetAwardDayIndex(), 2);
  EXPECT_TRUE(Enabled(v));
  EXPECT_FALSE(v->GetCell(3)->IsVisible()) << "day 2 has two";
  // Hiding is not enough: the cell must also drop its data, or day 1's third reward would stay in
  // it.
  EXPECT_FALSE(v->GetCell(3)->GetData().has_value());
}

// The wait is the day less the days reached: day 3 with one reached gives 2, with two reached 1.
// There is no text for a day already reached, a fetched day (state 1), a player with no day
// reached, or day 4.
TEST(FreeChargeDayText, DayThreeCountsDownWithTheDaysReached) {
  struct Case {
    int day, state, reached;
    std::optional<int> wait;
  } cases[] = {{1, 0, 1, std::nullopt},
               {2, 0, 1, 1},
               {2, 0, 2, std::nullopt},
               {3, 0, 1, 2},
               {3, 0, 2, 1},
               {3, 1, 1, std::nullopt},
               {3, 0, 0, std::nullopt},
               {4, 0, 1, std::nullopt}};
  for (const Case& c : cases)
    EXPECT_EQ(NewChargeFirstView::DayLimitDays(c.day, c.state, c.reached), c.wait) << c.day << " " << c.reached;
}

TEST_F(NewChargeFirstTest, EveryDayFetchedClosesTheWindowAtTheNextCheckAndRefusesItThen) {
  Push(Free(4, {1, 1, 1, 0}));
  NewChargeFirstView* v = Open();
  ASSERT_TRUE(v && v->IsOpen());
  Push(Free(4, {1, 1, 1, 1}));
  // The order of these three checks matters. The data alone leaves the window open; asking whether
  // the icon should show is what closes it, so the query has a side effect and must come after the
  // first check.
  EXPECT_TRUE(v->IsOpen());
  EXPECT_FALSE(ChargeFirstData::Instance->GetNewFirstChargeIconOpen());
  EXPECT_FALSE(v->IsOpen());
  h.Step(2);
  EXPECT_TRUE(v->GetCell(1)) << "closed, not released: the window is whole";
  EXPECT_FALSE(FunOpenRules::Check(ViewName::NewChargeFirstView)) << "the unlock check refuses it now";
}

TEST_F(NewChargeFirstTest, ItsHudIconShowsWhileADayIsUnfetchedAndOpensTheWindow) {
  MainUiIconbar* bar = MainuiCtrl::Instance->GetView()->GetIconbar();
  ASSERT_TRUE(bar);
  // Searches the bar on each call instead of keeping a pointer, because the icons may be rebuilt
  // by UpdateTop2Icons. Returns null when the window has no icon in that area.
  auto icon = [&]() -> MainUiIcon* {
    for (MainUiIcon* i : bar->GetAreaList("top2"))
      if (i->GetData()->view_name == ViewName::NewChargeFirstView) return i;
    return nullptr;
  };
  // Every other icon refused, so the row has a place for this one.
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int>) {
    // The real unlock rule still decides for this window, so the icon's disappearance at the end
    // comes from the data and not from the test's own check.
    return ViewManager::FunOpenAnswer{view == ViewName::NewChargeFirstView && FunOpenRules::Check(view), ""};
  });
  Push(Free(4, {1, 0, 0, 0}));
  bar->UpdateTop2Icons();
  h.Step(3);
  ASSERT_TRUE(icon());
  EXPECT_TRUE(icon()->IsVisible());
  bar->OnClickIcon(icon());
  h.Step();
  ASSERT_TRUE(ViewManager::Instance->IsOpen(ViewName::NewChargeFirstView));
  Push(Free(4, {1, 1, 1, 1}));
  bar->UpdateTop2Icons();
  h.Step(3);
  // Passes whether the bar removes the icon or merely hides it.
  EXPECT_FALSE(icon() && icon()->IsVisible()) << "every day fetched: the icon gives up its place";
}

TEST_F(NewChargeFirstTest, TheAdvertClosesOnlyOnItsPictureAndHandsOverWhileAllowed) {
  ChargeFirstAdverts* advert = ChargeFirstCtrl::Instance->GetAdvertsView();
  ASSERT_TRUE(advert);
  // The first-charge window's own rule decides; every other window opens.
  ViewManager::Instance->RegisterCheckFunOpen([](std::string_view view, std::optional<int>) {
    // Reads as an implication: any view other than ChargeFirst is allowed, and ChargeFirst is
    // allowed exactly when its own rule agrees.
    return ViewManager::FunOpenAnswer{view != ViewName::ChargeFirst || FunOpenRules::Check(ViewName::ChargeFirst), ""};
  });
  SCFirstChargeRewardDataBack tiers;
  FirstChargeTier* t = tiers.add_get_reward_list();
  t->set_tier(1);
  t->add_day_states(1);
  // Counted from the engine's clock, so the hour left doesn't depend on the machine's time.
  tiers.set_rest_time(engine::Clock::Current()->UnixSeconds() + 3600);
  Push(tiers);
  // The allowed round has to come first: the second one replaces the tier data with a day in state
  // 2, after which the rule refuses the first-charge window.
  for (bool allowed : {true, false}) {
    if (!allowed) {
      SCFirstChargeRewardDataBack done;
      FirstChargeTier* d = done.add_get_reward_list();
      d->set_tier(1);
      d->add_day_states(2);
      Push(done);
      // The first round left this window open. Without closing it, the final check of the second
      // round would find it open and fail.
      ViewManager::Instance->Close(ViewName::ChargeFirst);
      h.Step();
    }
    advert->Open();
    h.Step(2);
    ASSERT_TRUE(advert->IsOpen());
    // A touch outside the picture, at the screen's corner.
    engine::Node* bg = advert->GetNode("img_bg");
    ASSERT_TRUE(bg);
    h.TapAt({5, 5});
    h.Step();
    EXPECT_TRUE(advert->IsOpen()) << "a touch outside the picture";
    ASSERT_TRUE(h.Click(bg));
    h.Step();
    EXPECT_FALSE(advert->IsOpen());
    XuiBaseView* first = ViewManager::Instance->GetView(ViewName::ChargeFirst);
    // The advert closes in both rounds, but the first-charge window follows in the allowed one
    // alone. A view that doesn't exist counts as closed.
    EXPECT_EQ(first && first->IsOpen(), allowed) << allowed;
  }
}

}  // namespace
