#pragma once
// The score wheel and the luck turn: score spent per spin, the shared win records and the place
// the last spin stopped at.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsScoreWheelKind : public ActKindBase {
 public:
  explicit BsScoreWheelKind(BackStageActivityData& model) : model_(model) {}

  void InitYBWheelCfgInfo() { InitScoreWheelCfg(BACK_STAGE_ACT_ID::YB_WHEEL, yb_wheel_); }
  void SetYBWheelData(const BsScoreWheelData& d);
  void UpdateYBWheelData(const BsScoreWheelResult& r);
  bool IsYBWheelNeedRemind() const { return IsScoreWheelNeedRemind(yb_wheel_); }
  void ClearYBWheelData() { yb_wheel_ = {}, turn_place = 1; }
  const std::optional<BsWheelCfgInfo>& GetYBWheelCfgInfo() const { return yb_wheel_.cfg; }
  std::int64_t GetCurOwnYBScore() const { return yb_wheel_.score.value_or(0); }
  const std::vector<BsDrawWinRec>& GetYBWheelRecordList() const { return yb_wheel_.records; }
  int GetYBWheelTurnPlace() const { return turn_place; }
  void InitLuckTurnCfgInfo() { InitScoreWheelCfg(BACK_STAGE_ACT_ID::LUCK_TURN, luck_turn_); }
  void SetLuckTurnData(const BsScoreWheelData& d);
  void UpdateLuckTurnData(const BsScoreWheelResult& r);
  bool IsLuckTurnNeedRemind() const { return IsScoreWheelNeedRemind(luck_turn_); }
  void ClearLuckTurnData() { luck_turn_ = {}; }
  const std::optional<BsWheelCfgInfo>& GetLuckTurnCfgInfo() const { return luck_turn_.cfg; }
  std::int64_t GetLuckOwnYBScore() const { return luck_turn_.score.value_or(0); }
  const std::vector<BsDrawWinRec>& GetLuckTurnRecordList() const { return luck_turn_.records; }
  int GetLuckTurnPlace() const { return luck_turn_.place.value_or(1); }
  static constexpr int kYBWheelSectors = 8;
  static constexpr int kLuckTurnCells = 12;

  int turn_place = 1;

 private:
  void InitScoreWheelCfg(int act_id, BsScoreWheelState& w);
  // Whether the record was taken (false before the configuration: nothing changes).
  static bool SetScoreWheel(BsScoreWheelState& w, const BsScoreWheelData& d);
  // Whether a place was taken (false for an end-of-spin answer and for a place outside 1..places,
  // which changes nothing).
  bool UpdateScoreWheel(int act_id, BsScoreWheelState& w, const BsScoreWheelResult& r, int places);
  static bool IsScoreWheelNeedRemind(const BsScoreWheelState& w);

  BackStageActivityData& model_;
  BsScoreWheelState yb_wheel_, luck_turn_;
};
