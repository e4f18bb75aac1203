// The daily bounty's controller and model: the task rows against the target camp, the panes'
// showing, the own-camp scenes, and bad server numbers.
#include <gtest/gtest.h>

#include <memory>

#include "config/named_tables.h"
#include "crossland_dailyrewd.pb.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "game/cross_service_activity/cross_activity/cross_activity_ctrl.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_crossland_dailyrewd/cross_land_daily_rewd_ctrl.h"
#include "game/role/role_data.h"
#include "cross_activity.pb.h"
#include "runtime/status.h"
#include "support/in_game_test.h"
#include "support/login_road.h"
#include "support/scoped_named_table.h"

namespace {

using nlohmann::json;

// An empty view under a pane's name. The controller opens and closes it like the real pane, and
// the tests need nothing from it but IsOpen.
class PaneStandIn : public XuiBaseView {
 public:
  explicit PaneStandIn(std::string_view name) : XuiBaseView(name) {}
};

// One monster entry in the shape of the camp table; the position is the same for all, since these
// tests do not walk anywhere.
json Monster(int scene, int id) { return json{{"sceneId", scene}, {"monsterId", id}, {"clientpos", {10, 20}}}; }

// Scene 1 (where the role stands) in both pane lists; camp 3 fights in 301-303, camp 1 in 101.
json TaskTable(json ui = {1, 213}, json hp = {1}) {
  json camps = json::array();
  for (int c = 1; c <= 8; ++c) {
    // Each camp gets three scenes of its own, so a scene number tells both camp and task: camp 2
    // has its monsters in 201, its small boss in 202 and its boss in 203.
    const int s = c * 100 + 1;
    camps.push_back(
        json{{"monsters", {Monster(s, 1)}}, {"smallBoss", {Monster(s + 1, 2)}}, {"boss", {Monster(s + 2, 3)}}});
  }
  return json{
      {"uiSceneIdList", ui},
      {"hpSceneIdList", hp},
      {"taskCfg", {{{"num", 10}, {"addScore", 5}}, {{"num", 1}, {"addScore", 10}}, {{"num", 1}, {"addScore", 20}}}},
      {"campCfg", camps}};
}

class DailyRewdTest : public InGameTest {
 protected:
  void SetUp() override {
    // LoginRoadTest's SetUp is called directly, because the scene is entered further down with a
    // role that already carries its camp.
    LoginRoadTest::SetUp();
    // A fatal assertion in a called function ends only that function, so SetUp has to look for it
    // and stop by itself.
    if (HasFatalFailure()) return;
    // The table is replaced before the role enters, so the own-camp scenes set at login come from
    // it: 301 to 303 for camp 3.
    table_.Set(std::make_shared<const json>(TaskTable()));
    SCMainRoleInfo role = RoadRole();
    auto* camp = role.add_attrs();
    camp->set_key(OBJ_ATTR::ACTOR_CAMP);
    camp->set_value(3);
    EnterScene(role);
    if (HasFatalFailure()) return;
    // The controller takes its pane scenes from the table in this call, so a test that swaps the
    // table has to repeat it.
    ctrl().ReadSceneLists();
    entry_ = MakeView<PaneStandIn>(ViewName::CrossSerDailyRewdInfoEntryView);
    boss_ = MakeView<PaneStandIn>(ViewName::CrossSerDailyRewdBossInfoView);
  }
  void TearDown() override {
    entry_.reset();
    boss_.reset();
    InGameTest::TearDown();
  }
  CrossLandDailyRewdCtrl& ctrl() { return *CrossLandDailyRewdCtrl::Instance; }
  CrossLandDailyRewdData& data() { return *CrossLandDailyRewdData::Instance; }
  // Activity 8 is the one the bounty follows: state 1 runs it and state 2 closes its panes.
  void ActivityState(int state) {
    SCCrossServiceActivityState msg;
    auto* e = msg.add_activitystate();
    e->set_id(8);
    e->set_state(state);
    h.Push(msg);
    h.Step();
  }
  // Sends one task for each state given, so a shorter list leaves later tasks without data.
  // Progress is always 4 and the boss time 30 seconds.
  void ViewInfo(int camp, std::vector<int> states) {
    SCCrossDailyRewdViewInfo msg;
    auto* v = msg.mutable_dailyrewd_view_info();
    v->set_tcmp_id(camp);
    v->set_tcmp_name("白虎阵营");
    for (int s : states) {
      auto* t = v->add_task_info();
      t->set_tsk_st(s);
      t->set_prog_num(4);
      t->set_boss_st(30);
    }
    h.Push(msg);
    h.Step();
  }
  // Carries the states alone, in task order, and so shows what an update leaves untouched in the
  // rows.
  void TaskStates(std::vector<int> states) {
    SCCrossDailyRewdTaskState msg;
    for (int s : states) msg.add_state_t()->set_tsk_st(s);
    h.Push(msg);
    h.Step();
  }
  std::pair<bool, bool> Panes() { return {entry_->IsOpen(), boss_->IsOpen()}; }
  ScopedNamedTable table_{"CrossDailyTaskCfg"};
  ViewPtr<PaneStandIn> entry_, boss_;
};

TEST_F(DailyRewdTest, ALoginWithACampArmsTheOwnCampScenesWithoutAnAttributeChange) {
  for (int s : {301, 302, 303}) EXPECT_TRUE(ctrl().IsSelfCampSceneMap(s)) << s;
  EXPECT_FALSE(ctrl().IsSelfCampSceneMap(101));
  // The change replaces the set and does not add to it: camp 1's scene 101 comes in and camp 3's
  // 301 drops out.
  RoleData::Instance->SetAttr(OBJ_ATTR::ACTOR_CAMP, 0);
  EXPECT_TRUE(ctrl().IsSelfCampSceneMap(101)) << "camp 0 is camp 1";
  EXPECT_FALSE(ctrl().IsSelfCampSceneMap(301));
}

TEST_F(DailyRewdTest, TheRowsPairEachTaskWithTheTargetCampsMonsters) {
  EXPECT_EQ(data().GetTaskCnt(), 3) << "fixed when the model was made from the shipped table";
  EXPECT_EQ(data().GetCrossLandDailyRewdViewInfo(), nullptr);
  // Read before the push, so it is a lower bound: the model adds the 30 seconds to a clock that is
  // at this value or later.
  const double before = Status::NowTime;
  // Only two states for three tasks; the third row must still be built.
  ViewInfo(2, {1, 0});
  const auto* rows = data().GetCrossLandDailyRewdViewInfo();
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const CrossLandDailyRewdRow& r = (*rows)[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.idx, i + 1);
    ASSERT_EQ(r.cmp_boss.size(), 1u);
    // Row 1 takes the monsters, row 2 the small boss and row 3 the boss, which gives scenes 201,
    // 202 and 203.
    EXPECT_EQ(r.cmp_boss[0].sceneId, 201 + i) << "monsters, small boss, boss";
    EXPECT_EQ(r.cmp_name, "白虎阵营");
  }
  EXPECT_GE((*rows)[0].task_info.boss_st, before + 30) << "seconds left on the client clock";
  EXPECT_EQ((*rows)[2].task_info.tsk_st, 0) << "a missing state reads {0, 0, 0}";
  EXPECT_EQ((*rows)[2].task_info.prog_num, 0);
}

TEST_F(DailyRewdTest, ACampOutsideTheTableGivesEmptyListsLoggedOnce) {
  engine::logging::Capture log;
  ViewInfo(9, {0, 0, 0});
  // The same bad camp is sent a second time to show that the log line does not repeat.
  ViewInfo(9, {0, 0, 0});
  const auto* rows = data().GetCrossLandDailyRewdViewInfo();
  // The rows themselves are still made for an unknown camp; only their monster lists are empty.
  ASSERT_NE(rows, nullptr);
  for (const auto& r : *rows) EXPECT_TRUE(r.cmp_boss.empty());
  EXPECT_EQ(log.Count("no campCfg entry for camp 9"), 1u);
}

TEST_F(DailyRewdTest, ATaskStateBeforeAnyViewInfoChangesNothing) {
  int fired = 0;
  ScopedBinding b(GlobalEventSystem::Bind(CrossServiceEvent::CrossServiceDailyRewdViewDataChange, [&] { ++fired; }));
  TaskStates({2, 2, 2});
  EXPECT_EQ(data().GetCrossLandDailyRewdViewInfo(), nullptr);
  ViewInfo(2, {0, 0, 0});
  // Five states meet three rows, and the two left over have no row to go to.
  TaskStates({1, 2, 2, 2, 2});
  const auto* rows = data().GetCrossLandDailyRewdViewInfo();
  EXPECT_EQ((*rows)[0].task_info.tsk_st, 1);
  EXPECT_EQ((*rows)[0].task_info.prog_num, 4) << "only the state changes";
  // The count covers all three messages: the early task state, the view info and the later task
  // state.
  EXPECT_EQ(fired, 3);
}

TEST_F(DailyRewdTest, ThePanesFollowTheActivityTheSceneAndTheTasks) {
  using P = std::pair<bool, bool>;
  ActivityState(1);
  EXPECT_EQ(h.Sent<CSReqGetCrossDailyRewdViewInfo>().size(), 1u) << "one request per running state list";
  EXPECT_EQ(Panes(), (P{false, false})) << "no rows yet";
  // One unfinished task is enough to keep the entry pane open.
  ViewInfo(2, {2, 2, 0});
  EXPECT_EQ(Panes(), (P{true, true}));
  TaskStates({2, 2, 2});
  EXPECT_EQ(Panes(), (P{false, true})) << "the last task done closes the entry pane only";

  table_.Set(std::make_shared<const json>(TaskTable({213}, {214})));
  ctrl().ReadSceneLists();
  // The tasks are unfinished again, so nothing but the scene lists can keep the panes closed here.
  ViewInfo(2, {0, 0, 0});
  EXPECT_EQ(Panes(), (P{false, false})) << "scene 1 in neither list";
  table_.Set(std::make_shared<const json>(TaskTable()));
  ctrl().ReadSceneLists();
  // Runs the pane check by hand, since no message arrives after the lists are read again.
  ctrl().OnCheckMainuiShowState();
  EXPECT_EQ(Panes(), (P{true, true}));

  ActivityState(2);
  EXPECT_EQ(Panes(), (P{false, false})) << "8 turning 2 closes both";
  EXPECT_EQ(h.Sent<CSReqGetCrossDailyRewdViewInfo>().size(), 1u) << "and asks nothing";
}

TEST_F(DailyRewdTest, TheStandingAndDotFollowTheFamilyRule) {
  // This request went out during login, before the test did anything.
  const auto sent = h.Sent<CSReqGetCrossDailyRewdReward>();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type(), 0);
  EXPECT_EQ(sent[0].rewardtype(), 1);
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossLandDailyRewd), 0);
  SCCrossDailyRewdMyInfo msg;
  // A gift state of 1 is what lights the dot; before the answer it reads 0.
  msg.mutable_myinfo()->set_myteamgiftstate(1);
  h.Push(msg);
  h.Step();
  EXPECT_EQ(RemindManager::Instance->GetRemind(RemindName::CrossLandDailyRewd), 1);
  EXPECT_EQ(data().GetCrossLandDailyRewdMyInfo().myTeamGiftState, 1);
}

}  // namespace
