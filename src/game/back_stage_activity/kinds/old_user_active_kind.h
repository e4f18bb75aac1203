/*
 * Keeps two independent ladders, each an optional record with the player's progress and a list of
 * tiers. Server data replaces a ladder whole, while a claim result changes the state of one tier
 * through a shared updater. Reminders and getters read the stored records without changing them.
 */
#pragma once
// The active player's two ladders, callback and friend charge (category 2 only).
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsOldUserActiveKind : public ActKindBase {
 public:
  explicit BsOldUserActiveKind(BackStageActivityData& model) : model_(model) {}

  struct OldUserActiveTier {
    // The server's tier number, counted from 1 when used to look up the configuration; it is also
    // the key for claim results.
    int idx = 0;
    // 1 raises the reminder. It may differ from what the server sent, since a reached tier of
    // state 0 is stored as 1.
    int state = 0;
    std::int64_t cond_num = 0;  // PlayerNum (callback) or Gold (friend charge) of the tier
    std::vector<ItemDataWrapper> awards;
  };
  struct OldUserCallbackRecord {
    std::int64_t recom_num = 0;
    std::vector<OldUserActiveTier> awards_info;
  };
  struct OldUserFriendChargeRecord {
    std::int64_t recom_num = 0;
    // The measure for this ladder's tiers; recom_num above plays no part in reaching them.
    std::int64_t charge_money = 0;
    std::vector<OldUserActiveTier> awards_info;
  };
  void InitOldUserCallbackFriendData(std::optional<int> is_back, const BsOldUserCallbackData& d);
  void InitOldUserBackFriendRechargeData(std::optional<int> is_back, const BsOldUserFriendChargeData& d);
  void UpdateOldUserCallbackFriendData(const BsIdxStateResult& r);
  void UpdateOldUserBackFriendRechargeData(const BsIdxStateResult& r);
  // Shared by the two update functions above, which supply the act id that selects the ladder.
  void UpdateOldUserActiveTier(int act_id, const BsIdxStateResult& r);
  std::int64_t GetOldUserBackFriendRechargeMoney() const;
  const std::optional<OldUserCallbackRecord>& GetOldUserCallbackFriendData() const { return olduser_callback_data; }
  const std::optional<OldUserFriendChargeRecord>& GetOldUserBackFriendRechargeData() const {
    return olduser_friendcharge_data;
  }
  bool IsOldUserCallbackFriendNeedRemind() const;
  bool IsOldUserBackFriendRechargeNeedRemind() const;
  std::optional<OldUserCallbackRecord> olduser_callback_data;
  std::optional<OldUserFriendChargeRecord> olduser_friendcharge_data;

 private:
  BackStageActivityData& model_;
};
