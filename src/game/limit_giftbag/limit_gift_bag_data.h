#pragma once
// The time-limited recharge gift bag the server granted: the bag's row in the table (0 for none),
// the diamonds recharged toward it, the tier's state (0 not reached, 1 claimable, 2 claimed) and
// its end in epoch seconds, all 0 until the bag's message arrives.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

class SCLimitGiftBagInfoBack;

class LimitGiftBagData : public Singleton<LimitGiftBagData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LimitGiftBagData]:Attempt to create singleton twice!";

  void SetLimitGiftBagData(const SCLimitGiftBagInfoBack& msg);
  // While a bag runs on the server clock.
  bool IsShowLimitGiftBagIcon() const;

  int index = 0;
  int already_recharge_gold_num = 0;
  int state = 0;
  std::int64_t rest_time = 0;
};

// An award of a tier, with the corner picture number its cell may carry (0 for none).
struct LimitGiftBagAward {
  AwardRecord award;
  int pic = 0;
};

struct LimitGiftBagTier {
  int from = 0;
  int to = 0;
  std::int64_t needRecharge = 0;
  std::vector<LimitGiftBagAward> award;
};

struct LimitGiftBagRow {
  int condType = 0;
  std::vector<LimitGiftBagTier> Awards;
};

struct TimeLimitGiftBagCfgView {
  std::vector<LimitGiftBagRow> GiftBag;
};

// Read from the server table "TimeLimitGiftBagCfg"; empty when it is missing (logged once).
const TimeLimitGiftBagCfgView& GetTimeLimitGiftBagCfg();
// Row b of the table (counted from 1); nothing, with one log line per caller, past the table.
const LimitGiftBagRow* LimitGiftBagRowAt(int b, const char* site);
// The tier whose range holds the amount, the first in list order; the first tier when none does,
// nothing for a row without tiers.
const LimitGiftBagTier* PickLimitGiftBagTier(const LimitGiftBagRow& row, std::int64_t amount);
