#pragma once
// The continuous recharge pages of the open-day window: the continuous recharge shows the one
// day to act on, with the money of the current day and its own remaining time; each plan variant
// shows a tab per plan (dots from the per-plan flags) and every day of the selected plan. The
// go-recharge button closes the activity window, then opens the recharge shop.
#include <memory>
#include <string>
#include <string_view>

#include "game/common/activity_set_window.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

// Closes the window and then opens the recharge shop.
void GoRechargeFrom(XuiBaseView* view);

class OperActContiAddupChargePage : public ActivityPage {
 public:
  static constexpr int kEntry = 44;
  static constexpr std::string_view kPane = "layout_operact_page_44";
  static constexpr std::string_view kMoney = "rich_conti_money";
  static constexpr std::string_view kTime = "rich_conti_time";
  static constexpr std::string_view kListPh = "ph_conti_list";
  static constexpr std::string_view kRecharge = "btn_conti_recharge";

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnDataChangeEvt();
  void FlushRemainTime();
  void OnClickChongzhiHandler();
  // The day to show: the first claimable, else the current day of the first unreached day
  // counting money, else the last fetched before them; 1 by default.
  static int ShownDay(const ContiChargeState& record);
  // The record's day within 0..rows; a day below 0 is taken as 0 (logged once).
  static int CurrentDay(const ContiChargeState& record);
  ListView* GetList() const { return list_.get(); }
  bool IsTimerRunning() const { return timer_.Active(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding evt_;
  TimerHandle timer_;
};

// A plan variant's page (variant 1 to 3).
class OperActNewContiAddupChargePage : public ActivityPage {
 public:
  explicit OperActNewContiAddupChargePage(int variant = 1);
  static int EntryOf(int variant) { return variant == 1 ? 48 : variant == 2 ? 64 : 67; }

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void ChangeToIndex(int plan);
  void OnDataChangeEvt();
  void FlushRemind();
  void OnClickChongzhiHandler();
  int GetSelectedPlan() const { return selected_plan_; }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  ListView* GetList() const { return list_.get(); }

 private:
  std::string Node(std::string_view what) const;
  void InitTabbar();

  int variant_;
  XuiBaseView* view_ = nullptr;
  int selected_plan_ = 1;
  std::unique_ptr<Tabbar> tabbar_;
  std::unique_ptr<ListView> list_;
  ScopedBinding evt_;
  ScopedBinding sub_remind_;
};

class OperActNewContiAddupChargePageTwo : public OperActNewContiAddupChargePage {
 public:
  OperActNewContiAddupChargePageTwo() : OperActNewContiAddupChargePage(2) {}
};

class OperActNewContiAddupChargePageThree : public OperActNewContiAddupChargePage {
 public:
  OperActNewContiAddupChargePageThree() : OperActNewContiAddupChargePage(3) {}
};
