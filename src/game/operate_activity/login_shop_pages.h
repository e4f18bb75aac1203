#pragma once
// The login-reward, shop and new-rank pages, and the happy-shopping cart pop-up. The add-up
// login page (week-day window) and the discount limit-buy page (open-day window) are placed by
// the set windows; the others are pages no window creates yet, each on a layout entry of its own.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/activity_set_window.h"
#include "game/common/alert.h"
#include "game/common/base_grid.h"
#include "game/common/view_ptr.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/operate_activity_kinds.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"
#include "runtime/timer_quest.h"

class OperateActAddupLoginPage : public ActivityPage {
 public:
  static constexpr int kEntry = 14;
  static constexpr std::string_view kPane = "layout_operact_page_14";
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  // Claimable first, then not reached, then fetched; `idx` order within a state.
  static std::vector<AddupLoginTier> Sorted(std::vector<AddupLoginTier> tiers);
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding evt_;
};

class ContinuousLoginPage : public ActivityPage {
 public:
  static constexpr int kEntry = 12;
  static constexpr std::string_view kPane = "layout_operact_page_12";
  static constexpr double kSelectDelay = 0.025;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  void SelectDay(int index);
  void OnClaim(int kind);
  // The default day: the first with a claimable award the role may take; else the last whose
  // normal award is fetched before it; else day 1.
  static int DefaultDay(const std::vector<ContinuousLoginDay>& days, std::int64_t vip);
  int GetSelected() const { return selected_; }
  bool IsSelectPending() const { return select_timer_.Active(); }
  ListView* GetDays() const { return days_.get(); }
  ListView* GetNormal() const { return normal_.get(); }
  ListView* GetExtra() const { return extra_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> days_, normal_, extra_;
  engine::RefPtr<NumberBar> day_num_;
  int selected_ = 1;
  ScopedBinding evt_;
  TimerHandle time_timer_;
  TimerHandle select_timer_;
};

class DiscountLimitBuyPage : public ActivityPage {
 public:
  static constexpr int kEntry = 28;
  static constexpr std::string_view kPane = "layout_operact_page_28";
  static constexpr std::string_view kSoldOut = "img_discount_sold_out";
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnShopItemUpdate(int idx);
  void OnShopItemDelete();
  ListView* GetList() const { return list_.get(); }

 private:
  void Fill();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding update_, delete_, data_;
};

// A page no window creates: a list redrawn on its act's event and a 1-second remaining time.
class OperateTimedListPage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void DeleteMe() override;
  void Refresh();
  void FlushTime();
  bool IsTimerRunning() const { return timer_.Active(); }
  ListView* GetList() const { return list_.get(); }

 protected:
  virtual int ActId() const = 0;
  virtual std::string_view Pane() const = 0;
  virtual std::string_view ListPh() const = 0;
  virtual std::string_view TimeNode() const = 0;
  virtual EventId<> Event() const = 0;
  virtual RenderFactory Rows() const = 0;
  virtual std::vector<std::any> Data() const = 0;

  XuiBaseView* view_ = nullptr;

 private:
  std::unique_ptr<ListView> list_;
  ScopedBinding evt_;
  TimerHandle timer_;
};

class ConvertAwardPage : public OperateTimedListPage {
 public:
  static constexpr int kEntry = 15;
  void UpdateData(const nlohmann::json& param_t) override;

 protected:
  int ActId() const override;
  std::string_view Pane() const override { return "layout_operact_page_15"; }
  std::string_view ListPh() const override { return "ph_convert_list"; }
  std::string_view TimeNode() const override { return "txt_convert_time"; }
  EventId<> Event() const override;
  RenderFactory Rows() const override;
  std::vector<std::any> Data() const override;
};

class DiscountTreasurePage : public OperateTimedListPage {
 public:
  static constexpr int kEntry = 17;
  void UpdateData(const nlohmann::json& param_t) override;

 protected:
  int ActId() const override;
  std::string_view Pane() const override { return "layout_operact_page_17"; }
  std::string_view ListPh() const override { return "ph_treasure_list"; }
  std::string_view TimeNode() const override { return "txt_treasure_time"; }
  EventId<> Event() const override;
  RenderFactory Rows() const override;
  std::vector<std::any> Data() const override;
};

// The login send gift page of the national-day set (layout entry 74): the days in a paged grid of
// five, the selected day's online stages and the online tick of today. That set window is never
// loaded, so no window places it.
class NatiLoginSendGiftPage : public ActivityPage {
 public:
  static constexpr int kEntry = 74;
  static constexpr int kPerPage = 5;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void SelectDay(BaseRender* cell);
  void OnPageChange(int page);
  void OnLeft();
  void OnRight();
  void FlushBtn();
  void OnlineTick();
  void OnData();
  static std::string Node(std::string_view what) { return std::string(what) + "_" + std::to_string(kEntry); }
  BaseGrid* GetDayGrid() const { return days_.get(); }
  ListView* GetStages() const { return stages_.get(); }
  int GetSelectedDay() const { return selected_day_; }
  int GetCurPage() const { return cur_page_; }
  bool IsTickRunning() const { return tick_.Active(); }

 private:
  void ShowStages();
  XuiBaseView* view_ = nullptr;
  int selected_day_ = 1;
  int cur_page_ = 1;
  std::unique_ptr<BaseGrid> days_;
  std::unique_ptr<ListView> stages_;
  ScopedBinding evt_;
  TimerHandle tick_;
};

// The boss-treasure shop of the national-day set (layout entry 72): its goods, the role's money
// and boss fragments, and the free and paid refreshes. That set window is never loaded, so no
// window places it.
class NatiBossTreasurePage : public ActivityPage {
 public:
  static constexpr int kMaxCells = 60;  // a draw of more is a table fault
  static constexpr int kEntry = 72;
  static constexpr int kCols = 3;
  NatiBossTreasurePage();
  ~NatiBossTreasurePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  void FlushMoney();
  void FlushTime();
  void OnRefreshClick();
  static std::string Node(std::string_view what) { return std::string(what) + "_" + std::to_string(kEntry); }
  GridScroll* GetGrid() const { return grid_.get(); }
  Alert* GetRefreshAlert() const { return alert_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  ViewPtr<Alert> alert_;
  ScopedBinding evt_;
  ScopedNotify attr_evt_, bag_evt_;
  TimerHandle timer_;
};

// The happy-shopping cart pop-up.
class MyShoppingCartView : public XuiBaseView {
 public:
  static constexpr int kEntry = 50;
  MyShoppingCartView();
  ~MyShoppingCartView() override;
  void SetCartListData();
  void OnSettleCart();
  ListView* GetList() const { return list_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<ListView> list_;
  ScopedBinding evt_;
};

// The new charge rank page and its spend twin (layout entries 18 and 19).
class OperateActNewChargeRankPage : public ActivityPage {
 public:
  explicit OperateActNewChargeRankPage(bool spend = false) : spend_(spend) {}
  int Entry() const { return spend_ ? 19 : 18; }
  int ActId() const;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void RefreshRank();
  void FlushTime();
  void OnFetchAwards();
  std::string Node(std::string_view what) const { return std::string(what) + "_" + std::to_string(Entry()); }
  bool IsTimerRunning() const { return timer_.Active(); }
  ListView* GetSpecial() const { return special_.get(); }
  ListView* GetTiers() const { return tiers_.get(); }

 private:
  bool spend_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> special_, tiers_;
  ScopedBinding evt_;
  TimerHandle timer_;
};

// The legendry-reputation page (layout entry 70): the server-wide rank tiers and the personal
// tiers. The open-day window places it at the act's tab.
class NatiLegendryReputationPage : public ActivityPage {
 public:
  static constexpr int kEntry = 70;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void RefreshAll();
  void RefreshPersonal();
  void FlushTime();
  static std::string Node(std::string_view what) { return std::string(what) + "_" + std::to_string(kEntry); }
  bool IsTimerRunning() const { return timer_.Active(); }
  ListView* GetRanks() const { return ranks_.get(); }
  ListView* GetPersonal() const { return personal_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> ranks_, personal_;
  ScopedBinding all_evt_, personal_evt_;
  TimerHandle timer_;
};

class OperateActNewSpendRankPage : public OperateActNewChargeRankPage {
 public:
  OperateActNewSpendRankPage() : OperateActNewChargeRankPage(true) {}
};
