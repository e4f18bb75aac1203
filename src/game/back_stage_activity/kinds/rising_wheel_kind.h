/*
 * Runs two wheels through one set of private methods, each public method passing a festival flag,
 * a state object or both. A configuration makes the summary, a full message then fills the record,
 * and single results change it. Points, cost, remaining awards and the reminder are computed from
 * that state on each call and are not stored. The order matters: data that comes before the
 * summary is ignored, and so is a result that comes before the data.
 */
#pragma once
// The rising-cost wheels, the new luck turn and its festival twin: every won award raises the
// next spin's cost; points come from the recharge (not in the festival) and the spending.
#include <cstdint>
#include <optional>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsRisingWheelKind : public ActKindBase {
 public:
  explicit BsRisingWheelKind(BackStageActivityData& model) : model_(model) {}

  // The flag and the state object must name the same wheel; a mixed pair would read one wheel's
  // rules into the other's state.
  void InitNewLuckTurnCfgInfo() { InitRisingWheel(false, new_luck_turn_); }
  void SetNewLuckTurnData(const BsNewLuckTurnData& d) { SetRisingWheel(false, new_luck_turn_, d); }
  void UpdateNewLuckTurnData(const BsNewLuckTurnResult& r) { UpdateRisingWheel(false, new_luck_turn_, r); }
  bool IsNewLuckTurnNeedRemind() const { return IsRisingWheelNeedRemind(false, new_luck_turn_); }
  void ClearNewLuckTurnData() { ClearRisingWheel(new_luck_turn_); }
  // Empty before the first configuration and after a clear, so callers must test it before use.
  const std::optional<BsNewLuckTurnCfg>& GetNewLuckTurnCfgInfo() const { return new_luck_turn_.cfg; }
  const std::optional<BsNewLuckTurnRec>& GetNewLuckTurnData() const { return new_luck_turn_.info; }
  std::int64_t GetNewLuckOwnYBScore() const { return RisingWheelPoints(false, new_luck_turn_); }
  std::int64_t GetNewLuckTurnNowCost() const { return RisingWheelCost(new_luck_turn_); }
  int GetNewLuckTurnRestCnt() const { return RisingWheelRest(new_luck_turn_); }
  int GetNewLuckTurnOneState(int pos) const { return RisingWheelState(new_luck_turn_, pos); }
  // No lookup is needed here, because an ordinary award's key is its position; the festival
  // version has to search the cells.
  int GetNewLuckTurnPlace() const { return new_luck_turn_.place.value_or(1); }
  // Counts from 1 and names the turn about to be paid for, so it is one more than the fetched
  // count.
  int GetNewLuckTurnCurTime() const { return new_luck_turn_.cur_time; }
  int GetNewLuckTurnFetchedCnt() const { return new_luck_turn_.fetched_cnt; }
  void InitFestivalNewLuckTurnCfgInfo() { InitRisingWheel(true, festival_new_luck_turn_); }
  void SetFestivalNewLuckTurnData(const BsNewLuckTurnData& d) { SetRisingWheel(true, festival_new_luck_turn_, d); }
  void UpdateFestivalNewLuckTurnData(const BsNewLuckTurnResult& r) {
    UpdateRisingWheel(true, festival_new_luck_turn_, r);
  }
  bool IsFestivalNewLuckTurnNeedRemind() const { return IsRisingWheelNeedRemind(true, festival_new_luck_turn_); }
  void ClearFestivalNewLuckTurnData() { ClearRisingWheel(festival_new_luck_turn_); }
  const std::optional<BsNewLuckTurnCfg>& GetFestivalNewLuckTurnCfgInfo() const { return festival_new_luck_turn_.cfg; }
  const std::optional<BsNewLuckTurnRec>& GetFestivalNewLuckTurnData() const { return festival_new_luck_turn_.info; }
  std::int64_t GetFestivalNewLuckOwnYBScore() const { return RisingWheelPoints(true, festival_new_luck_turn_); }
  std::int64_t GetFestivalNewLuckTurnNowCost() const { return RisingWheelCost(festival_new_luck_turn_); }
  int GetFestivalNewLuckTurnRestCnt() const { return RisingWheelRest(festival_new_luck_turn_); }
  // Takes the award's idx, not its position on the wheel; an unknown idx reads 0.
  int GetFestivalNewLuckTurnOneState(int idx) const { return RisingWheelState(festival_new_luck_turn_, idx); }
  int GetFestivalNewLuckTurnCurTime() const { return festival_new_luck_turn_.cur_time; }
  int GetFestivalNewLuckTurnFetchedCnt() const { return festival_new_luck_turn_.fetched_cnt; }
  // The wheel position whose award idx was drawn; 1 without a place, summary or match.
  int GetFestivalNewLuckTurnPlace() const;
  // Fixes the size of the cell list, where a position without an award stays an empty entry.
  static constexpr int kRisingWheelCells = 8;

 private:
  void InitRisingWheel(bool festival, BsNewLuckTurnState& w);
  void SetRisingWheel(bool festival, BsNewLuckTurnState& w, const BsNewLuckTurnData& d);
  void UpdateRisingWheel(bool festival, BsNewLuckTurnState& w, const BsNewLuckTurnResult& r);
  bool IsRisingWheelNeedRemind(bool festival, const BsNewLuckTurnState& w) const;
  // Static, like the other helpers that need neither the model nor the flag: the result depends on
  // the state alone.
  static void ClearRisingWheel(BsNewLuckTurnState& w);
  std::int64_t RisingWheelPoints(bool festival, const BsNewLuckTurnState& w) const;
  static std::int64_t RisingWheelCost(const BsNewLuckTurnState& w);
  static int RisingWheelRest(const BsNewLuckTurnState& w);
  static int RisingWheelState(const BsNewLuckTurnState& w, int key);
  // Whether a server key names an award (a wheel position, or a festival award's idx).
  static bool RisingWheelKnows(bool festival, const BsNewLuckTurnCfg& cfg, int key);
  static int RisingWheelPosOf(const BsNewLuckTurnCfg& cfg, int idx);

  BackStageActivityData& model_;
  // Two separate states, so progress on one wheel never touches the other.
  BsNewLuckTurnState new_luck_turn_, festival_new_luck_turn_;
};
