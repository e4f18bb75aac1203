#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The cross-server scenes the HUD tells apart by id, read from their tables' `sceneId` (-1,
// logged once, when a table names none).
struct CrossEatChickenCfg {
  static int SceneId();  // battle royale
};
struct CrossMutilArenaCfg {
  static int SceneId();  // multi-team arena
};

// Where an icon click walks the main role: the NPC, its scene and tile.
struct NpcLocator {
  int npcId = 0;
  int sceneId = 0;
  int x = 0;
  int y = 0;
  bool operator==(const NpcLocator&) const = default;
};

// The land war's NPCs, from the shipped table of that name: lists by camp (entry n is camp n) of
// {npcId, sceneId, x, y}, and single locators.
struct CrossZongHengDaLuNpcCfg {
  static constexpr std::string_view yabiaoNpc = "yabiaoNpc";
  static constexpr std::string_view wujinshilianNpc = "wujinshilianNpc";
  static constexpr std::string_view meirixuanshangNpc = "meirixuanshangNpc";
  static constexpr std::string_view fengshantaiNpc = "fengshantaiNpc";
  static constexpr std::string_view shuijingNpc = "shuijingNpc";
  static constexpr std::string_view kunshouzhidouNpc = "kunshouzhidouNpc";
  static constexpr std::string_view huixueNpc = "huixueNpc";
  static constexpr std::string_view kuaFuMiJingNpc = "kuaFuMiJingNpc";

  // The camp's entry of a camp list; camp 0 counts as camp 1. Nothing (logged once) for a camp
  // the list does not hold, or an entry without an NPC, a scene or a tile.
  static std::optional<NpcLocator> ForCamp(std::string_view list, std::int64_t camp);
  // A single locator of the table, on the same terms.
  static std::optional<NpcLocator> Single(std::string_view key);
};
