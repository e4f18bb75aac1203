/*
 * Reads task configs from JSON and keeps the held and acceptable tasks in maps by id. MakeRecord
 * joins a server record with its config, and the setters store such records and then notify the
 * listeners, who can therefore read the new state at once. Held tasks, acceptable tasks and the
 * just-complete marks are separate, and ChangeTask keeps them in step. Bad config data is logged
 * once per key and left out, so a task can be held without a config, an NPC or a target.
 */
#include "game/task/task_data.h"

#include <utility>

#include "config/config_manager.h"
#include "config/table.h"
#include "engine/log.h"

using nlohmann::json;

namespace {

void LogOnce(const std::string& key, std::string_view text, int id) {
  if (engine::logging::FirstTime("TaskData " + key)) Log("[TaskData] ", text, " ", id);
}

// A place needs all three numbers; a partial one gives nothing, so that the role is never sent to
// a made-up coordinate 0.
std::optional<TaskPlace> ReadPlace(const json& row) {
  auto scene = FieldInt<int>(row, "scene_id");
  auto x = FieldInt<int>(row, "x");
  auto y = FieldInt<int>(row, "y");
  if (!scene || !x || !y) return std::nullopt;
  return TaskPlace{*scene, *x, *y};
}

// Every field has a fallback, so an incomplete record still loads. A missing type reads as Main,
// which also makes the task one that the automatic run picks up.
StdTask ReadTask(int id, const json& row) {
  StdTask cfg;
  cfg.id = id;
  cfg.type = FieldInt<int>(row, "type").value_or(TaskType::Main);
  cfg.name = FieldText(row, "name").value_or("");
  cfg.open_view = FieldText(row, "open_view").value_or("");
  if (auto it = row.find("target"); it != row.end() && it->is_array()) {
    for (const json& t : *it) {
      if (!t.is_object()) {
        LogOnce("target " + std::to_string(id), "a target that is no record in task", id);
        continue;
      }
      TaskTargetCfg target;
      target.type = FieldInt<int>(t, "type").value_or(0);
      target.id = FieldInt<int>(t, "id").value_or(0);
      target.count = FieldInt<std::int64_t>(t, "count").value_or(0);
      target.data = FieldText(t, "data").value_or("");
      target.name = FieldText(t, "name").value_or("");
      target.place = ReadPlace(t);
      cfg.target.push_back(std::move(target));
    }
  }
  if (auto it = row.find("awards"); it != row.end() && it->is_array()) cfg.awards = *it;
  if (auto it = row.find("npc"); it != row.end() && it->is_object()) {
    // An NPC without a place is dropped whole, because the run needs somewhere to walk; such a
    // task then has no NPC at all.
    if (auto place = ReadPlace(*it)) {
      cfg.npc = TaskNpc{FieldInt<int>(*it, "id").value_or(0), FieldText(*it, "name").value_or(""), *place};
    } else {
      LogOnce("npc " + std::to_string(id), "an NPC without a place in task", id);
    }
  }
  return cfg;
}

}  // namespace

std::optional<StdTask> TaskData::GetTaskCfg(int task_id) {
  // The row is null both without a ConfigManager and when the manager returns none; either way the
  // caller gets nothing.
  TablePtr row = ConfigManager::Instance ? ConfigManager::Instance->GetTaskConfig(task_id) : nullptr;
  if (!row || !row->is_object()) {
    LogOnce("cfg " + std::to_string(task_id), "no config for task", task_id);
    return std::nullopt;
  }
  return ReadTask(task_id, *row);
}

std::optional<std::string> TaskData::GetSpecialQuestsOpenView(int task_id) {
  auto cfg = GetTaskCfg(task_id);
  // A config that names no window gives nothing, the same as a missing config, so callers need a
  // single check.
  if (!cfg || cfg->open_view.empty()) return std::nullopt;
  return cfg->open_view;
}

TaskInfo TaskData::MakeRecord(int task_id, int task_state, std::vector<TaskProgress> progress) {
  TaskInfo r;
  r.task_id = task_id;
  r.task_state = task_state;
  r.progress_list = std::move(progress);
  r.std_task = GetTaskCfg(task_id);
  // Without a config the record still carries id, state and progress, while title, npc and target
  // stay unset.
  if (!r.std_task) return r;
  r.title = r.std_task->name;
  r.npc = r.std_task->npc;
  if (!r.progress_list.empty()) {
    const TaskProgress& p = r.progress_list.front();
    const auto& targets = r.std_task->target;
    // The index counts from 1: with three targets, 1 to 3 are valid and 3 reads targets[2]. Any
    // other index leaves `target` unset, but the progress entry itself stays in the list.
    if (p.target_index >= 1 && static_cast<std::size_t>(p.target_index) <= targets.size()) {
      const TaskTargetCfg& t = targets[static_cast<std::size_t>(p.target_index - 1)];
      r.target = TaskCurTarget{p.cur_value, t.type, t.name};
    } else {
      LogOnce("index " + std::to_string(task_id), "a progress of no target in task", task_id);
    }
  }
  return r;
}

void TaskData::SetTaskList(std::vector<TaskInfo> tasks) {
  tasks_.clear();
  // Tasks that arrive complete in a full list are not newly completed, so the marks start afresh.
  just_complete_.clear();
  for (TaskInfo& t : tasks) {
    const int id = t.task_id;
    tasks_.insert_or_assign(id, std::move(t));  // a repeated id: the last wins
  }
  listeners_.Notify(TaskChangeReason::List, 0);
}

// Removes or replaces one task and updates the just-complete marks by reason. A replacement swaps
// the whole record, so nothing of the old one, such as is_show_accept_effect, carries over.
void TaskData::ChangeTask(TaskChangeReason reason, TaskInfo task) {
  const int id = task.task_id;
  const bool held = tasks_.count(id) > 0;
  switch (reason) {
    case TaskChangeReason::Finish:
    case TaskChangeReason::Remove:
      just_complete_.erase(id);
      if (!held) {
        LogOnce("gone " + std::to_string(id), "a change for a task not held:", id);
        // Nothing changed in the held tasks, so listeners are not told.
        return;
      }
      tasks_.erase(id);
      break;
    case TaskChangeReason::Complete:
      // The reason outweighs the state sent in the record, so a Complete change always stores a
      // complete task.
      task.task_state = TaskState::Complete;
      just_complete_.insert(id);
      tasks_.insert_or_assign(id, std::move(task));
      break;
    case TaskChangeReason::Add:
      task.is_show_accept_effect = true;
      accept_tasks_.erase(id);  // taken
      tasks_.insert_or_assign(id, std::move(task));
      break;
    case TaskChangeReason::Update:
    case TaskChangeReason::List:
      // The mark survives updates of a task that is still complete and goes once the task falls
      // back to another state.
      if (task.task_state != TaskState::Complete) just_complete_.erase(id);
      tasks_.insert_or_assign(id, std::move(task));
      break;
  }
  listeners_.Notify(reason, id);
}

void TaskData::SetAcceptTaskList(const std::vector<int>& task_ids) {
  accept_tasks_.clear();
  for (int id : task_ids) {
    if (id <= 0) continue;
    // Each id gets a full record with its config, in state Accept and without progress. Ids of 0
    // or less are skipped, and a repeated id simply overwrites its entry.
    accept_tasks_.insert_or_assign(id, MakeRecord(id, TaskState::Accept, {}));
  }
  listeners_.Notify(TaskChangeReason::List, 0);
}

void TaskData::SetRecycleTaskState(int task_state) {
  auto it = tasks_.find(SpecialTaskIdMap::RecycleTask);
  if (it == tasks_.end()) {
    LogOnce("recycle", "SetRecycleTaskState: not held", SpecialTaskIdMap::RecycleTask);
    return;
  }
  // An unchanged state returns before Notify, so features may report it repeatedly without waking
  // the listeners.
  if (it->second.task_state == task_state) return;
  it->second.task_state = task_state;
  listeners_.Notify(TaskChangeReason::Update, SpecialTaskIdMap::RecycleTask);
}

// The pointer leads into the map: it holds while other tasks are added, but not once this task is
// erased or the list is replaced. Look it up again instead of storing it.
const TaskInfo* TaskData::GetTaskInfo(int task_id) const {
  auto it = tasks_.find(task_id);
  return it == tasks_.end() ? nullptr : &it->second;
}
