#pragma once
// The prompted gift bags the server offers: the entries of its last list, in its order, and the
// bag the bag window shows. Entries are shared, so a single-bag patch reaches every window
// holding one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

class SCPromptGiftDataBack;
class SCPromptGiftOneDataBack;

struct PromptGiftBagEntry {
  int giftbag_idx = 0;
  // 0 on offer while time remains, 1 bought and waiting to be fetched.
  int state = 0;
  // The offer's end, epoch seconds on the server clock.
  std::int64_t rest_time = 0;
  int rest_buy_times = 0;
};

using PromptGiftBagEntryPtr = std::shared_ptr<PromptGiftBagEntry>;

class PromptGiftBagData : public Singleton<PromptGiftBagData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[PromptGiftBagData] Attemp to create a singleton twice !";

  // The list becomes the message's; nothing of the previous one is kept.
  void SetPromptGiftData(const SCPromptGiftDataBack& msg);
  // Every entry of the bag takes the message's values in place; a bag not listed adds nothing.
  void UpdataPromptGiftBagData(const SCPromptGiftOneDataBack& msg);
  const std::vector<PromptGiftBagEntryPtr>& GetPromptGiftData() const { return prompt_gift_data_list_; }
  // The entry of the bag, or null.
  PromptGiftBagEntryPtr GetPromptGiftDataByIdx(int giftbag_idx) const;

  int now_giftbag_idx = 2;

 private:
  std::vector<PromptGiftBagEntryPtr> prompt_gift_data_list_;
};

struct PromptGiftRow {
  std::string giftName;
  std::vector<AwardRecord> award;
  std::int64_t diamond = 0;
  int rmb = 0;
};

struct PromptGiftConfigView {
  std::vector<PromptGiftRow> giftCfg;
};

// Read from the server table "PromptGiftConfig"; empty when it is missing (logged once).
const PromptGiftConfigView& GetPromptGiftConfig();
// The row of bag b (counted from 1); nothing, with one log line per caller, past the table.
const PromptGiftRow* PromptGiftRowAt(int b, const char* site);
// Seconds left of an entry on the server clock, never overflowing.
std::int64_t PromptGiftLeft(const PromptGiftBagEntry& e);
