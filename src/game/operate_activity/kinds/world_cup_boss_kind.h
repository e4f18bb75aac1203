/*
 * Keeps the boss's place and the goods as optionals that stay empty until the first set message,
 * so callers must test them before reading. A set message fills both, while a result changes only
 * a count.
 */
#pragma once
// The world-cup boss: the boss's place and the goods with their purchases left.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/group_draw_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpWorldCupBossKind : public ActKindBase {
 public:
  explicit OpWorldCupBossKind(OperateActivityData& model) : model_(model) {}

  void SetWorldCupBossData(const OperateActData& d);
  void UpdateWorldCupBossData(const OperateActResult& r);
  bool IsWorldCupBossNeedRemind();
  // A reference into the kind: later messages change the counts behind it.
  const std::optional<std::vector<WorldCupBossGoods>>& GetWorldCupBossData() const { return world_cup_boss_items; }
  const std::optional<WorldCupBossPlace>& GetWorldCupBossRefrSceneInfo() const { return world_cup_boss_scene_info; }

 private:
  OperateActivityData& model_;
  std::optional<WorldCupBossPlace> world_cup_boss_scene_info;
  std::optional<std::vector<WorldCupBossGoods>> world_cup_boss_items;
};

void RegisterWorldCupBossSets(OperateActivityData& data);
