// The cross 3v3: the model before and after pushes, the walk to a located monster, the battle
// royale's enrolment record, the main window's purchase, the line-up's and the result's counts.
#include <gtest/gtest.h>

#include "cross_3v3.pb.h"
#include "cross_chiji.pb.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/base_cell.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/cross_activity_3v3/cross_service_3v3_ctrl.h"
#include "game/cross_activity_3v3/cross_service_3v3_views.h"
#include "game/cross_service_activity/cross_chiji/chi_ji_ctrl.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "runtime/event_system.h"
#include "runtime/format_text.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"

namespace {

// The helpers push one server message each and then step, so assertions after a helper read the
// state its handlers left behind.
class Cross3v3Test : public InGameTest {
 protected:
  CrossService3v3Data& data() { return *CrossService3v3Data::Instance; }
  // Attempts left come out as the maximum less the used ones, so (1, 0, 6, 2) leaves 4. The
  // matching count sits on the message itself rather than in my_info, and lands in another model:
  // it is read through CrossService3v3Data, the rest through ChiJiCtrl.
  void RankInfo(int enroll, int bought, int max, int used, int matching = 4) {
    SCCrossEatChickenRankInfoIss msg;
    auto* m = msg.mutable_my_info();
    m->set_my_enroll_state_3v3(enroll);
    m->set_today_buy_cnt(bought);
    m->set_today_max_cnt(max);
    m->set_today_used_cnt(used);
    msg.set_rolenum3v3(matching);
    h.Push(msg);
    h.Step();
  }
  // Fills in names alone; the other fields keep their protobuf defaults. Lists of unequal length
  // let a test tell the two sides apart by their counts.
  void LineUp(const std::vector<std::string>& team1, const std::vector<std::string>& team2) {
    SCIn3v3MapInfo msg;
    for (const auto& n : team1) msg.add_team1data()->set_rolename(n);
    for (const auto& n : team2) msg.add_team2data()->set_rolename(n);
    h.Push(msg);
    h.Step();
  }
  // The score a result stands for is old_score plus add. The state picks the title, and state and
  // gift together decide whether a reward is shown.
  void Result(int state, int old_score, int add, int gift) {
    SC3v3ResultInfo msg;
    msg.mutable_info()->set_state(state);
    msg.mutable_info()->set_oldscore(old_score);
    msg.mutable_info()->set_addscore(add);
    msg.mutable_info()->set_giftstate(gift);
    h.Push(msg);
    h.Step();
  }
};

TEST_F(Cross3v3Test, GettersAreEmptyBeforeThePushesAndEachPushReplacesItsLists) {
  auto [t1, t2, m1, m2] = data().GetLeftPaneData();
  EXPECT_TRUE(t1.empty() && t2.empty() && m1.empty() && m2.empty());
  // Before a push the own team reads 1, while an empty push below leaves 0, the protobuf default.
  // The two values keep "nothing received" apart from "received without a team".
  EXPECT_EQ(data().GetMyTeamType(), 1);
  EXPECT_TRUE(data().GetMapData().first.empty() && data().GetMapData().second.empty());
  EXPECT_FALSE(data().GetPiPeiRoleNumInfo());
  EXPECT_FALSE(data().GetResultInfo());
  EXPECT_FALSE(ChiJiCtrl::Instance->GetMyInfo());
  EXPECT_EQ(ChiJiCtrl::Instance->GetHaveNum(), 0);

  SC3v3LeftPeanInfo left;
  // Neither 0xff nor 0xfe can occur in UTF-8, so this name has to be mended on its way in. The
  // check below asks just for a non-empty name and leaves the replacement open.
  left.add_team1data()->set_rolename(std::string("\xff\xfe", 2));
  // With one team list and the opposite monster list filled, a mix-up among the four tuple slots
  // would show in the sizes of a1 or b2.
  left.add_monster2data()->set_obj_id(77);
  left.set_myteamtype(2);
  h.Push(left);
  h.Step();
  auto [a1, a2, b1, b2] = data().GetLeftPaneData();
  ASSERT_EQ(a1.size(), 1u);
  EXPECT_FALSE(a1[0].roleName.empty()) << "invalid UTF-8 is mended, not dropped";
  ASSERT_EQ(b2.size(), 1u);
  EXPECT_EQ(b2[0].obj_id, 77);
  EXPECT_EQ(data().GetMyTeamType(), 2);
  // An empty message has to clear what the previous one filled, including the team type, which
  // goes from 2 to 0. Merging the lists would leave the old name in place.
  h.Push(SC3v3LeftPeanInfo{});
  h.Step();
  EXPECT_TRUE(std::get<0>(data().GetLeftPaneData()).empty()) << "replaced whole";
  EXPECT_EQ(data().GetMyTeamType(), 0);
}

TEST_F(Cross3v3Test, TheRankInfoSetsTheMatchingCountBeforeItsEventAndLaterRecordsCompleteIt) {
  // Starts empty, so an event that doesn't fire fails the comparison with 12. The callback reads
  // the model while the event runs, which proves the count was stored before the event went out.
  // The binding is declared after this variable and is therefore destroyed before it.
  std::optional<int> seen;
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossService3v3DataChange,
                                          [&] { seen = data().GetPiPeiRoleNumInfo(); }));
  // This record can only amend an existing one. It must not create a record holding just a maximum
  // of 9: the rank info that follows gives 6 - 2 = 4 attempts, with no trace of the 9.
  SCCrossEatChickenTimesChange early;
  early.set_today_max_cnt(9);
  h.Push(early);
  h.Step();
  EXPECT_FALSE(ChiJiCtrl::Instance->GetMyInfo()) << "nothing to complete before the rank info";
  RankInfo(1, 0, 6, 2, 12);
  EXPECT_EQ(seen, 12);
  EXPECT_EQ(ChiJiCtrl::Instance->GetHaveNum(), 4);
  // Carries the enrolment state alone, so the handler has to copy that one field over. Taking the
  // message as a whole record would reset the used count from 2 to 0.
  SCCrossEatChickenEnrollStateIss enrol;
  enrol.set_my_enroll_state_3v3(2);
  h.Push(enrol);
  h.Step();
  EXPECT_EQ(ChiJiCtrl::Instance->GetMyInfo()->my_enroll_state_3v3, 2);
  EXPECT_EQ(ChiJiCtrl::Instance->GetMyInfo()->today_used_cnt, 2) << "the other fields stay";
}

TEST_F(Cross3v3Test, TheMatchingCountPushReachesTheModelAndTheOpenWindow) {
  auto* view = h.Window<CrossService3v3View>(ViewName::CrossService3v3View);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  int fired = 0;
  // Bound after the window has opened, so events set off by opening don't enter the count and the
  // push alone accounts for the 1.
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossService3v3PiPetDataChange, [&] { ++fired; }));
  SC3v3PiPeiRoleNumInfo msg;
  msg.set_rolenum(7);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(data().GetPiPeiRoleNumInfo(), 7);
  EXPECT_EQ(fired, 1);
  auto* line = view->GetNode<engine::Text>("piPeiNumText");
  ASSERT_NE(line, nullptr);
  // The expected line is built from the same language entry as the window's, so a reworded
  // translation doesn't break the test. The number in it was checked against 7 above.
  EXPECT_EQ(line->GetString(),
            FormatText(Language::Text("CrossService3v3", "PiPeiNumText"), *data().GetPiPeiRoleNumInfo()));
}

TEST_F(Cross3v3Test, TheWalkAnswerGoesPlainToTheOwnTeamAndWithTheActionToTheOther) {
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_NE(role, nullptr);
  // The own team has to be known before the answers arrive, since each answer's team is compared
  // with it: 1 against 1 is the own side, 2 against 1 the other.
  SC3v3LeftPeanInfo left;
  left.set_myteamtype(1);
  h.Push(left);
  h.Step();
  // Both cases send object id 501, yet the own team's walk must end with no action and target 0.
  // Only the other team's walk keeps 501, for the action at its end.
  const struct {
    int team;
    int end_type;
    std::int64_t target;
  } cases[] = {{1, MoveEndType::None, 0}, {2, MoveEndType::MovetoCrossService3v3, 501}};
  for (const auto& c : cases) {
    // Auto-fight is switched on so that finding it off shows the answer stopped it. The path is
    // cleared so that the pathing seen below can't be left over from the previous case.
    role->SetIsAutoFight(true);
    role->ClearPathInfo();
    SC3v3FindMonster msg;
    msg.set_teamtype(c.team);
    // Two units beside the role's present position, read anew in each case, so there is still a
    // way to go after the single step.
    msg.set_escortx(role->GetLogicPos().x + 2);
    msg.set_escorty(role->GetLogicPos().y);
    msg.set_obj_id(501);
    h.Push(msg);
    h.Step();
    EXPECT_FALSE(role->GetIsAutoFight()) << c.team;
    EXPECT_TRUE(role->GetIsPathing()) << c.team;
    EXPECT_EQ(role->GetMoveEndType(), c.end_type) << c.team;
    EXPECT_EQ(role->GetMoveEndTarget(), c.target) << c.team;
  }
}

TEST_F(Cross3v3Test, TheMainWindowSignsUpOrCancelsAndThePurchaseRises) {
  auto* view = h.Window<CrossService3v3View>(ViewName::CrossService3v3View);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step();
  // Opening the window asks for the record by itself, once. The button stays without effect until
  // the answer has come.
  EXPECT_EQ(h.Sent<CSCrossEatChickenRankInfoReq>().size(), 1u);
  ASSERT_TRUE(h.Click(view->GetNode("goBtn")));
  h.Step();
  EXPECT_TRUE(h.Sent<CSCrossEatChickenJoinOperReq>().empty()) << "nothing before the record";

  // Enrolment state 1 with attempts left makes the button send operation 3, and state 2 makes it
  // send 4. The match node is visible in state 2 and hidden in state 1.
  RankInfo(1, 0, 6, 2);
  EXPECT_EQ(view->GetNode<engine::Text>("haveNumText")->GetString(), "4/6");
  EXPECT_FALSE(view->GetNode("match")->IsVisible());
  // No step is needed here, because RankInfo steps. That ops[0] is 3 shows this click was answered
  // under state 1, before the next record changed the button's meaning.
  ASSERT_TRUE(h.Click(view->GetNode("goBtn")));
  RankInfo(2, 0, 6, 2);
  EXPECT_TRUE(view->GetNode("match")->IsVisible());
  ASSERT_TRUE(h.Click(view->GetNode("goBtn")));
  // Sent keeps the requests of the whole test in order, so both clicks are found here at once.
  const auto ops = h.Sent<CSCrossEatChickenJoinOperReq>();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].join_operate(), 3);
  EXPECT_EQ(ops[1].join_operate(), 4);

  // The argument is the number of purchases already made, not the one about to be made: 0 gives
  // the first price, 2 the third. From 3 there is no price, and the result is empty.
  EXPECT_EQ(CrossService3v3View::NextPrice(0), 20);
  EXPECT_EQ(CrossService3v3View::NextPrice(2), 40) << "the third purchase of a day";
  EXPECT_FALSE(CrossService3v3View::NextPrice(3));
  // All 6 attempts are used and 2 purchases made. With 0 left the go button changes from signing
  // up to buying, although the enrolment state is 1 as before.
  RankInfo(1, 2, 6, 6);
  EXPECT_TRUE(view->GetNode("btn_add")->IsVisible());
  ASSERT_TRUE(h.Click(view->GetNode("goBtn")));
  h.Step();
  Alert* alert = view->GetBuyAlert();
  ASSERT_NE(alert, nullptr) << "no attempts: the go button buys";
  EXPECT_TRUE(alert->IsOpen());
  EXPECT_TRUE(h.Sent<CSCrossEatChickenBuyTimes>().empty()) << "asked first";
  // Confirming is what sends the request; the check before it shows that opening the alert alone
  // sends nothing.
  alert->OnClickOk();
  h.Step();
  EXPECT_EQ(h.Sent<CSCrossEatChickenBuyTimes>().size(), 1u);
  // With 3 purchases made NextPrice is empty, so there is no price to confirm. The request goes
  // out without the alert, and the total rises from 1 to 2.
  RankInfo(1, 3, 6, 6);
  ASSERT_TRUE(h.Click(view->GetNode("btn_add")));
  h.Step();
  EXPECT_EQ(h.Sent<CSCrossEatChickenBuyTimes>().size(), 2u) << "today's purchases used up: sent at once";
  EXPECT_EQ(view->GetBuyAlert(), alert) << "one alert for the window's life";
}

TEST_F(Cross3v3Test, TheShowcaseStandsInThreeColumnsAcrossItsPane) {
  // Confines the replaced table to this test's scope. The new table must be set before the window
  // opens, as the showcase is built from it.
  ScopedNamedTable keep("CrossMutilArenaCfg");
  ASSERT_TRUE(NamedTables::Get("CrossMutilArenaCfg"));
  // The edit is made on a copy that then goes in whole, so the stored table isn't changed in
  // place.
  nlohmann::json table = *NamedTables::Get("CrossMutilArenaCfg");
  // Two items take the place of the first entry. The third id expected below, 10100, isn't part of
  // this edit; the order 2075, 2073, 10100 is what the grid must keep.
  table["Awards"][0][0] = nlohmann::json::parse(R"([{"type": 0, "id": 2075, "count": 3, "bind": 1},
                                                   {"type": 0, "id": 2073, "count": 2, "bind": 1}])");
  keep.Set(std::make_shared<const nlohmann::json>(table));
  auto* view = h.Window<CrossService3v3View>(ViewName::CrossService3v3View);
  ASSERT_NE(view, nullptr);
  view->Open();
  h.Step(2);
  GridScroll* grid = view->GetShowGrid();
  engine::Node* pane = view->GetNode("showAwardPane");
  ASSERT_TRUE(grid && pane);
  ASSERT_EQ(grid->GetCount(), 3);
  // GetItemAt counts from 1, hence i - 1 below: on a pane 300 wide the cells would stand at 0, 100
  // and 200.
  const double column = pane->GetContentSize().width / 3;
  const int ids[] = {2075, 2073, 10100};
  for (int i = 1; i <= 3; ++i) {
    BaseRender* cell = grid->GetItemAt(i);
    ASSERT_NE(cell, nullptr);
    EXPECT_DOUBLE_EQ(cell->GetPosition().x, (i - 1) * column) << "cell " << i;
    EXPECT_DOUBLE_EQ(cell->GetPosition().y, grid->GetItemAt(1)->GetPosition().y) << "one row of three";
    const auto* item = cell->GetDataAs<ItemDataWrapper>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->item_id, ids[i - 1]);
  }
  EXPECT_DOUBLE_EQ(grid->GetView()->GetInnerContainerSize().height, 90) << "rows 90 high";
}

TEST_F(Cross3v3Test, TheMainWindowShowsTheScoresTierItsRewardsAndTheNextTarget) {
  auto* view = h.Window<CrossService3v3View>(ViewName::CrossService3v3View);
  ASSERT_NE(view, nullptr);
  auto text = [&](const char* name) { return view->GetNode<engine::Text>(name)->GetString(); };
  // A node that isn't there counts as hidden.
  auto shown = [&](const char* name) { return view->GetNode(name) && view->GetNode(name)->IsVisible(); };
  // Collects the ids of visible cells that hold an item, in child order. Hidden and empty cells
  // are passed over, so an empty list means no reward is on show.
  auto slots = [&] {
    std::vector<int> ids;
    for (const auto& n : view->GetNode("tierAwardPane")->GetChildren())
      if (auto* cell = dynamic_cast<BaseCell*>(n.get()); cell && cell->IsVisible() && cell->GetItem())
        ids.push_back(cell->GetItem()->item_id);
    return ids;
  };
  // The target is the next tier's score: 1200 stands in the 1000 tier and reads against 1500. A
  // score of 50 has reached no tier and aims at the lowest, 100. At 2300 there is no next tier, so
  // the top tier's own 2000 stays the target and maxPic appears. The first number in the gift name
  // counts tiers from the bottom, so 1000 is 3 and 2000 is 5.
  struct Case {
    std::int64_t score;
    std::string name;
    const char* percent;
    const char* gift;
    bool top;
    std::vector<int> items;
  };
  // Five shipped tiers from the top: 王者 2000, 钻石 1500, 黄金 1000, 白银 500, 青铜 100.
  const Case cases[] = {
      {50, Language::Text("Common", "ZanWu"), "50/100", "cross_activity_gift_1_2", false, {}},
      {2300, "王者", "2300/2000", "cross_activity_gift_5_1", true, {2075, 2073}},
      {1200, "黄金", "1200/1500", "cross_activity_gift_3_1", false, {2075, 2073}},
  };
  // The first score is set before the window opens and tests the opening; the later ones test a
  // refresh of the open window through Flush.
  bool opened = false;
  for (const Case& c : cases) {
    // Has to come before Open or Flush, which bring the score onto the window.
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_STEP_SCORE, c.score);
    if (!opened) {
      view->Open();
      opened = true;
    } else {
      view->Flush(0);
    }
    h.Step(2);
    EXPECT_EQ(text("duanWeiName"), c.name) << c.score;
    EXPECT_EQ(text("txt_percent"), c.percent) << c.score;
    EXPECT_EQ(view->GetNode<engine::ImageView>("giftPic")->GetPath(), ResPath::GetBigPainting(c.gift)) << c.score;
    EXPECT_EQ(shown("maxPic"), c.top) << c.score;
    EXPECT_EQ(shown("no_award_text"), c.items.empty()) << c.score;
    EXPECT_EQ(slots(), c.items) << c.score;
  }
}

TEST_F(Cross3v3Test, TheResultFillsItsBarAgainstItsOwnTiersUpperBound) {
  // The window isn't opened by the test: the result push has to do that.
  Result(1, 1000, 200, 1);  // a total of 1200, in the third of five tiers (1000-1499)
  auto* view = h.Window<CrossService3v3RankView>(ViewName::CrossService3v3RankView);
  ASSERT_TRUE(view && view->IsOpen());
  EXPECT_EQ(view->GetNode<engine::ImageView>("giftPic")->GetPath(), ResPath::GetBigPainting("cross_activity_gift_3_1"));
  EXPECT_FALSE(view->GetNode("maxPic")->IsVisible());
  // The bar is read after half a second, by which time it must have reached its final value.
  h.Advance(0.5);
  auto* bar = view->GetNode<engine::LoadingBar>("prog9_vip");
  ASSERT_NE(bar, nullptr);
  // The main window measures 1200 against the next tier's 1500, exactly 80 percent. Here the bound
  // is the last score of the tier itself, 1499, which gives about 80.05, and the tolerance is
  // narrow enough to tell the two apart.
  EXPECT_NEAR(bar->GetPercent(), 1200.0 / 1499.0 * 100.0, 1e-6);
}

TEST_F(Cross3v3Test, TheLineUpCountsTenToOneAndASecondPushDoesNotRestartIt) {
  LineUp({"甲", "乙"}, {"丙"});
  auto* view = h.Window<CrossService3v3JoInView>(ViewName::CrossService3v3JoInView);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsOpen()) << "the push opens it";
  ASSERT_NE(view->GetMyTeamList(), nullptr);
  EXPECT_EQ(view->GetMyTeamList()->GetCount(), 1) << "the own team is team 2";
  EXPECT_EQ(view->GetOtherTeamList()->GetCount(), 2);
  // GetCount is one lower than the figure on the window, so 10 on show reads as 9 here.
  EXPECT_EQ(view->GetCount(), 9) << "10 shown";
  h.Advance(4);
  const int left = view->GetCount();
  // The sizes are swapped against the first push, so the own list growing from 1 to 2 proves the
  // lists are refilled while the count runs on.
  LineUp({"甲"}, {"丙", "丁"});
  EXPECT_EQ(view->GetCount(), left) << "not restarted";
  EXPECT_EQ(view->GetMyTeamList()->GetCount(), 2);
  // 4 + 5.5 makes 9.5 seconds, apart from the single steps, half a second short of the end. One
  // more second passes ten and closes the window. A restart at the second push would have kept it
  // open.
  h.Advance(5.5);
  EXPECT_TRUE(view->IsOpen()) << "1 still shown";
  h.Advance(1);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(Cross3v3Test, TheResultTitlesItsOutcomeHidesAMissingRewardAndRestartsItsCount) {
  // States 1 and 2 have titles of their own. The other values tried, 0 and 7, fall back to text5,
  // so an unknown state still gets a title.
  EXPECT_EQ(CrossService3v3RankView::TitleImage(1), "text3");
  EXPECT_EQ(CrossService3v3RankView::TitleImage(2), "text4");
  EXPECT_EQ(CrossService3v3RankView::TitleImage(0), "text5");
  EXPECT_EQ(CrossService3v3RankView::TitleImage(7), "text5");
  // State and gift must both fit an entry. An unknown state, a gift of 0 and a negative state each
  // give an empty result, not an access outside the table.
  EXPECT_TRUE(CrossService3v3RankView::Reward(1, 1));
  EXPECT_FALSE(CrossService3v3RankView::Reward(3, 1));
  EXPECT_FALSE(CrossService3v3RankView::Reward(1, 0));
  EXPECT_FALSE(CrossService3v3RankView::Reward(-1, 99));

  Result(1, 400, 150, 1);
  auto* view = h.Window<CrossService3v3RankView>(ViewName::CrossService3v3RankView);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->IsOpen());
  EXPECT_EQ(view->GetNode<engine::Text>("addNumText")->GetString(), "积分+150");
  ASSERT_NE(view->GetRewardSlot(), nullptr);
  EXPECT_TRUE(view->GetRewardSlot()->IsVisible());
  // Five seconds into the first count, a 9 after the next push can only come from a restart. The
  // line-up window does the opposite and lets its count run on.
  h.Advance(5);
  // The first result left the reward slot visible, so this one, with no matching reward, has to
  // hide it.
  Result(9, 400, 0, 5);
  EXPECT_EQ(view->GetCount(), 9) << "a new result restarts at 10";
  EXPECT_FALSE(view->GetRewardSlot()->IsVisible()) << "no reward at 5/9";
  // Counted from the second result: 9.5 seconds leave the window open, and 10.5 close it.
  h.Advance(9.5);
  EXPECT_TRUE(view->IsOpen());
  h.Advance(1);
  EXPECT_FALSE(view->IsOpen());
}

TEST_F(Cross3v3Test, ARankLineIsColouredForTypeOneWhereOnlyTheFirstWearsTheMvp) {
  // The mvp mark needs type 1 and rank 1 together: rank 2 of type 1 keeps the colours but loses
  // the mark, and rank 1 of another type gets neither. Types 0 and 2 share one grey for all three
  // texts.
  struct Case {
    int type, rank;
    const char *name, *kill, *die;
    bool mvp;
  } cases[] = {
      {1, 1, "a7a58c", "00ff00", "ff0000", true},
      {1, 2, "a7a58c", "00ff00", "ff0000", false},
      {2, 1, "8e8586", "8e8586", "8e8586", false},
      {0, 1, "8e8586", "8e8586", "8e8586", false},
  };
  const auto hex = [](const char* h) { return XuiParseColor(h).value(); };
  for (const Case& c : cases) {
    // Adds the type and rank to each failure inside the loop body, where the assertions don't name
    // their case.
    SCOPED_TRACE(testing::Message() << "type " << c.type << " rank " << c.rank);
    // The cell is built without a window. SetData hands over the row, and Flush must follow before
    // the children are read.
    auto cell = engine::MakeRef<CrossService3v3RankCell>();
    // Kills and deaths differ, 7 and 3, so exchanging the two columns would be noticed.
    cell->SetData(Cross3v3RankRow{"<b>甲</b>", 7, 3, c.type, c.rank});
    cell->Flush();
    auto* name = cell->GetChildByName("player_name");
    auto* kill = dynamic_cast<engine::Text*>(cell->GetChildByName("killNum"));
    auto* die = dynamic_cast<engine::Text*>(cell->GetChildByName("dieNum"));
    auto* mvp = cell->GetChildByName("mvp");
    ASSERT_TRUE(name && kill && die && mvp);
    // The cast is part of the test: a node that isn't an engine::Text gives null here, and the
    // literal tags checked next depend on the plain text type.
    auto* name_text = dynamic_cast<engine::Text*>(name);
    ASSERT_TRUE(name_text);
    EXPECT_EQ(name_text->GetString(), "<b>甲</b>") << "a plain text, so markup stays literal";
    EXPECT_EQ(kill->GetString(), "7");
    EXPECT_EQ(die->GetString(), "3");
    EXPECT_EQ(name_text->GetTextColor(), hex(c.name));
    EXPECT_EQ(kill->GetTextColor(), hex(c.kill));
    EXPECT_EQ(die->GetTextColor(), hex(c.die));
    EXPECT_EQ(mvp->IsVisible(), c.mvp);
  }
}

}  // namespace
