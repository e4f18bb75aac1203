// The cross escort on the shipped table (scene 8, cart home (25, 14); winning bands 1000-1999
// and 2000-999999, other-camp bands 500-1499 and 1500-999999): the claim checks and red dot,
// the claim buttons of the rows, the scroll to the player's band, the cart walk and the pane.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "core/scene_event_type.h"
#include "cross_service_escort.pb.h"
#include "engine/text.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_escort/cell/cross_service_escort_cells.h"
#include "game/cross_service_escort/cross_service_escort_ctrl.h"
#include "game/cross_service_escort/cross_service_escort_view.h"
#include "game/cross_service_escort/fuben_cross_service_escort_view.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/tumota/tumota_ctrl.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/offered_windows.h"

namespace {

using Ctrl = CrossServiceEscortCtrl;

// The player starts in camp 2 with id 88 and every window is unlocked. Gift uses the same id as
// its default first escorter, so a plain Gift(2, score) describes a player whose camp won and who
// escorted best.
class CrossEscortTest : public InGameTest {
 protected:
  static constexpr std::int64_t kMe = 88;
  void SetUp() override {
    InGameTest::SetUp();
    test_support::OpenEveryWindow();
    Me(2, kMe);
  }
  static void Me(int camp, std::int64_t id) {
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, camp);
    RoleData::Instance->SetAttr(OBJ_ATTR::ENTITY_ID, id);
  }
  // Builds the whole reward record and steps once so that it is handled before the caller checks
  // anything. An empty first leaves the camp field unset, which differs from sending 0. A state of
  // 0 means still to claim and 1 means taken. The fixed role name contains markup syntax for the
  // personal row's plain-text check.
  void Gift(std::optional<int> first, int score, int camp_state = 0, std::int64_t first_role = kMe,
            int personal_state = 0) {
    SCCrossServiceGetGiftInfo msg;
    if (first) msg.set_fristcountryid(*first);
    msg.set_countryscore(score);
    msg.set_countrygiftstate(camp_state);
    msg.set_fristroleid(first_role);
    msg.set_fristrolename("s2.{color;ff0000;甲}");
    msg.set_personalgiftstate(personal_state);
    h.Push(msg);
    h.Step();
  }
  // The order is winning camp, other camp, personal; the expected triples in the tests rely on it.
  static std::vector<int> Checks() {
    return {Ctrl::CheackWinGiftTips(), Ctrl::CheackLostGiftTips(), Ctrl::CheackPersonalGiftTips()};
  }
  // State 1 under key 1 counts as running and blocks the claims; state 2 lets them through again.
  static void Running(bool running) { CrossActivityData::Instance->SetActivityState({{1, running ? 1 : 2}}); }
  CrossServiceEscortJiFenView* OpenJiFen() {
    ViewManager::Instance->Open(ViewName::CrossServiceEscortJiFenView);
    h.Step(2);
    return h.Window<CrossServiceEscortJiFenView>(ViewName::CrossServiceEscortJiFenView);
  }
  // Whether each row's claim button shows, and for the shown ones whether it is enabled.
  static std::vector<std::string> Claims(ListView* list) {
    std::vector<std::string> out;
    for (BaseRender* cell : list->GetAllItems()) {
      engine::Node* btn = cell->FindDescendantByName("getBtn");
      // A row without the button and a row with an invisible one both count as hidden, so the
      // result keeps one entry per row in list order.
      if (!btn || !btn->IsVisible()) {
        out.push_back("hidden");
        continue;
      }
      auto* b = dynamic_cast<engine::Button*>(btn);
      // Anything visible that is not an enabled button reads as taken, including a node of another
      // type.
      out.push_back(b && b->IsEnabled() ? "claim" : "taken");
    }
    return out;
  }
};

TEST_F(CrossEscortTest, ClaimChecksFollowTheCampTheScoreAndTheRunningActivity) {
  EXPECT_EQ(Checks(), (std::vector<int>{0, 0, 0})) << "before the first record";
  struct Case {
    const char* what;
    int camp;
    std::optional<int> first;
    int score, camp_state, personal_state;
    std::vector<int> checks;
  };
  // The scores sit on the band edges: 1000 claims and 999 does not for the winner, 500 claims and
  // 499 does not for another camp. The personal check ignores the score, so it still holds at 999.
  // With both camps 0 nothing may be claimed, although the player's camp equals the first camp.
  const Case cases[] = {
      {"winning camp at the first band's low score, first escorter", 2, 2, 1000, 0, 0, {1, 0, 1}},
      {"winning camp just below every band", 2, 2, 999, 0, 0, {0, 0, 1}},
      {"winning camp above the first band still claims", 2, 2, 5000, 0, 0, {1, 0, 1}},
      {"camp reward taken", 2, 2, 1500, 1, 0, {0, 0, 1}},
      {"personal reward taken", 2, 2, 1500, 0, 1, {1, 0, 0}},
      {"another camp won, mine scored enough", 3, 2, 500, 0, 0, {0, 1, 0}},
      {"another camp won, mine scored too little", 3, 2, 499, 0, 0, {0, 0, 0}},
      {"no first camp", 2, 0, 1500, 0, 0, {0, 0, 0}},
      {"no camp of my own", 0, 0, 1500, 0, 0, {0, 0, 0}},
      {"no camp of my own, any first", 0, 2, 1500, 0, 0, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Me(c.camp, kMe);
    Gift(c.first, c.score, c.camp_state, kMe, c.personal_state);
    EXPECT_EQ(Checks(), c.checks);
    // No new record is pushed here, so the checks have to look at the activity state at the moment
    // they are called.
    Running(true);
    EXPECT_EQ(Checks(), (std::vector<int>{0, 0, 0})) << "while the activity runs";
    Running(false);
  }
  // The record still names role 88 as first escorter while the player is now 77. The camp reward
  // stays claimable because it depends on the camp and not on the role.
  Me(2, 77);
  Gift(2, 1500);
  EXPECT_EQ(Checks(), (std::vector<int>{1, 0, 0})) << "another role escorted best";
}

TEST_F(CrossEscortTest, TheRedDotCountsTheFirstCheckThatHoldsAndTheRecordIsAskedOnEachMainRoleData) {
  // At least one query has already gone out by now, so the test compares against this count
  // instead of expecting a fixed total.
  const std::size_t asked = h.Sent<CSGetCrossServiceGiftReq>().size();
  EXPECT_GE(asked, 1u);
  GlobalEventSystem::Fire(LoginEventType::RECV_MAIN_ROLE_INFO);
  h.Step();
  ASSERT_EQ(h.Sent<CSGetCrossServiceGiftReq>().size(), asked + 1);
  // Type 1 asks for the record and goes with gift type 0; the claim buttons send type 2.
  EXPECT_EQ(h.Sent<CSGetCrossServiceGiftReq>().back().type(), 1);
  EXPECT_EQ(h.Sent<CSGetCrossServiceGiftReq>().back().gifttype(), 0);

  // Both the winning-camp and the personal check hold for this record, yet the reminder is 1 and
  // not 2.
  Gift(2, 1500);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossServiceEscort), 1);
  Gift(2, 1500, 1, kMe, 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossServiceEscort), 0);
  // Camp 3 lost to camp 2, and 600 lies in the other-camp band 500-1499, so the dot now rests on
  // the second check alone.
  Me(3, kMe);
  Gift(2, 600);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossServiceEscort), 1);
}

TEST_F(CrossEscortTest, RowsShowTheirClaimOnlyInsideTheirBandAndScrollToThePlayersBand) {
  CrossServiceEscortJiFenView* v = OpenJiFen();
  ASSERT_TRUE(v && v->IsLoaded());
  ListView* win = v->GetPageList(1);
  ASSERT_TRUE(win);
  EXPECT_EQ(Claims(win), (std::vector<std::string>{"hidden", "hidden"})) << "before the record";
  // 2500 is above the first winning band and inside 2000-999999, so only row 2 shows its button
  // and the list is to scroll to row 2.
  Gift(2, 2500);
  EXPECT_EQ(Claims(win), (std::vector<std::string>{"hidden", "claim"}));
  EXPECT_EQ(v->GetPendingScroll(), 2);
  auto* jifen = dynamic_cast<engine::Text*>(win->GetItemAt(2)->FindDescendantByName("jifenText"));
  ASSERT_TRUE(jifen);
  EXPECT_EQ(jifen->GetString(), "2000-999999");
  // The scroll is delayed: it is still pending right after the record and is cleared once this
  // time has passed.
  h.Advance(0.25);
  EXPECT_EQ(v->GetPendingScroll(), 0) << "the scroll ran";
  // The same score with the camp reward taken keeps row 2's button visible but disabled.
  Gift(2, 2500, 1);
  EXPECT_EQ(Claims(win), (std::vector<std::string>{"hidden", "taken"}));
  EXPECT_EQ(v->GetPendingScroll(), 1) << "a taken reward scrolls to band 1";
  // 500 would be enough for another camp but is below the winning bands, so no row claims and the
  // scroll target is band 1.
  Gift(2, 500);
  EXPECT_EQ(Claims(win), (std::vector<std::string>{"hidden", "hidden"})) << "outside every band";
  EXPECT_EQ(v->GetPendingScroll(), 1);

  // With no first camp the other-camp rows still claim, while their tab's dot stays off.
  ASSERT_TRUE(h.Click("jifen_tab_2"));
  h.Step();
  EXPECT_EQ(v->GetSelectTab(), 2);
  EXPECT_TRUE(v->GetNode("losePane")->IsVisible());
  EXPECT_FALSE(v->GetNode("winPane")->IsVisible());
  // 1600 falls in the second other-camp band, 1500-999999. The row decides by score and activity,
  // while the dot also needs a first camp.
  Gift(0, 1600);
  ListView* lose = v->GetPageList(2);
  ASSERT_TRUE(lose);
  EXPECT_EQ(Claims(lose), (std::vector<std::string>{"hidden", "claim"}));
  EXPECT_EQ(v->GetPendingScroll(), 2);
  engine::Node* dot = v->GetTabList()->GetItemAt(2)->FindDescendantByName("readPosPic");
  ASSERT_TRUE(dot);
  EXPECT_FALSE(dot->IsVisible());
  // The record is pushed again after the state change, and the rows drawn from it must hide both
  // claims.
  Running(true);
  Gift(0, 1600);
  EXPECT_EQ(Claims(lose), (std::vector<std::string>{"hidden", "hidden"})) << "while the activity runs";

  Running(false);
  // Camp 3 as the winner makes the player's camp 2 a real loser, so the row 2 button can be
  // clicked and its request checked.
  Gift(3, 1600);
  const std::size_t sent = h.Sent<CSGetCrossServiceGiftReq>().size();
  ASSERT_TRUE(h.Click(lose->GetItemAt(2)->FindDescendantByName("getBtn")));
  ASSERT_EQ(h.Sent<CSGetCrossServiceGiftReq>().size(), sent + 1);
  EXPECT_EQ(h.Sent<CSGetCrossServiceGiftReq>().back().type(), 2);
  // Gift type 1 is the other-camp reward; the personal row sends 2.
  EXPECT_EQ(h.Sent<CSGetCrossServiceGiftReq>().back().gifttype(), 1);
}

TEST_F(CrossEscortTest, ThePersonalRowNamesTheFirstEscorterAndClaimsForHimOnly) {
  CrossServiceEscortJiFenView* v = OpenJiFen();
  ASSERT_TRUE(v && v->IsLoaded());
  ASSERT_TRUE(h.Click("jifen_tab_3"));
  h.Step();
  ListView* personal = v->GetPageList(3);
  ASSERT_TRUE(personal && personal->GetCount() == 1);
  Gift(2, 1500);
  // Looks the text up in the row on each call, so it reads what the latest record painted. A
  // missing node gives a marker string, and the comparison fails instead of dereferencing null.
  auto text = [&](const char* name) {
    auto* t = dynamic_cast<engine::Text*>(personal->GetItemAt(1)->FindDescendantByName(name));
    return t ? t->GetString() : std::string("<missing>");
  };
  EXPECT_EQ(text("zhanmenText"), "白虎阵营");
  EXPECT_EQ(text("nameText"), "s2.{color;ff0000;甲}") << "a plain text, not markup";
  EXPECT_EQ(Claims(personal), std::vector<std::string>{"claim"});
  const std::size_t sent = h.Sent<CSGetCrossServiceGiftReq>().size();
  ASSERT_TRUE(h.Click(personal->GetItemAt(1)->FindDescendantByName("getBtn")));
  ASSERT_EQ(h.Sent<CSGetCrossServiceGiftReq>().size(), sent + 1);
  EXPECT_EQ(h.Sent<CSGetCrossServiceGiftReq>().back().type(), 2);
  EXPECT_EQ(h.Sent<CSGetCrossServiceGiftReq>().back().gifttype(), 2);
  // Gift still sends the role id and name here; only the first camp is 0. The row must go by the
  // camp, show the placeholder in both texts and hide the claim, although the player is the named
  // escorter.
  Gift(0, 1500);
  EXPECT_EQ(text("zhanmenText"), "虚位以待");
  EXPECT_EQ(text("nameText"), "虚位以待");
  EXPECT_EQ(Claims(personal), std::vector<std::string>{"hidden"});
}

TEST_F(CrossEscortTest, TheMainWindowAsksForTheRecordShowsTheDotAndLeadsToTheMapAndTheRewards) {
  const std::size_t asked = h.Sent<CSGetCrossServiceGiftReq>().size();
  ViewManager::Instance->Open(ViewName::CrossServiceEscortView);
  h.Step(2);
  auto* v = h.Window<CrossServiceEscortView>(ViewName::CrossServiceEscortView);
  ASSERT_TRUE(v && v->IsLoaded());
  // Opening the window sends its own query on top of the earlier ones. No record has come in yet,
  // so the dot is still hidden in the next check.
  EXPECT_EQ(h.Sent<CSGetCrossServiceGiftReq>().size(), asked + 1);
  EXPECT_FALSE(v->GetNode("redPic")->IsVisible());
  Gift(2, 1500);
  EXPECT_TRUE(v->GetNode("redPic")->IsVisible());
  // The same claimable record must turn the dot off when it arrives while the activity runs.
  Running(true);
  Gift(2, 1500);
  EXPECT_FALSE(v->GetNode("redPic")->IsVisible());

  ASSERT_TRUE(h.Click("gotoBtn"));
  ASSERT_EQ(h.Sent<CSCommonSwitchTransmitScene>().size(), 1u);
  EXPECT_EQ(h.Sent<CSCommonSwitchTransmitScene>().back().tele_id(), 71);
  ASSERT_TRUE(h.Click("getBtn"));
  h.Step(2);
  auto* jifen = h.Window<CrossServiceEscortJiFenView>(ViewName::CrossServiceEscortJiFenView);
  ASSERT_TRUE(jifen && jifen->IsOpen());
  // The rewards window opens on its first tab when it is reached through this button.
  EXPECT_EQ(jifen->GetSelectTab(), 1);
  auto* need = jifen->GetNode<engine::Text>("winGetText");
  ASSERT_TRUE(need);
  EXPECT_EQ(need->GetString(), "阵营积分排名前1可领取");
}

TEST_F(CrossEscortTest, TheRankingTabsAskForCampAndPersonalScores) {
  ViewManager::Instance->Open(ViewName::CrossServiceEscortJiFenRankView);
  h.Step(2);
  auto* v = h.Window<CrossServiceEscortJiFenRankView>(ViewName::CrossServiceEscortJiFenRankView);
  ASSERT_TRUE(v && v->IsLoaded());
  // Opening alone already asks for the first tab's ranking, type 15; choosing the second tab asks
  // for 16. The panes swap with the tab, so exactly one of the two shows.
  EXPECT_EQ(TumotaCtrl::Instance->last_rank_type, 15);
  EXPECT_TRUE(v->GetNode("lianmenPane")->IsVisible());
  EXPECT_FALSE(v->GetNode("myPane")->IsVisible());
  ASSERT_TRUE(h.Click("jifen_rank_tab_2"));
  h.Step();
  EXPECT_EQ(TumotaCtrl::Instance->last_rank_type, 16);
  EXPECT_EQ(v->GetSelectTab(), 2);
  EXPECT_TRUE(v->GetNode("myPane")->IsVisible());
  EXPECT_FALSE(v->GetNode("lianmenPane")->IsVisible());
}

// Adds the cart position reply and scene changes to the reward fixture. Track plays the server's
// answer to a tracking request, and WalksTo checks where the resulting path ends.
class CrossEscortWalkTest : public CrossEscortTest {
 protected:
  MainRole& me() { return *Scene::Instance->GetMainRole(); }
  void Track(int x, int y, std::int64_t role) {
    SCTrackEscortReqInfo msg;
    msg.set_escortx(x);
    msg.set_escorty(y);
    msg.set_roleid(role);
    h.Push(msg);
    h.Step();
  }
  // The path holds world positions, so the tile is converted before comparing. The empty check
  // must come before back(), which is undefined on an empty list.
  bool WalksTo(int x, int y) {
    return me().GetIsPathing() && !me().GetPathPosList().empty() &&
           me().GetPathPosList().back() == HandleRenderUnit::Instance->LogicToWorldXY(x, y);
  }
  void Enter(int scene, int x, int y) {
    SCEnterScene msg;
    msg.set_scene_id(scene);
    msg.set_pos_x(x);
    msg.set_pos_y(y);
    msg.set_dir(4);
    h.Push(msg);
    h.Step(3);
  }
};

TEST_F(CrossEscortWalkTest, TheCartWalkGoesToTheCartOrItsHomeAndThePaneFollowsTheScene) {
  FubenCrossServiceEscortView* pane = FubenCtrl::Instance->GetCrossServiceEscortView();
  ASSERT_TRUE(pane);
  EXPECT_FALSE(pane->IsOpen());
  Enter(8, 20, 12);
  EXPECT_TRUE(pane->IsOpen()) << "the escort map opens the pane";
  h.Step(3);
  ASSERT_TRUE(h.Click("escortBtn"));
  // The click only sends the request; the walk is checked after the server's answer, which Track
  // supplies below.
  EXPECT_EQ(h.Sent<CSTrackEscortReq>().size(), 1u);

  // Switched on first so that the test proves the tracking answer turns it off before walking.
  me().SetIsAutoFight(true);
  Track(22, 12, 9);
  EXPECT_FALSE(me().GetIsAutoFight());
  EXPECT_TRUE(WalksTo(22, 12));
  EXPECT_EQ(me().GetMoveEndType(), MoveEndType::MovetoCrossServiceEscort);
  // The walk carries the role id from the answer as its target, so the end of the walk knows whose
  // cart it is.
  EXPECT_EQ(me().GetMoveEndTarget(), 9);
  // A zero in either coordinate means the cart has no usable tile. 25,0 and 0,14 each hold half of
  // the home tile, which shows that one zero is enough, and the fallback walk has no end action.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{25, 0}, std::pair{0, 14}}) {
    Track(x, y, 9);
    EXPECT_TRUE(WalksTo(25, 14)) << x << "," << y << " walks to the cart's home";
    EXPECT_EQ(me().GetMoveEndType(), MoveEndType::None);
  }
  Enter(1, 60, 40);
  EXPECT_FALSE(pane->IsOpen()) << "any other scene closes it";
}

}  // namespace
