#pragma once
// The battle royale's one configuration record, CrossEatChickenCfg, as its windows and HUD panes
// read it. Fields missing from the table keep the defaults below (logged once).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "game/cross_service_activity/cross_chiji/cross_score_tiers.h"

struct ChiJiSkillItemCfg {
  int skill_id = 0;
  int id = 0;  // the item that grants the skill
};

struct ChiJiCfg {
  std::optional<int> sceneId;
  std::vector<CrossScoreTier> Awards;
  std::vector<std::string> Range;  // `rangeName` of the nine ranges, in id order
  std::int64_t dailyBuyMaxCount = 0;
  std::int64_t costNum = 0;
  std::int64_t costAddNum = 0;
  std::vector<AwardRecord> showaward;
  std::vector<ChiJiSkillItemCfg> skillItems;

  static ChiJiCfg Read();

  // `rangeName` of range 1..9; nothing (logged once) outside the table.
  std::optional<std::string> RangeName(std::int64_t range_id) const;
  // The price of the next purchase with `bought` made today, wide and saturating.
  std::int64_t Price(std::int64_t bought) const;
};

// The battle royale's scene, read from its table; false for every scene when the table has none.
bool IsChiJiScene(int scene_id);
