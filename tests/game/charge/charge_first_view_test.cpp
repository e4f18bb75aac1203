// The first-charge window on the in-game client: the tier it opens on, the tier and day choice,
// the pay rows by lifetime recharge, the day text, the showcase and try-on, the extra offer's
// count-down and the closing once nothing is left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charge_first.pb.h"
#include "engine/anim_sprite.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/charge/charge_first_ctrl.h"
#include "game/charge/charge_first_data.h"
#include "game/charge/charge_first_view.h"
#include "game/common/game_vo_manager.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/role/role_data.h"
#include "game/role/role_display.h"
#include "one_yuan_gift.pb.h"
#include "runtime/fun_open_rules.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"
#include "support/pay_checks.h"
#include "support/scoped_named_table.h"
#include "first_charge_window_test.h"

namespace {

// Numbers the tiers from 1 by their place in the list. The end moment must be given here, because
// the window counts down to it on the clock that the test controls.
SCFirstChargeRewardDataBack Tiers(const std::vector<std::vector<int>>& tiers, std::int64_t rest, int extra = 0) {
  SCFirstChargeRewardDataBack msg;
  int n = 0;
  for (const std::vector<int>& days : tiers) {
    FirstChargeTier* t = msg.add_get_reward_list();
    t->set_tier(++n);
    for (int d : days) t->add_day_states(d);
  }
  msg.set_rest_time(rest);
  msg.set_other_state(extra);
  return msg;
}

class ChargeFirstViewTest : public FirstChargeWindowTest<ChargeFirstView> {
 protected:
  void SetUp() override {
    FirstChargeWindowTest::SetUp();
    // The extra offer counts on the device's wall clock, which the test moves by hand.
    saved_clock_ = engine::Clock::Current();
    // Done after the base set-up, so the client has started before the hand-moved clock takes
    // over. From here on each reading of the current clock goes to the fixture's own member.
    engine::Clock::SetCurrent(&wall_);
  }
  void TearDown() override {
    // Puts the old clock back before the client is taken down. The manual clock dies with the
    // fixture, and a pointer left to it would dangle in the next test.
    engine::Clock::SetCurrent(saved_clock_);
    FirstChargeWindowTest::TearDown();
  }
  std::int64_t Now() { return wall_.UnixSeconds(); }
  // Moves the wall clock and lets the window's one-second count-down run.
  void Pass(int seconds) {
    // Wall time and engine time are separate and both must move: the first sets how much of the
    // offer is left, the second makes the timer run. 1.05 seconds is just over one period, so the
    // count-down ticks once.
    wall_.SetUnixSeconds(wall_.UnixSeconds() + seconds);
    h.Advance(1.05);
    h.Step();
  }
  engine::ManualClock wall_{0, 1'700'000'000};
  engine::Clock* saved_clock_ = nullptr;
  // Without a tab the window opens as from its icon; a tab is passed on with the request.
  ChargeFirstView* Open(std::optional<int> tab = std::nullopt) { return OpenWindow(ViewName::ChargeFirst, tab); }
};

TEST_F(ChargeFirstViewTest, TheTabAskedServesOnlyTheCheckAndTheInitialChoiceShowsItsTier) {
  // Tier 1 is finished, tier 2 has nothing to fetch and tier 3 has one day ready, so tier 3 is the
  // one to show whatever tab was asked for.
  Push(Tiers({{2, 2, 2}, {0, 0, 0}, {1, 0, 0}}, Now() + 3600));
  ChargeFirstView* v = Open(TabIndex::charge_first_zidongshiqu);
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetListIndex(), 3) << "the tier with a day to fetch";
  EXPECT_EQ(v->GetAwardIndex(), 1);
  EXPECT_TRUE(v->GetTierButton(3)->IsSelect());
  EXPECT_FALSE(v->GetTierButton(2)->IsSelect());
}

TEST_F(ChargeFirstViewTest, AnExtraRewardToFetchOpensTheExtraTab) {
  // Tier 1 has a day to fetch as well, so this also shows that a ready extra reward goes before a
  // ready tier.
  Push(Tiers({{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}, Now() + 3600, 1));
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  EXPECT_EQ(v->GetListIndex(), 4);
  EXPECT_FALSE(Shown(v, "layout_bubble_1"));
}

TEST_F(ChargeFirstViewTest, ThePayRowsFollowTheLifetimeRecharge) {
  Push(Tiers({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, Now() + 3600));
  // One below the boundary: 499 shows the first pay row, 500 the second.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 499);
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  h.Step(2);
  EXPECT_TRUE(Shown(v, "layout_btn_charge"));
  EXPECT_FALSE(Shown(v, "layout_btn_charge2"));
  EXPECT_FALSE(Shown(v, "btn_charge"));
  for (const char* b : {"btn_1", "btn_2", "btn_3", "btn_4"})
    EXPECT_TRUE(Shown(v, InRow(v, "layout_btn_charge", b))) << b;
  EXPECT_FALSE(Shown(v, InRow(v, "layout_btn_charge", "btn_5"))) << "the 10-yuan button never shows";
  EXPECT_EQ(dynamic_cast<engine::Button*>(InRow(v, "layout_btn_charge", "btn_1"))->GetTitleText(), "500元");
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 500);
  // The window is told to redraw after the attribute changes, so the check does not depend on the
  // attribute refreshing it.
  v->Flush();
  h.Step(2);
  EXPECT_FALSE(Shown(v, "layout_btn_charge"));
  EXPECT_TRUE(Shown(v, "layout_btn_charge2")) << "tier not reached";
  // A day in state 1 takes the pay row away and puts the claim button in its place, although the
  // lifetime recharge has not changed.
  Push(Tiers({{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}, Now() + 3600));
  h.Step(2);
  EXPECT_FALSE(Shown(v, "layout_btn_charge2"));
  EXPECT_TRUE(Shown(v, "btn_charge")) << "a day to fetch";
  EXPECT_TRUE(v->GetNode<engine::Button>("btn_charge")->IsEnabled());
  // The claim sends the tier and the day.
  ASSERT_TRUE(h.Click(v->GetNode("btn_charge")));
  ASSERT_EQ(h.Sent<CSGetFirstChargeReward>().size(), 1u);
  EXPECT_EQ(h.Sent<CSGetFirstChargeReward>()[0].type(), 1);
  EXPECT_EQ(h.Sent<CSGetFirstChargeReward>()[0].index(), 1);
}

TEST_F(ChargeFirstViewTest, TheSecondPayRowPaysItsAmountsAndOpensTheShop) {
  Push(Tiers({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, Now() + 3600));
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 500);
  // The amounts follow the buttons' order, so button i pays entry i - 1. The fourth button has no
  // amount and leads to the shop.
  const std::int64_t yuan[] = {500, 200, 98};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // Set again in each round, because the helper also checks the refusal without a server and the
    // next payment needs one.
    GameVoManager::Instance->GetUserVo().real_server_id = 7;
    ChargeFirstView* v = Open();
    ASSERT_TRUE(v);
    h.Step(2);
    ASSERT_TRUE(Shown(v, "layout_btn_charge2"));
    engine::Node* b = InRow(v, "layout_btn_charge2", ("btn_" + std::to_string(i)).c_str());
    ASSERT_TRUE(b);
    test_support::ExpectPaysThenRefusesWithoutServer(
        h, yuan[i - 1], [&] { ASSERT_TRUE(h.Click(b)); }, [&] { ASSERT_TRUE(h.Click(b)); });
  }
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(h.Click(InRow(v, "layout_btn_charge2", "btn_4")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ChargePlatForm));
}

TEST_F(ChargeFirstViewTest, TheExtraTabClaimsWithTypeZeroAndTheShownDay) {
  Push(Tiers({{2, 2, 2}, {0, 0, 0}, {0, 0, 0}}, Now() + 3600, 1));
  // At 500 the window is past the first pay row, which would otherwise compete with the claim
  // button for the same place.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT, 500);
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  h.Step(2);
  ASSERT_EQ(v->GetListIndex(), ChargeFirstData::kExtraTier);
  ASSERT_TRUE(Shown(v, "btn_charge"));
  ASSERT_TRUE(h.Click(v->GetNode("btn_charge")));
  const auto sent = h.Sent<CSGetFirstChargeReward>();
  ASSERT_EQ(sent.size(), 1u);
  // The extra reward is tier 4 inside the window but goes out as type 0, while an ordinary tier is
  // sent under its own number. The index still follows the day on show.
  EXPECT_EQ(sent[0].type(), 0);
  EXPECT_EQ(sent[0].index(), v->GetAwardIndex());
}

TEST_F(ChargeFirstViewTest, AFullyFetchedTierCannotBeChosen) {
  Push(Tiers({{1, 0, 0}, {2, 2, 2}, {0, 0, 0}}, Now() + 3600));
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_EQ(v->GetListIndex(), 1);
  // The click itself lands, so the unchanged choice is the window's refusal and not a missed
  // button. Tier 3 has nothing to fetch either but can be chosen: it is the finished state that
  // blocks.
  ASSERT_TRUE(h.Click(v->GetTierButton(2)));
  EXPECT_EQ(v->GetListIndex(), 1);
  ASSERT_TRUE(h.Click(v->GetTierButton(3)));
  EXPECT_EQ(v->GetListIndex(), 3);
}

TEST(ChargeFirstDayText, DayThreeCountsTheDaysUntilItCanBeFetched) {
  // The wait counts from the day that can be fetched now. With 1, 0, 0 day 1 is ready, so day 3 is
  // 2 days away; with 2, 1, 0 day 2 is ready and day 3 is 1 away. There is no wait for a day that
  // is itself ready, nor for a tier not yet reached.
  struct Case {
    int day;
    std::vector<int> days;
    int change;
    std::optional<int> wait;
  } cases[] = {
      {1, {1, 0, 0}, 1, std::nullopt}, {2, {1, 0, 0}, 1, 1},           {3, {1, 0, 0}, 1, 2}, {3, {2, 1, 0}, 1, 1},
      {3, {2, 2, 1}, 1, std::nullopt}, {3, {0, 0, 0}, 0, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(ChargeFirstView::DayLimitDays(c.day, c.days, c.change), c.wait) << c.day;
}

TEST_F(ChargeFirstViewTest, ADayTabChoosesTheDayAndTheDayTextTellsTheWait) {
  Push(Tiers({{1, 0, 0}}, Now() + 3600));
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v && v->GetDayBar());
  v->GetDayBar()->SelectIndex(3);
  h.Step(2);
  EXPECT_EQ(v->GetAwardIndex(), 3);
  EXPECT_TRUE(Shown(v, "day_text"));
  EXPECT_EQ(v->GetNode<engine::Text>("day_text")->GetString(), "2天后可领取");
  // A day that must still be waited for keeps the claim button disabled, so no claim can go out
  // early.
  EXPECT_FALSE(v->GetNode<engine::Button>("btn_charge")->IsEnabled());
  Push(Tiers({{2, 1, 0}}, Now() + 3600));
  // Day 3 is chosen again after the new data, so the text read is that of day 3 whichever day the
  // update put on show.
  v->GetDayBar()->SelectIndex(3);
  h.Step(2);
  EXPECT_EQ(v->GetNode<engine::Text>("day_text")->GetString(), "1天后可领取");
}

TEST_F(ChargeFirstViewTest, TheShowcasePlaysTheTiersLook) {
  Push(Tiers({{2, 2, 2}, {1, 0, 0}, {0, 0, 0}}, Now() + 3600));
  // Set before the window opens, so the first look is already built for this sex.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_SEX, 0);
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v && v->GetShowcase());
  EXPECT_EQ(v->GetListIndex(), 2);
  EXPECT_EQ(v->GetShowcase()->GetSheetPath(), "res/role/40001/big_stand.png");
  // Choosing a tier swaps the sheet at once; no step is needed between the click and the check.
  ASSERT_TRUE(h.Click(v->GetTierButton(3)));
  EXPECT_EQ(v->GetShowcase()->GetSheetPath(), "res/wuqi/50001/big_stand.png");
}

TEST_F(ChargeFirstViewTest, CellsPastATiersRewardsAreEmptiedAndHidden) {
  Push(Tiers({{1, 0, 0}, {1, 0, 0}, {0, 0, 0}}, Now() + 3600));
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->GetCell(4));
  EXPECT_TRUE(v->GetCell(4)->IsVisible()) << "day 1 has four rewards";
  v->GetDayBar()->SelectIndex(2);  // three rewards
  h.Step();
  EXPECT_FALSE(v->GetCell(4)->IsVisible());
  // Hiding alone is not enough: the cell must also lose its data, or day 1's fourth reward would
  // remain in it.
  EXPECT_FALSE(v->GetCell(4)->GetData().has_value());
  EXPECT_TRUE(v->GetCell(3)->IsVisible());
}

TEST_F(ChargeFirstViewTest, TheOfferEndingAtZeroRemovesItsTabOnceAndChoosesOnce) {
  // The initial choice finds tier 2 (a day to fetch); the player looks at tier 1 meanwhile.
  Push(Tiers({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}}, Now() + 2));
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  ChargeFirstRender* extra = v->GetTierButton(4);
  ChargeFirstRender* tier1 = v->GetTierButton(1);
  ASSERT_TRUE(extra && tier1);
  EXPECT_EQ(v->GetListIndex(), 2);
  EXPECT_TRUE(extra->IsVisible());
  EXPECT_TRUE(Shown(v, "time_text"));
  // Remembered while the extra tab is still there, to show later that the buttons move up or down
  // when it goes.
  const engine::Vec2 before = tier1->GetPosition();
  // Moves away from the tier that the initial choice would take. A later return to 2 then proves
  // that the choice was made again.
  ASSERT_TRUE(h.Click(tier1));
  Pass(1);
  EXPECT_TRUE(extra->IsVisible()) << "one second left";
  EXPECT_EQ(v->GetListIndex(), 1);
  // The offer had 2 seconds. The first pass left 1 and the tab stayed; this one reaches 0, which
  // already counts as ended.
  Pass(1);
  EXPECT_FALSE(extra->IsVisible()) << "at exactly 0";
  EXPECT_FALSE(Shown(v, "time_text"));
  EXPECT_EQ(v->GetListIndex(), 2) << "the initial choice ran";
  const engine::Vec2 closed = tier1->GetPosition();
  EXPECT_NE(closed.y, before.y);
  EXPECT_TRUE(Shown(v, "layout_shuxian_2"));
  // Sets a trap for a repeated ending: with tier 1 chosen and its button back in the old place, a
  // second run would change both the choice and the position.
  ASSERT_TRUE(h.Click(tier1));
  tier1->SetPosition(before);  // a second closing would move it again
  Pass(1);
  Pass(1);
  EXPECT_EQ(tier1->GetPosition().y, before.y) << "the gap closes once";
  EXPECT_EQ(v->GetListIndex(), 1) << "and the choice is not made again";
}

TEST_F(ChargeFirstViewTest, TheLastClaimClosesTheWindowAndSendsTheTenYuanOperation) {
  // One day is left in all three tiers, the extra is fetched and its offer is over. That single
  // day is enough for the window to open.
  Push(Tiers({{2, 2, 1}, {2, 2, 2}, {2, 2, 2}}, Now() - 10, 2));
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v);
  ASSERT_TRUE(v->IsOpen());
  EXPECT_TRUE(h.Sent<CSTenYuanGiftOpReq>().empty());
  // The update with nothing left closes the open window, and the ten-yuan request goes out with
  // that closing, not with the opening above.
  Push(Tiers({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}, Now() - 10, 2));
  EXPECT_FALSE(v->IsOpen());
  ASSERT_EQ(h.Sent<CSTenYuanGiftOpReq>().size(), 1u);
  EXPECT_EQ(h.Sent<CSTenYuanGiftOpReq>()[0].op_type(), 2);
  EXPECT_FALSE(FunOpenRules::Check(ViewName::ChargeFirst)) << "the unlock check refuses it now";
}

TEST_F(ChargeFirstViewTest, TwoTryOnsLeaveTheDisplayInOnePlace) {
  // Tier 3's day-2 look is a mount here, which lowers the display.
  ScopedNamedTable awards("FirstRechargeAwardCfg");
  // Tier 1 has its look on day 2 and tier 3 a different one on its own day 2, so the two try-on
  // buttons dress different parts and can be told apart.
  awards.Set(std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"autoOpenLevel": 80, "Recharge": {
      "1": {"gold": 500, "Awards": {"1": {"Rewards": [{"id": 2001, "count": 1}]},
                                    "2": {"Rewards": [{"id": 2073, "count": 1, "fashion_cfg": [6, 1]}]}}},
      "3": {"gold": 900, "Awards": {"2": {"Rewards": [{"id": 2074, "count": 1, "fashion_cfg": [3, 1]}]}}}},
      "extraAward": []})")));
  Push(Tiers({{1, 0}}, Now() + 3600));
  ChargeFirstView* v = Open();
  ASSERT_TRUE(v && v->GetRoleDisplay());
  v->GetDayBar()->SelectIndex(2);
  h.Step();
  // The first button tries on the look of the tier on show; the next one goes on to the mount from
  // tier 3.
  ASSERT_TRUE(h.Click(v->GetNode("fashion_look")));
  EXPECT_TRUE(Shown(v, "layout_fashion_look"));
  EXPECT_EQ(v->GetRoleDisplay()->GetParts().wing, 30001) << "tier 1's wings of day 2";
  ASSERT_TRUE(h.Click(v->GetNode("all_look")));
  const engine::Vec2 once = v->GetRoleDisplay()->GetPosition();
  EXPECT_EQ(v->GetRoleDisplay()->GetParts().mount, 20001);
  // The same try-on again must place the display from its stored origin, not from where it stands.
  // It stays 140 below the origin; lowering it from the current place would make that 280 after
  // the second press.
  ASSERT_TRUE(h.Click(v->GetNode("all_look")));
  EXPECT_EQ(v->GetRoleDisplay()->GetPosition().y, once.y);
  EXPECT_EQ(v->GetRoleDisplay()->GetOrigin().y - once.y, 140);
}

}  // namespace
