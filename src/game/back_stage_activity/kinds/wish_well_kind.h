#pragma once
// The wish well: wishes that refill over time, the wishes taken and the shared win records.
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsWishWellKind : public ActKindBase {
 public:
  explicit BsWishWellKind(BackStageActivityData& model) : model_(model) {}

  void SetWishWellData(const BsWishWellData& d);
  bool IsWishWellNeedRemind() const { return wish_well_.rest_wish_cnt.value_or(0) > 0; }
  void ClearWishWellData() { wish_well_ = {}; }
  int GetWishWellRestWishCnt() const { return wish_well_.rest_wish_cnt.value_or(0); }
  int GetWishWellAlreadyGetCnt() const { return wish_well_.already_get_cnt.value_or(0); }
  const std::optional<std::vector<BsDrawWinRec>>& GetWishWellRecordData() const { return wish_well_.records; }
  // Whole seconds to the next wish, rounded up, 0 once due; absent before the first record. A read
  // changes nothing.
  std::optional<int> GetWishWellAddCntRestTime() const;
  bool IsGetAllWishCnt() const;
  int GetWishWellSaveCount() const { return wish_well_.save_count.value_or(kWishWellSaveCount); }
  int GetWishWellMaxCount() const { return wish_well_.max_count.value_or(kWishWellMaxCount); }
  static constexpr int kWishWellSaveCount = 50;
  static constexpr int kWishWellMaxCount = 10;

 private:
  BackStageActivityData& model_;
  BsWishWellState wish_well_;
};
