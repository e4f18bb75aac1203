#pragma once
// The labour-day random boss: the count the server sends.
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsLaberRandomBossKind : public ActKindBase {
 public:
  explicit BsLaberRandomBossKind(BackStageActivityData& /*model*/) {}

  struct LaberRandomBoss {
    int num = 0;
  };
  void SetLaberRandomBossData(const BsRandomBossData& d);
  const std::optional<LaberRandomBoss>& GetLaberRandomBossData() const { return laber_random_boss_; }

 private:
  std::optional<LaberRandomBoss> laber_random_boss_;
};
