#pragma once
// The land war's tables as the in-scene windows and HUD panes read them: the camp floors and
// siege hours, the treasure chest, the mine and the forest-soul limits. Every reader gives
// nothing (logged once) when its table or row is missing or malformed.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zhdl_cfg {

// A scene and a tile in it.
struct ScenePos {
  int sceneId = 0;
  int x = 0;
  int y = 0;
};

// A camp's floor of CrossCampBattleConfig.
struct Floor {
  int sceneId = 0;
  int backX = 0;
  int backY = 0;
  int gateBossId = 0;
  int generalId = 0;
  // The camp's NPC on the floor (`npc`).
  int npcX = 0;
  int npcY = 0;
  int npcId = 0;
};

struct Treasure {
  int sceneId = 0;
  std::vector<int> sceneIdList;
  int openHour = 0;
  int openMinute = 0;
  int monsterId = 0;
  // The NPC the forest window walks to.
  ScenePos npcPos;
  int npcId = 0;
};

struct Mining {
  ScenePos minePos;
  int mineMonsterId = 0;
};

struct MiningNpc {
  ScenePos npcPos;
  int npcId = 0;
};

struct SoulLimits {
  int single = 0;
  int batch = 0;
};

// The main role's camp, 0 counting as 1.
std::int64_t PlayerCamp();
// The floor of camp 1 to 8 (0 counts as 1); nothing for another camp or a missing row.
std::optional<Floor> FloorOf(std::int64_t camp);
// The daily siege {start hour, start minute, end hour, end minute} (`validTime`).
std::optional<std::array<int, 4>> SiegeWindow();
std::optional<Treasure> TreasureCfg();
std::optional<Mining> MiningCfg();
// The delivery NPC of camp 1 to 8 (0 counts as 1).
std::optional<MiningNpc> MiningNpcOf(std::int64_t camp);
// The daily limits of the single and the batch exchange; 0 where the table gives none.
SoulLimits CrazySoulLimits();
// The maximum hit points of a monster (the type-5 static attribute); nothing without one.
std::optional<std::int64_t> MonsterMaxHp(int monster_id);
// floor(hp / max x 100) clamped to 0..100; a missing or non-positive maximum counts as 100.
int HpPercent(std::int64_t hp, std::optional<std::int64_t> max);

}  // namespace zhdl_cfg
