#pragma once
// The labour-day paid lottery: a board of slots, replaced whole by the next act data and not
// cleared when the act closes.
#include <cstddef>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsLaberLotteryKind : public ActKindBase {
 public:
  explicit BsLaberLotteryKind(BackStageActivityData& model) : model_(model) {}

  // A lottery slot: its prize (position `id` in pool lib_idx) and whether it was drawn.
  struct LaberLotterySlot {
    int id = 0;
    int lib_idx = 0;
    int state = 0;
  };
  static constexpr std::size_t kLaberLotterySlots = 24;
  void SetLaberFuFei_lottery(const BsLaberLotteryData& d);
  void UpdateLaberFuFei_lottery(const BsLaberLotteryResult& r);
  const std::optional<std::vector<LaberLotterySlot>>& GetLaberFuFeiLotteryData() const {
    return laberFuFei_lottery_data;
  }

 private:
  BackStageActivityData& model_;
  std::optional<std::vector<LaberLotterySlot>> laberFuFei_lottery_data;
};
