#include "game/boss/boss_data.h"

#include "game/common/tab_index.h"

int BossData::GetBossPage(int boss_id) const {
  auto it = hunt_boss_page.find(boss_id);
  return it != hunt_boss_page.end() && it->second == 1 ? TabIndex::boss_rare : TabIndex::boss_rare2;
}
