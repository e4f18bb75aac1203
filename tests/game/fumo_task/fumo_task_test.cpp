// The bounty quest's model and controller: the opening request, star answers, task switches,
// the daily maximum and the prices by level band.
#include <gtest/gtest.h>

#include <vector>

#include "fumo_task.pb.h"
#include "game/common/obj_attr.h"
#include "game/fumo_task/fo_mo_ctrl.h"
#include "game/fumo_task/fu_mo_data.h"
#include "game/fumo_task/fumo_event_type.h"
#include "game/privilege/privilege_data.h"
#include "game/role/role_data.h"
#include "game/task/task_data.h"
#include "runtime/event_system.h"
#include "support/in_game_test.h"

namespace {

// Exercises the bounty quest by pushing server messages into a running in-game client, stepping it
// a few frames, and then reading what came out. The results show up in three places: the model
// singleton, the events the fixture records, and the requests the client sent. Since these build
// up over a test, a check either compares with a count taken earlier or clears the record first.
constexpr int kQuest = 6001;  // nBookQuestId of the shipped GlobalConfig

class FumoTaskTest : public InGameTest {
 protected:
  void SetUp() override {
    InGameTest::SetUp();
    ASSERT_NE(FuMoData::Instance, nullptr);
    results_ = GlobalEventSystem::Bind(FumoEventType::FUMO_VIEW_OPERATE_BACK, [this](int r) { results.push_back(r); });
  }
  void TearDown() override {
    // Unbound before the base fixture tears the client down, because the bound lambda writes into
    // this object's results.
    GlobalEventSystem::UnBind(results_);
    InGameTest::TearDown();
  }
  void Attr(int key, std::int64_t v) { RoleData::Instance->SetAttr(key, v); }
  std::vector<CSFumoOperateReq> Ops() { return h.Sent<CSFumoOperateReq>(); }
  // Stands for the server's quest information. The defaults of 2 finished out of 10 leave 8 turns,
  // and the two steps let the client handle the message before the caller reads the model.
  void Info(int task, int level, int finish = 2, int max = 10, int target = 0) {
    SCFumoInfoBack m;
    m.set_task_id(task);
    m.set_level(level);
    m.set_finish_count(finish);
    m.set_finish_max_count(max);
    m.set_target_index(target);
    h.Push(m);
    h.Step(2);
  }
  void State(int task, int quest_state, int level) {
    SCFumoStateBack m;
    m.set_task_id(task);
    m.set_quest_state(quest_state);
    m.set_level(level);
    h.Push(m);
    h.Step(2);
  }
  std::vector<int> results;
  EventHandle results_ = 0;
};

TEST_F(FumoTaskTest, ReachingTheOpeningLevelOrCircleAsksOnceForTheQuest) {
  EXPECT_EQ(FoMoCtrl::OpenLevel(), 150);
  Attr(OBJ_ATTR::CREATURE_LEVEL, 149);
  h.Step();
  // Taken after the step at level 149, so requests sent while the client started up are left out
  // of the comparison.
  const std::size_t before = Ops().size();
  Attr(OBJ_ATTR::CREATURE_LEVEL, 150);
  h.Step();
  std::vector<CSFumoOperateReq> ops = Ops();
  ASSERT_EQ(ops.size(), before + 1);
  EXPECT_EQ(ops.back().op_type(), 1);
  EXPECT_EQ(ops.back().task_id(), kQuest);
  EXPECT_EQ(ops.back().much_award(), 0);
  // Going from 150 to 151 crosses no threshold, so the count must stand still.
  Attr(OBJ_ATTR::CREATURE_LEVEL, 151);
  h.Step();
  EXPECT_EQ(Ops().size(), before + 1);
  // The circle is put to 0 first so that 150 is reached from below. The second request shows that
  // the circle asks on its own, although the level has already asked.
  Attr(OBJ_ATTR::ACTOR_CIRCLE, 0);
  Attr(OBJ_ATTR::ACTOR_CIRCLE, 150);
  h.Step();
  EXPECT_EQ(Ops().size(), before + 2);
}

TEST_F(FumoTaskTest, AStarAnswerSucceedsByTheLevelChangeAndOnlyStateZeroStoresIt) {
  Info(kQuest, 3);
  struct Case {
    int quest_state, level, result, held_after;
  };
  // The rows run in order on one model, so each starts from the level the row before left. Result
  // 0 means a star change: state 1 with level 4 against a held 3 gives 0 but keeps 3, and state 0
  // with level 5 gives 0 and stores 5. States 2 to 4 give 1 even with level 7, and the held 5
  // stays.
  const std::vector<Case> cases = {{1, 3, 1, 3}, {0, 3, 1, 3}, {1, 4, 0, 3}, {0, 5, 0, 5},
                                   {2, 7, 1, 5}, {3, 7, 1, 5}, {4, 7, 1, 5}};
  for (const Case& c : cases) {
    results.clear();
    State(kQuest, c.quest_state, c.level);
    ASSERT_EQ(results.size(), 1u) << c.quest_state;
    EXPECT_EQ(results[0], c.result) << c.quest_state << " " << c.level;
    EXPECT_EQ(FuMoData::Instance->level, c.held_after) << c.quest_state << " " << c.level;
  }
}

TEST_F(FumoTaskTest, InfoOfAnotherTaskMovesTheIdsAndTellsTheRecycleTaskState) {
  // The record starts as Accept, so the later NotComplete can only come from the messages.
  TaskData::Instance->SetTaskList({TaskData::MakeRecord(SpecialTaskIdMap::RecycleTask, TaskState::Accept, {})});
  std::vector<int> infos;
  EventHandle e = GlobalEventSystem::Bind(FumoEventType::FUMO_INFO_CHANGE_BACK, [&](int id) { infos.push_back(id); });
  Info(kQuest, 2, 4, 10, 1);
  FuMoData& d = *FuMoData::Instance;
  EXPECT_EQ(d.task_id, kQuest);
  EXPECT_EQ(d.GetRemainTick(), 6);
  // The second task becomes the current one and the first moves to prev_task_id. The first task's
  // own information is kept, so its finish count still reads 4.
  Info(SpecialTaskIdMap::RecycleTask, 0, 1, 3);
  EXPECT_EQ(d.task_id, SpecialTaskIdMap::RecycleTask);
  EXPECT_EQ(d.prev_task_id, kQuest);
  EXPECT_EQ(d.quest_state, -1);
  ASSERT_NE(d.GetTaskInfo(kQuest), nullptr);
  EXPECT_EQ(d.GetTaskInfo(kQuest)->finish_count, 4);
  EXPECT_EQ(TaskData::Instance->GetTaskInfo(SpecialTaskIdMap::RecycleTask)->task_state, TaskState::NotComplete);
  EXPECT_EQ(infos, (std::vector<int>{kQuest, SpecialTaskIdMap::RecycleTask}));
  // A state answer of a special task passes the news on and leaves the model.
  results.clear();
  State(SpecialTaskIdMap::RecycleTask, FuMoTaskState::Complete, 9);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(TaskData::Instance->GetTaskInfo(SpecialTaskIdMap::RecycleTask)->task_state, TaskState::Complete);
  EXPECT_EQ(d.level, 0);
  // The lambda holds a reference to the local infos, so it must be unbound before the test
  // returns.
  GlobalEventSystem::UnBind(e);
}

TEST_F(FumoTaskTest, TheDailyMaximumIsTheTaskCountPlusThePrivilegeBonus) {
  FuMoData& d = *FuMoData::Instance;
  EXPECT_EQ(d.max_def_count, 10);
  d.SetFumoFinishMaxCount();
  EXPECT_EQ(d.finish_max_count, 10);
  PrivilegeData::Instance->SetAddCnt(2, AddCntTypeT::FuMoTask, 5);
  PrivilegeData::Instance->SetHeldPrivileges({1, 2});
  // Privilege 2 carries the bonus and is among those held, so the maximum becomes 10 + 5 = 15.
  d.SetFumoFinishMaxCount();
  EXPECT_EQ(d.finish_max_count, 15);
  PrivilegeData::Instance->SetHeldPrivileges({});
}

TEST_F(FumoTaskTest, PricesComeFromTheBandHoldingTheRoleLevel) {
  struct Case {
    int level;
    std::optional<FuMoPrice> flush, speed, twice, thrice;
  };
  // The rows sit on the band edges: 150 and 199 share a price, 200 starts the next band, 999 is
  // still priced, and 149 and 1000 have no price at all.
  const std::vector<Case> cases = {
      {149, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
      {150, FuMoPrice{3, 20}, FuMoPrice{3, 10}, FuMoPrice{3, 30}, FuMoPrice{3, 60}},
      {199, FuMoPrice{3, 20}, FuMoPrice{3, 10}, FuMoPrice{3, 30}, FuMoPrice{3, 60}},
      {200, FuMoPrice{3, 40}, FuMoPrice{3, 20}, FuMoPrice{3, 60}, FuMoPrice{3, 120}},
      {999, FuMoPrice{3, 60}, FuMoPrice{3, 30}, FuMoPrice{3, 90}, FuMoPrice{3, 180}},
      {1000, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
  };
  const FuMoData& d = *FuMoData::Instance;
  for (const Case& c : cases) {
    Attr(OBJ_ATTR::CREATURE_LEVEL, c.level);
    EXPECT_EQ(d.GetUpLevelConsume(), c.flush) << c.level;
    EXPECT_EQ(d.GetLijiFinishConsume(), c.speed) << c.level;
    EXPECT_EQ(d.GetDoubleGetConsume(), c.twice) << c.level;
    EXPECT_EQ(d.GetThreeGetConsume(), c.thrice) << c.level;
  }
}

TEST_F(FumoTaskTest, StarRatesOutsideTheTableCountOnce) {
  EXPECT_DOUBLE_EQ(FuMoData::GetFlushLevelExpRate(0), 1.0);
  EXPECT_DOUBLE_EQ(FuMoData::GetFlushLevelExpRate(10), 3.0);
  // INT64_MAX shows that the range test copes with the widest argument, where a sum such as star +
  // 1 would overflow.
  for (std::int64_t star : {std::int64_t{-1}, std::int64_t{11}, std::int64_t{INT64_MAX}})
    EXPECT_DOUBLE_EQ(FuMoData::GetFlushLevelExpRate(star), 1.0) << star;
}

}  // namespace
