#pragma once
// Tab 3 of the charge-welfare window: the invest plan's day and power rows, its price and buy
// state; every flush asks the server again.
#include <memory>
#include <vector>

#include "engine/node.h"
#include "game/common/grid_scroll.h"
#include "game/common/tab_page.h"
#include "game/investplan/cell/invest_plan_cells.h"
#include "runtime/event_system.h"

class ChargeAwardPageThree : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void Refresh();
  GridScroll* GetDayGrid() const { return day_grid_.get(); }
  GridScroll* GetFightGrid() const { return fight_grid_.get(); }
  std::vector<BaseRender*> DayRows() const { return day_grid_ ? day_grid_->GetAllItems() : std::vector<BaseRender*>{}; }
  std::vector<BaseRender*> FightRows() const {
    return fight_grid_ ? fight_grid_->GetAllItems() : std::vector<BaseRender*>{};
  }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> day_grid_;
  std::unique_ptr<GridScroll> fight_grid_;
  EventHandle evt_ = 0;
};
