// The role's tasks and the task run, on the road's role in scene 1 at (60, 40) with the shipped
// task records: 1001 (main, NPC 村长 at (64, 42), wolves at (58, 44)), 1002 and 1003 (day tasks
// of the same NPC).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "game/scene/scene.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_data.h"
#include "game/task/task_event_type.h"
#include "scene.pb.h"
#include "support/in_game_test.h"
#include "task.pb.h"

namespace {

// Each progress pair is a target index and its current value, so {{1, 3}} means 3 done on target
// 1. The state is not checked here, which lets tests build records with states out of range.
TaskRecord Record(int id, int state, std::vector<std::pair<int, std::int64_t>> progress = {}) {
  TaskRecord r;
  r.set_task_id(id);
  r.set_task_state(state);
  for (auto [index, value] : progress) {
    auto* p = r.add_progress();
    p->set_target_index(index);
    p->set_cur_value(value);
  }
  return r;
}

SCTaskChange Change(SCTaskChange::Reason reason, TaskRecord r) {
  SCTaskChange msg;
  msg.set_reason(reason);
  *msg.mutable_task() = std::move(r);
  return msg;
}

// Turns a reason into the word used in the strings that Listen collects, such as "add 1003". There
// is no default case, so the final return is reached only by a value outside the enum.
const char* Name(TaskChangeReason r) {
  switch (r) {
    case TaskChangeReason::List:
      return "list";
    case TaskChangeReason::Add:
      return "add";
    case TaskChangeReason::Update:
      return "update";
    case TaskChangeReason::Complete:
      return "complete";
    case TaskChangeReason::Finish:
      return "finish";
    case TaskChangeReason::Remove:
      return "remove";
  }
  return "?";
}

}  // namespace

class TaskTest : public InGameTest {
 protected:
  TaskData& data() { return *TaskData::Instance; }
  MainRole& me() { return *Scene::Instance->GetMainRole(); }
  // Steps once after the push, so the data is filled in when this returns. A listener hears it as
  // one "list 0", with 0 in place of a task id because the change is about the whole list.
  void PushList(const std::vector<TaskRecord>& tasks) {
    SCTaskList msg;
    for (const TaskRecord& r : tasks) *msg.add_tasks() = r;
    h.Push(msg);
    h.Step();
  }
  // The callback keeps a reference to heard, so the vector must outlive the returned token. The
  // tests declare the vector first, which makes the token go first at the end of the scope.
  ScopedNotify Listen(std::vector<std::string>& heard) {
    return data().ListenerTaskChange(
        [&heard](TaskChangeReason r, int id) { heard.push_back(std::string(Name(r)) + " " + std::to_string(id)); });
  }
  // Works for any sent message that has a task_id. Sent keeps what went out earlier in the test,
  // so the result covers the whole test so far, not just the last action.
  template <class T>
  std::vector<int> SentIds() {
    std::vector<int> out;
    for (const T& m : h.Sent<T>()) out.push_back(m.task_id());
    return out;
  }
  // Long enough for any walk of these tests and the talk after it.
  void WalkAndTalk() { h.Advance(3 + TaskData::NPC_TALK_TIME); }
};

TEST_F(TaskTest, ListenersFollowEveryChangeUntilTheirTokenIsDropped) {
  ASSERT_TRUE(TaskData::Instance);
  std::vector<std::string> heard, dropped_heard;
  ScopedNotify token = Listen(heard);
  ScopedNotify dropped = Listen(dropped_heard);
  // Unlistens while the token object is still alive, so the silence checked below comes from this
  // call and not from the token's destructor.
  data().UnListenerTaskChange(dropped);

  PushList({Record(1001, TaskState::NotComplete, {{1, 3}}), Record(1002, TaskState::Complete)});
  const TaskInfo* main = data().GetTaskInfo(1001);
  ASSERT_NE(main, nullptr);
  ASSERT_TRUE(main->std_task);
  EXPECT_EQ(main->std_task->type, TaskType::Main);
  EXPECT_EQ(main->std_task->name, "清剿野狼");
  ASSERT_TRUE(main->target);
  EXPECT_EQ(main->target->cur_value, 3);
  EXPECT_EQ(main->target->name, "野狼");
  ASSERT_TRUE(main->npc);
  EXPECT_EQ(main->npc->name, "村长");
  EXPECT_EQ(main->npc->place, (TaskPlace{1, 64, 42}));
  EXPECT_FALSE(data().GetTaskIsJustComplete(1002));  // complete already at login

  // The four changes are handled in a single step and must be heard in the order pushed. 1001 goes
  // from 3 to 9 to 10 and ends Complete, 1003 is added, and finishing 1002 removes it, which
  // leaves two tasks.
  h.Push(Change(SCTaskChange::ADD, Record(1003, TaskState::NotComplete, {{1, 0}})));
  h.Push(Change(SCTaskChange::UPDATE, Record(1001, TaskState::NotComplete, {{1, 9}})));
  h.Push(Change(SCTaskChange::COMPLETE, Record(1001, TaskState::Complete, {{1, 10}})));
  h.Push(Change(SCTaskChange::FINISH, Record(1002, TaskState::Complete)));
  h.Step();
  EXPECT_EQ(heard, (std::vector<std::string>{"list 0", "add 1003", "update 1001", "complete 1001", "finish 1002"}));
  EXPECT_TRUE(dropped_heard.empty());
  EXPECT_EQ(data().GetTaskInfo(1002), nullptr);
  EXPECT_EQ(data().GetTaskInfo(4242), nullptr);
  // True because a COMPLETE change arrived while the task was held, unlike 1002, which the login
  // list already brought as Complete.
  EXPECT_TRUE(data().GetTaskIsJustComplete(1001));
  EXPECT_EQ(data().GetTaskInfo(1001)->task_state, TaskState::Complete);
  EXPECT_TRUE(data().GetTaskInfo(1003)->is_show_accept_effect);
  EXPECT_EQ(data().GetTaskList().size(), 2u);
}

TEST_F(TaskTest, BadChangesAndTasksWithoutAConfig) {
  PushList({Record(1001, TaskState::NotComplete)});
  std::vector<std::string> heard;
  // Registered after the list is in, so heard starts empty and anything in it comes from a bad
  // change.
  ScopedNotify token = Listen(heard);
  struct Case {
    const char* what;
    SCTaskChange msg;
  };
  // Each message has to leave the data untouched and wake no listener. The cases share one
  // TaskData, so a change let through by one of them would also fail the checks of those after it.
  const Case cases[] = {
      {"finish of a task not held", Change(SCTaskChange::FINISH, Record(1002, TaskState::Complete))},
      {"remove of a task not held", Change(SCTaskChange::REMOVE, Record(1003, TaskState::NotComplete))},
      {"a state past Complete", Change(SCTaskChange::UPDATE, Record(1001, 7))},
      {"a negative state", Change(SCTaskChange::UPDATE, Record(1001, -1))},
      {"task id 0", Change(SCTaskChange::ADD, Record(0, TaskState::Accept))},
      {"no task", SCTaskChange()},
  };
  for (const Case& c : cases) {
    h.Push(c.msg);
    h.Step();
    EXPECT_TRUE(heard.empty()) << c.what;
    EXPECT_EQ(data().GetTaskList().size(), 1u) << c.what;
    EXPECT_EQ(data().GetTaskInfo(1001)->task_state, TaskState::NotComplete) << c.what;
  }

  // An update of a task not held adds it; one without a config keeps no std_task and the task
  // run refuses it without sending.
  h.Push(Change(SCTaskChange::UPDATE, Record(7777, TaskState::Complete)));
  h.Step();
  EXPECT_EQ(heard, std::vector<std::string>{"update 7777"});
  const TaskInfo* odd = data().GetTaskInfo(7777);
  ASSERT_NE(odd, nullptr);
  EXPECT_FALSE(odd->std_task);
  EXPECT_FALSE(odd->npc);
  EXPECT_FALSE(TaskCtrl::ExeTask(*odd));
  // A progress naming no target leaves the current target empty.
  h.Push(Change(SCTaskChange::UPDATE, Record(1001, TaskState::NotComplete, {{5, 1}})));
  h.Step();
  EXPECT_FALSE(data().GetTaskInfo(1001)->target);
  // Gives a walk or a talk started by mistake the time to send its request before the checks look
  // for one.
  WalkAndTalk();
  EXPECT_FALSE(me().GetIsPathing());
  EXPECT_TRUE(h.Sent<CSTaskCommit>().empty());
  EXPECT_TRUE(h.Sent<CSMoveReq>().empty());
}

TEST_F(TaskTest, TheRunWalksToTheNpcThenHandsInOrTakesTheTask) {
  PushList({Record(1001, TaskState::NotComplete, {{1, 3}}), Record(1002, TaskState::Complete)});

  // Complete: to the NPC, one tile short of it, and after the talk one CSTaskCommit.
  ASSERT_TRUE(TaskCtrl::ExeTask(*data().GetTaskInfo(1002)));
  EXPECT_TRUE(me().GetIsPathing());
  // From (60, 40) to a tile beside (64, 42) is three steps, as diagonal ones count once: 0.6
  // seconds. At 0.8 the role has stood there for 0.2 seconds, so the talk is under way but not
  // over.
  h.Advance(0.8);  // three tiles at five a second, then half a second of talk
  EXPECT_FALSE(me().GetIsPathing());
  const TilePoint at = me().GetLogicPos();
  // The larger of the two axis distances is at most 1 on the NPC's own tile and on its eight
  // neighbours, so it does not matter from which side the role came.
  EXPECT_LE(std::max(std::abs(at.x - 64), std::abs(at.y - 42)), 1);
  EXPECT_NE(at, (TilePoint{60, 40}));
  EXPECT_TRUE(h.Sent<CSTaskCommit>().empty());  // still talking
  WalkAndTalk();
  EXPECT_EQ(SentIds<CSTaskCommit>(), std::vector<int>{1002});
  EXPECT_TRUE(h.Sent<CSTaskAccept>().empty());

  // Acceptable: from where the role stands, the talk alone, then one CSTaskAccept.
  SCAcceptableTaskList acceptable;
  acceptable.add_task_ids(1003);
  h.Push(acceptable);
  h.Step();
  ASSERT_EQ(data().GetAcceptTaskList().count(1003), 1u);
  // The acceptable tasks are kept in a map of their own, keyed by task id, and do not need to be
  // in the role's task list to be run.
  ASSERT_TRUE(TaskCtrl::ExeTask(data().GetAcceptTaskList().at(1003)));
  WalkAndTalk();
  EXPECT_EQ(SentIds<CSTaskAccept>(), std::vector<int>{1003});
  EXPECT_EQ(h.Sent<CSTaskCommit>().size(), 1u);

  // In progress: a walk to the wolves and no request.
  const std::size_t steps = h.Sent<CSMoveReq>().size();
  ASSERT_TRUE(TaskCtrl::ExeTask(*data().GetTaskInfo(1001)));
  WalkAndTalk();
  // The wolves' place is reached exactly, while the walk to an NPC stops one tile short.
  EXPECT_EQ(me().GetLogicPos(), (TilePoint{58, 44}));
  EXPECT_GT(h.Sent<CSMoveReq>().size(), steps);
  EXPECT_EQ(h.Sent<CSTaskAccept>().size(), 1u);
  EXPECT_EQ(h.Sent<CSTaskCommit>().size(), 1u);
}

TEST_F(TaskTest, AWalkElsewhereOrOneThatCannotStartSendsNothing) {
  PushList({Record(1002, TaskState::Complete)});
  // The player walks off before the role reaches the NPC.
  ASSERT_TRUE(TaskCtrl::ExeTask(*data().GetTaskInfo(1002)));
  // At five tiles a second, 0.3 seconds is about one and a half of the three tiles, so the role is
  // still on its way when the new walk replaces the old one. The hand-in belonged to the old walk
  // and goes with it.
  h.Advance(0.3);
  ASSERT_TRUE(me().LeaveFor(1, 60, 38));
  WalkAndTalk();
  EXPECT_TRUE(h.Sent<CSTaskCommit>().empty());

  // The NPC stands in another scene: LeaveFor refuses, nothing is sent.
  TaskInfo elsewhere = *data().GetTaskInfo(1002);
  // Only the scene differs from the task that set off without trouble above, so the refusal can
  // come from nothing else.
  elsewhere.npc->place.scene_id = 8;
  const std::size_t steps = h.Sent<CSMoveReq>().size();
  EXPECT_FALSE(TaskCtrl::ExeTask(elsewhere));
  WalkAndTalk();
  EXPECT_FALSE(me().GetIsPathing());
  EXPECT_EQ(h.Sent<CSMoveReq>().size(), steps);
  EXPECT_TRUE(h.Sent<CSTaskCommit>().empty());
}

TEST_F(TaskTest, GmAutoRunsAMainTaskThatArrivesOrCompletes) {
  int started = 0;
  // The callback refers to started, which is declared first and so is still there when the binding
  // is dropped at the end of the test.
  ScopedBinding b(GlobalEventSystem::Bind(TaskEvent::StartAutoTask, [&] { ++started; }));
  // An empty list leaves the role without tasks, so 1001 comes in as a new one below.
  PushList({});
  h.Push(Change(SCTaskChange::ADD, Record(1001, TaskState::NotComplete, {{1, 0}})));
  h.Step();
  EXPECT_FALSE(me().GetIsPathing());  // the switch is off
  EXPECT_EQ(started, 0);

  TaskCtrl::Instance->Guide().SetGmAuto();
  ASSERT_TRUE(TaskCtrl::Instance->Guide().GetGmAuto());
  h.Push(Change(SCTaskChange::COMPLETE, Record(1001, TaskState::Complete, {{1, 10}})));
  h.Push(Change(SCTaskChange::ADD, Record(1003, TaskState::NotComplete, {{1, 0}})));  // not a main task
  h.Step();
  // Two changes came in with the switch on, but only the main task 1001 starts a run. Being
  // Complete, it leads to the NPC and one hand-in, while the day task 1003 is left alone.
  EXPECT_EQ(started, 1);
  WalkAndTalk();
  EXPECT_EQ(SentIds<CSTaskCommit>(), std::vector<int>{1001});
}

// Each of these calls sends its message right away with the arguments as given, without a walk or
// a task in the list: the fly names 1001 though no list was pushed.
TEST_F(TaskTest, QuickFlyAndTheServerRequests) {
  TaskCtrl::SendQuickFly(FlyType::Task, 1001);
  TaskCtrl::TaskCanAcceptReq();
  TaskCtrl::BountyTaskOper(1, SpecialTaskIdMap::BountyTask, 1);
  h.Step();
  const auto fly = h.Sent<CSQuicklyTransport>();
  ASSERT_EQ(fly.size(), 1u);
  EXPECT_EQ(fly[0].fly_type(), FlyType::Task);
  EXPECT_EQ(fly[0].id(), 1001);
  EXPECT_EQ(h.Sent<CSTaskCanAccept>().size(), 1u);
  const auto oper = h.Sent<CSBountyTaskOper>();
  ASSERT_EQ(oper.size(), 1u);
  EXPECT_EQ(oper[0].op(), 1);
  EXPECT_EQ(oper[0].task_id(), SpecialTaskIdMap::BountyTask);
  EXPECT_EQ(oper[0].n(), 1);
}
