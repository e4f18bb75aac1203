#include "game/boss/boss_data.h"

#include <algorithm>

#include "config/config_manager.h"
#include "game/common/tab_index.h"
#include "game/time/time_ctrl.h"
#include "runtime/status.h"

int BossData::GetBossPage(int boss_id) const {
  auto it = hunt_boss_page.find(boss_id);
  return it != hunt_boss_page.end() && it->second == 1 ? TabIndex::boss_rare : TabIndex::boss_rare2;
}

TablePtr BossData::GetMosterCfg(int monster_id) {
  return ConfigManager::Instance ? ConfigManager::Instance->GetMonsterConfig(monster_id) : nullptr;
}

bool BossData::IsActivityBossKilled(int activity_id) const {
  auto it = activity_boss_state_t.find(activity_id);
  if (it == activity_boss_state_t.end()) return false;
  for (const auto& [index, state] : it->second)
    if (state == kBossKilled) return true;
  return false;
}

namespace {
// Completes a row as it is stored: its monster's level, the sent seconds and their server time.
void CompleteRow(ActivityBossRow& row, int remaintime) {
  TablePtr monster = BossData::GetMosterCfg(row.boss_id);
  row.level = monster && monster->is_object() ? FieldInt<int>(*monster, "level").value_or(1) : 1;
  row.time = remaintime;
  row.remaintime = remaintime + TimeCtrl::ServerNow();
  row.now_time = Status::NowTime;
}

void SortContent(std::vector<ActivityBossRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const ActivityBossRow& a, const ActivityBossRow& b) {
    if (a.remaintime != b.remaintime) return a.remaintime < b.remaintime;
    return a.level < b.level;
  });
}
}  // namespace

void BossData::SetOpenCommonActivityData(int id, std::string text, double seconds_left,
                                         std::vector<ActivityBossRow> rows) {
  activity_id = id;
  title = std::move(text);
  activity_time = seconds_left + TimeCtrl::ServerNow();
  for (ActivityBossRow& row : rows) CompleteRow(row, row.time);
  content_list = std::move(rows);
  SortContent(content_list);
}

void BossData::SetUpdateContent(int pos, int boss_id, std::string content, int remaintime) {
  for (ActivityBossRow& row : content_list) {
    if (row.pos != pos || row.boss_id != boss_id) continue;
    row.content = content;
    CompleteRow(row, remaintime);
  }
  SortContent(content_list);
}

std::optional<SpriteBossFloorCfg> BossData::GetOneSpriteBossCfgByBossId(int /*boss_id*/) {
  // The sprite-boss floors are not loaded yet.
  return std::nullopt;
}
