/*
 * Turns server task messages into TaskData changes and carries out a task by walking the role. Run
 * picks the destination from the task's state and, for an NPC, remembers the task in walk_task_id_
 * and walk_task_state_. The end of that walk reaches OnMoveEnd, which starts the talk timer, and
 * OnTalkEnd then sends the accept or commit request. The three handlers share walk_task_id_, where
 * 0 means that no walk to a task's NPC is pending. Task changes also come back through a listener
 * that runs main tasks while the automatic switch is on.
 */
#include "game/task/task_ctrl.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "game/events/object_event_type.h"
#include "game/scene/scene.h"
#include "game/task/task_event_type.h"

namespace {

// Tiles from the NPC at which the role stops to talk.
constexpr int kNpcRange = 1;

// The key decides what counts as a repeat: with the id in it, each task gets its own line, while a
// fixed key such as "role" logs once for all tasks.
void LogOnce(const std::string& key, std::string_view text, int id) {
  if (engine::logging::FirstTime("TaskCtrl " + key)) Log("[TaskCtrl] ", text, " ", id);
}

TaskInfo FromRecord(const TaskRecord& r) {
  std::vector<TaskProgress> progress;
  progress.reserve(static_cast<std::size_t>(r.progress_size()));
  for (const auto& p : r.progress()) progress.push_back({p.target_index(), p.cur_value()});
  return TaskData::MakeRecord(r.task_id(), r.task_state(), std::move(progress));
}

// Relies on the states being consecutive, 0 to 2; a state added outside that range would make the
// list and change handlers drop its tasks.
bool IsKnownState(int state) { return state >= TaskState::Accept && state <= TaskState::Complete; }

// Where the target in progress is worked: the target the first progress names, else the first
// target with a place.
std::optional<TaskPlace> TargetPlace(const TaskInfo& task) {
  // target_index counts from 1, so index 2 reads targets[1]. An index of 0, one past the end, or a
  // target without a place falls through to the search below. The caller must have checked
  // std_task.
  const auto& targets = task.std_task->target;
  if (!task.progress_list.empty()) {
    const int index = task.progress_list.front().target_index;
    if (index >= 1 && static_cast<std::size_t>(index) <= targets.size() &&
        targets[static_cast<std::size_t>(index - 1)].place)
      return targets[static_cast<std::size_t>(index - 1)].place;
  }
  for (const TaskTargetCfg& t : targets)
    if (t.place) return t.place;
  return std::nullopt;
}

}  // namespace

TaskCtrl::TaskCtrl() {
  // An object that does not hold the singleton slot registers no protocols and no listener, so
  // messages are not handled twice.
  if (Instance != this) return;
  ways_view_ = MakeView<UpLvGuideWayView>();
  recycle_view_ = MakeView<RecycleTaskTargetView>();
  REGISTER_PROTOCOL(SCTaskList, OnTaskList);
  REGISTER_PROTOCOL(SCTaskChange, OnTaskChange);
  REGISTER_PROTOCOL(SCAcceptableTaskList, OnAcceptableTaskList);
  Bind(ObjectEventType::MAIN_ROLE_MOVE_END, [this] { OnMoveEnd(); });
  // TaskData notifies after storing the change, so GetTaskInfo already finds the new record here.
  // Only Add and Complete start a run; reacting to Update as well would restart the walk at every
  // progress step.
  auto_token_ = data_->ListenerTaskChange([this](TaskChangeReason reason, int task_id) {
    if (!guide_->GetGmAuto() || (reason != TaskChangeReason::Add && reason != TaskChangeReason::Complete)) return;
    const TaskInfo* task = data_->GetTaskInfo(task_id);
    if (task && task->std_task && task->std_task->type == TaskType::Main) Run(*task, true);
  });
}

TaskCtrl::~TaskCtrl() {
  // The timer's callback captures `this`, so it must not outlive the controller.
  if (talk_timer_) GlobalTimerQuest::CancelQuest(talk_timer_);
}

bool TaskCtrl::ExeTask(const TaskInfo& task, bool is_auto) {
  if (!Instance) return false;
  return Instance->Run(task, is_auto);
}

// Accept and Complete lead to the NPC, and any other state to the target's place. A true result
// means only that the walk has started; the request to the server follows after the talk.
bool TaskCtrl::Run(const TaskInfo& task, bool is_auto) {
  const int id = task.task_id;
  if (!task.std_task) {
    LogOnce("cfg " + std::to_string(id), "ExeTask: no config for task", id);
    return false;
  }
  MainRole* me = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!me) {
    LogOnce("role", "ExeTask: no main role for task", id);
    return false;
  }
  // Fires once config and role are known but before the destination is checked, so listeners may
  // hear of a run that then returns false.
  if (is_auto) Fire(TaskEvent::StartAutoTask);
  // A talk still pending belongs to the previous run; left alone, it would fire during the new
  // walk and clear walk_task_id_.
  if (talk_timer_) {
    GlobalTimerQuest::CancelQuest(talk_timer_);
    talk_timer_ = 0;
  }
  const bool to_npc = task.task_state == TaskState::Accept || task.task_state == TaskState::Complete;
  if (to_npc) {
    if (!task.npc) {
      LogOnce("npc " + std::to_string(id), "ExeTask: no NPC for task", id);
      return false;
    }
    // Set before LeaveFor, so that OnMoveEnd can match the walk by its id. The state is kept too,
    // since it decides at the end of the talk between accept and commit.
    walk_task_id_ = id;
    walk_task_state_ = task.task_state;
    const TaskPlace& at = task.npc->place;
    if (!me->LeaveFor(at.scene_id, at.x, at.y, MoveEndType::NpcTask, id, kNpcRange)) {
      // Without this reset, the end of some later walk would be compared with a task whose walk
      // never began.
      walk_task_id_ = 0;
      LogOnce("walk " + std::to_string(id), "ExeTask: no walk to the NPC of task", id);
      return false;
    }
    return true;
  }
  // With the id cleared, arriving at a target sends no request and OnMoveEnd passes the walk's end
  // to the NPC menu.
  walk_task_id_ = 0;
  std::optional<TaskPlace> at = TargetPlace(task);
  if (!at) {
    LogOnce("place " + std::to_string(id), "ExeTask: no place for the target of task", id);
    return false;
  }
  // This form of LeaveFor takes no task id, so the role is told it beforehand.
  me->SetNextPathTask(id);
  if (!me->LeaveFor(at->scene_id, at->x, at->y)) {
    LogOnce("walk " + std::to_string(id), "ExeTask: no walk to the target of task", id);
    return false;
  }
  return true;
}

// Sorts a finished walk: one whose end type and target match the pending task starts the talk, and
// any other goes to the NPC menu.
void TaskCtrl::OnMoveEnd() {
  if (walk_task_id_ == 0) {
    npc_menu_.OnMoveEnd();
    return;
  }
  MainRole* me = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  const bool ours = me && me->GetMoveEndType() == MoveEndType::NpcTask && me->GetMoveEndTarget() == walk_task_id_;
  if (!ours) {
    walk_task_id_ = 0;  // another walk took over
    npc_menu_.OnMoveEnd();
    return;
  }
  // Replacing a running timer keeps a repeated move end from leading to two requests.
  if (talk_timer_) GlobalTimerQuest::CancelQuest(talk_timer_);
  // NPC_TALK_TIME can be changed at run time; a negative value counts as no delay.
  talk_timer_ = GlobalTimerQuest::AddDelayTimer([this] { OnTalkEnd(); }, std::max(0.0, TaskData::NPC_TALK_TIME));
}

void TaskCtrl::OnTalkEnd() {
  talk_timer_ = 0;
  // Taking the id and clearing it in one step ends the pending walk on every path below, so one
  // arrival sends at most one request.
  const int id = std::exchange(walk_task_id_, 0);
  MainRole* me = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (id == 0 || !me || me->GetIsPathing()) return;  // walked away mid-talk
  if (walk_task_state_ == TaskState::Complete) SendTaskCommit(id);
  else SendTaskAccept(id);
}

void TaskCtrl::SendQuickFly(int fly_type, int id) {
  if (!Scene::Instance) {
    Log("[TaskCtrl] SendQuickFly without a scene");
    return;
  }
  Scene::Instance->SendQuicklyTransportReq(id, fly_type);
}

// Like the other static senders, does nothing while no controller exists.
void TaskCtrl::TaskCanAcceptReq() {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSTaskCanAccept>();
  Instance->SendProtocol(req);
}

void TaskCtrl::BountyTaskOper(int op, int task_id, int n) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSBountyTaskOper>();
  req.set_op(op);
  req.set_task_id(task_id);
  req.set_n(n);
  Instance->SendProtocol(req);
}

void TaskCtrl::SendTaskAccept(int task_id) {
  auto& req = NewProtocol<CSTaskAccept>();
  req.set_task_id(task_id);
  SendProtocol(req);
}

void TaskCtrl::SendTaskCommit(int task_id) {
  auto& req = NewProtocol<CSTaskCommit>();
  req.set_task_id(task_id);
  SendProtocol(req);
}

// Drops records with an id of 0 or less or an unknown state and keeps the rest. The list is handed
// on even when it ends up empty, which clears the held tasks.
void TaskCtrl::OnTaskList(const SCTaskList& msg) {
  std::vector<TaskInfo> tasks;
  std::string ids;
  for (const TaskRecord& r : msg.tasks()) {
    if (r.task_id() <= 0 || !IsKnownState(r.task_state())) {
      Log("[TaskCtrl] task ", r.task_id(), " state ", r.task_state(), " ignored");
      continue;
    }
    ids += (ids.empty() ? "" : ", ") + std::to_string(r.task_id());
    tasks.push_back(FromRecord(r));
  }
  Log("[TaskCtrl] task list: ", tasks.size(), " tasks (", ids, ")");
  data_->SetTaskList(std::move(tasks));
}

void TaskCtrl::OnTaskChange(const SCTaskChange& msg) {
  // Reading task() before has_task() is fine with protobuf: an unset message field yields a
  // default instance, which the log line below can still read.
  const TaskRecord& r = msg.task();
  if (!msg.has_task() || r.task_id() <= 0 || !IsKnownState(r.task_state())) {
    Log("[TaskCtrl] SCTaskChange of task ", r.task_id(), " state ", r.task_state(), " ignored");
    return;
  }
  TaskChangeReason reason = TaskChangeReason::Update;
  switch (msg.reason()) {
    case SCTaskChange::ADD:
      reason = TaskChangeReason::Add;
      break;
    case SCTaskChange::UPDATE:
      reason = TaskChangeReason::Update;
      break;
    case SCTaskChange::COMPLETE:
      reason = TaskChangeReason::Complete;
      break;
    case SCTaskChange::FINISH:
      reason = TaskChangeReason::Finish;
      break;
    case SCTaskChange::REMOVE:
      reason = TaskChangeReason::Remove;
      break;
    default:
      // An unlisted reason leaves the data untouched instead of passing as an Update.
      Log("[TaskCtrl] SCTaskChange with reason ", static_cast<int>(msg.reason()), " ignored");
      return;
  }
  data_->ChangeTask(reason, FromRecord(r));
}

void TaskCtrl::OnAcceptableTaskList(const SCAcceptableTaskList& msg) {
  data_->SetAcceptTaskList(std::vector<int>(msg.task_ids().begin(), msg.task_ids().end()));
}
