/*
 * Walks the guide table's rows for a view and tab in table order, and points the guide arrow at
 * the node for the first task that is not complete.
 */
#include "game/guide/view_task_guide.h"

#include <string>

#include "config/named_tables.h"
#include "config/table.h"
#include "game/guide/guide_ctrl.h"
#include "game/task/task_data.h"

bool OpenTabTaskGuide(std::string_view view, int tab, engine::Node* node) {
  if (!TaskData::Instance || !GuideCtrl::Instance) return false;
  TablePtr table = NamedTables::Get("ClientViewTaskGuide");
  const nlohmann::json* rows = FindMember(FindMember(table.get(), view), std::to_string(tab));
  if (!rows || !rows->is_array()) return false;
  for (const nlohmann::json& row : *rows) {
    if (!row.is_object()) continue;
    const TaskInfo* task = TaskData::Instance->GetTaskInfo(LooseInt<int>(row, "task_id"));
    // A task unknown to TaskData is passed over like a finished one, so later rows still count.
    if (!task || task->task_state == TaskState::Complete) continue;
    GuideCtrl::Instance->SetGuideTaskWndArrowPosY(60);
    GuideCtrl::Instance->OpenGuideTaskWndView(node);
    return true;
  }
  return false;
}
