#pragma once
// The level red-packet list: one state per entry (2 and above: fetched).
#include <vector>

#include "runtime/singleton_slot.h"

class LevelRedBagData : public Singleton<LevelRedBagData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[LevelRedBagData]:Attempt to create singleton twice!";
  static constexpr int kFetched = 2;

  // Stores the list and fires LEVEL_RED_BAG_DATA_CHANGE.
  void SetStateList(std::vector<int> states);
  const std::vector<int>& GetStateList() const { return states_; }
  // The window may show and at least one entry is not fetched yet.
  bool IsShowLevelRedBagIcon() const;

 private:
  std::vector<int> states_;
};
