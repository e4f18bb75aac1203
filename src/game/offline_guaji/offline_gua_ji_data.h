#pragma once
// The offline reward's model; no message feeds it yet.
#include "runtime/singleton_slot.h"

class OfflineGuaJiData : public Singleton<OfflineGuaJiData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[OfflineGuaJiData]:Attempt to create singleton twice!";
};
