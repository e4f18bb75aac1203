#include "game/boss/boss_data.h"

#include "config/config_manager.h"
#include "game/common/tab_index.h"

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
