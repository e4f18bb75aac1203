#pragma once
// The returning players' level-up boost (category 1 only).
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsOldUserUpLevelKind : public ActKindBase {
 public:
  explicit BsOldUserUpLevelKind(BackStageActivityData& model) : model_(model) {}

  struct OldUserUpLevel {
    int free_usedcnt = 0;
    int cost_usedcnt = 0;
    int day = 1;
  };
  void SetOldUserUpLevelData(std::optional<int> is_back, const BsOldUserUpLevelData& d);
  const std::optional<OldUserUpLevel>& GetOldUserUpLevelData() const { return olduser_uplevel_data; }
  const nlohmann::json* GetOldUserUpLevelCurCfg() const;
  // The steps of the band holding the role's level (the first band when none does); null without.
  const nlohmann::json* GetOldUserUpLevelCurCfg1() const;
  const nlohmann::json* GetOldUserUpLevelCurCfg2() const;
  bool IsOldUserUpLevelNeedRemind() const;
  void ClearOldUserUpLevelData() { olduser_uplevel_data.reset(); }
  std::optional<OldUserUpLevel> olduser_uplevel_data;

 private:
  BackStageActivityData& model_;
};
