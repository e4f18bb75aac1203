#pragma once
// The collect-task rounds as the HUD reads them: the current stage re-skins the icon bar's
// collect-task icon.
#include <array>
#include <string_view>
#include <vector>

#include "runtime/singleton_slot.h"

struct CollectTaskRound {
  int id = 0;
  int state = 0;  // 2: claimed
};

class CollectTaskData : public Singleton<CollectTaskData, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CollectTaskData] Attemp to create a singleton twice !";
  // The icon picture of each stage.
  static constexpr std::array<std::string_view, 3> ShowIconResID{"174", "175", "176"};

  // Takes as current stage the first round not yet claimed (the last when all are) and fires
  // ICON_SHOW_CHANGE with its picture; a stage without a picture only logs.
  void SetCollectTaskData(const std::vector<CollectTaskRound>& rounds);
  // From 1; 0 before any data.
  int GetCurStage() const { return cur_stage_; }

 private:
  std::vector<CollectTaskRound> rounds_;
  int cur_stage_ = 0;
};
