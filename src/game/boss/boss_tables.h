#pragma once
// Typed reads of the boss tables and the neighbour values the boss model compares with. A row
// of the wrong shape is skipped with a log line; a missing table reads as no rows.
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/boss/boss_data.h"
#include "game/common/common_struct.h"

namespace boss_tables {
MonsterRecord ReadMonster(const nlohmann::json& record);
std::vector<HuntBossRow> HuntRows();
const std::vector<SpriteBossFloorCfg>& SpriteFloors();
SpriteBossTableCfg SpriteTable();
std::vector<ReliveBossGroup> ReliveGroups();
std::vector<int> SealBossIds();  // ascending
std::vector<PersonalBossRow> PersonalBosses();
std::optional<WorldBossTierCfg> WorldBossTier(int index);

// The item configs of the pieces worn in the slots of a suit family, and the family's slot count.
struct WornSuit {
  int slots = 0;
  std::vector<std::shared_ptr<const ItemConfig>> pieces;
};
WornSuit WornPieces(int family);

int OpenServerDays();
int CombindDays();
std::int64_t RoleAttr(int key);
// The same, clamped into the int range.
int RoleAttrInt(int key);
// The sprite entry record query; nothing without the controller.
void SendSpriteBossQuery();
void SendHuntRefreshQuery();
}  // namespace boss_tables
