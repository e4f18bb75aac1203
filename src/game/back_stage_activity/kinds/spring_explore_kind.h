#pragma once
// The spring explore gift: tiers of explore counts with places left.
#include <cstdint>
#include <vector>

#include "back_stage_activity.pb.h"
#include "game/back_stage_activity/back_stage_kinds.h"
#include "game/common/activity_kind.h"

class BackStageActivityData;

class BsSpringExploreKind : public ActKindBase {
 public:
  explicit BsSpringExploreKind(BackStageActivityData& model) : model_(model) {}

  void InitSpringExploreGiveData();
  void SetSpringExploreGiveData(const BsSpringExploreData& d);
  void UpdateSpringExploreGiveData(const BsIdxStateResult& r);
  bool IsSpringExploreGiveNeedRemind() const;
  void ClearSpringExploreGiveData() {}
  const std::vector<BsExploreTier>& GetSpringExploreGiveData() const { return spring_explore_give_data; }
  std::int64_t GetSpringExploreGiveCnt() const { return spring_explore_give_cnt; }
  double GetSpringExploreGiveUnit() const { return 1; }

 private:
  BackStageActivityData& model_;
  std::int64_t spring_explore_give_cnt = 0;
  std::vector<BsExploreTier> spring_explore_give_data;
  // The tier list exists from the configuration init on, even with no tier in it.
  bool spring_explore_give_inited = false;
};
