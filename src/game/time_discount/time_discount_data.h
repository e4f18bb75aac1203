#pragma once
// The time-discount gift groups: each group's current gift index, keyed by the group key of
// `DailyGiftBagConfig`'s `giftData`.
#include <map>
#include <string>

#include "runtime/singleton_slot.h"

struct TimeDiscountGroup {
  int giftIndex = 0;
};

class TimeDiscountData : public Singleton<TimeDiscountData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TimeDiscountData]:Attempt to create singleton twice!";

  // Replaces every group and fires TimeDiscountDataChange.
  void SetAllData(std::map<std::string, TimeDiscountGroup, std::less<>> groups);
  const std::map<std::string, TimeDiscountGroup, std::less<>>& GetAllData() const { return groups_; }

 private:
  std::map<std::string, TimeDiscountGroup, std::less<>> groups_;
};
