/*
 * Declares the holder of the boss's scene and goods, both absent until the first data and again
 * after a clear.
 */
#pragma once
// The world-cup boss: its scene and the goods it sells, with the places left of each.
#include <map>
#include <optional>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

// A forward declaration is enough here, as the class only holds a reference; the source file
// includes the full type.
class BackStageActivityData;

class BsWorldCupBossKind : public ActKindBase {
 public:
  explicit BsWorldCupBossKind(BackStageActivityData& model) : model_(model) {}

  void SetWorldCupBossData(const BsWorldCupBossData& data);
  void UpdateWorldCupBossData(const BsIdxRestResult& result);
  const std::optional<std::map<int, BsWorldCupGoodsRow>>& GetWorldCupBossData() const { return world_cup_boss_items; }
  const std::optional<BsWorldCupScene>& GetWorldCupBossRefrSceneInfo() const { return world_cup_boss_scene_info; }
  bool IsWorldCupBossNeedRemind() const;
  void ClearWorldCupBoss();

 private:
  BackStageActivityData& model_;
  std::optional<BsWorldCupScene> world_cup_boss_scene_info;
  // Keyed by goods position. Whether it is present decides if SetWorldCupBossData builds the rows
  // or just refreshes their counts.
  std::optional<std::map<int, BsWorldCupGoodsRow>> world_cup_boss_items;
};
