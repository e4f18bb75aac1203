#pragma once
// The moon exploration with its countdown: when it runs out the act's data is asked for again.
#include <optional>
#include <string>
#include <utility>

#include "game/back_stage_activity/back_stage_activity_data.h"

class BsMoonExploreKind : public ActKindBase {
 public:
  explicit BsMoonExploreKind(BackStageActivityData& model) : model_(model) {}

  void SetMoonExploreData(const BsMoonExploreInfo& d);
  // Only a result of type above 1 changes the state (and fires the event).
  void UpdateMoonExploreData(const BsMoonExploreUpdate& u);
  bool IsMoonExploreNeedRemind() const;
  void ClearMoonExploreData();
  void CreateMoonExploreTimer();
  void DeleteMoonExploreTimer() { moon_explore_timer.Cancel(); }
  void CheckMoonExploreCd();
  bool MoonExploreTimerRuns() const { return moon_explore_timer.Active(); }
  const std::optional<BsMoonExploreInfo>& GetMoonExploreData() const { return moon_explore_info; }
  std::optional<double> GetMoonExploreDeadline() const { return moon_explore_deadline; }
  const nlohmann::json* GetMoonExploreCfg() const;
  int GetMoonExploreMaxArea() const;
  int GetMoonExploreArea() const;  // min(areas, explored + 1), at least 1
  const nlohmann::json* GetMoonExploreAreaCfg() const;
  // The bar of the area in work in percent and its text; a totalExplore of 0 or less gives a
  // full bar and "--" (logged once).
  std::pair<double, std::string> GetMoonExploreProgress();
  std::int64_t GetMoonExploreFinishPrice(double left) const;
  std::optional<BsMoonExploreInfo> moon_explore_info;
  std::optional<double> moon_explore_deadline;
  TimerHandle moon_explore_timer;

 private:
  BackStageActivityData& model_;
};
