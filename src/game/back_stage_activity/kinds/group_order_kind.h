#pragma once
// The group orders: gift bags sold through orders that friends join, the discount growing with
// the members; the current order of each gift type and the player's finished orders.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsGroupOrderKind : public ActKindBase {
 public:
  explicit BsGroupOrderKind(BackStageActivityData& model) : model_(model) {}

  void InitPinDanQiangGouCfgData();
  void SetPinDanQiangGouData(const BsPinDanData& d);
  void UpdatePinDanQiangGouData(const BsPinDanResult& r);
  // The gift of that position in giftBagList (the cells pass the gift type).
  const BsPinDanGiftCfg* GetPinDanQiangGouOneGiftCfg(int position) const;
  const std::optional<std::vector<BsPinDanOrderRec>>& GetCurPinDanList() const { return pin_dan_cur_; }
  const std::optional<std::vector<BsPinDanOrderRec>>& GetMyPinDanList() const { return pin_dan_mine_; }
  bool IsPinDanQiangGouNeedRemind() const;
  void ClearPinDanQiangGouData() { pin_dan_gifts_.reset(), pin_dan_cur_.reset(), pin_dan_mine_.reset(); }

 private:
  // The main role's id (-1 without a role record).
  static std::int64_t PinDanSelfId();
  BackStageActivityData& model_;
  std::optional<std::vector<BsPinDanGiftCfg>> pin_dan_gifts_;
  std::optional<std::vector<BsPinDanOrderRec>> pin_dan_cur_, pin_dan_mine_;
};
