// The two-team melee: the team split and the player's place, the red dot, the main window's
// state block and rewards, the rank window and the reward window's tabs, rows and claim.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/widgets.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/mainui/componment/mainui_icon.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_view.h"
#include "game/manypeoplepk/many_people_pk_ctrl.h"
#include "game/manypeoplepk/many_people_pk_views.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "manypeoplepk.pb.h"
#include "runtime/script_globals.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "support/rich_plain.h"
#include "support/scoped_named_table.h"

namespace {

// Drives the melee from the message side. Info and Ranks push one server message and step once, so
// a test can read the data or the windows straight after the call. Dot, Names, Text and Shown
// reduce what comes back to plain numbers and strings that fit one EXPECT line.
class ManyPeoplePkTest : public InGameTest {
 protected:
  ManyPeoplePkData& data() { return *ManyPeoplePkData::Instance; }
  std::string me() const { return RoleData::Instance->GetName(); }
  // DoRemind runs before the read, so the number does not depend on whether an earlier message had
  // already refreshed the remind.
  int Dot() {
    RemindManager::Instance->DoRemind(RemindName::ManyPeoplePkView);
    return RemindManager::Instance->GetRemind(RemindName::ManyPeoplePkView);
  }
  // Both numbers go out as given. The tests use reward 1 for claimable and 2 for claimed, and
  // either one counts only together with state 3.
  void Info(int state, int reward) {
    SCGetManyPeoplePkInfo msg;
    msg.set_activitystate(state);
    msg.set_rewardsate(reward);
    h.Push(msg);
    h.Step();
  }
  // Entries as {name, team}, in list order.
  void Ranks(std::vector<std::pair<std::string, int>> rows, int win_team) {
    SCGetManyPeoplePkRankInfo msg;
    msg.set_winteam(win_team);
    int score = 1000;
    for (const auto& [name, team] : rows) {
      auto* e = msg.add_rankdata();
      e->set_rolename(name);
      e->set_teamnum(team);
      e->set_killnum(3);
      // Lowered before it is used, so the entries score 990, 980, 970 and so on: list order is
      // also falling score order.
      e->set_scorenum(score -= 10);
    }
    h.Push(msg);
    h.Step();
  }
  // The list holds positions in rankData, not names, so it is resolved against the rank info of
  // the same message. An absent list and an empty one both give an empty vector; a test that must
  // tell them apart checks the optional itself.
  std::vector<std::string> Names(const std::optional<std::vector<std::size_t>>& list) {
    std::vector<std::string> out;
    if (list)
      for (std::size_t i : *list) out.push_back(data().GetManyPeoplePkRankInfo()->rankData[i].roleName);
    return out;
  }
  static std::string Text(BaseRender* cell, const char* name) {
    auto* t = cell ? dynamic_cast<engine::Text*>(cell->FindDescendantByName(name)) : nullptr;
    return t ? t->GetString() : "<none>";
  }
  // Cells are numbered from 1, as in mppk_award_1 to mppk_award_4. A missing cell or a null root
  // counts as not shown, so a result below the cell count does not tell hidden from absent.
  static int Shown(engine::Node* root, const std::string& prefix, int cells) {
    int n = 0;
    for (int k = 1; k <= cells; ++k)
      if (engine::Node* c = root ? root->FindDescendantByName(prefix + std::to_string(k)) : nullptr)
        n += c->IsVisible() ? 1 : 0;
    return n;
  }
};

TEST_F(ManyPeoplePkTest, TheRankListSplitsIntoTheWinningTeamAndEveryOtherAndFindsThePlayer) {
  EXPECT_FALSE(data().WinTeamRankList()) << "absent before the first rank message";
  // Three teams on purpose: "c" in team 3 must land among the losers, which a split into teams 1
  // and 2 would miss.
  Ranks({{"a", 1}, {"b", 2}, {"c", 3}, {"d", 2}, {"e", 1}}, 2);
  EXPECT_EQ(Names(data().WinTeamRankList()), (std::vector<std::string>{"b", "d"}));
  EXPECT_EQ(Names(data().LostTeamRankList()), (std::vector<std::string>{"a", "c", "e"})) << "all losers, in order";
  EXPECT_EQ(data().GetManyPeoplePkRankInfo()->myIndex, -1) << "the player is not listed";
  EXPECT_TRUE(data().GetManyPeoplePkRankInfo()->rankData[1].isWin);

  Ranks({{"a", 1}, {me(), 1}}, 9);
  // Names also returns an empty vector for an absent list, so this checks that no name comes out,
  // not that the optional holds a value.
  EXPECT_TRUE(Names(data().WinTeamRankList()).empty()) << "a winning team nobody is in";
  // myIndex counts from 1 while rankData counts from 0: the player is rankData[1] here and the
  // index is 2. An unlisted player gives -1.
  EXPECT_EQ(data().GetManyPeoplePkRankInfo()->myIndex, 2);
  Ranks({{me(), 2}, {me(), 1}}, 2);
  EXPECT_EQ(data().GetManyPeoplePkRankInfo()->myIndex, 2) << "the last match in list order wins";
}

TEST_F(ManyPeoplePkTest, TheDotLightsOnlyForAClaimableRewardInTheRewardPhase) {
  EXPECT_EQ(Dot(), 0);
  // The lit pair 3/1 comes first, and each later case differs from it in just one of the two
  // values. The dot therefore has to go out again, and neither the state nor the reward can light
  // it alone.
  const struct { int state, reward, dot; } cases[] = {{3, 1, 1}, {2, 1, 0}, {4, 1, 0}, {3, 2, 0}, {3, 0, 0}};
  for (const auto& c : cases) {
    Info(c.state, c.reward);
    EXPECT_EQ(Dot(), c.dot) << c.state << "/" << c.reward;
  }
}

TEST_F(ManyPeoplePkTest, TheLandWarIconWalksToTheCampsMeleeNpcWhoseTalkOpensTheMainWindow) {
  // The flag is global and outlives the test. A destructor resets it even when an ASSERT returns
  // early, so later tests do not start on the cross server.
  struct HomeAgain {
    ~HomeAgain() { Globals().IS_ON_CROSSSERVER = false; }
  } home;
  Globals().IS_ON_CROSSSERVER = true;
  // Fired after the flag is set, so a listener that reads the flag finds the new value.
  GlobalEventSystem::Fire(CrossServiceEvent::CrossServiceStateChange);
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 6);
  // The melee NPCs stand in this land-war scene, a few tiles on (camp n's is 340 + n).
  constexpr int kLandWarScene = 213;
  nlohmann::json camps = nlohmann::json::array();
  // Entries are in camp order, so camp 6 sits at array position 5 with NPC 346 at x 26, six tiles
  // from where the player enters at x 20.
  for (int c = 1; c <= 8; ++c)
    camps.push_back({{"npcId", 340 + c}, {"sceneId", kLandWarScene}, {"x", 20 + c}, {"y", 15}});
  ScopedNamedTable npcs("CrossZongHengDaLuNpcCfg");
  npcs.Set(std::make_shared<const nlohmann::json>(nlohmann::json{{"shuijingNpc", camps}}));
  SCEnterScene enter;
  enter.set_scene_id(kLandWarScene);
  enter.set_pos_x(20);
  enter.set_pos_y(15);
  h.Push(enter);
  h.Step(2);
  ASSERT_EQ(Scene::Instance->GetSceneId(), kLandWarScene);
  // Camp 5's NPC stands nearer, at x 25 against 26, so an icon that walked to the nearest melee
  // NPC would fail the target check below.
  for (int c : {5, 6}) {
    SCObjEnter npc;
    ObjNpcRecord* n = npc.mutable_npc();
    // Object ids 62005 and 62006 are kept apart from NPC ids 345 and 346, which shows that the
    // move target checked later is an NPC id.
    n->set_obj_id(62000 + c);
    n->set_npc_id(340 + c);
    n->set_name("NPC");
    n->set_pos_x(20 + c);
    n->set_pos_y(15);
    h.Push(npc);
  }
  h.Step(2);

  // The shipped icon row, in the land war's set.
  MainUiIcon* icon = nullptr;
  for (MainUiIcon* i : MainuiCtrl::Instance->GetView()->GetIconbar()->GetAreaList("crossServic_zonghengdalu"))
    if (i->GetData()->view_name == ViewName::ManyPeoplePkView) icon = i;
  ASSERT_NE(icon, nullptr) << "no melee icon in the land war's set";
  EXPECT_NE(icon->GetIconImg()->GetPath().find("icon_72_img"), std::string::npos) << icon->GetIconImg()->GetPath();
  // Counted before the click, so the check at the end measures what the walk and the opened window
  // add.
  const std::size_t asked = h.Sent<CSGetManyPeoplePkInfo>().size();
  ASSERT_TRUE(h.Click(icon->GetView()->TextureLayout()));
  MainRole& me = *Scene::Instance->GetMainRole();
  EXPECT_EQ(me.GetMoveEndType(), MoveEndType::NpcTask);
  EXPECT_EQ(me.GetMoveEndTarget(), 346) << "camp 6's melee NPC";
  EXPECT_FALSE(ViewManager::Instance->IsOpen(ViewName::ManyPeoplePkView)) << "the icon walks, it opens nothing";

  // Lets the six-tile walk finish. The window may open only on arrival, which is why it was
  // checked as closed before this.
  h.Advance(4);
  EXPECT_FALSE(me.GetIsPathing());
  EXPECT_TRUE(ViewManager::Instance->IsOpen(ViewName::ManyPeoplePkView)) << "arriving talks to the NPC";
  EXPECT_EQ(h.Sent<CSGetManyPeoplePkInfo>().size(), asked + 1) << "the opened window asks for the info";
}

TEST_F(ManyPeoplePkTest, TheMainWindowShowsEnrolOrRewardsByStateAndFourOfSixRewards) {
  auto* view = h.Window<ManyPeoplePkView>(ViewName::ManyPeoplePkView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  // An absolute count, so nothing earlier in this test may ask for the info.
  EXPECT_EQ(h.Sent<CSGetManyPeoplePkInfo>().size(), 1u) << "opening asks";
  EXPECT_FALSE(view->GetNode("goGiftBtn")->IsVisible()) << "hidden until the first answer";
  EXPECT_EQ(Shown(view->GetNode("rewardPane"), "mppk_award_", 4), 4) << "six rewards in four cells";
  // Four cells at a step of 85 fill the 340 points exactly; no space is left to share out, and the
  // first cell sits at the pad of 10.
  EXPECT_EQ(view->GetAwardCell(1)->GetPosition().x, 10) << "four of 340 points start at the pad";

  Info(2, 0);
  EXPECT_TRUE(view->GetNode("goBtn")->IsVisible());
  EXPECT_FALSE(view->GetNode("goGiftBtn")->IsVisible());
  // The reward value alone would allow a claim, but state 4 shows neither button, only the state
  // text.
  Info(4, 1);
  EXPECT_FALSE(view->GetNode("goBtn")->IsVisible());
  EXPECT_FALSE(view->GetNode("goGiftBtn")->IsVisible()) << "rewardSate 1 outside state 3";
  EXPECT_EQ(test_support::RichPlain(
                dynamic_cast<engine::RichText*>(view->GetNode("timeText")->FindDescendantByName("mppk_state"))),
            "对战进行中");
  Info(3, 1);
  EXPECT_TRUE(view->GetNode("goGiftBtn")->IsVisible());
  EXPECT_TRUE(view->GetNode("redPic")->IsVisible());
  ASSERT_TRUE(h.Click(view->GetNode("goGiftBtn")));
  h.Step();
  auto* reward = h.Window<ManyPeoplePkRewardView>(ViewName::ManyPeoplePkRewardView);
  EXPECT_TRUE(reward->IsOpen());
  reward->Close();
  h.Step();

  // Back to state 2, in which goBtn was seen visible above, so that the click has a target.
  Info(2, 0);
  ASSERT_TRUE(h.Click(view->GetNode("goBtn")));
  h.Step();
  EXPECT_EQ(h.Sent<CSManyPeoplePkEnroll>().size(), 1u);
  EXPECT_FALSE(view->IsOpen()) << "enrolling closes the window";
}

TEST_F(ManyPeoplePkTest, TheRankWindowNumbersEveryEntryAndEmptiesOnEachOpening) {
  auto* view = h.Window<ManyPeoplePkRankView>(ViewName::ManyPeoplePkRankView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  EXPECT_EQ(h.Sent<CSGetManyPeoplePkRankInfo>().size(), 1u);
  // Team 9 is there for the fallback name: the row must still appear, with "--" in place of a
  // camp.
  Ranks({{"a", 1}, {"b", 2}, {"c", 9}}, 1);
  ASSERT_EQ(view->GetList()->GetCount(), 3);
  h.Step();
  // Despite its name, this text holds the place in the list, not the role: entry "c" reads "3".
  // GetItemAt counts from 1 as well.
  EXPECT_EQ(Text(view->GetList()->GetItemAt(3), "rankName"), "3");
  EXPECT_EQ(Text(view->GetList()->GetItemAt(2), "teamName"), "白虎阵营");
  EXPECT_EQ(Text(view->GetList()->GetItemAt(3), "teamName"), "--") << "a team the names lack";
  // Reopening must drop the three rows of the earlier message rather than show them until fresh
  // ones arrive.
  ASSERT_TRUE(h.Click(view->GetNode("closeBtn")));
  h.Step();
  view->Open();
  h.Step();
  EXPECT_EQ(view->GetList()->GetCount(), 0) << "empty until the next rank message";
}

TEST_F(ManyPeoplePkTest, TheRewardWindowShowsTheTabsListTheRowsRewardAndThePlayersClaim) {
  auto* view = h.Window<ManyPeoplePkRewardView>(ViewName::ManyPeoplePkRewardView);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  EXPECT_EQ(view->GetList()->GetCount(), 0) << "no rank message yet";
  EXPECT_EQ(view->GetPage(), 1) << "building selects tab 1";

  Info(3, 1);
  std::vector<std::pair<std::string, int>> rows;
  for (int i = 1; i <= 4; ++i) rows.push_back({"w" + std::to_string(i), 1});
  // The player is fifth in the whole list but first of the two losers, so tab 2 has to find the
  // row by its place within the team.
  rows.push_back({me(), 2});
  rows.push_back({"l2", 2});
  Ranks(rows, 1);
  h.Step();
  ASSERT_EQ(view->GetList()->GetCount(), 4);
  EXPECT_FALSE(view->GetNode("messageText")->IsVisible());
  // Four winners are the fewest that reach the tier starting at place 4, which has two rewards
  // where the first place has three.
  BaseRender* fourth = view->GetList()->GetItemAt(4);
  EXPECT_EQ(Text(fourth, "rankNo"), "4");
  EXPECT_EQ(Shown(fourth, "mppk_row_award_", 3), 2) << "the winners' tier 4-20";
  EXPECT_EQ(Shown(view->GetList()->GetItemAt(1), "mppk_row_award_", 3), 3);
  EXPECT_FALSE(fourth->FindDescendantByName("getBtn")->IsVisible()) << "not the player's row";
  EXPECT_FALSE(view->GetTabList()->GetItemAt(1)->FindDescendantByName("readPosPic")->IsVisible());
  EXPECT_TRUE(view->GetTabList()->GetItemAt(2)->FindDescendantByName("readPosPic")->IsVisible())
      << "the dot marks the tab with the player's row";

  view->GetTabList()->SelectIndex(2);
  h.Step();
  ASSERT_EQ(view->GetList()->GetCount(), 2);
  // Item 1 of tab 2 is the player's row. The button has to be a Widget here because IsEnabled and
  // the click need more than a plain node.
  auto* claim = dynamic_cast<engine::Widget*>(view->GetList()->GetItemAt(1)->FindDescendantByName("getBtn"));
  ASSERT_NE(claim, nullptr);
  EXPECT_TRUE(claim->IsVisible());
  EXPECT_TRUE(claim->IsEnabled());
  ASSERT_TRUE(h.Click(claim));
  EXPECT_EQ(h.Sent<CSGetManyPeoplePkReward>().size(), 1u);

  Info(3, 2);
  h.Step();
  // Looked up again after the message, so the check does not rely on the old row having survived
  // the list's refresh.
  claim = dynamic_cast<engine::Widget*>(view->GetList()->GetItemAt(1)->FindDescendantByName("getBtn"));
  EXPECT_TRUE(claim->IsVisible());
  EXPECT_FALSE(claim->IsEnabled()) << "claimed";
  EXPECT_FALSE(view->GetTabList()->GetItemAt(2)->FindDescendantByName("readPosPic")->IsVisible());
  EXPECT_EQ(Dot(), 0);
  // A claimed reward leaves the button visible but disabled; leaving state 3 hides it altogether,
  // even with reward 1.
  Info(4, 1);
  h.Step();
  EXPECT_FALSE(view->GetList()->GetItemAt(1)->FindDescendantByName("getBtn")->IsVisible()) << "outside state 3";

  Ranks({{"x", 1}}, 1);
  h.Step();
  EXPECT_TRUE(view->GetNode("messageText")->IsVisible()) << "the player is not listed";
}

// The free space is halved and added to the pad, with fractions dropped: one item in four cells
// leaves 340 - 85 = 255, half is 127.5, plus 10 gives 137. No items put the start at the middle,
// 180 / 2 + 10 = 100, and six items in four cells count as four.
TEST(ManyPeoplePkStripTest, MoreItemsThanCellsShowOnlyTheCellsCentredOnTheirCount) {
  const struct {
    std::size_t items, cells;
    double x0;
    std::size_t shown;
  } cases[] = {{6, 4, 10, 4}, {1, 4, 137, 1}, {0, 3, 100, 0}, {3, 3, 10, 3}};
  for (const auto& c : cases) {
    // Step times cell count equals the width in both layouts, 4 x 85 = 340 and 3 x 60 = 180, so a
    // full strip always starts at the pad.
    const double gap = c.cells == 4 ? 85 : 60;
    const double width = c.cells == 4 ? 340 : 180;
    const ManyPeoplePkStrip s = ManyPeoplePkCentre(c.items, c.cells, width, gap, 10);
    EXPECT_EQ(s.shown, c.shown) << c.items << "/" << c.cells;
    EXPECT_EQ(s.x0, c.x0) << c.items << "/" << c.cells;
  }
}

}  // namespace
