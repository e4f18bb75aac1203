#pragma once
// The boss hunter: per group the boss, its award and lottery states, and the refresh time.
#include <optional>

#include <nlohmann/json.hpp>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpBossHunterKind : public ActKindBase {
 public:
  explicit OpBossHunterKind(OperateActivityData& model) : model_(model) {}

  void SetBossHunterData(const OperateActData& d);
  void UpdateBossHunterData(const OperateActResult& r);
  bool IsBossHunterRemind();
  const std::optional<BossHunterState>& GetBossHunterData() const { return boss_hunter_data; }
  std::optional<double> GetBossHunterRefreshTime() const;
  const BossHunterGroup* GetBossHunterInfo(int group) const;
  // The group's `Monsters` entry of the boss-hunter schedule (from 1); nothing without it.
  const nlohmann::json* GetBossHunterBossCfg(int group) const;

  // The "do not ask again" ticks of the refresh and the lottery alerts.
  bool bossHunterRenderTips = false;
  bool bossHunterRenderTips2 = false;

 private:
  OperateActivityData& model_;
  std::optional<BossHunterState> boss_hunter_data;
};
