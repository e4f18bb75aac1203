#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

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

// The land war's NPCs by camp (index 0 is camp 1). The game data's rows are not shipped; these
// values are ours.
struct CrossZongHengDaLuNpcCfg {
  using CampList = std::array<NpcLocator, 3>;
  static constexpr CampList yabiaoNpc{{{301, 198, 40, 50}, {302, 198, 60, 50}, {303, 198, 80, 50}}};
  static constexpr CampList wujinshilianNpc{{{311, 198, 40, 56}, {312, 198, 60, 56}, {313, 198, 80, 56}}};
  static constexpr CampList meirixuanshangNpc{{{321, 198, 40, 62}, {322, 198, 60, 62}, {323, 198, 80, 62}}};
  static constexpr CampList fengshantaiNpc{{{331, 198, 40, 68}, {332, 198, 60, 68}, {333, 198, 80, 68}}};
  static constexpr CampList shuijingNpc{{{341, 198, 40, 74}, {342, 198, 60, 74}, {343, 198, 80, 74}}};
  static constexpr CampList kunshouzhidouNpc{{{351, 198, 40, 80}, {352, 198, 60, 80}, {353, 198, 80, 80}}};
  static constexpr NpcLocator kuaFuMiJingNpc{361, 198, 50, 90};
  static constexpr CampList huixueNpc{{{371, 198, 30, 44}, {372, 198, 70, 44}, {373, 198, 90, 44}}};

  // The camp's entry; camp 0 counts as camp 1, a camp beyond the list gives nothing.
  static std::optional<NpcLocator> ForCamp(const CampList& list, std::int64_t camp) {
    const std::int64_t index = (camp == 0 ? 1 : camp) - 1;
    if (index < 0 || index >= static_cast<std::int64_t>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
  }
};
