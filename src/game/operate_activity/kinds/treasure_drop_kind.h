/*
 * Declares the state behind the prize grid and the getters its page reads. The counts are derived
 * from the grid, so code that changes a cell's state must recount before anyone reads them.
 * Getters that return references show later changes too, and the config stays empty outside the
 * time between init and clear.
 */
#pragma once
// The treasure drop: a 4 by 6 grid of prizes, the free draws and the timer that asks for the
// next free draw when its time comes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "runtime/timer_quest.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpTreasureDropKind : public ActKindBase {
 public:
  explicit OpTreasureDropKind(OperateActivityData& model) : model_(model) {}

  void InitTreasureDropCfgInfo();
  void SetTreasureDropData(const OperateActData& d);
  void UpdateTreasureDropData(const OperateActResult& r);
  bool IsTreasureDropNeedRemind();
  void ClearTreasureDropData();
  // Refreshes both the per-column counts and the remaining total, despite naming only the columns.
  void SetTreasureDropPerColNotVisCount();
  void CheckTreasureDropAddOneRestTime();
  const std::optional<TreasureDropCfg>& GetTreasureDropCfg() const { return treasure_drop_cfg; }
  const TreasureDropGrid& GetTreasureDropShowAwardList() const { return treasure_drop_show_award_list; }
  int GetTreasureDropRestUseTime() const { return treasure_drop_rest_use_time; }
  std::int64_t GetTreasureDropCostMoney() const;
  std::int64_t GetTreasureDropRefrPerCost() const;
  std::int64_t GetTreasureDropRefrCost() const;
  const std::array<int, 6>& GetTreasureDropPerColFetchedInfo() const { return treasure_per_col_fetched_cnt; }
  int GetTreasureDropRestItemsCnt() const { return treasure_drop_rest_items_cnt; }
  bool IsTreasureDropHasFetchedAward() const;
  // The moment itself on the Status::NowTime clock, 0 when none is awaited. The similarly named
  // getter below gives the wait left, as text.
  double GetTreasureDropAddOneStamp() const { return treasure_drop_add_one_rest_time; }
  std::optional<std::string> GetTreasureDropAddOneRestTime() const;
  int GetCurDeleteTreasureIndex() const { return cur_delete_treasure_idx; }
  bool IsTreasureDropTimerRunning() const { return check_treasure_drop_timer.Active(); }

 private:
  void StartTreasureDropStamp(int add_one_rest_time);

  OperateActivityData& model_;
  std::optional<TreasureDropCfg> treasure_drop_cfg;
  TreasureDropGrid treasure_drop_show_award_list;
  // Index 0 is column 1; each entry counts the cells of that column in state 1.
  std::array<int, 6> treasure_per_col_fetched_cnt{};
  // 24 is the full 4 by 6 grid; each cell in state 1 takes one off.
  int treasure_drop_rest_items_cnt = 24;
  int treasure_drop_rest_use_time = 0;
  double treasure_drop_add_one_rest_time = 0;
  // The last drawn cell, 1 to 24 row by row, or 0 when there is none.
  int cur_delete_treasure_idx = 0;
  // Its callback captures this object's address, so the kind must not move or go away while the
  // timer is active.
  TimerHandle check_treasure_drop_timer;
};

void RegisterTreasureDropSets(OperateActivityData& data);
