#pragma once
// The treasure-drop grids: kind 1 in the hub, with a refill countdown, and kind 2 (the festival
// grid in the spring window), whose free draws grow with time and activity.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsTreasureDropKind : public ActKindBase {
 public:
  explicit BsTreasureDropKind(BackStageActivityData& model) : model_(model) {}

  void InitTreasureDropCfgInfo() { InitTreasureDrop(BACK_STAGE_ACT_ID::TREASURE_DROP, treasure_drop_); }
  void SetTreasureDropData(const BsTreasureDropData& d);
  void UpdateTreasureDropData(const BsTreasureDropResult& r);
  bool IsTreasureDropNeedRemind() const { return treasure_drop_.rest_use_time.value_or(0) > 0; }
  void ClearTreasureDropData() { ClearTreasureDrop(treasure_drop_); }
  const std::vector<std::vector<BsTreasureDropEntry>>& GetTreasureDropShowAwardList() const {
    return treasure_drop_.grid;
  }
  int GetTreasureDropRestUseTime() const { return treasure_drop_.rest_use_time.value_or(0); }
  std::int64_t GetTreasureDropCostMoney() const { return treasure_drop_.cfg ? treasure_drop_.cfg->cost_money : 0; }
  std::int64_t GetTreasureDropRefrCost() const;
  std::int64_t GetTreasureDropRefrPerCost() const { return treasure_drop_.cfg ? treasure_drop_.cfg->refresh_cost : 0; }
  std::vector<int> GetTreasureDropPerColFetchedInfo() const {
    return treasure_drop_.col_taken.value_or(std::vector<int>{});
  }
  // The time to the next free draw as text; none without a pending refill.
  std::optional<std::string> GetTreasureDropAddOneRestTime() const;
  const std::optional<BsTreasureDropCfg>& GetTreasureDropCfg() const { return treasure_drop_.cfg; }
  bool IsTreasureDropHasFetchedAward() const { return HasTaken(treasure_drop_); }
  int GetCurDeleteTreasureIndex() const { return treasure_drop_.last_taken; }
  void CheckTreasureDropAddOneRestTime();
  void InitTreasureDropCfgInfoTwo() { InitTreasureDrop(BACK_STAGE_ACT_ID::TREASURE_DROP2, treasure_drop_two_); }
  void SetTreasureDropDataTwo(const BsTreasureDropData& d);
  void UpdateTreasureDropDataTwo(const BsTreasureDropResult& r);
  bool IsTreasureDropNeedRemindTwo() const { return GetTreasureDropRestUseTimeTwo() > 0; }
  void ClearTreasureDropDataTwo() { ClearTreasureDrop(treasure_drop_two_); }
  const std::vector<std::vector<BsTreasureDropEntry>>& GetTreasureDropShowAwardListTwo() const {
    return treasure_drop_two_.grid;
  }
  // Owned free draws less the draws used; 0 while either is unknown.
  int GetTreasureDropRestUseTimeTwo() const;
  std::int64_t GetTreasureDropCostMoneyTwo() const {
    return treasure_drop_two_.cfg ? treasure_drop_two_.cfg->cost_money : 0;
  }
  std::int64_t GetTreasureDropRefrCostTwo() const {
    return treasure_drop_two_.cfg ? treasure_drop_two_.cfg->refresh_cost : 0;
  }
  std::vector<int> GetTreasureDropPerColFetchedInfoTwo() const {
    return treasure_drop_two_.col_taken.value_or(std::vector<int>{});
  }
  std::optional<std::string> GetTreasureDropAddOneRestTimeTwo() const;
  const std::optional<BsTreasureDropCfg>& GetTreasureDropCfgTwo() const { return treasure_drop_two_.cfg; }
  bool IsTreasureDropHasFetchedAwardTwo() const { return HasTaken(treasure_drop_two_); }
  int GetCurDeleteTreasureIndexTwo() const { return treasure_drop_two_.last_taken; }
  std::optional<std::int64_t> GetTreasureDropCounterTwo() const { return treasure_drop_two_.counter; }
  std::optional<std::int64_t> GetTreasureDropOwnedTwo() const { return treasure_drop_two_.owned; }
  void CheckTreasureDropAddOneRestTimeTwo();
  bool TreasureDropTimerRuns(bool two) const { return (two ? treasure_drop_two_ : treasure_drop_).timer.Active(); }

 private:
  void InitTreasureDrop(int act_id, BsTreasureDropState& s);
  // Attaches the awards and stores the grid; false (nothing stored) before config init.
  static void StoreTreasureGrid(BsTreasureDropState& s, const BsTreasureDropData& d);
  static void RecountTreasureDrop(BsTreasureDropState& s);
  // Whether [row][col] names a cell of the stored grid; an outside one is logged once.
  bool TreasureCellKnown(int act_id, const BsTreasureDropState& s, int row, int col);
  void SetTreasureRefill(int add_one_rest_time);
  void ClearTreasureDrop(BsTreasureDropState& s);
  static bool HasTaken(const BsTreasureDropState& s);
  static std::int64_t TreasureOwned(const BsTreasureDropCfg& cfg, std::int64_t counter, std::int64_t active_val);

  BackStageActivityData& model_;
  BsTreasureDropState treasure_drop_, treasure_drop_two_;
};
