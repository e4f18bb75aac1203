#pragma once
// The repeat-charge pages of the hub: one award earned each time the recharge reaches a sum (the
// page only leads to recharging), and the new repeat charge whose earned claims each take one
// of several award choices.
#include <memory>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"

class BackStageRepeatChargePage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  void OnChargeClick();
  const AwardRow& GetAwardRow() const { return row_; }
  NumberBar* GetSumBar() const { return sum_.get(); }
  NumberBar* GetRestBar() const { return rest_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }

 private:
  void Refresh();

  XuiBaseView* view_ = nullptr;
  AwardRow row_;
  engine::RefPtr<NumberBar> sum_;
  engine::RefPtr<NumberBar> rest_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};

class BackStageActNewRepeatChargePage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  NumberBar* GetNeedBar() const { return need_.get(); }
  NumberBar* GetLeftBar() const { return left_.get(); }
  ListView* GetList() const { return list_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }

 private:
  void Refresh();

  XuiBaseView* view_ = nullptr;
  engine::RefPtr<NumberBar> need_;
  engine::RefPtr<NumberBar> left_;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};
