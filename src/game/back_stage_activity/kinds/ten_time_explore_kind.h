#pragma once
// The ten-time explore gift: tiers of explore counts, counted in the configuration's unit.
#include <cstdint>
#include <optional>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsTenTimeExploreKind : public ActKindBase {
 public:
  explicit BsTenTimeExploreKind(BackStageActivityData& model) : model_(model) {}

  void InitTenTimeExploreGiveData();
  void SetTenTimeExploreGiveData(const BsLadderData& d);
  void UpdateTenTimeExploreGiveData(const BsIdxStateResult& r);
  bool IsTenTimeExploreGiveNeedRemind() const;
  void ClearTenTimeExploreGiveData() {}
  const std::vector<BsExploreTier>& GetTenTimeExploreGiveData() const { return ten_time_explore_data; }
  std::int64_t GetTenTimeExploreGiveCnt() const { return ten_time_explore_cnt.value_or(0); }
  double GetTenTimeExploreGiveUnit() const { return ten_time_explore_unit; }

 private:
  BackStageActivityData& model_;
  std::optional<std::int64_t> ten_time_explore_cnt;
  double ten_time_explore_unit = 1;
  std::vector<BsExploreTier> ten_time_explore_data;
};
