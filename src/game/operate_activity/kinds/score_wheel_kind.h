/*
 * Offers the same calls twice, once for each wheel, over two states that share nothing. Each call
 * goes to private steps that take the state as a parameter, so a change of rule reaches both
 * wheels. Score and place have plain fallbacks for the time before the server speaks, while config
 * and records are handed out as optionals so that callers can see they are absent.
 */
#pragma once
// The yuanbao wheel and the luck turn: two score wheels with one rule set, each with its own
// schedule, score, win records and landing place.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/common/activity_kind.h"
#include "game/operate_activity/operate_activity_kinds.h"

class OperateActivityData;
class OperateActData;
class OperateActResult;

class OpScoreWheelKind : public ActKindBase {
 public:
  explicit OpScoreWheelKind(OperateActivityData& model) : model_(model) {}

  void InitYBWheelCfgInfo();
  void SetYBWheelData(const OperateActData& d);
  void UpdateYBWheelData(const OperateActResult& r);
  bool IsYBWheelNeedRemind() { return ScoreWheelRemind(yb_wheel); }
  void ClearYBWheelData() { ClearScoreWheel(yb_wheel); }
  const std::optional<ScoreWheelCfg>& GetYBWheelCfgInfo() const { return yb_wheel.cfg; }
  std::int64_t GetCurOwnYBScore() const { return yb_wheel.score.value_or(0); }
  // Empty until the first accepted data; after that there is a list, possibly without entries.
  const std::optional<std::vector<WinRecord>>& GetYBWheelRecordList() const { return yb_wheel.records; }
  // Falls back to place 1 until a result has brought a landing place.
  int GetYBWheelTurnPlace() const { return yb_wheel.place.value_or(1); }

  void InitLuckTurnCfgInfo();
  void SetLuckTurnData(const OperateActData& d);
  void UpdateLuckTurnData(const OperateActResult& r);
  bool IsLuckTurnNeedRemind() { return ScoreWheelRemind(luck_turn); }
  void ClearLuckTurnData() { ClearScoreWheel(luck_turn); }
  const std::optional<ScoreWheelCfg>& GetLuckTurnCfgInfo() const { return luck_turn.cfg; }
  std::int64_t GetLuckOwnYBScore() const { return luck_turn.score.value_or(0); }
  const std::optional<std::vector<WinRecord>>& GetLuckTurnRecordList() const { return luck_turn.records; }
  int GetLuckTurnPlace() const { return luck_turn.place.value_or(1); }
  static constexpr int kYBWheelSectors = 8;
  static constexpr int kLuckTurnCells = 12;

 private:
  // The activity id and the state have to belong to the same wheel; nothing here checks the pair.
  void InitScoreWheelCfg(int act_id, ScoreWheelState& s);
  // Store the record or the answer; true when the wheel's records or its place changed.
  bool SetScoreWheel(const OperateActData& d, ScoreWheelState& s);
  bool UpdateScoreWheel(const OperateActResult& r, ScoreWheelState& s);
  static bool ScoreWheelRemind(const ScoreWheelState& s);
  // The config goes along with the rest, so SetScoreWheel refuses data until the wheel's init step
  // has run again.
  static void ClearScoreWheel(ScoreWheelState& s) { s = ScoreWheelState{}; }

  OperateActivityData& model_;
  // The whole state of one wheel; a field added to ScoreWheelState is kept apart and cleared for
  // both wheels without more code here.
  ScoreWheelState yb_wheel;
  ScoreWheelState luck_turn;
};

void RegisterScoreWheelSets(OperateActivityData& data);
