#pragma once
#include <string_view>

#include "runtime/singleton_slot.h"

class CombineServerData : public Singleton<CombineServerData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerData]:Attempt to create singleton twice!";
  // The merge events run on merge days 1 to 7.
  bool GetIsOpen() const;
};
