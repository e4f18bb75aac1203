#pragma once
// The ten-time explore give: the kind has no config step and no red dot, its record is the
// whole state.
#include <optional>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpTenTimeExploreKind : public ActKindBase {
 public:
  explicit OpTenTimeExploreKind(OperateActivityData& /*model*/) {}

  void SetTenTimeExploreGiveData(const OperateActData& d);
  void UpdateTenTimeExploreGiveData(const OperateActResult& r);
  const TenTimeExploreState& GetTenTimeExploreGiveData() const;
  bool HasTenTimeExploreGiveData() const { return ten_time_explore_data.has_value(); }

 private:
  std::optional<TenTimeExploreState> ten_time_explore_data;
};

void RegisterTenTimeExploreSets(OperateActivityData& data);
