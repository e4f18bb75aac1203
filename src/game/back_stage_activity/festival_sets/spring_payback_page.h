#pragma once
// The spring window's charge payback page: the player's recharge sum, the payback it earns and
// each tier's threshold, rate and second text, with a way to the recharge window.
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageSpringChargePaybackPage : public ActivityPage {
 public:
  ~BackStageSpringChargePaybackPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

 private:
  void OnInfoChange();
  void FlushCfgInfo();
  void OnClickChongzhiHandler();

  XuiBaseView* view_ = nullptr;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};
