#pragma once
// The daily limited charge, empty before its message.
#include <optional>

#include "runtime/singleton_slot.h"

struct ChargeEveryDayRecord {
  int day = 0;
  int goldNum = 0;
  int index = 0;
  int state = 0;  // 2: taken
};

class ChargeEveryDayData : public Singleton<ChargeEveryDayData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeEveryDayData]:Attempt to create singleton twice!";

  void SetChargeData(const ChargeEveryDayRecord& record) { record_ = record; }
  const std::optional<ChargeEveryDayRecord>& GetChargeData() const { return record_; }

 private:
  std::optional<ChargeEveryDayRecord> record_;
};
