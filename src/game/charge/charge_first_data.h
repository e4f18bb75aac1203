#pragma once
// The first charge as the server reports it: the day reward states of the three tiers, the
// extra reward and the end of its offer, the free first-charge days, and the claim states of the
// cumulative-recharge awards. Every field is replaced whole by its message.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/common/common_struct.h"
#include "runtime/singleton_slot.h"

// A reward row of the first-charge tables as an item cell shows it.
struct ChargeFirstReward {
  ItemDataWrapper item;  // item_id, num, is_bind 0, strengthen_level
  int label = 0;         // corner label picture "pic_<label>"; 0 none
  std::vector<int> attrSmith;
  std::optional<std::pair<int, int>> fashion_cfg;  // (fashion kind, fashion id) of the look it gives
};

class ChargeFirstData : public Singleton<ChargeFirstData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ChargeFirstData]:Attempt to create singleton twice!";
  static constexpr std::string_view kAwardTable = "FirstRechargeAwardCfg";
  static constexpr std::string_view kFreeTable = "BossCopyFubenAwardCfg";
  static constexpr int kTiers = 3;
  static constexpr int kExtraTier = 4;
  static constexpr int kTaken = 2;

  // Day reward states of tiers 1-3 (0 not reached, 1 can be fetched, 2 fetched), the end of the
  // extra offer and the extra state; fires NEW_FIRST_CHARGE_DATA after storing them. Days past
  // the tier's days in the table are dropped.
  void SetFirstChargeData(std::array<std::vector<int>, 3> tiers, std::int64_t end_time, int extra_state);
  // `is_reward` of the cumulative-charge entries by index.
  void SetTotalChargeRewards(std::map<int, int> is_reward) { total_charge_ = std::move(is_reward); }
  void SetNewFirstChargeInfo(int finish_time, std::vector<int> day_states);
  void SetFirstChargeInformation(int tag) { first_charge_rewards_tag = tag; }

  // Tiers 1-3: 0 when every day reward is 0, 2 when every one is fetched, 1 otherwise;
  // tier 4: the extra reward's state; any other tier 0.
  int GetChangeData(int tier) const;
  // Indexes 1-3: 1 when any day reward of the tier is fetched; other indexes the cumulative
  // entry's `is_reward` (0 without one).
  int CheckIsGetGiftByIndex(int index) const;
  // Seconds left of the extra offer on the device's wall clock (may be negative).
  std::int64_t GetExtraLeftSeconds() const;

  bool GetFirstChargeIconOpen() const;
  bool IsAllReward() const;
  // Closes the free first-charge window when every day is fetched.
  bool GetNewFirstChargeIconOpen() const;
  bool GetPrivilegeIconOpen() const;
  std::optional<int> GetFirstChargeRemindNum() const;
  int GetNewFirstChargeRemindNum() const;

  std::optional<int> GetFirstChargeRewardsTag() const { return first_charge_rewards_tag; }
  const std::map<int, int>& GetTotalChargeRewards() const { return total_charge_; }
  // The first cumulative index not yet fetched, the last entry left out; 1 when there is none.
  int GetFirstUnfetchedTotalChargeIndex() const;

  const std::array<std::vector<int>, 3>& GetRewardListData() const { return tiers_; }
  // The day states of a tier (empty for another number).
  const std::vector<int>& TierDays(int tier) const;
  const std::vector<int>& GetNewFirstChargeAwardInfo() const { return new_get_reward_list_; }
  int GetNewFirstChargeFinishDay() const { return finish_time_; }

  // The rows of day `day` of tier 1-3 that fit the role's profession, and the tier's gold; tier
  // 4: the extra rewards and 0. Nothing a table lacks gives an empty list.
  static std::pair<std::vector<ChargeFirstReward>, std::int64_t> GetRewardCfg(int tier = 1, int day = 1);
  // The rows of free first-charge day `day`.
  static std::vector<ChargeFirstReward> GetRewardCfg2(int day);
  // The number of days of the free first charge, and of a first-charge tier (0 without a table).
  static int FreeDayCount();
  static int TierDayCount(int tier);
  static int AutoOpenLevel();

  std::int64_t rest_time = 0;  // end of the extra offer, epoch seconds on the device clock
  int ex_reward_state = 0;
  std::optional<int> first_charge_rewards_tag;  // stored, read by nothing

 private:
  std::array<std::vector<int>, 3> tiers_;
  std::map<int, int> total_charge_;
  std::vector<int> new_get_reward_list_;
  int finish_time_ = 0;
};
