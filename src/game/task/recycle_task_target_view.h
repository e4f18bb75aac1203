#pragma once
// The panel the task tracker's recycle quest opens beside its row while the quest runs: the two
// ways to recycle equipment, from the bag (the recycle window) or at the recycle NPC.
#include "game/common/xui_base_view.h"

class RecycleTaskTargetView : public XuiBaseView {
 public:
  RecycleTaskTargetView();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
};
