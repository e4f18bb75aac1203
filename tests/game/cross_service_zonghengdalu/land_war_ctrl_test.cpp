// The land war's controller and model: the login queries, the scene sets and predicates, each
// message stored before its one event, the red dots, the boss-refresh tip and the records'
// defaults.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "config/named_tables.h"
#include "cross_service_zonghengdalu.pb.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "support/in_game_test.h"
#include "support/scoped_named_table.h"
#include "time.pb.h"

namespace {

using nlohmann::json;

// Takes the boss-refresh tip's view name, so that when the controller opens that name this view
// opens instead and counts it. The count lets tests tell one opening from several, which a mere
// "is open" check could not.
class TipStandIn : public XuiBaseView {
 public:
  TipStandIn() : XuiBaseView(ViewName::ZhongHengDaLuBossRefreshTipsView) {}
  int opened = 0;

 protected:
  void OpenCallBack() override { ++opened; }
};

// Shared base for the controller and model tests. They push server messages or set role
// attributes, then read the model, the red dots or the list of sent requests.
class LandWarTest : public InGameTest {
 protected:
  CrossServiceZongHengDaLuCtrl& ctrl() { return *CrossServiceZongHengDaLuCtrl::Instance; }
  CrossServiceZongHengDaLuData& data() { return *CrossServiceZongHengDaLuData::Instance; }
  // Recomputes the dot before reading it. Tests that want to prove a message handler did the
  // recomputing call GetRemind directly instead.
  int Dot(std::string_view name) {
    RemindManager::Instance->DoRemind(name);
    return RemindManager::Instance->GetRemind(name);
  }
  // The ids of the four login queries among everything sent, in sending order.
  std::vector<int> LoginQueries() {
    // The keys pick out the four queries; the order of the result comes from SentIds, so a wrong
    // sending order shows up as a mismatch.
    const std::map<int, int> order = {{20100, 1}, {20106, 2}, {20103, 3}, {20107, 4}};
    std::vector<int> out;
    for (int id : h.SentIds())
      if (order.count(id)) out.push_back(id);
    return out;
  }
  // The current scene (1) under the land war's scene type.
  void LandWarSceneType() {
    TablePtr doc = NamedTables::Get("Config_scenelist");
    // Works on a copy, since the shared table is const. The other scenes keep their rows, and a
    // missing table starts as an empty object in which the row for scene 1 is created.
    json rows = doc ? *doc : json::object();
    rows["1"]["sceneType"] = 14;
    scenes_.Set(std::make_shared<const json>(rows));
  }
  // Sets the server clock through a time message, counted from the midnight of one fixed day.
  // At(1, 16, 0) lies 86400 + 57600 = 144000 s after that midnight. The step lets the message be
  // handled before the caller reads the time.
  void At(int day_offset, int hour, int minute) {
    SCServerTime msg;
    msg.set_server_time(TimeCtrl::ZeroTimeOf(1800000000) + day_offset * 86400 + hour * 3600 + minute * 60);
    h.Push(msg);
    h.Step();
  }
  // A member and not a local of LandWarSceneType, so the changed scene list stays in force after
  // that helper returns.
  ScopedNamedTable scenes_{"Config_scenelist"};
};

TEST_F(LandWarTest, TheFourLoginQueriesGoInOrderOnHomeAndCrossServers) {
  const std::vector<int> once = {20100, 20106, 20103, 20107};
  // Signing in during SetUp has already sent the first round, so nothing needs to be triggered
  // here.
  EXPECT_EQ(LoginQueries(), once) << "exchange counts, camp ranks, rank gift 0, mineral 0";
  // at(0) throws when no such request was sent, where [0] would read outside the vector.
  ASSERT_EQ(h.Sent<CSReqSendZongHengDaLuRankGift>().at(0).type(), 0);
  ASSERT_EQ(h.Sent<CSOperZongHengMyMineral>().at(0).type(), 0);
  RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_CROSS_FLAG, 1);
  // Repeats the step that follows sign-in, now with the cross flag set. Sent ids accumulate, so
  // the expected list is the first round followed by the same four again.
  ctrl().OnRecvMainRoleInfo();
  std::vector<int> twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(LoginQueries(), twice) << "a cross server asks the same";
}

TEST_F(LandWarTest, ScenePredicatesFollowTheSetsAndTheSceneType) {
  using C = CrossServiceZongHengDaLuCtrl;
  // The sizes pin the scene sets, so that an id added or dropped by accident is noticed even if no
  // case below uses it.
  EXPECT_EQ(C::ZongHengDaluCrossMapList.size(), 32u);
  EXPECT_EQ(C::ZongHengDaluCrossHideLeftPanel.size(), 18u);
  EXPECT_EQ(C::ZongHengDaluCommonlyFuHuo.size(), 9u);
  EXPECT_EQ(C::ZongHengDaluFuBenNoChange.size(), 12u);
  // One scene for each outcome seen while the current scene has an ordinary type: 213 is a
  // land-war map with its own revive, 263 and 154 are maps without it, and 198 is neither.
  const struct {
    int scene;
    bool map, own_revive;
  } plain[] = {{263, true, false}, {213, true, true}, {198, false, false}, {154, true, false}};
  for (const auto& c : plain) {
    EXPECT_EQ(C::IsZongHengDaLuMap(c.scene), c.map) << c.scene;
    EXPECT_EQ(C::IsUseZongHengDaLuFuHuo(c.scene), c.own_revive) << c.scene;
  }
  EXPECT_TRUE(C::IsHideLeftPanelScene(263));
  EXPECT_FALSE(C::IsHideLeftPanelScene(213));
  // From here the current scene's type answers as well as the id. Scene 198 changes from false to
  // true in both predicates, while 154 still has no own revive: the exclusion holds against the
  // scene type too.
  LandWarSceneType();
  ASSERT_TRUE(Scene::Instance->IsZongHengDaLuScene());
  EXPECT_TRUE(C::IsZongHengDaLuMap(198));
  EXPECT_TRUE(C::IsUseZongHengDaLuFuHuo(198)) << "any id is a land-war scene now";
  EXPECT_TRUE(C::IsZongHengDaLuMap(154));
  EXPECT_FALSE(C::IsUseZongHengDaLuFuHuo(154)) << "the ordinary revive scenes keep theirs";
}

TEST_F(LandWarTest, TheChestShowsOnlyOnTheTreasureScenes) {
  ScopedNamedTable t("CrossTreasureCfg");
  t.Set(std::make_shared<const json>(json{{"sceneIdList", {213, 214}}}));
  EXPECT_TRUE(CrossServiceZongHengDaLuCtrl::IsShowBaoXiang(214));
  EXPECT_FALSE(CrossServiceZongHengDaLuCtrl::IsShowBaoXiang(215));
  // Covers the path without a table: 213 was in the list a moment ago and is now refused.
  t.Set(nullptr);
  EXPECT_FALSE(CrossServiceZongHengDaLuCtrl::IsShowBaoXiang(213)) << "no table, no chest";
}

// Binds a reader to each event, pushes each message once and compares name and value together. A
// handler that fired before storing would report the old value, and one that fired twice would
// give two entries.
TEST_F(LandWarTest, EachMessageIsStoredBeforeItFiresItsOneEvent) {
  namespace E = CrossServiceEvent;
  std::vector<std::string> fired;
  // Holding the bindings here keeps the listeners alive for the whole test rather than for one
  // call of `on`.
  std::vector<ScopedBinding> b;
  // Each handler reads the model as the event arrives.
  const auto on = [&](const EventId<>& id, std::function<std::string()> read) {
    // The name and the reader are captured by value because `on` has returned long before the
    // event fires; the reference to its parameter would dangle by then.
    b.emplace_back(GlobalEventSystem::Bind(
        id, [&fired, name = std::string(id.name), read] { fired.push_back(name + ":" + read()); }));
  };
  on(E::CrossServiceCongLinExChangeDataChange, [&] { return std::to_string(data().GetCongLinExchangeNum().saved); });
  // Reads the list of type 2, the type the message below carries, so a list stored under another
  // type would report 0.
  on(E::CrossServiceZongHengDaLuRankDataChange, [&] { return std::to_string(data().GetZongHengDaLuRank(2).size()); });
  on(E::CrossServiceZongHengDaLuRankGiftDataChange,
     [&] { return std::to_string(data().GetZongHengDaLuRankGiftData().myRankNum); });
  on(E::CrossServiceZongHengDaLuRoleDataChange,
     [&] { return std::to_string(data().GetZongHengDaLuRoleData().myKill); });
  on(E::CrossServiceZongHengDaLuBaoXiangDataChange, [&] { return std::to_string(data().GetBaoXiangInfoData().x); });
  on(E::CrossServiceZongHengDaLuHpDataChange, [&] { return std::to_string(data().GetHpInfoData().generalHp); });
  on(E::CrossServiceZongHengDaLuCampDataChange,
     [&] { return std::to_string(data().GetCampInfoData().teamIdArr.size()); });
  // An absent number becomes -1, which cannot be mistaken for the 4 pushed below.
  on(E::CrossServiceZongHengDaLuSmallMapCampNumChange,
     [&] { return std::to_string(CrossServiceZongHengDaLuData::OpenCampNum().value_or(-1)); });
  // Before a message the record holds eight default ranks, so a size of 1 shows that the message
  // replaced them and was not appended.
  on(E::CrossServiceZongHengDaLuCampRankDataChange,
     [&] { return std::to_string(data().GetCampRankData().rankData.size()); });
  // Dereferences the record directly, which is valid because it is stored before the event; until
  // the first message it is empty.
  on(E::CrossServiceZongHengDaLuMyMineralDataBack, [&] { return std::to_string(data().myMineralData->myTeamId); });
  on(E::CrossServiceZongHengDaLuMineralState, [&] { return std::to_string(data().mineralState); });
  std::vector<std::string> train;
  // The train events carry arguments, so they are collected apart from `fired`. Writing the
  // argument next to the model's value shows that both agree at the moment of the event.
  b.emplace_back(GlobalEventSystem::Bind(E::EndlessTrainActStateChange, [&](int s) {
    train.push_back("act:" + std::to_string(s) + "/" + std::to_string(data().GetEndlessTrainInfo().act_state));
  }));
  b.emplace_back(GlobalEventSystem::Bind(E::EndlessTrainBossStateChange, [&](int s, int d, int soul) {
    const EndlessTrainInfo& i = data().GetEndlessTrainInfo();
    train.push_back("boss:" + std::to_string(s) + "," + std::to_string(d) + "," + std::to_string(soul) + "/" +
                    std::to_string(i.soul_body_i) + " act " + std::to_string(i.act_state));
  }));

  // Clears the log first, so the returned copy holds just what this one message caused.
  const auto push = [&](const google::protobuf::Message& m) {
    fired.clear();
    h.Push(m);
    h.Step();
    return fired;
  };
  using V = std::vector<std::string>;
  SCCongLinExChangeInfo conglin;
  conglin.set_savenum(7);
  EXPECT_EQ(push(conglin), V{"CrossServiceCongLinExChangeDataChange:7"});
  SCZongHengDaLuRankInfo rank;
  rank.set_type(2);
  rank.add_rankarr()->set_teamid(3);
  EXPECT_EQ(push(rank), V{"CrossServiceZongHengDaLuRankDataChange:1"});
  SCZongHengDaLuRankGiftInfo gift;
  gift.mutable_rankgiftdata()->set_myranknum(5);
  EXPECT_EQ(push(gift), V{"CrossServiceZongHengDaLuRankGiftDataChange:5"});
  SCZongHengDaLuRoleDataInfo role;
  role.mutable_roledata()->set_mykill(9);
  EXPECT_EQ(push(role), V{"CrossServiceZongHengDaLuRoleDataChange:9"});
  SCZongHengDaLuBaoXiangInfo chest;
  chest.mutable_baoxianginfo()->set_x(40);
  EXPECT_EQ(push(chest), V{"CrossServiceZongHengDaLuBaoXiangDataChange:40"});
  SCZongHengDaLuCityGateHp hp;
  hp.mutable_hpdata()->set_generalhp(300);
  EXPECT_EQ(push(hp), V{"CrossServiceZongHengDaLuHpDataChange:300"});
  SCZongHengDaLuCityCampInfo camp;
  camp.mutable_campdata()->add_teamidarr(2);
  camp.mutable_campdata()->add_teamidarr(6);
  EXPECT_EQ(push(camp), V{"CrossServiceZongHengDaLuCampDataChange:2"});
  SCZongHengDaLuSmallMapData small;
  small.set_campnum(4);
  EXPECT_EQ(push(small), V{"CrossServiceZongHengDaLuSmallMapCampNumChange:4"});
  SCZongHengDaLuCityCampRankInfo camp_rank;
  auto* r = camp_rank.mutable_campdata()->add_rankdata();
  r->set_ranknum(1);
  r->set_campid(5);
  EXPECT_EQ(push(camp_rank), V{"CrossServiceZongHengDaLuCampRankDataChange:1"});
  // The same entry must also be reachable by camp id: the message lists camp 5 at rank 1, and the
  // record keeps both a list and a map.
  EXPECT_EQ(data().GetCampRankData().campData.at(5).rankNum, 1);
  SCZongHengDaLuMyMineralData mineral;
  mineral.mutable_mymineraldata()->set_myteamid(3);
  EXPECT_EQ(push(mineral), V{"CrossServiceZongHengDaLuMyMineralDataBack:3"});
  SCZongHengDaLuMineralState mining;
  mining.set_state(1);
  EXPECT_EQ(push(mining), V{"CrossServiceZongHengDaLuMineralState:1"});

  // Has to come before the boss message, whose expected line ends in the act state set here.
  SCCrossEndlessTrainInfoIss act;
  act.set_act_state(1);
  EXPECT_TRUE(push(act).empty());
  SCCrossEndlessTrainBossStateIss boss;
  boss.set_boss_state(2);
  boss.set_drop_item_i(4);
  boss.set_soul_body_i(3);
  EXPECT_TRUE(push(boss).empty());
  // In "boss:2,4,3/3 act 1" the first three numbers are the event's arguments, the 3 after the
  // slash is the stored soul body, and the final 1 is left from the earlier message.
  EXPECT_EQ(train, (V{"act:1/1", "boss:2,4,3/3 act 1"})) << "the boss message keeps act_state";
}

TEST_F(LandWarTest, ARankListOfAnUnknownTypeIsDroppedWithOneLine) {
  engine::logging::Capture log;
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceZongHengDaLuRankDataChange, [&] { ++fired; }));
  SCZongHengDaLuRankInfo rank;
  rank.set_type(4);
  rank.add_rankarr();
  h.Push(rank);
  // Pushed twice on purpose: both lists are dropped without an event, yet the log gets a single
  // line, so a repeated message does not flood it.
  h.Push(rank);
  h.Step();
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(data().GetZongHengDaLuRank(4).empty());
  EXPECT_EQ(log.Count("rank list of unknown type 4"), 1u);
}

TEST_F(LandWarTest, TheRankDotNeedsARankAndTheMineralDotARecord) {
  EXPECT_EQ(Dot(RemindName::ZongHengDaLu), 0);
  EXPECT_EQ(Dot(RemindName::ZongHengDaLu_Mineral), 0) << "before any mineral record";
  // A dot needs a rank above 0 together with state 1, from the role's own pair or the team's. (3,
  // 1) lights it alone, as does the team's (2, 1). State 1 without a rank stays dark, and so does
  // rank 3 with state 2.
  const struct {
    int rank, state, team_rank, team_state, dot;
  } cases[] = {{0, 1, 0, 0, 0}, {3, 1, 0, 0, 1}, {0, 0, 2, 1, 1}, {3, 2, 2, 0, 0}, {0, 1, 0, 1, 0}};
  for (const auto& c : cases) {
    SCZongHengDaLuRankGiftInfo gift;
    auto* g = gift.mutable_rankgiftdata();
    g->set_myranknum(c.rank);
    g->set_myrankgiftstate(c.state);
    g->set_myteamranknum(c.team_rank);
    g->set_myteamrankstate(c.team_state);
    h.Push(gift);
    h.Step();
    // Read without DoRemind, so the value can be right only if the handler recomputed the dot. The
    // lit and dark cases alternate enough to catch a value that was never refreshed.
    EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ZongHengDaLu), c.dot)
        << "(" << c.rank << ", " << c.state << ") team (" << c.team_rank << ", " << c.team_state << ")";
  }
  SCZongHengDaLuMyMineralData mineral;
  mineral.mutable_mymineraldata()->set_getstate(1);
  h.Push(mineral);
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::ZongHengDaLu_Mineral), 1) << "the handler asked";
  // A remind name that is not the controller's own yields 0.
  EXPECT_EQ(ctrl().GetRemindNum("PetLvUp"), 0);
}

TEST_F(LandWarTest, TheRecordsReadTheirDefaultsUntilAMessageArrives) {
  const ZongHengDaLuRankGift g = data().GetZongHengDaLuRankGiftData();
  EXPECT_EQ(g.myRankNum + g.myScore + g.myRankGiftState + g.myTeamRankNum + g.myTeamScore + g.myTeamRankState, 0);
  // Both hit point values start at 1 and not 0, so before the first message nothing looks fallen.
  EXPECT_EQ(data().GetHpInfoData().cityGateHp, 1);
  EXPECT_EQ(data().GetHpInfoData().generalHp, 1);
  EXPECT_EQ(data().GetBaoXiangInfoData().x, 0);
  EXPECT_EQ(data().GetCampInfoData().score, 0);
  EXPECT_TRUE(data().GetCampInfoData().teamIdArr.empty());
  const ZongHengDaLuCampRank ranks = data().GetCampRankData();
  // The default ranking puts camp n at rank n for the eight camps. The list counts from 0 and the
  // camp ids from 1, hence the n - 1.
  ASSERT_EQ(ranks.rankData.size(), 8u);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(ranks.rankData[static_cast<std::size_t>(n - 1)].campId, n);
    EXPECT_EQ(ranks.campData.at(n).rankNum, n);
  }
  EXPECT_TRUE(data().GetZongHengDaLuRank(2).empty());
  EXPECT_FALSE(data().myMineralData);
  EXPECT_EQ(data().mineralState, 0);
  EXPECT_EQ(data().GetEndlessTrainInfo().boss_state, 1);
  EXPECT_EQ(data().GetEndlessTrainInfo().act_state, 0);

  // Zero is also what an unset number reads as in a protobuf message, so the handler must store
  // the 0 it receives and not fall back to 1.
  SCZongHengDaLuCityGateHp fallen;
  fallen.mutable_hpdata()->set_citygatehp(0);
  fallen.mutable_hpdata()->set_generalhp(0);
  h.Push(fallen);
  h.Step();
  EXPECT_EQ(data().GetHpInfoData().cityGateHp, 0) << "a fallen gate is not the default";
  EXPECT_EQ(data().GetHpInfoData().generalHp, 0);
}

TEST_F(LandWarTest, GoingBackWalksToTheCampsReturnNpc) {
  MainRole* role = Scene::Instance->GetMainRole();
  ASSERT_NE(role, nullptr);
  const TilePoint at = role->GetLogicPos();
  ScopedNamedTable floors("CrossCampBattleConfig");
  // Camp 1's floor is the current scene (1); camp 2's another.
  floors.Set(std::make_shared<const json>(
      json{{"floors",
            {{{"sceneId", 1},
              {"returnNPC2", {{"posx", at.x + 2}, {"posy", at.y}, {"id", 71}}},
              {"returnNpc", {{"sceneId", 213}, {"posx", 10}, {"posy", 10}, {"id", 72}}}},
             {{"sceneId", 214},
              {"returnNPC2", {{"posx", 5}, {"posy", 5}, {"id", 81}}},
              {"returnNpc", {{"sceneId", 213}, {"posx", 11}, {"posy", 12}, {"id", 82}}}}}}}));
  // Camp 0 falls back to the first floor, whose scene is the current one, so the walk stays in the
  // scene and ends at NPC 71.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 0);
  role->SetIsAutoFight(true);
  CrossServiceZongHengDaLuData::GoBackService();
  EXPECT_FALSE(role->GetIsAutoFight());
  EXPECT_EQ(role->GetMoveEndType(), MoveEndType::NpcTask) << "camp 0 is camp 1, inside its floor";
  EXPECT_EQ(role->GetMoveEndTarget(), 71);

  // Starts after the first walk, so the count below belongs to the second call alone.
  engine::logging::Capture log;
  // Camp 2's floor is scene 214 and the role stands in scene 1. The walk therefore goes through
  // returnNpc in scene 213, which takes a scene change.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 2);
  CrossServiceZongHengDaLuData::GoBackService();
  EXPECT_EQ(log.Count("LeaveFor scene 213"), 1u) << "outside the floor: to returnNpc";
}

TEST_F(LandWarTest, TheAwardWindowFollowsTheWindowTestOnEveryWeekDay) {
  ScopedNamedTable open("CrossZongHengDaLuActivityOpenCfg");
  // Start and end inside one hour: open to that hour's end.
  open.Set(std::make_shared<const json>(json{{"openDay", 3}, {"openShowAwardsTime", {{21, 30}, {21, 45}}}}));
  OtherData::Instance->open_server_day = 3;
  // The start counts to the minute, 21:29 closed and 21:30 open, while the end of 21:45 stretches
  // to the full hour: 21:50 and 21:59 are open, 22:00 is closed. The differing days show that the
  // weekday does not matter.
  const struct {
    int day, hour, minute;
    bool open;
  } cases[] = {{0, 21, 29, false}, {0, 21, 30, true}, {0, 21, 50, true}, {3, 21, 59, true}, {5, 22, 0, false}};
  for (const auto& c : cases) {
    At(c.day, c.hour, c.minute);
    EXPECT_EQ(CrossServiceZongHengDaLuData::IsGetAwardsTime(), c.open) << c.day << " " << c.hour << ":" << c.minute;
  }
  // Puts the clock inside the window, so that the server day, 2 against an openDay of 3, is the
  // one reason left for a refusal.
  At(0, 21, 40);
  OtherData::Instance->open_server_day = 2;
  EXPECT_FALSE(CrossServiceZongHengDaLuData::IsGetAwardsTime()) << "before openDay";
}

// Stops on the way through login, at a point where the scene object exists but has no main role
// yet.
class LandWarBeforeTheSceneTest : public LoginRoadTest {};

TEST_F(LandWarBeforeTheSceneTest, GoingBackWithoutAMainRoleDoesNothing) {
  ASSERT_TRUE(Scene::Instance);
  ASSERT_EQ(Scene::Instance->GetMainRole(), nullptr);
  // A usable floor is supplied so that the missing role, and not a missing table, is what keeps
  // the call quiet.
  ScopedNamedTable floors("CrossCampBattleConfig");
  floors.Set(std::make_shared<const json>(
      json{{"floors", {{{"sceneId", 1}, {"returnNpc", {{"sceneId", 213}, {"posx", 1}, {"posy", 1}, {"id", 2}}}}}}}));
  engine::logging::Capture log;
  CrossServiceZongHengDaLuData::GoBackService();
  EXPECT_EQ(log.Count("LeaveFor"), 0u);
}

// Sets up a state in which the tip may open: server day 3 reached, cross flag 1, circle 10 and
// level 300. Each test then moves the clock or breaks one condition.
class LandWarBossTipTest : public LandWarTest {
 protected:
  void SetUp() override {
    LandWarTest::SetUp();
    if (HasFatalFailure()) return;
    tip_ = MakeView<TipStandIn>();
    open_.Set(std::make_shared<const json>(json{{"openDay", 3}}));
    OtherData::Instance->open_server_day = 3;
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_CROSS_FLAG, 1);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 10);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
  }
  void TearDown() override {
    tip_.reset();
    LandWarTest::TearDown();
  }
  // Opened since the last call.
  int Opened() {
    // Runs the check at once rather than waiting for the controller's timer. Resetting the count
    // and closing the view afterwards lets the next opening be counted afresh; the step lets the
    // close take effect.
    ctrl().CheckBossRefreshTip();
    const int n = tip_->opened;
    tip_->opened = 0;
    tip_->Close();
    h.Step();
    return n;
  }
  ViewPtr<TipStandIn> tip_;
  ScopedNamedTable open_{"CrossZongHengDaLuActivityOpenCfg"};
};

// The mark that stops a repeat belongs to one time on one day: a second check within 16:00 opens
// nothing, and 16:00 of the next day opens again.
TEST_F(LandWarBossTipTest, TheTipOpensOnceAtEachRefreshMinuteADay) {
  At(0, 16, 0);
  EXPECT_EQ(Opened(), 1) << "16:00 is the shipped table's first time";
  EXPECT_EQ(Opened(), 0) << "closed and still 16:00";
  At(0, 16, 1);
  EXPECT_EQ(Opened(), 0);
  At(1, 16, 0);
  EXPECT_EQ(Opened(), 1) << "the next day";
  At(1, 17, 15);
  // The extra 0.1 s carries the clock past one timer period. The counter is read directly here,
  // because Opened() would run the check itself and hide a dead timer.
  h.Advance(CrossServiceZongHengDaLuCtrl::kBossTipCheck + 0.1);
  EXPECT_EQ(tip_->opened, 1) << "the 3-second timer checks by itself";
}

TEST_F(LandWarBossTipTest, NoTipWhileAConditionFails) {
  // Circle and level are compared in that order: level 299 fails at circle 10, and level 400 does
  // not make up for circle 9.
  const struct {
    const char* what;
    std::function<void()> set;
  } cases[] = {
      {"circle 10 level 299", [] { RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 299); }},
      {"circle 9 level 400",
       [] {
         RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 9);
         RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 400);
       }},
      {"cross flag 0", [] { RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_CROSS_FLAG, 0); }},
      {"before openDay", [] { OtherData::Instance->open_server_day = 2; }},
      {"simple mode", [] { MainuiCtrl::Instance->SetSimpleModel(true); }},
  };
  int day = 0;
  for (const auto& c : cases) {
    // Every condition is put back before the next one is broken, since the attributes outlive a
    // loop turn and two broken conditions would hide which one held the tip back.
    RoleData::Instance->SetAttr(OBJ_ATTR::PROP_ACTOR_CROSS_FLAG, 1);
    RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CIRCLE, 10);
    RoleData::Instance->SetAttr(OBJ_ATTR::CREATURE_LEVEL, 300);
    OtherData::Instance->open_server_day = 3;
    if (MainuiCtrl::Instance->GetSimpleModel()) MainuiCtrl::Instance->SetSimpleModel(false);
    // Broken before the clock moves to 16:00, as the step inside At could otherwise let the timer
    // open the tip while all conditions still hold.
    c.set();
    // A new day for each case, so that the once-a-day mark can never be the reason for the 0.
    At(++day, 16, 0);
    EXPECT_EQ(Opened(), 0) << c.what;
  }
}

// A refresh minute missed in simple mode is not caught up: the check looks at the current minute,
// and leaving the mode at 16:01 brings nothing.
TEST_F(LandWarBossTipTest, AMinuteSpentInSimpleModeIsNotAnnouncedAfterwards) {
  MainuiCtrl::Instance->SetSimpleModel(true);
  At(0, 16, 0);
  EXPECT_EQ(Opened(), 0);
  MainuiCtrl::Instance->SetSimpleModel(false);
  At(0, 16, 1);
  EXPECT_EQ(Opened(), 0) << "16:00 passed while the HUD was simple";
}

}  // namespace
