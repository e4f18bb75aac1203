#pragma once
// The treasure bowl: a fixed number of uses, each with its recharge need and gold cost, and the
// shared record of uses. A use's outcome arrives as a data record.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsTreasureBowlKind : public ActKindBase {
 public:
  explicit BsTreasureBowlKind(BackStageActivityData& model) : model_(model) {}

  void InitJvBaoPenCfgInfo();
  void SetJvBaoPenData(const BsJvBaoPenData& d);
  bool IsJvBaoPenNeedRemind() const;
  void ClearJvBaoPenData();
  struct JvBaoPenView {
    int rest_cnt = 10;                       // uses left; 10 before any configuration
    std::optional<BsJvBaoStep> step;         // the next use's step; absent once every step is used
    const std::vector<BsJvBaoRec>* records;  // newest first; null before the configuration
    std::int64_t charge_money = 0;
  };
  JvBaoPenView GetJvBaoPenData() const {
    return {jvbao_rest_.value_or(10), jvbao_step_, jvbao_records_ ? &*jvbao_records_ : nullptr, jvbao_charge_};
  }
  const std::optional<BsJvBaoCfg>& GetJvBaoPenCfg() const { return jvbao_cfg_; }

 private:
  BackStageActivityData& model_;
  std::optional<BsJvBaoCfg> jvbao_cfg_;
  std::optional<BsJvBaoStep> jvbao_step_;
  std::optional<std::vector<BsJvBaoRec>> jvbao_records_;
  std::int64_t jvbao_charge_ = 0;
  std::optional<int> jvbao_rest_;
};
