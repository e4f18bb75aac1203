#pragma once
// The open-server seven-day targets: a tab per event day (days not yet unlocked greyed but still
// selectable), the selected day's target rows, and the point boxes along the points bar.
#include <memory>
#include <vector>

#include "engine/ref.h"
#include "game/common/xui_base_view.h"

class ListView;
class ScrollTabbar;
class SevenTargetBoxRender;

class OpenServerSevenTargetView : public XuiBaseView {
 public:
  OpenServerSevenTargetView();
  ~OpenServerSevenTargetView() override;

  // The bar's fill for `points` against the last box's points; 0 for a bar without a top.
  static double BarPercent(int points, int top);

  int SelectedDay() const { return select_day_; }
  void SelectTabCallback(int day);
  void UpdataAchieveShow();
  ScrollTabbar* Tabbar() const { return tabbar_.get(); }
  ListView* TaskList() const { return list_.get(); }
  SevenTargetBoxRender* Box(int index) const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void CreateTabbarList();
  void CreateBoxes();

  std::unique_ptr<ListView> list_;
  std::unique_ptr<ScrollTabbar> tabbar_;
  std::vector<engine::RefPtr<SevenTargetBoxRender>> boxes_;
  int select_day_ = 1;
  EventHandle achieve_evt_ = 0;
  EventHandle change_evt_ = 0;
};
