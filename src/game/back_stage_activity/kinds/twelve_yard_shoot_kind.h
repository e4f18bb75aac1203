#pragma once
// The penalty shoot: the record with its capped kick list and the ball level the flight reads.
// Its handlers fire their own events.
#include <cstdint>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsTwelveYardShootKind : public ActKindBase {
 public:
  explicit BsTwelveYardShootKind(BackStageActivityData& model) : model_(model) {}

  static constexpr int kTwelveYardRecordCap = 50;
  void SetTwelveYardShootData(const BsTwelveYardShootData& d);
  void UpdateTwelveYardShootData(const BsTwelveYardShootResult& r);
  bool IsTwelveYardShootNeedRemind() const { return false; }
  // The record outlives the act's closing: a reopened act's data merges into it.
  void ClearTwelveYardShootData() {}
  const std::optional<BsTwelveYardShootRec>& GetTwelveYardShootData() const { return twelveyard_shoot_info_; }
  int GetTwelveYardShootBallLv() const { return twelveyard_shoot_ball_lv.value_or(1); }
  void ResetTwelveYardShootBallLv() { twelveyard_shoot_ball_lv = 1; }
  const nlohmann::json* GetTwelveYardShootCfg() const;
  // (height entry, ball-level entry) of the record's obstacle and ball level.
  std::pair<const nlohmann::json*, const nlohmann::json*> GetTwelYardShootOneCfg() const;
  std::int64_t GetTwelveYardShootRefrCost() const;
  std::optional<int> twelveyard_shoot_ball_lv;

 private:
  BackStageActivityData& model_;
  std::optional<BsTwelveYardShootRec> twelveyard_shoot_info_;
};
