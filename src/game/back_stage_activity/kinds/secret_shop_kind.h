#pragma once
// The secret shop: the offered selection, its refresh countdown and the hand refreshes.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsSecretShopKind : public ActKindBase {
 public:
  explicit BsSecretShopKind(BackStageActivityData& model) : model_(model) {}

  // Data records and the answers to purchases and refreshes (the same shape) both land here.
  void SetSecretShopData(const BsSecretShopData& d);
  bool IsSecretShopNeedRemind() const { return true; }
  void ClearSecretShopData() {}
  const BsActCfg* GetSecretShopCfg() const { return model_.GetActCfgByActID(BACK_STAGE_ACT_ID::SECRET_SHOP); }
  const std::optional<std::vector<BsSecretShopOffer>>& GetSecretShopItemsData() const { return secret_shop_items_; }
  // The client clock at which the selection is due; now before the first record.
  double GetSecretShopRefrCD() const;
  std::int64_t GetSecretShopRefrCost() const { return secret_shop_refr_cost_; }
  int GetSecretShopHandRefrCnt() const { return secret_shop_hand_refr_cnt_; }
  // The refr_cd of the last record (0 before one).
  int GetSecretShopLastRefrCd() const { return secret_shop_refr_cd_; }

 private:
  BackStageActivityData& model_;
  std::optional<double> secret_shop_due_;
  int secret_shop_hand_refr_cnt_ = 0;
  int secret_shop_refr_cd_ = 0;
  std::optional<std::vector<BsSecretShopOffer>> secret_shop_items_;
  std::int64_t secret_shop_refr_cost_ = 0;
};
