#pragma once
// The home escort: the day's runs and the cart on offer as the server sends them, the daily
// limit counter the boss feature hands over, and the cart table.
#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/event_system.h"
#include "runtime/singleton_slot.h"

namespace EscortEventType {
inline constexpr EventId<> ESCORT_DATA_UPDATE{"ESCORT_DATA_UPDATE"};
}  // namespace EscortEventType

// One cart of the table, by quality.
struct EscortCart {
  int reward = 0;      // the count of its first award
  int item_id = 0;     // the refresh item
  int item_count = 0;  // how many one refresh takes
  int yb_price = 0;    // diamonds for a refresh when the items are short
};

struct EscortTable {
  std::vector<EscortCart> carts;  // quality 1 first
  int one_key_price = 0;          // the one-key refresh
  int finish_one_price = 0;       // one run of the one-key completion
};

// The four fields of the server's escort record.
struct EscortRecord {
  int has_escort_count = 0;
  int buy_count = 0;
  int escort_pos = 0;
  int is_double_time = 0;
};

class EscortData : public Singleton<EscortData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EscortData]:Attempt to create singleton twice!";

  // Stores the record and fires ESCORT_DATA_UPDATE.
  void SetData(const EscortRecord& record);
  // The escort daily limit counter: (daily maximum, escorts left); fires nothing.
  void SetEscortNum(int maxnum, int sy_num) {
    escort_maxnum = maxnum;
    escort_sy_num = sy_num;
  }

  // Maximum plus bought minus done, kept wide: the counts are the server's.
  std::int64_t GetRunsLeft() const { return static_cast<std::int64_t>(escort_maxnum) + buy_count - has_escort_count; }
  bool IsDoubleTime() const { return is_double_time == 1; }
  // The cart on offer; null while escort_pos names no row.
  const EscortCart* GetOfferedCart() const { return GetCart(escort_pos); }
  // Its reward as shown (doubled in double time); 0 without a cart.
  std::int64_t GetOfferedReward() const;

  static const EscortTable& GetEscortCfg();
  static const std::vector<EscortCart>& GetEscortReward() { return GetEscortCfg().carts; }
  // The cart of quality 1 to 4; null outside the table.
  static const EscortCart* GetCart(int quality);

  int has_escort_count = 0;
  int buy_count = 0;
  int escort_pos = 0;
  int is_double_time = 0;
  int escort_maxnum = 0;
  int escort_sy_num = 0;
};
