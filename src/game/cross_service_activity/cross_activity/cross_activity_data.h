#pragma once
// The states of the cross-server activities from the last state list (1 = running).
#include <map>

#include "runtime/singleton_slot.h"

class CrossActivityData : public Singleton<CrossActivityData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CrossActivityData]:Attempt to create singleton twice!";
  static constexpr int kRunning = 1;

  // Replaces the whole list.
  void SetActivityStateList(std::map<int, int> states) { states_ = std::move(states); }
  // 0 for an id the list lacks, and before any list.
  int GetActivityState(int cross_activity_id) const {
    auto it = states_.find(cross_activity_id);
    return it == states_.end() ? 0 : it->second;
  }

 private:
  std::map<int, int> states_;
};
