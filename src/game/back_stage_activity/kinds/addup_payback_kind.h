#pragma once
// The add-up paybacks (recharge, spend and the spring recharge): a share of the sum paid back by
// the highest stage it reaches.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsAddupPaybackKind : public ActKindBase {
 public:
  explicit BsAddupPaybackKind(BackStageActivityData& model) : model_(model) {}

  // The stages of an add-up payback's `Awards`, highest threshold first; absent without a
  // configuration.
  std::optional<std::vector<BsPaybackStage>> GetAddupRechargePaybackCfg() const {
    return PaybackCfg(BACK_STAGE_ACT_ID::ADDUP_CHARGE_PAYBACK);
  }
  void SetAddupRechargePaybackData(const BsAddupPaybackData& d) { addup_charge_money_ = d.my_money(); }
  std::int64_t GetAddupRechargePaybackMoney() const { return addup_charge_money_.value_or(0); }
  double GetAddupRechargePaybackCnt() const { return PaybackCnt(addup_charge_money_, GetAddupRechargePaybackCfg()); }
  bool IsAddupChargePaybackNeedRemind() const { return model_.CheckActIsOpen(BACK_STAGE_ACT_ID::ADDUP_CHARGE_PAYBACK); }
  std::optional<std::vector<BsPaybackStage>> GetAddupSpendPaybackCfg() const {
    return PaybackCfg(BACK_STAGE_ACT_ID::ADDUP_SPEND_PAYBACK);
  }
  void SetAddupSpendPaybackData(const BsAddupPaybackData& d) { addup_spend_money_ = d.my_money(); }
  std::int64_t GetAddupSpendPaybackMoney() const { return addup_spend_money_.value_or(0); }
  double GetAddupSpendPaybackCnt() const { return PaybackCnt(addup_spend_money_, GetAddupSpendPaybackCfg()); }
  bool IsAddupSpendPaybackNeedRemind() const { return model_.CheckActIsOpen(BACK_STAGE_ACT_ID::ADDUP_SPEND_PAYBACK); }
  std::optional<std::vector<BsPaybackStage>> GetSpringAddupRechargePaybackCfg() const {
    return PaybackCfg(BACK_STAGE_ACT_ID::SPRING_ADDUP_CHARGE_PAYBACK);
  }
  void SetSpringAddupRechargePaybackData(const BsAddupPaybackData& d) { spring_addup_charge_money_ = d.my_money(); }
  std::int64_t GetSpringAddupRechargePaybackMoney() const { return spring_addup_charge_money_.value_or(0); }
  double GetSpringAddupRechargePaybackCnt() const {
    return PaybackCnt(spring_addup_charge_money_, GetSpringAddupRechargePaybackCfg());
  }
  bool IsSpringAddupChargePaybackNeedRemind() const {
    return model_.CheckActIsOpen(BACK_STAGE_ACT_ID::SPRING_ADDUP_CHARGE_PAYBACK);
  }
  // The payback of a sum over stages listed highest first: 0 without the sum or stages, below the
  // last stage, or when no stage in list order is reached (stages out of order). Not rounded.
  static double PaybackCnt(const std::optional<std::int64_t>& money,
                           const std::optional<std::vector<BsPaybackStage>>& stages);

 private:
  std::optional<std::vector<BsPaybackStage>> PaybackCfg(int act_id) const;

  BackStageActivityData& model_;
  std::optional<std::int64_t> addup_charge_money_, addup_spend_money_, spring_addup_charge_money_;
};
