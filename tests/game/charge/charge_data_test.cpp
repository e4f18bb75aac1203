/*
 * Checks two data classes directly, with no client running. Tier lists go into ChargeFirstData and
 * come back as per-tier answers; siege times go into WangChengZhengBaData relative to the zero
 * time of the server's day and must come back unchanged through the date it returns.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/charge/charge_first_data.h"
#include "game/time/time_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_data.h"

TEST(ChargeFirstDataTest, TierStatesSumUpTheDayRewards) {
  ChargeFirstData data;
  data.SetFirstChargeData({std::vector<int>{0, 0, 0}, std::vector<int>{2, 2, 2}, std::vector<int>{2, 1, 0}}, 500, 1);
  struct Case {
    int tier, change, got;
  };
  // Tier 3 holds 2, 1, 0: the unfetched days keep its change at 1, while the one fetched day
  // already makes got 1.
  for (const Case& c : {Case{1, 0, 0}, Case{2, 2, 1}, Case{3, 1, 1}}) {
    EXPECT_EQ(data.GetChangeData(c.tier), c.change) << c.tier;
    EXPECT_EQ(data.CheckIsGetGiftByIndex(c.tier), c.got) << c.tier;
  }
  EXPECT_EQ(data.GetChangeData(4), 1);  // the extra reward
  EXPECT_EQ(data.GetChangeData(0), 0);
  EXPECT_EQ(data.rest_time, 500);
  // Other indexes are cumulative-charge entries.
  EXPECT_EQ(data.CheckIsGetGiftByIndex(5), 0);
  data.SetTotalChargeRewards({{5, 1}});
  EXPECT_EQ(data.CheckIsGetGiftByIndex(5), 1);
}

TEST(WangChengZhengBaDataTest, TheNextSiegeCountsLocalDaysOnTheServerClock) {
  WangChengZhengBaData data;
  EXPECT_FALSE(data.GetNextOpenTimeDate(true));
  const auto now = static_cast<std::int64_t>(TimeCtrl::ServerNow());
  const std::int64_t zero = TimeCtrl::ZeroTimeOf(now);
  struct Case {
    std::int64_t start;
    int days;
  };
  // The last second of today still counts 0 days; 70000 seconds into the day after tomorrow counts
  // 2, whatever the hour is now.
  for (const Case& c : {Case{zero + 1, 0}, Case{zero + 86399, 0}, Case{zero + 2 * 86400 + 70000, 2}}) {
    data.SetNextSiege(c.start, c.start + 3600);
    const std::optional<SiegeOpenDate> open = data.GetNextOpenTimeDate(true);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->days, c.days);
    EXPECT_EQ(data.GetGCStartTime(open->date), c.start);
    EXPECT_EQ(data.GetGCEndTime(open->date), c.start + 3600);
  }
}
