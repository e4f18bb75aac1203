#pragma once
// The time-space land: the open land and the free entry time as the server last reported them,
// and the land operations (1 ask, 2 enter a land). The lands are CrossTimeSpaceLandConfig's.
#include <optional>
#include <string_view>
#include <vector>

#include "game/common/base_controller.h"
#include "game/common/common_struct.h"
#include "game/common/view_ptr.h"
#include "runtime/singleton_slot.h"

class SCSpaceDataBack;
class SpaceLandView;

class SpaceLandCtrl : public BaseController, public Singleton<SpaceLandCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SpaceLandCtrl]:Attempt to create singleton twice!";
  static constexpr int kAllLands = 4;

  SpaceLandCtrl();
  ~SpaceLandCtrl() override;

  // operation 1 with land 0 asks for the state; 2 with a land number enters it.
  void SendSpaceLaneOpr(int operation, int land);
  // `showAwards` of land 1..3; empty outside the table.
  static std::vector<AwardRecord> GetShowAwardByIndex(int land);
  // The first consume of the land's `teleCond` (the entry cost once the free time is used).
  static std::optional<AwardRecord> GetCost(int land);

  int curLandIndex = 0;
  std::optional<int> leftTime;

  void OnSCSpaceDataBack(const SCSpaceDataBack& msg);

 private:
  ViewPtr<SpaceLandView> view_;
};
