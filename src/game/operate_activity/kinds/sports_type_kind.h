#pragma once
// The races: 22 acts sharing one rule set. The first record of a race builds its tiers from the
// schedule; later records refresh them in place.
#include <map>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpSportsTypeKind : public ActKindBase {
 public:
  explicit OpSportsTypeKind(OperateActivityData& model) : model_(model) {}

  void SetOperateSportsTypeData(const OperateActData& d);
  const SportsTypeState* GetStandardSportsDataByActId(int act_id) const;
  bool IsStandardSportsNeedRemindByActId(int act_id);
  void ClearSportsTypeActDataByActID(int /*act_id*/) {}

 private:
  OperateActivityData& model_;
  std::map<int, SportsTypeState> sports_type_data_t;
};
