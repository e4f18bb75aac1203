#pragma once
// The day-count pages of the hub: tiers by the number of days on which the recharge (or the
// spending) reached its daily sum, in configuration order, with today's sum.
#include <memory>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "runtime/event_system.h"

class BackStageDayNumChargePage : public ActivityPage {
 public:
  BackStageDayNumChargePage() : BackStageDayNumChargePage(true) {}
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  NumberBar* GetTargetBar() const { return target_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }

 protected:
  explicit BackStageDayNumChargePage(bool charge) : charge_(charge) {}

 private:
  void Refresh();
  int ActId() const;

  bool charge_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<NumberBar> target_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};

class BackStageDayNumSpendPage : public BackStageDayNumChargePage {
 public:
  BackStageDayNumSpendPage() : BackStageDayNumChargePage(false) {}
};
