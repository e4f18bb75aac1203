#pragma once
// Tab 3 of the charge-welfare window: the invest plan's day and power rows, its price and buy
// state; every flush asks the server again.
#include <vector>

#include "engine/node.h"
#include "game/common/tab_page.h"
#include "game/investplan/invest_plan_cells.h"
#include "runtime/event_system.h"

class ChargeAwardPageThree : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void Refresh();
  const std::vector<engine::RefPtr<InvestPlanDayCell>>& DayRows() const { return day_rows_; }
  const std::vector<engine::RefPtr<InvestPlanFightCell>>& FightRows() const { return fight_rows_; }

 private:
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<InvestPlanDayCell>> day_rows_;
  std::vector<engine::RefPtr<InvestPlanFightCell>> fight_rows_;
  EventHandle evt_ = 0;
};
