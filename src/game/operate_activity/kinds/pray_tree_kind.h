#pragma once
// The two pray money trees: one rule set, each tree with its schedule's pools, their fetch
// states and the awards of the last pray; the first tree also keeps the server-wide counts,
// the second the player's score.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/group_draw_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpPrayTreeKind : public ActKindBase {
 public:
  explicit OpPrayTreeKind(OperateActivityData& model) : model_(model) {}

  enum class PrayMoneyBuyType { OneTime = 1, TenTime = 2 };
  void InitPrayMoneyTreeCfgInfo();
  void SetPrayMoneyTreeData(const OperateActData& d);
  void UpdatePrayMoneyTreeData(const OperateActResult& r);
  bool IsPrayMoneyTreeRemind();
  void ClearPrayMoneyTreeData();
  PrayTreeInfo GetPrayMoneyTreeCfgInfo() const { return pray_tree.value_or(PrayTreeInfo{}); }
  std::pair<std::int64_t, std::int64_t> GetPrayMoneyAllSerData() const { return {pray_all_server_cnt, pray_pool_yb}; }
  std::pair<std::vector<GiveGiftItem>, std::vector<PrayExtraAward>> GetPrayMoneyGetAwardsInfo() const;
  void EmptyGetAwardsInfo();

  void InitPrayMoneyTreeCfgInfoTwo();
  void SetPrayMoneyTreeDataTwo(const OperateActData& d);
  void UpdatePrayMoneyTreeDataTwo(const OperateActResult& r);
  bool IsPrayMoneyTreeRemindTwo();
  void ClearPrayMoneyTreeDataTwo();
  PrayTreeInfo GetPrayMoneyTreeCfgInfoTwo() const { return pray_tree_two.value_or(PrayTreeInfo{}); }
  std::int64_t GetPrayMoneyTreeTwoMyScore() const { return pray_two_score; }
  std::vector<GiveGiftItem> GetPrayMoneyGetAwardsInfoTwo() const;
  void EmptyGetAwardsInfoTwo();

 private:
  OperateActivityData& model_;
  std::optional<PrayTreeInfo> pray_tree;
  std::int64_t pray_all_server_cnt = 0;
  std::int64_t pray_pool_yb = 0;
  std::optional<PrayTreeInfo> pray_tree_two;
  std::int64_t pray_two_score = 0;
};

void RegisterPrayTreeSets(OperateActivityData& data);
