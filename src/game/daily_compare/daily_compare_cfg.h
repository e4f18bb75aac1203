#pragma once
// The daily competition's table DailyCompareConfig: one row of compareCfg per competition id.
#include <optional>
#include <vector>

#include "game/common/common_struct.h"

struct DailyCompareBand {
  int needMinValue = 0;
  std::vector<AwardRecord> awards;
};

struct DailyCompareRow {
  int fightValue = 0;
  int showModelType = 0;  // a FASHION_TYPE member
  int showModelId = 0;
  int modelPosX = 0;
  int modelPosY = 0;
  std::vector<DailyCompareBand> rankAwards;  // entry i is the band of place i + 1
  struct Discount {
    std::vector<AwardRecord> awards;
    int discount = 0;
    int oldCount = 0;
    int nowCount = 0;
    int totalNum = 0;
  } discountGift;
  struct DirectBuy {
    std::vector<AwardRecord> awards;
    int diamond = 0;
    int rmb = 0;
  } directBuy;
  int teleId = 0;
};

// compareCfg in id order; empty (logged once) when the table is missing.
const std::vector<DailyCompareRow>& GetDailyCompareRows();
// The row of competition `id`; nothing without one, logged once per `site`.
const DailyCompareRow* DailyCompareRowAt(int id, const char* site);
