#pragma once
// The national-day rocket build: the server's build record, its cool-down as a deadline on the
// client clock with a 1-s check, and the numbers its page shows.
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "back_stage_activity.pb.h"
#include "game/common/activity_kind.h"
#include "runtime/timer_quest.h"

class BackStageActivityData;

class BsBuildRocketKind : public ActKindBase {
 public:
  explicit BsBuildRocketKind(BackStageActivityData& model) : model_(model) {}

  void SetBuildRocketData(const BsBuildRocketInfo& d);
  // Starts the 1-s check unless one runs (a running one keeps its phase).
  void CreateRocketTimer();
  void DeleteRocketTimer() { rocket_timer.Cancel(); }
  // Once the deadline has passed, asks for the act's data (nothing while the act is closed).
  void CheckRocketCd();
  const std::optional<BsBuildRocketInfo>& GetBuildRocketInfo() const { return build_rocket_info; }
  // The cool-down's end on the client clock; none for a rest_time of -1.
  std::optional<double> GetBuildRocketDeadline() const { return build_rocket_deadline; }
  bool RocketTimerRuns() const { return rocket_timer.Active(); }
  // Copies the fields the result holds; type 3 also sets one part's award state (1..parts only).
  void UpdateBuildRocketData(const BsBuildRocketUpdate& u);
  bool IsBuildRocketNeedRemind() const;
  void ClearBuildRocketData();
  const nlohmann::json* GetBuildRocketCfg() const;
  // The numbers the rocket page shows; 0 without configuration or state, or with a divisor of 0
  // or less (logged once).
  std::int64_t GetBuildRocketMaterialEarned();
  std::int64_t GetBuildRocketFuelEarned();
  // The finish-now price of `left` seconds of the part in work: minMoney per started minute.
  std::int64_t GetBuildRocketFinishPrice(double left) const;
  // The part in work, min(3, built + 1), and its configuration row (null without one).
  int GetBuildRocketPart() const;
  const nlohmann::json* GetBuildRocketPartCfg() const;

 private:
  BackStageActivityData& model_;
  std::optional<BsBuildRocketInfo> build_rocket_info;
  std::optional<double> build_rocket_deadline;
  TimerHandle rocket_timer;
};

void RegisterBsBuildRocketSets(BackStageActivityData& data);
