#pragma once
// The returning players' seven promote acts, one handler set, each act its own record
// (category 1 only).
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsOldUserPromoteKind : public ActKindBase {
 public:
  explicit BsOldUserPromoteKind(BackStageActivityData& model) : model_(model) {}

  struct OldUserPromoteRow {
    int cmd_id = 0;
    int act_id = 0;
    int idx = 0;
    std::int64_t cond = 0;  // the tier's needValue
    std::vector<ItemDataWrapper> awards;
    int state = 0;  // 1 claimable
  };
  struct OldUserPromoteRecord {
    std::int64_t value = 0;
    std::optional<std::int64_t> use_item;  // the measured quantity is this item's count, else
    std::optional<std::int64_t> attr_id;   // the award type's value
    std::vector<OldUserPromoteRow> awards_info;
  };
  void SetOldUserPromoteAbilityData(std::optional<int> is_back, const BsActData& a);
  void UpdateOldUserPromoteAbilityTypeData(int act_id, const BsIdxStateResult& r);
  const std::vector<OldUserPromoteRow>* GetOldUserPromoteAbilityDataByActId(int act_id) const;
  const OldUserPromoteRecord* GetOldUserPromoteAbilityAllDataByActId(int act_id) const;
  bool IsOldUserPromoteAbilityNeedRemindByActId(int act_id) const;
  void ClearOldUserPromoteAbilityDataByActID(int act_id) { olduserback_promote_ability_type_data_t.erase(act_id); }
  std::map<int, OldUserPromoteRecord> olduserback_promote_ability_type_data_t;

 private:
  BackStageActivityData& model_;
};
