#pragma once
// The login pages of the hub: the continuous login (a strip of days, each with a normal award
// and an extra award for a VIP grade) and the add-up login (tiers by days logged in).
#include <memory>
#include <vector>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageContinuousLoginPage : public ActivityPage {
 public:
  static constexpr double kSelectDelay = 0.025;
  static constexpr int kRowCells = 5;
  ~BackStageContinuousLoginPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  // The day the walk after a data change picks (from 1): the first claimable day (an extra
  // award only with VIP enough), else the last fetched day, else day 1.
  static int ChooseDay(const std::vector<BsLoginDayRec>& days, std::int64_t vip);
  void OnSevenDaysInfoChange();
  void SelectRewardList(BaseRender* cell, int index);
  void OnFetchClick(int kind);

  ListView* GetDayList() const { return days_.get(); }
  ListView* GetAwardList(int kind) const { return kind == 1 ? normal_.get() : extra_.get(); }
  NumberBar* GetDayNumber() const { return day_num_.get(); }
  int GetSelectedDay() const { return selected_; }
  bool SelectPending() const { return select_delay_.Active(); }
  bool TimerRunning() const { return time_.Running(); }

 private:
  void CreateEveryDayReward();
  void PlaceRow(ListView* list, const XuiPlaceholder& ph, std::size_t n) const;
  void SetDayNumber(int day);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> days_, normal_, extra_;
  engine::RefPtr<NumberBar> day_num_;
  double cell_w_ = 80;
  double spacing_ = 0;
  int selected_ = 0;  // 0 until a day is selected
  ScopedBinding binding_;
  RemainTimeTimer time_;
  TimerHandle select_delay_;
};

class BackStageActAddupLoginPage : public ActivityPage {
 public:
  ~BackStageActAddupLoginPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnAddupLoginEvent();
  ListView* GetList() const { return list_.get(); }
  bool TimerRunning() const { return time_.Running(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};
