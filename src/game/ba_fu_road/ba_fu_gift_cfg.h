#pragma once
// The overlord road's gift bags, table OverlordGiftConfig: `giftCfg` in bag order.
#include <vector>

#include "game/common/common_struct.h"

struct OverlordGiftRow {
  int idx = 0;
  int rmb = 0;
  std::vector<AwardRecord> award;
  bool has_show_model = false;
  int fashion_type = 0;  // 0 a title, else a FASHION_TYPE member
  int show_id = 0;
};

// Empty (logged once) when the table is missing.
const std::vector<OverlordGiftRow>& GetOverlordGiftConfig();
