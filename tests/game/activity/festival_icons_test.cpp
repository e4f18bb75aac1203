// The festival icons: the button states open and close them with one pulse, the red-envelope
// icon's level and activity rule, the inspiration countdown, and where each tap leads.
#include <gtest/gtest.h>

#include <string>

#include "activity.pb.h"
#include "boss.pb.h"
#include "engine/game_scene.h"
#include "engine/text.h"
#include "game/activity/activity_ctrl.h"
#include "game/activity/activity_icon_view/activity_icon_views.h"
#include "game/common/activity_ids.h"
#include "game/common/alert.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/back_stage_activity_event_type.h"
#include "game/role/role_data.h"
#include "runtime/event_system.h"
#include "scene.pb.h"
#include "support/first_charge_advert.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

// Message for a single activity. In these tests state 1 opens the icon, and both 0 and 2 close it.
SCOneActivityBtnStateBack One(int id, int state) {
  SCOneActivityBtnStateBack msg;
  msg.mutable_info()->set_activityid(id);
  msg.mutable_info()->set_state(state);
  return msg;
}

// With nullopt the count field stays unset, which the receiver can tell apart from a count of 0.
// The countdown test depends on that difference.
SCBossInspireBack Inspire(int left, std::optional<int> cur) {
  SCBossInspireBack msg;
  msg.mutable_info()->set_lefttime(left);
  if (cur) msg.mutable_info()->set_curtimes(*cur);
  return msg;
}

class FestivalIconsTest : public InGameTest {
 protected:
  // Level writes the attribute straight into the role data. Listeners react to the write itself,
  // so the red envelope test can check the icon without a step in between.
  ActivityCtrl& Ctrl() { return *ActivityCtrl::Instance; }
  void Level(std::int64_t lv) { RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, lv); }
};

TEST_F(FestivalIconsTest, TheButtonStateOpensTheIconOnceWithOnePulseAndAnotherStateClosesIt) {
  SCActivityBtnsStateBack all;
  ActivityBtnState* s = all.add_activitybtnstatelist();
  s->set_activityid(ACTIVITY_DEFINE_SPRING_MONEY_BOSS);
  s->set_state(1);
  h.Push(all);
  h.Step(3);
  CaiShenBossView* icon = Ctrl().GetCaiShenIconView();
  ASSERT_TRUE(icon->IsOpen());
  // Kept to compare identity later: a repeated open must leave this very sprite in place.
  engine::AnimSprite* pulse = icon->GetEffect();
  ASSERT_NE(pulse, nullptr);
  h.Push(all);  // a second open
  h.Step(3);
  EXPECT_EQ(icon->GetEffect(), pulse) << "no second sprite";
  engine::Node* holder = icon->GetNode("layout_find_boss_btn");
  int pulses = 0;
  // The unchanged pointer would not reveal an extra sprite left in the holder, so the children are
  // counted as well, animated sprites only.
  for (const auto& c : holder->GetChildren()) pulses += dynamic_cast<engine::AnimSprite*>(c.get()) ? 1 : 0;
  EXPECT_EQ(pulses, 1);
  ASSERT_TRUE(h.Click("btn_find_boss"));
  EXPECT_EQ(h.Sent<CSFlyToCaiShen>().size(), 1u);
  // The closing arrives through the single-activity message, the opening came through the list, so
  // both paths are covered.
  h.Push(One(ACTIVITY_DEFINE_SPRING_MONEY_BOSS, 2));
  h.Step(3);
  EXPECT_FALSE(icon->IsOpen());
  // The sprite goes with the icon, so pulse must not be used from here on.
  EXPECT_EQ(icon->GetEffect(), nullptr);
  Ctrl().GetMoonItemIconView()->Close();  // never opened: nothing happens
  EXPECT_FALSE(Ctrl().GetMoonItemIconView()->IsOpen());
}

// The x offset counts from the middle of the screen, while y is a fixed height. On a screen 1000
// wide, an offset of -237 puts the icon at 500 - 237 = 263.
TEST_F(FestivalIconsTest, EachIconStandsAtHalfTheScreenWidthPlusItsOffsetAndItsHeight) {
  struct Case {
    XuiBaseView* icon;
    const char* layout;
    double x_offset, y;
  } cases[] = {
      {Ctrl().GetCaiShenIconView(), "layout_cai_shen_boss", -237, 155},
      {Ctrl().GetMoonItemIconView(), "layout_moon_item_rain_icon", -237, 205},
      {Ctrl().GetYearMonsterInspireView(), "layout_boss_inspire", -18, 135},
  };
  const engine::Size screen = engine::GameScene::Current()->GetScreenSize();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    c.icon->Open();
    h.Step(3);
    engine::Node* root = c.icon->GetNode(c.layout);
    ASSERT_TRUE(root && root->GetParent());
    // A node's position is relative to its parent, so the parent has to convert it before it can
    // be compared with screen coordinates.
    const engine::Vec2 at = root->GetParent()->ConvertToWorldSpace(root->GetPosition());
    EXPECT_NEAR(at.x, screen.width / 2 + c.x_offset, 0.01);
    EXPECT_NEAR(at.y, c.y, 0.01);
    c.icon->Close();
    h.Step();
  }
}

TEST_F(FestivalIconsTest, AnUntickedInspirationBuysOnlyAtTheAlertsOk) {
  YearMonsterInspireView* icon = Ctrl().GetYearMonsterInspireView();
  icon->Open();
  h.Step(3);
  // Counts only requests of type 1, the purchase. Opening the icon sends a request of the same
  // message class to ask for the buff state, which must not count as a buy.
  auto buys = [&] {
    int n = 0;
    for (const auto& r : h.Sent<CSBossInspireStateReq>()) n += r.type() == 1 ? 1 : 0;
    return n;
  };
  ASSERT_TRUE(h.Click("btn_inspire_boss"));
  h.Step();
  Alert* alert = icon->GetAlert();
  ASSERT_TRUE(alert && alert->IsOpen());
  EXPECT_EQ(alert->GetLableString(), YearMonsterInspireView::CostText());
  // The tap by itself only raises the alert. The purchase goes out with the alert's OK, which also
  // closes it.
  EXPECT_EQ(buys(), 0);
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_ok")));
  h.Step();
  EXPECT_EQ(buys(), 1);
  EXPECT_FALSE(alert->IsOpen());
}

TEST_F(FestivalIconsTest, TheYearMonsterIconTeleportsTo329AndBothMoonIconsTo186) {
  struct Case {
    int act;
    XuiBaseView* icon;
    const char* what;
    int tele;
  };
  const Case cases[] = {
      {ACTIVITY_DEFINE_BOSSBATTLEFIELD, Ctrl().GetNianShouIconView(), "year monster", 329},
      {ACTIVITY_DEFINE_MOON_ITEM_RAIN, Ctrl().GetMoonItemIconView(), "moon item rain", 186},
      {ACTIVITY_DEFINE_MOON_MONSTER_RAIN, Ctrl().GetMoonMonsterIconView(), "moon monster rain", 186},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.Push(One(c.act, 1));
    h.Step(3);
    ASSERT_TRUE(c.icon->IsOpen());
    const std::size_t before = h.Sent<CSCommonSwitchTransmitScene>().size();
    ASSERT_TRUE(h.Click("btn_find_boss"));
    const auto sent = h.Sent<CSCommonSwitchTransmitScene>();
    ASSERT_EQ(sent.size(), before + 1);
    EXPECT_EQ(sent.back().tele_id(), c.tele);
    // All three icons call their button btn_find_boss and the click goes by name, so each icon is
    // closed before the next one opens.
    h.Push(One(c.act, 0));
    h.Step(3);
    EXPECT_FALSE(c.icon->IsOpen());
  }
  // The year monster's state is kept as a number beside its icon, and it has to return to 0 too.
  EXPECT_EQ(Ctrl().GetNianShouIsOpen(), 0);
}

TEST_F(FestivalIconsTest, TheRedEnvelopeIconFollowsLevel200AndTheActivity) {
  NewYearRedPackView* icon = Ctrl().GetRedPackIconView();
  Level(199);
  GlobalEventSystem::Fire(BackStageActivityEventType::SPRING_FIREWORK_OPEN_STATE, true);
  EXPECT_FALSE(icon->IsOpen()) << "the state before the level match keeps it closed";
  icon->SetIsLevelMatch();
  EXPECT_FALSE(icon->IsOpen()) << "level 199";
  // Neither SetIsLevelMatch nor a step is needed here: the level change alone opens the icon, as
  // the activity's open state was remembered from the event fired at level 199.
  Level(200);
  EXPECT_TRUE(icon->IsOpen()) << "reaching 200 with the activity open shows it at once";
  h.Step(3);
  test_support::OpenEveryWindow();
  test_support::CloseFirstChargeAdvert(h);  // the rise to 200 popped it
  // Makes sure that the window found open below was opened by the click.
  ASSERT_FALSE(ViewManager::Instance->IsOpen(ViewName::SpringFireworkRedEnvelopRob));
  ASSERT_TRUE(h.Click(icon->GetNode("btn_find_boss")));
  h.Step(3);
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::SpringFireworkRedEnvelopRob));
  ViewManager::Instance->Close(ViewName::SpringFireworkRedEnvelopRob);
  h.Step(2);
  GlobalEventSystem::Fire(BackStageActivityEventType::SPRING_FIREWORK_OPEN_STATE, false);
  EXPECT_FALSE(icon->IsOpen()) << "the deletion closes it";
  // The level still matches after the deletion, so the next open event is enough.
  GlobalEventSystem::Fire(BackStageActivityEventType::SPRING_FIREWORK_OPEN_STATE, true);
  EXPECT_TRUE(icon->IsOpen());
  Level(150);
  // Level 150 no longer meets the rule, and the repeated level check closes the icon although the
  // activity stays open.
  icon->SetIsLevelMatch();
  EXPECT_FALSE(icon->IsOpen());
}

TEST_F(FestivalIconsTest, TheInspirationCountdownStopsAtZeroAndNeedsTheCount) {
  YearMonsterInspireView* icon = Ctrl().GetYearMonsterInspireView();
  icon->Open();
  h.Step(3);
  ASSERT_TRUE(icon->IsLoaded());
  EXPECT_EQ(h.Sent<CSBossInspireStateReq>().size(), 1u) << "an open asks for the buff state";
  auto* text = icon->GetNode<engine::Text>("djs_boss_inspire");
  // The remaining time alone starts nothing: without a count the icon stays idle and its text
  // blank.
  h.Push(Inspire(50, std::nullopt));
  h.Step(2);
  EXPECT_FALSE(icon->IsTicking()) << "an answer without the count starts no countdown";
  EXPECT_EQ(text->GetString(), "");
  h.Push(Inspire(3, 1));
  h.Step(2);
  EXPECT_TRUE(icon->IsTicking());
  EXPECT_NE(text->GetString(), "");
  // The time is taken over even without a count, 100 in place of 3, and the countdown already
  // running goes on with it.
  h.Push(Inspire(100, std::nullopt));  // no count: no new countdown, the running one goes on
  h.Step(2);
  EXPECT_EQ(icon->GetCdTime(), 100);
  EXPECT_TRUE(icon->IsTicking());
  // At 0 the text is blank at once, but the timer only ends at its next tick, hence the advance
  // before the check.
  h.Push(Inspire(0, 2));
  h.Step(2);
  EXPECT_EQ(text->GetString(), "");
  h.Advance(1.5);
  EXPECT_FALSE(icon->IsTicking()) << "the first tick stops at zero";
  // The lowest int checks that a negative remaining time reads as run out. Counting down from it
  // by one would overflow.
  h.Push(Inspire(INT32_MIN, 1));
  h.Step(2);
  EXPECT_EQ(text->GetString(), "");
}

TEST_F(FestivalIconsTest, TheInspirationAsksWithThePriceUntilTheBoxIsTicked) {
  YearMonsterInspireView* icon = Ctrl().GetYearMonsterInspireView();
  icon->Open();
  h.Step(3);
  EXPECT_EQ(YearMonsterInspireView::CostText(), "消耗2个淬元石(5级)鼓舞一次，攻击提升10%");
  // Calls the handler directly in place of a click, so only the alert logic is exercised.
  icon->OnInspireBtnClick();
  Alert* alert = icon->GetAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(alert->IsOpen());
  auto buys = [&] {
    int n = 0;
    for (const auto& r : h.Sent<CSBossInspireStateReq>()) n += r.type() == 1 ? 1 : 0;
    return n;
  };
  EXPECT_EQ(buys(), 0);
  // Ticks the box, then closes the alert without its OK. The one buy counted below therefore comes
  // from the second tap.
  alert->SetIsNolongerTips(true);
  alert->Close();
  icon->OnInspireBtnClick();
  EXPECT_EQ(buys(), 1) << "a ticked box buys at once";
}

}  // namespace
