/*
 * Turns an act's configuration into a tree record, lays the server's tier states over it and
 * answers the getters and reminders from the result. Init has to come first, since the set and
 * update methods do nothing while a tree has no record. A pray result leaves its awards in the
 * record until the matching Empty call, a later pray, a rebuild or Clear removes them.
 */
#pragma once
// The two pray trees. Each tree keeps its own record; the first also the server-wide prays and
// pool gold, the second the player's score.
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsPrayTreeKind : public ActKindBase {
 public:
  explicit BsPrayTreeKind(BackStageActivityData& model) : model_(model) {}

  enum class PrayMoneyBuyType { OneTime = 1, TenTime = 2 };
  void InitPrayMoneyTreeCfgInfo();
  void SetPrayMoneyTreeData(const BsActData& record);
  void UpdatePrayMoneyTreeData(const BsActResult& result);
  bool IsPrayMoneyTreeRemind() const;
  void ClearPrayMoneyTreeData();
  void InitPrayMoneyTreeCfgInfoTwo();
  void SetPrayMoneyTreeDataTwo(const BsActData& record);
  void UpdatePrayMoneyTreeDataTwo(const BsActResult& result);
  bool IsPrayMoneyTreeRemindTwo() const;
  void ClearPrayMoneyTreeDataTwo();
  // Hands out a copy, or an empty default record when the tree has none, so changes made to it do
  // not reach the stored tree.
  BsPrayTreeInfo GetPrayMoneyTreeCfgInfo() const { return pray_tree_.value_or(BsPrayTreeInfo{}); }
  BsPrayTreeInfo GetPrayMoneyTreeCfgInfoTwo() const { return pray_tree_two_.value_or(BsPrayTreeInfo{}); }
  std::pair<std::int64_t, std::int64_t> GetPrayMoneyAllSerData() const { return {pray_all_server_cnt_, pray_pool_yb_}; }
  std::int64_t GetPrayMoneyTreeTwoMyScore() const { return pray_two_score_; }
  std::pair<std::vector<ItemDataWrapper>, std::vector<BsPrayExtraAwardRec>> GetPrayMoneyGetAwardsInfo() const;
  std::vector<BsPrayExtraAwardRec> GetPrayMoneyExtraAwardsInfo() const;
  std::vector<ItemDataWrapper> GetPrayMoneyGetAwardsInfoTwo() const;
  void EmptyGetAwardsInfo();
  void EmptyGetAwardsInfoTwo();
  // A tree's record from its act's configuration (threshold key "buyCount" or "needScore").
  std::optional<BsPrayTreeInfo> BuildPrayTree(int act_id, std::string_view threshold_key) const;

 private:
  BackStageActivityData& model_;
  std::optional<BsPrayTreeInfo> pray_tree_, pray_tree_two_;
  // Kept beside the records and not in them, so a rebuilt record does not reset these numbers.
  std::int64_t pray_all_server_cnt_ = 0;
  std::int64_t pray_pool_yb_ = 0;
  std::int64_t pray_two_score_ = 0;
};
