#pragma once
// The escort counts other features read; the escort feature mirrors the rest when it lands.
#include <string_view>

#include "runtime/singleton_slot.h"

class EscortData : public Singleton<EscortData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[EscortData]:Attempt to create singleton twice!";

  // The escort daily limit counter: (daily maximum, escorts left); both 0 until it arrives.
  void SetEscortNum(int maxnum, int sy_num) {
    escort_maxnum = maxnum;
    escort_sy_num = sy_num;
  }

  int escort_maxnum = 0;
  int escort_sy_num = 0;
};
