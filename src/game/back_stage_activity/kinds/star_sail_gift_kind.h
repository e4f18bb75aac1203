#pragma once
// The star-sail gift: the packs on offer on the open-server day.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsStarSailGiftKind : public ActKindBase {
 public:
  explicit BsStarSailGiftKind(BackStageActivityData& model) : model_(model) {}

  struct StarSailPack {
    int idx = 0;
    int rest_cnt = 0;  // -1: no limit
    std::int64_t now_price = 0;
    std::int64_t old_price = 0;
    std::string name;
    std::vector<ItemDataWrapper> awards_t;
  };
  void InitStarSailGiftData(const BsStarSailData& d);
  void UpdateStarSailGiftData(const BsIdxRestResult& r);
  bool IsStarSailGiftNeedRemind() const;
  void ClearStarSailGiftData() { starsail_gift_data.reset(); }
  const std::optional<std::vector<StarSailPack>>& GetStarSailGiftData() const { return starsail_gift_data; }
  std::optional<std::vector<StarSailPack>> starsail_gift_data;

 private:
  BackStageActivityData& model_;
};
