// The 3v3 arena's left pane: the player's team in the upper row, rows cut to three, the monster
// icon walking to the arena monster, the revive countdown and the leave confirmation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/stage_consts.h"
#include "cross_3v3.pb.h"
#include "scene.pb.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/mainui/mainui_cross_service_3v3_left_pane.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_view.h"
#include "runtime/script_globals.h"
#include "support/in_game_test.h"

namespace {

// Feeds the pane whole team messages and reads its widgets back by node path. Role names carry the
// team's prefix and the place in the list, so one name tells both which team stands in a row and
// which role.
class Cross3v3LeftPaneTest : public InGameTest {
 protected:
  // The view hands out the 3v3 parts as a tuple of pointers, with this pane at index 1. It is
  // dereferenced unchecked, so the view must exist by then.
  MainuiCrossService3v3LeftPane& pane() { return *std::get<1>(MainuiCtrl::Instance->GetView()->Get3v3View()); }
  // Names run from prefix1 to prefixN. The time is the revive wait in seconds; the default of 0
  // leaves the role without one.
  static void Roles(google::protobuf::RepeatedPtrField<Cross3v3LeftRole>* list, const std::string& prefix, int n,
                    int time = 0) {
    for (int i = 1; i <= n; ++i) {
      Cross3v3LeftRole* r = list->Add();
      r->set_avatar(i);
      r->set_sex(1);
      r->set_rolename(prefix + std::to_string(i));
      r->set_hp(50);
      r->set_time(time);
    }
  }
  void Push(const SC3v3LeftPeanInfo& msg) {
    h.Push(msg);
    h.Step();
  }
  // Walks a path one name at a time, each looked up below the node found before. The icons share
  // child names, so "roleName" alone would be ambiguous. For "team1_1/roleName" the slash is at 7:
  // the first lookup takes characters 0 to 6, the second starts at 8 and takes the rest, then the
  // loop ends. A name that isn't found ends it early with null.
  engine::Node* Node(const std::string& path) {
    engine::Node* n = pane().GetContainer();
    std::size_t start = 0;
    while (n && start <= path.size()) {
      const std::size_t slash = path.find('/', start);
      n = n->FindDescendantByName(path.substr(start, slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    return n;
  }
  std::string Text(const std::string& path) {
    auto* t = dynamic_cast<engine::Text*>(Node(path));
    return t ? t->GetString() : "<none>";
  }
};

// The head bar holds the screen's top-left and simple mode's chat its left side: the pane stands
// below the one and gives way to the other.
TEST_F(Cross3v3LeftPaneTest, ThePaneStandsBelowTheHeadBarAndGivesWayToSimpleMode) {
  engine::Node* c = pane().GetContainer();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetAnchorPoint().x, 0);
  EXPECT_EQ(c->GetAnchorPoint().y, 0);
  EXPECT_EQ(c->GetPosition().x, 0);
  EXPECT_EQ(c->GetPosition().y, Globals().Slot<GlobalData>().screen_h - 200 - 225);
  EXPECT_FALSE(c->IsVisible()) << "created hidden";
  pane().SetShow(true);
  EXPECT_TRUE(c->IsVisible());
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  EXPECT_FALSE(c->IsVisible());
  // Asking to show during simple mode must not bring the pane up over the chat; the request only
  // takes effect once simple mode ends.
  pane().SetShow(true);
  EXPECT_FALSE(c->IsVisible()) << "shown only out of simple mode";
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Step();
  EXPECT_TRUE(c->IsVisible()) << "back on leaving simple mode";
  // Hidden before simple mode starts, so that leaving it has nothing to restore. A pane that
  // simply showed itself on leaving would fail here.
  pane().SetShow(false);
  MainuiCtrl::Instance->SetSimpleModel(true);
  h.Step();
  MainuiCtrl::Instance->SetSimpleModel(false);
  h.Step();
  EXPECT_FALSE(c->IsVisible()) << "a hidden pane stays hidden";
}

TEST_F(Cross3v3LeftPaneTest, ThePlayersTeamTakesTheUpperRowAndRowsShowAtMostThree) {
  ASSERT_NE(pane().GetContainer(), nullptr);
  EXPECT_EQ(Text("team1_1/roleName"), "11111111") << "before the first data";
  SC3v3LeftPeanInfo msg;
  Roles(msg.mutable_team1data(), "a", 2);
  // Four roles for three icons: the fourth must be dropped without disturbing the first three.
  Roles(msg.mutable_team2data(), "b", 4);
  msg.set_myteamtype(2);
  Push(msg);
  EXPECT_EQ(Text("team1_1/roleName"), "b1") << "team 2 is the player's: upper row";
  EXPECT_TRUE(Node("team1_3")->IsVisible()) << "four roles show three";
  EXPECT_EQ(Text("team1_3/roleName"), "b3");
  EXPECT_EQ(Text("team2_2/roleName"), "a2");
  EXPECT_FALSE(Node("team2_3")->IsVisible()) << "a team of two hides its third icon";

  // Only the team type changes, the role lists are the same. The upper row goes from team 2 to the
  // two roles of team 1, so its third icon, visible until now, has to be hidden again.
  msg.set_myteamtype(1);
  Push(msg);
  EXPECT_EQ(Text("team1_1/roleName"), "a1");
  EXPECT_FALSE(Node("team1_3")->IsVisible());
}

// Only a team type of 1 makes team 1 ours; 0 (the field left out) and every other value mean team 2.
TEST_F(Cross3v3LeftPaneTest, EveryTeamTypeButOnePutsTeamTwoInTheUpperRow) {
  // The types run 0, 1, 2, 1, 0, so each case after the first swaps the rows. A pane that kept its
  // earlier order would fail at the next case.
  const struct {
    int type;
    const char* upper;
    const char* lower;
  } cases[] = {{0, "b1", "a1"}, {1, "a1", "b1"}, {2, "b1", "a1"}, {1, "a1", "b1"}, {0, "b1", "a1"}};
  for (const auto& c : cases) {
    SC3v3LeftPeanInfo msg;
    Roles(msg.mutable_team1data(), "a", 3);
    Roles(msg.mutable_team2data(), "b", 3);
    msg.set_myteamtype(c.type);
    Push(msg);
    EXPECT_EQ(Text("team1_1/roleName"), c.upper) << "team type " << c.type;
    EXPECT_EQ(Text("team2_1/roleName"), c.lower) << "team type " << c.type;
  }
}

TEST_F(Cross3v3LeftPaneTest, TheMonsterIconPrefersTeamOnesMonsterAndWalksToIt) {
  pane().SetShow(true);
  SC3v3LeftPeanInfo msg;
  Push(msg);
  EXPECT_FALSE(Node("monster")->IsVisible()) << "no monster";
  // Team 2's monster comes first and alone, which proves that it is enough to show the icon. The
  // same message then gains team 1's monster, so both are present at the click and the choice
  // between them is tested.
  Cross3v3LeftMonster* other = msg.add_monster2data();
  other->set_obj_id(902);
  Push(msg);
  EXPECT_TRUE(Node("monster")->IsVisible());
  Cross3v3LeftMonster* mine = msg.add_monster1data();
  mine->set_obj_id(901);
  mine->set_ismyteam(true);
  Push(msg);
  ASSERT_TRUE(h.Click(Node("monster/monsterPic")));
  const auto sent = h.Sent<CSFindMonsterPos>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].obj_id(), 901) << "team 1's first monster";
}

TEST_F(Cross3v3LeftPaneTest, AReviveTimeCountsDownOnceASecondAndEmptiesAtTheEnd) {
  pane().SetShow(true);
  SC3v3LeftPeanInfo msg;
  // One role with a wait of 5 seconds. The text shows 5 as soon as the message is handled, then 4
  // to 1 after each second, and the fifth second empties it instead of drawing 0.
  Roles(msg.mutable_team1data(), "a", 1, 5);
  msg.set_myteamtype(1);
  Push(msg);
  EXPECT_EQ(Text("team1_1/reviveText"), "5秒后复活") << "drawn at once";
  const char* expected[] = {"4秒后复活", "3秒后复活", "2秒后复活", "1秒后复活", ""};
  for (const char* e : expected) {
    h.Advance(1.0);
    EXPECT_EQ(Text("team1_1/reviveText"), e);
  }
  // Runs well past the end, where a countdown still going would draw 0 or negative seconds.
  h.Advance(3.0);
  EXPECT_EQ(Text("team1_1/reviveText"), "") << "the timer stopped";
}

TEST_F(Cross3v3LeftPaneTest, LeavingAsksFirstAndLeavesWithKindOne) {
  pane().SetShow(true);
  ASSERT_TRUE(h.Click(Node("btn_exit")));
  h.Step();
  Alert* alert = pane().GetLeaveAlert();
  ASSERT_NE(alert, nullptr);
  ASSERT_TRUE(alert->IsOpen());
  EXPECT_EQ(alert->GetLableString(), "确定要退出跨服3V3吗？");
  EXPECT_TRUE(h.Sent<CSQuitActiveFuben>().empty()) << "nothing leaves before the answer";
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_cancel")));
  h.Step();
  EXPECT_TRUE(h.Sent<CSQuitActiveFuben>().empty()) << "cancel stays";

  ASSERT_TRUE(h.Click(Node("btn_exit")));
  h.Step();
  // The same pointer means the dialog is reused after a cancel. The later check for exactly one
  // request also shows that asking twice does not send twice.
  EXPECT_EQ(pane().GetLeaveAlert(), alert) << "one dialog for every ask";
  ASSERT_TRUE(alert->IsOpen());
  ASSERT_TRUE(h.Click(alert->GetNode("btn_alert_ok")));
  h.Step();
  EXPECT_FALSE(alert->IsOpen());
  const auto sent = h.Sent<CSQuitActiveFuben>();
  ASSERT_EQ(sent.size(), 1u);
  // The request names what is being left by its kind, so the number matters as much as the
  // sending.
  EXPECT_EQ(sent[0].kind(), 1);
}

}  // namespace
