#pragma once
// The role's tasks from the server, and the task run: the role walks to the task's NPC (or to
// where its target is worked) and, after a short talk, takes or hands in the task. Any other
// walk that ends at an NPC offers that NPC's task menu.
#include <memory>

#include "game/common/base_controller.h"
#include "game/task/task_data.h"
#include "game/task/npc_task_menu.h"
#include "game/task/task_guide.h"
#include "runtime/singleton_slot.h"
#include "runtime/timer_quest.h"
#include "task.pb.h"
#include "game/common/view_ptr.h"
#include "game/task/recycle_task_target_view.h"
#include "game/task/up_lv_guide_way_view.h"

// The fly types of CSQuicklyTransport.
namespace FlyType {
inline constexpr int Scene = 0;
inline constexpr int Task = 1;  // to the task's NPC or target, by task id
}  // namespace FlyType

class TaskCtrl : public BaseController, public Singleton<TaskCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TaskCtrl]:Attempt to create singleton twice!";

  TaskCtrl();
  ~TaskCtrl() override;

  TaskData& Data() { return *data_; }
  TaskGuide& Guide() { return *guide_; }

  // Walks to the NPC of a task to take or hand in (the request follows the talk on arrival), or
  // to the place of the target in progress. False (logged once, nothing sent) for a task
  // without a config or a place, or a walk that cannot start. With is_auto, StartAutoTask fires.
  static bool ExeTask(const TaskInfo& task, bool is_auto = false);
  static void SendQuickFly(int fly_type, int id);
  static void TaskCanAcceptReq();
  static void BountyTaskOper(int op, int task_id, int n);

  void SendTaskAccept(int task_id);
  void SendTaskCommit(int task_id);

  void OnTaskList(const SCTaskList& msg);
  void OnTaskChange(const SCTaskChange& msg);
  void OnAcceptableTaskList(const SCAcceptableTaskList& msg);

 private:
  bool Run(const TaskInfo& task, bool is_auto);
  void OnMoveEnd();
  void OnTalkEnd();

  std::unique_ptr<TaskData> data_ = std::make_unique<TaskData>();
  std::unique_ptr<TaskGuide> guide_ = std::make_unique<TaskGuide>();
  // The walk to an NPC whose end takes or hands in the task.
  int walk_task_id_ = 0;
  int walk_task_state_ = TaskState::Accept;
  QuestHandle talk_timer_ = 0;
  ScopedNotify auto_token_;
  ViewPtr<UpLvGuideWayView> ways_view_;
  ViewPtr<RecycleTaskTargetView> recycle_view_;
  NpcTaskMenu npc_menu_;
};
