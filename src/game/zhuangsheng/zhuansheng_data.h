#pragma once
// The rebirth model, as far as other features ask it.
#include <cstdint>
#include <string_view>

#include "runtime/singleton_slot.h"

class ZhuanshengData : public Singleton<ZhuanshengData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ZhuanshengData]:Attempt to create singleton twice!";
  // The highest rebirth circle a role can reach.
  static constexpr int kMaxCircle = 10;
  static int GetRoleMaxZhuanshengLv() { return kMaxCircle; }

  // Seconds of rebirth cultivation already used; a negative count reads as 0.
  std::int64_t GetCultivationUsedTime() const { return cultivation_used_; }
  void SetCultivationUsedTime(std::int64_t seconds) { cultivation_used_ = seconds < 0 ? 0 : seconds; }

 private:
  std::int64_t cultivation_used_ = 0;
};
