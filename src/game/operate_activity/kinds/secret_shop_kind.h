#pragma once
// The secret shop: goods drawn by the server, refreshed by hand or after a cooldown. Its
// operations are answered with fresh data.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
struct OperateActCfg;

class OpSecretShopKind : public ActKindBase {
 public:
  explicit OpSecretShopKind(OperateActivityData& model) : model_(model) {}

  const OperateActCfg* GetSecretShopCfg() const;
  void SetSecretShopData(const OperateActData& d);
  void ClearSecretShopData() {}
  bool IsSecretShopNeedRemind() { return true; }
  const std::optional<std::vector<SecretShopRow>>& GetSecretShopItemsData() const { return secret_shop_items; }
  double GetSecretShopRefrCD() const;
  std::int64_t GetSecretShopRefrCost() const { return secret_shop_refr_cost; }
  int GetSecretShopHandRefrCnt() const { return secret_shop_hand_refr_cnt; }
  // The cooldown the last data gave, in seconds.
  int GetSecretShopLastRefrCd() const { return secret_shop_last_refr_cd; }

 private:
  OperateActivityData& model_;
  std::optional<double> secret_shop_refr_cd;
  int secret_shop_hand_refr_cnt = 0;
  int secret_shop_last_refr_cd = 0;
  std::int64_t secret_shop_refr_cost = 0;
  std::optional<std::vector<SecretShopRow>> secret_shop_items;
};
