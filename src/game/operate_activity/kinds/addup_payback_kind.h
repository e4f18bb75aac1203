#pragma once
// The add-up recharge and spend paybacks: the amount from the server and the share its highest
// reached tier pays back.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/group_draw_kinds.h"
#include "operate_activity.pb.h"

class OperateActivityData;

class OpAddupPaybackKind : public ActKindBase {
 public:
  explicit OpAddupPaybackKind(OperateActivityData& model) : model_(model) {}

  void SetAddupRechargePaybackData(const OperateActData& d);
  void SetAddupSpendPaybackData(const OperateActData& d);
  bool IsAddupChargePaybackNeedRemind();
  bool IsAddupSpendPaybackNeedRemind();
  std::optional<std::vector<PaybackTier>> GetAddupRechargePaybackCfg() const;
  std::optional<std::vector<PaybackTier>> GetAddupSpendPaybackCfg() const;
  std::int64_t GetAddupRechargePaybackMoney() const { return addup_recharge_money.value_or(0); }
  std::int64_t GetAddupSpendPaybackMoney() const { return addup_spend_money.value_or(0); }
  double GetAddupRechargePaybackCnt() const;
  double GetAddupSpendPaybackCnt() const;
  // The payback an amount earns against tiers listed from the highest threshold down.
  static double PaybackOf(std::optional<std::int64_t> money, const std::optional<std::vector<PaybackTier>>& tiers);

 private:
  OperateActivityData& model_;
  std::optional<std::int64_t> addup_recharge_money;
  std::optional<std::int64_t> addup_spend_money;
};
