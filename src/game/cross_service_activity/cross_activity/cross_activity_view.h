#pragma once
// The cross-server hub window: the sports, today and land-war tabs over their pages, the tabs'
// pulse while an activity runs that the player has not looked at, the land-war tab's red dot.
#include <map>
#include <vector>

#include "engine/anim_sprite.h"
#include "game/common/tab_pages_view.h"

class CrossActivityView : public TabPagesView {
 public:
  static const std::vector<int>& Tabs();

  CrossActivityView();
  ~CrossActivityView() override;

  // The first running activity of the today rows (sports rows with `sports`); 0 for none.
  static int RunningActivity(bool sports);
  bool IsPulsing(int tab) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void UpdatePulse(int tab, int running, int seen, int& marked);
  void SetPulse(int tab, bool on);

  std::map<int, engine::RefPtr<engine::AnimSprite>> pulses_;
  int nowSelectActivityId = -1;
  int nowActivityId = 0;
  int nowSelectActivityId2 = -1;
  int nowActivityId2 = 0;
};
