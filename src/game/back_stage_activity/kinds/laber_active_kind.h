#pragma once
// The labour-day daily active: today's, tomorrow's and the total goals and the packs, in
// configuration order, their states from the server, and the red dot.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsLaberActiveKind : public ActKindBase {
 public:
  explicit BsLaberActiveKind(BackStageActivityData& model) : model_(model) {}

  struct LaberActiveGoal {
    int idx = 0;
    std::string desc;
    std::optional<int> state;  // none on tomorrow's goals
    std::int64_t cond = 0;
    std::int64_t add_val = 0;  // total goals only
    std::vector<ItemDataWrapper> awards;
  };
  struct LaberActivePack {
    int idx = 0;
    int state = 0;  // 0 not yet bought
    std::int64_t cost_money = 0;
    std::int64_t activity = 0;
    nlohmann::json row;  // the configured row whole
  };
  struct LaberActiveState {
    int day = 1;
    std::int64_t today_val = 0;
    std::int64_t total_val = 10;
    std::vector<LaberActiveGoal> today_info;
    std::vector<LaberActiveGoal> nextday_show;
    std::vector<LaberActiveGoal> total_info;  // the last configured goal first
    std::vector<LaberActivePack> buy_info;
  };
  void InitLaberDailyActiveData(const BsLaberActiveData& d);
  void UpdateLaberDailyActiveData(const BsLaberActiveResult& r);
  const std::optional<LaberActiveState>& GetLaberDailyActiveData() const { return laber_active_; }
  bool IsLaberActiveNeedRemind() const;
  void ClearLaberActiveData() { laber_active_.reset(); }

 private:
  BackStageActivityData& model_;
  std::optional<LaberActiveState> laber_active_;
};
