#pragma once
// The ten-time explore give of the hub: the ten-time explores made, the tiers claimable first,
// and a button to the treasure hunt.
#include <memory>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"

class BackStageTenTimeExplGivePage : public ActivityPage {
 public:
  ~BackStageTenTimeExplGivePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnDataChangeEvent();
  void OnGoExplore();
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};
