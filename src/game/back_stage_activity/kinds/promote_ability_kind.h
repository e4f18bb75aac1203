#pragma once
// The labour-day promote acts: one record per promote act that has sent data, built from its
// configured tiers. The eight acts share the group row of their kind.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsPromoteAbilityKind : public ActKindBase {
 public:
  explicit BsPromoteAbilityKind(BackStageActivityData& model) : model_(model) {}

  struct PromoteTier {
    int cmd_id = 0;
    int act_id = 0;
    int idx = 0;
    std::int64_t cond = 0;  // the tier's threshold
    std::vector<ItemDataWrapper> awards;
    int state = DAILY_CHARGE_FETCH_ST::CNNOT;
  };
  struct PromoteRecord {
    std::int64_t value = 0;       // the measured value
    std::optional<int> use_item;  // the item whose count is measured
    std::optional<int> attr_id;   // or the award type
    std::vector<PromoteTier> awards_info;
  };
  // A record from the act's configuration and a payload; nothing when the configuration lacks Items.
  static std::optional<PromoteRecord> BuildPromoteRecord(const BsActCfg* cfg, int act_id, int cmd_id,
                                                         const BsPromoteData& d);
  // Sets the tier's state; false when the record has no such tier.
  static bool ApplyPromoteResult(PromoteRecord& rec, const BsPromoteResult& r);

  void SetPromoteAbilityData(const BsActData& payload);
  void UpdatePromoteAbilityTypeData(const BsActResult& result);
  const std::vector<PromoteTier>* GetPromoteAbilityDataByActId(int act_id) const;
  const PromoteRecord* GetPromoteAbilityAllDataByActId(int act_id) const;
  bool IsPromoteAbilityNeedRemindByActId(int act_id) const;
  void ClearPromoteAbilityDataByActID(int act_id) { promote_ability_.erase(act_id); }

 private:
  BackStageActivityData& model_;
  std::map<int, PromoteRecord> promote_ability_;
};
