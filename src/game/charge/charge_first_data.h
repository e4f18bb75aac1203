#pragma once
// The first-charge offer as the HUD reads it: the day reward states of the three tiers, the
// extra reward, the end of the limited offer and the cumulative-charge entries.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "runtime/singleton_slot.h"

class ChargeFirstData : public Singleton<ChargeFirstData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeFirstData]:Attempt to create singleton twice!";
  static constexpr int kTaken = 2;

  // Day reward states of tiers 1-3 (0 not reached, 1 reachable, 2 fetched); fires
  // NEW_FIRST_CHARGE_DATA after storing them.
  void SetFirstChargeData(std::array<std::vector<int>, 3> tiers, std::int64_t end_time, int extra_state);
  // `is_reward` of the cumulative-charge entries by index.
  void SetTotalChargeRewards(std::map<int, int> is_reward) { total_charge_ = std::move(is_reward); }

  // Tiers 1-3: 0 when every day reward is 0, 2 when every one is fetched, 1 otherwise;
  // tier 4: the extra reward's state; any other tier 0.
  int GetChangeData(int tier) const;
  // Indexes 1-3: 1 when any day reward of the tier is fetched; other indexes the cumulative
  // entry's `is_reward` (0 without one).
  int CheckIsGetGiftByIndex(int index) const;

  std::int64_t rest_time = 0;  // end of the limited offer on the device clock
  int ex_reward_state = 0;

 private:
  std::array<std::vector<int>, 3> tiers_;
  std::map<int, int> total_charge_;
};
