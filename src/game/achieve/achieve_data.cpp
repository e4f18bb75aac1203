#include "game/achieve/achieve_data.h"

#include <algorithm>
#include <string>

#include "config/config_manager.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"

void AchieveData::SetRewardFlags(const std::vector<std::uint32_t>& words) {
  states_.clear();
  for (std::size_t w = 0; w < words.size(); ++w) {
    for (int j = 0; j < 4; ++j) {
      const int id = static_cast<int>(4 * w) + j;
      states_[id] = {static_cast<int>((words[w] >> (2 * j)) & 1u), static_cast<int>((words[w] >> (2 * j + 1)) & 1u)};
    }
  }
}

void AchieveData::SetFinish(int achieve_id) { states_[achieve_id].finish = 1; }

void AchieveData::SetReward(int achieve_id, int result) { states_[achieve_id].reward = result; }

AchieveAwardState AchieveData::GetAwardState(int achieve_id) const {
  auto it = states_.find(achieve_id);
  return it == states_.end() ? AchieveAwardState{} : it->second;
}

int AchieveData::GetAchieveFinishCount(int event_id) const {
  auto it = event_counts_.find(event_id);
  return it == event_counts_.end() ? 0 : it->second;
}

std::optional<AchieveConfig> AchieveData::GetAchieveConfig(int achieve_id) {
  const std::string path = "achieve/achieves/achieve" + std::to_string(achieve_id);
  TablePtr table = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(path) : nullptr;
  const nlohmann::json* first = table ? At1(*table, 1) : nullptr;
  if (!first || !first->is_object()) {
    if (engine::logging::FirstTime("achieve-config:" + std::to_string(achieve_id)))
      Log("AchieveData: no achievement table ", achieve_id);
    return std::nullopt;
  }
  AchieveConfig cfg;
  if (auto it = first->find("awards"); it != first->end() && it->is_array()) {
    for (const nlohmann::json& a : *it) {
      auto id = a.is_object() ? FieldInt<int>(a, "id") : std::nullopt;
      if (!id) {
        Log("AchieveData: award without id in achievement ", achieve_id);
        continue;
      }
      AchieveAward award{*id, LooseInt<int>(a, "count"), FieldInt<int>(a, "bind")};
      cfg.awards.push_back(award);
    }
  }
  cfg.name = FieldText(*first, "name").value_or("");
  cfg.icon = FieldInt<int>(*first, "icon");
  if (auto it = first->find("conds"); it != first->end() && it->is_array()) {
    for (const nlohmann::json& c : *it)
      cfg.conds.push_back({FieldInt<int>(c, "eventId").value_or(0), LooseInt<int>(c, "count")});
  }
  return cfg;
}

void AchieveData::SetLimitTaskData(int stage, std::map<int, int> reward_states) {
  limit_task_stage_ = stage;
  limit_task_rewards_ = std::move(reward_states);
}

bool AchieveData::IsLimitTaskNowMaxStage() const {
  return limit_task_stage_ >= static_cast<int>(limit_task_stages_.size());
}

std::optional<std::pair<int, int>> AchieveData::GetLimitTaskNxtShowTime() const {
  if (limit_task_stage_ < 1 || IsLimitTaskNowMaxStage()) return std::nullopt;
  const LimitTaskStageCfg& now = limit_task_stages_[static_cast<std::size_t>(limit_task_stage_ - 1)];
  for (int task : now.tasks) {
    auto it = limit_task_rewards_.find(task);
    if (it == limit_task_rewards_.end() || it->second == 0) return std::nullopt;
  }
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int next_day = limit_task_stages_[static_cast<std::size_t>(limit_task_stage_)].openDay;
  if (day >= next_day) return std::nullopt;
  return std::pair{2, next_day - day};
}

std::optional<AchieveGroupCfg> AchieveData::GetGroupCfg(int group) {
  TablePtr table = GetServerTable("AchieveGroupCfg");
  const nlohmann::json* row = table ? At1(*table, group) : nullptr;
  if (!row || !row->is_object()) return std::nullopt;
  AchieveGroupCfg cfg;
  cfg.circle = FieldInt<int>(*row, "circle").value_or(0);
  cfg.level = FieldInt<int>(*row, "level").value_or(0);
  if (auto it = row->find("achieves"); it != row->end() && it->is_array())
    for (const nlohmann::json& id : *it)
      if (id.is_number_integer()) cfg.achieves.push_back(NumberAs<int>(id, "achieves").value_or(0));
  return cfg;
}

int AchieveData::GetGroupCount() {
  TablePtr table = GetServerTable("AchieveGroupCfg");
  return table && table->is_array() ? static_cast<int>(table->size()) : 0;
}

int AchieveData::GetParentId(int achieve_id) {
  const std::string path = "achieve/achieves/achieve" + std::to_string(achieve_id);
  TablePtr doc = ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(path) : nullptr;
  const nlohmann::json* first = doc ? At1(*doc, 1) : nullptr;
  return first ? FieldInt<int>(*first, "parentId").value_or(0) : 0;
}

bool AchieveData::IsGroupOpen(const AchieveGroupCfg& group) {
  if (!RoleData::Instance) return false;
  return RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) >= group.circle &&
         RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) >= group.level;
}

const AchieveData::Groups& AchieveData::ParsedGroups() const {
  if (groups_) return *groups_;
  Groups parsed;
  const int n = GetGroupCount();
  for (int g = 1; g <= n; ++g) {
    std::optional<AchieveGroupCfg> cfg = GetGroupCfg(g);
    if (cfg)
      for (int id : cfg->achieves) parsed.parents.try_emplace(id, GetParentId(id));
    parsed.groups.push_back(std::move(cfg));
  }
  return groups_.emplace(std::move(parsed));
}

std::map<int, int> AchieveData::GetMinIndexT() const {
  std::map<int, int> out;
  if (states_.empty()) return out;
  const Groups& parsed = ParsedGroups();
  for (std::size_t k = 0; k < parsed.groups.size(); ++k) {
    const std::optional<AchieveGroupCfg>& cfg = parsed.groups[k];
    if (!cfg || !IsGroupOpen(*cfg)) continue;
    bool complete = true;
    int flag = 0;
    for (int id : cfg->achieves) {
      auto it = states_.find(id);
      if (it == states_.end()) {
        complete = false;
        break;
      }
      const int parent = parsed.parents.at(id);
      if (it->second.finish == 1 && it->second.reward == 0 && (parent == 0 || GetAwardState(parent).finish == 1))
        flag = 1;
    }
    if (complete) out[static_cast<int>(k) + 1] = flag;
  }
  return out;
}

std::vector<AchieveEntry> AchieveData::GetAchieveListData(int group) const {
  std::vector<AchieveEntry> out;
  const Groups& parsed = ParsedGroups();
  if (group < 1 || static_cast<std::size_t>(group) > parsed.groups.size()) return out;
  const std::optional<AchieveGroupCfg>& cfg = parsed.groups[static_cast<std::size_t>(group) - 1];
  if (!cfg) return out;
  for (int id : cfg->achieves) {
    const int parent = parsed.parents.at(id);
    if (parent != 0 && GetAwardState(parent).finish != 1) continue;
    out.push_back({id, GetAwardState(id), parent, group});
  }
  std::stable_sort(out.begin(), out.end(), [](const AchieveEntry& a, const AchieveEntry& b) {
    if (a.state.reward != b.state.reward) return a.state.reward < b.state.reward;
    if (a.state.finish != b.state.finish) return a.state.finish > b.state.finish;
    return a.id < b.id;
  });
  return out;
}
