/*
 * Reads the table of rounds once at construction and combines it with the states the server sends
 * to decide which round is current. Rounds and task positions count from 1 in the interface and
 * from 0 in the vectors, so the lookups check the range and subtract one. Out-of-range task
 * positions come back as zeros, which callers treat as nothing there.
 */
#include "game/collect_task/collect_task_data.h"

#include <algorithm>
#include <string>

#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/achieve/achieve_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/other/other_data.h"
#include "runtime/event_system.h"

namespace {

// An entry that is not an integer, or does not convert, becomes 0 instead of being dropped, so the
// achievement, link and item lists stay aligned by position.
std::vector<int> IntList(const nlohmann::json& row, std::string_view name) {
  std::vector<int> out;
  auto it = row.find(name);
  if (it == row.end() || !it->is_array()) return out;
  for (const nlohmann::json& v : *it) out.push_back(v.is_number_integer() ? NumberAs<int>(v, name).value_or(0) : 0);
  return out;
}

// Position 1 is the first element; positions outside the list give 0, so lists of different
// lengths can be read together.
int At(const std::vector<int>& list, int i) {
  return i >= 1 && static_cast<std::size_t>(i) <= list.size() ? list[static_cast<std::size_t>(i - 1)] : 0;
}

}  // namespace

CollectTaskData::CollectTaskData() : cfg_(ReadConfig()) {}

CollectTaskConfig CollectTaskData::ReadConfig() {
  CollectTaskConfig out;
  TablePtr table = GetServerTable("CollectTaskConfig");
  if (!table || !table->is_object()) return out;
  out.openday = FieldInt<int>(*table, "openday").value_or(0);
  if (auto it = table->find("taskCfg"); it != table->end() && it->is_array()) {
    for (const nlohmann::json& r : *it) {
      if (!r.is_object()) {
        Log("CollectTaskData: CollectTaskConfig round skipped");
        continue;
      }
      CollectTaskRoundCfg round{IntList(r, "achieveList"), IntList(r, "teleIdList"), IntList(r, "itemList"), {}};
      if (auto m = r.find("showModel"); m != r.end() && m->is_object())
        round.showModel =
            CollectTaskModel{FieldInt<int>(*m, "fashion_type").value_or(0), FieldInt<int>(*m, "id").value_or(0)};
      out.taskCfg.push_back(std::move(round));
    }
  }
  return out;
}

void CollectTaskData::SetCollectTaskData(const std::vector<int>& states) {
  const std::size_t rounds = cfg_.taskCfg.size();
  collect_data_list_.assign(states.begin(),
                            states.begin() + static_cast<std::ptrdiff_t>(std::min(states.size(), rounds)));
  if (rounds == 0) {
    now_round_num_ = 1;
    return;
  }
  // Starts from the last round, which stands when no state is below 2. With three rounds, states
  // 2, 1, 0 select round 2, and 2, 2, 2 leave round 3.
  now_round_num_ = static_cast<int>(rounds);
  for (std::size_t i = 0; i < collect_data_list_.size(); ++i)
    if (collect_data_list_[i] < 2) {
      now_round_num_ = static_cast<int>(i) + 1;
      break;
    }
  GlobalEventSystem::Fire(MainUIEventType::ICON_SHOW_CHANGE, std::string(CommonButtonType::NAV_COLLECT_TASK_BTN),
                          std::string(GetIconResId(now_round_num_)));
}

std::string_view CollectTaskData::GetIconResId(int round) const {
  // Clamped before indexing: round 5 becomes 3 and gives "176", round 0 becomes 1 and gives "174".
  const std::size_t i = static_cast<std::size_t>(std::clamp<int>(round, 1, static_cast<int>(ShowIconResID.size())));
  return ShowIconResID[i - 1];
}

// The red dot is rechecked even when the icon ends up hidden. The icon needs rounds in the table,
// the achievement condition, the opening day reached and a state other than 2; before the first
// server answer the state list is empty, so it stays hidden.
bool CollectTaskData::IsShowCollectTaskIcon() const {
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CollectTask);
  if (cfg_.taskCfg.empty()) return false;
  if (!AchieveData::Instance || AchieveData::Instance->IsNotFinalStageAllFetched()) return false;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (cfg_.openday > day) return false;
  return std::any_of(collect_data_list_.begin(), collect_data_list_.end(), [](int s) { return s != 2; });
}

// An empty result means the server sent no state for that round, which differs from a state of 0.
std::optional<int> CollectTaskData::GetCollectTaskStateByRoundNum(int round) const {
  if (round < 1 || static_cast<std::size_t>(round) > collect_data_list_.size()) return std::nullopt;
  return collect_data_list_[static_cast<std::size_t>(round - 1)];
}

// The pointer leads into the stored config, so it must not be kept across SetConfig.
const CollectTaskRoundCfg* CollectTaskData::GetCurRoundCfg() const {
  if (now_round_num_ < 1 || static_cast<std::size_t>(now_round_num_) > cfg_.taskCfg.size()) return nullptr;
  return &cfg_.taskCfg[static_cast<std::size_t>(now_round_num_ - 1)];
}

CollectTaskCellData CollectTaskData::GetCellData(int i) const {
  const CollectTaskRoundCfg* r = GetCurRoundCfg();
  if (!r) return {};
  return {At(r->achieveList, i), At(r->teleIdList, i), At(r->itemList, i)};
}
