#pragma once
// The treasure hunt's server-wide draw counter as the HUD reads it, and its warehouse as the
// recycle window reads it.
#include "game/explore/treasure_warehouse.h"
#include "runtime/singleton_slot.h"

class ExploreData : public Singleton<ExploreData, SingletonPolicy::KeepFirst>, public TreasureWarehouse {
 public:
  static constexpr std::string_view kTwiceText = "[ExploreData] attempt to create singleton twice!";
  static constexpr int kMergedMaxDefault = 12888;
  static constexpr int kMaxDefault = 8888;

  int GetGlobalDigCount() const { return global_dig_count; }
  // The cap of the server-wide count from `DmkjActivityConfig`: the third opening entry on a
  // merged server, else the first until `openActFirstEndDay`, then the second.
  static int GetMaxDigCount();

  // The role's total and today's treasure-hunt draws; 0 until the server sends them.
  int GetDigCount() const { return dig_count; }
  int GetDailyDigCount() const { return daily_dig_count; }
  void SetDigCounts(int total, int today) {
    dig_count = total;
    daily_dig_count = today;
  }

  int global_dig_count = 0;
  int dig_count = 0;
  int daily_dig_count = 0;
};
