#pragma once
// The invest plan's own window: the day rows and the power rows, the price and the buy button.
// No controller opens it; the plan shows through the charge-welfare window's invest tab.
#include <memory>

#include "game/common/grid_scroll.h"
#include "game/common/xui_base_view.h"

class InvestPlanView : public XuiBaseView {
 public:
  InvestPlanView();
  ~InvestPlanView() override;

  GridScroll* GetDayList() const { return day_list_.get(); }
  GridScroll* GetFightList() const { return fight_list_.get(); }

 protected:
  void OpenCallBack() override;
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void OnDataChange();
  void SetBuyState();

  std::unique_ptr<GridScroll> day_list_;
  std::unique_ptr<GridScroll> fight_list_;
  EventHandle data_evt_ = 0;
};
