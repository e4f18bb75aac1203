#pragma once
// The role's tasks as the server tells them: the tasks it holds (SCTaskList after every login,
// then single changes) and the tasks it may take, each record with its config from the task
// records "quest/quests/task<id>" (see assets/README.md).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/scoped_notify.h"
#include "runtime/singleton_slot.h"

// Ordered so that a higher number is further along: the tracker lists complete tasks first.
namespace TaskState {
inline constexpr int Accept = 0;       // may be taken
inline constexpr int NotComplete = 1;  // in progress
inline constexpr int Complete = 2;     // to be handed in
}  // namespace TaskState

namespace TaskType {
inline constexpr int Main = 0;
inline constexpr int Day = 1;
inline constexpr int Book = 2;
inline constexpr int KillMonsterPath = 3;
}  // namespace TaskType

// Tasks other features treat by id.
namespace SpecialTaskIdMap {
inline constexpr int BountyTask = 9001;
inline constexpr int RecycleTask = 9002;
}  // namespace SpecialTaskIdMap

enum class TaskChangeReason { List, Add, Update, Complete, Finish, Remove };

// A place of a scene: where an NPC stands or where a target is worked.
struct TaskPlace {
  int scene_id = 0;
  int x = 0;
  int y = 0;
  bool operator==(const TaskPlace&) const = default;
};

struct TaskNpc {
  int id = 0;
  std::string name;
  TaskPlace place;
  bool operator==(const TaskNpc&) const = default;
};

struct TaskTargetCfg {
  int type = 0;
  int id = 0;
  std::int64_t count = 0;
  std::string data;
  std::string name;
  std::optional<TaskPlace> place;
};

struct StdTask {
  int id = 0;
  int type = TaskType::Main;
  std::string name;
  std::vector<TaskTargetCfg> target;
  nlohmann::json awards = nlohmann::json::array();  // lists of award entries
  std::optional<TaskNpc> npc;                       // takes the task and gets it handed in
  std::string open_view;                            // a window that works the task, or ""
};

struct TaskProgress {
  int target_index = 0;  // into std_task.target, counted from 1
  std::int64_t cur_value = 0;
  bool operator==(const TaskProgress&) const = default;
};

// The target the first progress entry names.
struct TaskCurTarget {
  std::int64_t cur_value = 0;
  int target_type = 0;
  std::string name;
};

struct TaskInfo {
  int task_id = 0;
  int task_state = TaskState::Accept;
  std::optional<StdTask> std_task;  // nothing when the task has no config
  std::optional<TaskCurTarget> target;
  std::vector<TaskProgress> progress_list;
  std::optional<TaskNpc> npc;
  std::string title;
  bool is_show_accept_effect = false;
};

class TaskData : public Singleton<TaskData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TaskData]:Attempt to create singleton twice!";
  using ChangeFn = std::function<void(TaskChangeReason, int)>;

  // Seconds the role talks with an NPC before a task is taken or handed in.
  static inline double NPC_TALK_TIME = 0.5;

  // The task's config; nothing (one log line) without a record.
  static std::optional<StdTask> GetTaskCfg(int task_id);
  // The window that works the task, from its config.
  static std::optional<std::string> GetSpecialQuestsOpenView(int task_id);

  // Builds a record with its config, the current target and the NPC filled in.
  static TaskInfo MakeRecord(int task_id, int task_state, std::vector<TaskProgress> progress);

  // Replaces every held task; listeners get List with id 0.
  void SetTaskList(std::vector<TaskInfo> tasks);
  // A change the server reports; finish or remove of a task not held is logged once.
  void ChangeTask(TaskChangeReason reason, TaskInfo task);
  void SetAcceptTaskList(const std::vector<int>& task_ids);
  // The recycle task's state changes as another feature learns it.
  void SetRecycleTaskState(int task_state);

  // The tracker has shown the take-up of a task that was just added.
  void ClearShowAcceptEffect(int task_id) {
    if (auto it = tasks_.find(task_id); it != tasks_.end()) it->second.is_show_accept_effect = false;
  }
  const TaskInfo* GetTaskInfo(int task_id) const;
  const std::map<int, TaskInfo>& GetTaskList() const { return tasks_; }
  const std::map<int, TaskInfo>& GetAcceptTaskList() const { return accept_tasks_; }
  // The task reached Complete by a change of this login (not by the list).
  bool GetTaskIsJustComplete(int task_id) const { return just_complete_.count(task_id) > 0; }

  [[nodiscard]] ScopedNotify ListenerTaskChange(ChangeFn fn) { return listeners_.Add(std::move(fn)); }
  void UnListenerTaskChange(ScopedNotify& token) { token.Reset(); }

 private:
  std::map<int, TaskInfo> tasks_;
  std::map<int, TaskInfo> accept_tasks_;
  std::set<int> just_complete_;
  NotifyList<TaskChangeReason, int> listeners_;
};
