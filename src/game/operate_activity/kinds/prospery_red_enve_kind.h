#pragma once
// The red envelopes: only read, their rows come from the schedule.
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;

class OpProsperyRedEnveKind : public ActKindBase {
 public:
  explicit OpProsperyRedEnveKind(OperateActivityData& model) : model_(model) {}

  std::optional<std::vector<ProsperyRedEnveRow>> GetProsperyRedEnveAwards() const;

 private:
  OperateActivityData& model_;
};
