#pragma once
// The pages of the recharge and spend ladders. Four are placed by the set windows (day-number
// spend, addup charge award, addup consume gift, the week-day daily recharge); six more show the
// other ladders with a remaining-time line of their own. Each page draws from the model when its
// act's event fires and sends the claims; it never changes the model.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/operate_activity/operate_activity_items.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class XuiBaseView;

// The day-number spend page (layout entry 26).
class DayNumSpendPage : public ActivityPage {
 public:
  static constexpr int kEntry = 26;
  static constexpr std::string_view kDesc = "rich_day_num_desc";
  static constexpr std::string_view kAmount = "rich_day_num_amount";
  static constexpr std::string_view kListPh = "ph_day_num_list";
  static constexpr std::string_view kPane = "layout_operact_page_26";

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding evt_;
};

// The addup charge award page (layout entry 66): tiers to claim first.
class OperActAddupChargeAwardPage : public ActivityPage {
 public:
  static constexpr int kEntry = 66;
  static constexpr std::string_view kDesc = "rich_addup_charge_desc";
  static constexpr std::string_view kMoney = "txt_addup_charge_money";
  static constexpr std::string_view kListPh = "ph_addup_charge_list";
  static constexpr std::string_view kPane = "layout_operact_page_66";

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding evt_;
};

// The addup consume gift page (layout entry 63): the tiers as tiles, the selected tier's awards
// and one claim button.
class OperateAddupConsumeGiftPage : public ActivityPage {
 public:
  static constexpr int kEntry = 63;
  static constexpr int kAwardCells = 6;
  static constexpr std::string_view kDesc = "rich_consume_desc";
  static constexpr std::string_view kAmount = "rich_consume_amount";
  static constexpr std::string_view kGiftPane = "layout_consume_gifts";
  static constexpr std::string_view kAwardPane = "layout_consume_awards";
  static constexpr std::string_view kClaim = "btn_consume_claim";

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  int GetSelected() const { return selected_; }
  GridScroll* GetGrid() const { return grid_.get(); }
  const std::vector<engine::RefPtr<BaseCell>>& GetAwardCells() const { return cells_; }

 private:
  void OnDataChange();
  void SelectRule();
  void FlushView();
  void OnSelect(int tier);
  void OnClaim();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  std::vector<ConsumeGiftEntry> entries_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::string act_desc_;
  int selected_ = 1;
  ScopedBinding evt_;
};

// A week-day daily recharge tier: its awards, its amount and extra value, its claim.
struct WeekendChargeEntry {
  std::int64_t gold = 0;
  std::vector<AwardRecord> awards;
  int state = 0;
  double addValue = 0;
  int index = 0;
  std::int64_t myMoney = 0;
  int sort_key = 0;
};

class WeedkendChargeCell : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 110;
  static constexpr int kCells = 6;
  const char* Kind() const override { return "WeedkendChargeCell"; }
  void OnClaim();

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<NumberBar> gold_;
  engine::RefPtr<NumberBar> add_;
};

// The week-day daily recharge page (layout entry 2).
class DailyChargePage : public ActivityPage {
 public:
  static constexpr int kEntry = 2;
  static constexpr std::string_view kDesc = "rich_daily_charge_desc";
  static constexpr std::string_view kAmount = "rich_daily_charge_amount";
  static constexpr std::string_view kListPane = "layout_daily_charge_list";
  static constexpr std::string_view kFinish = "img_daily_charge_finish";
  static constexpr std::string_view kAmountText = "{color;aaaa7f;今天已充值:} %d";

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  GridScroll* GetGrid() const { return grid_.get(); }
  // Claimable tiers first, then those not reached, then the claimed; an unknown state last.
  static int SortKey(int state, int index);

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  ScopedBinding evt_;
};

// ---- The pages no window places: tiers in order, a 1-second remaining-time line ----

class OperateLadderTimedPage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  void FlushTime();
  bool IsTimerRunning() const { return timer_.Active(); }
  ListView* GetList() const { return list_.get(); }

 protected:
  // The page's act, event, layout pane, row cells and what it shows besides its tiers.
  virtual int ActId() const = 0;
  virtual int Entry() const = 0;
  virtual EventId<> Event() const = 0;
  virtual std::string_view Pane() const = 0;
  virtual RenderFactory Rows() const = 0;
  virtual std::vector<std::any> Tiers() const = 0;
  virtual bool Horizontal() const { return false; }
  virtual void OnInit() {}
  virtual void OnRefresh() {}
  virtual void OnUpdate() {}
  virtual void OnRelease() {}
  virtual bool GuardsInit() const { return false; }

  // A node of the page's own layout entry: "<what>_<entry>".
  std::string NodeName(std::string_view what) const { return std::string(what) + "_" + std::to_string(Entry()); }

  XuiBaseView* view_ = nullptr;

 private:
  std::unique_ptr<ListView> list_;
  ScopedBinding evt_;
  TimerHandle timer_;
};

#define OPERATE_TIMED_PAGE_COMMON(Name, entry)                             \
 public:                                                                   \
  static constexpr int kEntry = entry;                                     \
  static constexpr std::string_view kPane = "layout_operact_page_" #entry; \
                                                                           \
 protected:                                                                \
  int Entry() const override { return kEntry; }                            \
  int ActId() const override;                                              \
  EventId<> Event() const override;                                        \
  std::string_view Pane() const override { return kPane; }                 \
  RenderFactory Rows() const override;                                     \
  std::vector<std::any> Tiers() const override;

class DayNumChargePage : public OperateLadderTimedPage {
  OPERATE_TIMED_PAGE_COMMON(DayNumChargePage, 3)
  void OnInit() override;
  void OnRefresh() override;
  void OnUpdate() override;
  void OnRelease() override;
  bool GuardsInit() const override { return true; }

 private:
  engine::RefPtr<NumberBar> cond_;
};

class OperateActNewRepeatChargePage : public OperateLadderTimedPage {
  OPERATE_TIMED_PAGE_COMMON(OperateActNewRepeatChargePage, 4)
  bool Horizontal() const override { return true; }
  void OnInit() override;
  void OnRefresh() override;
  void OnRelease() override;

 private:
  engine::RefPtr<NumberBar> need_;
  engine::RefPtr<NumberBar> left_;
};

class OperateActAccumuChargePage : public OperateLadderTimedPage {
  OPERATE_TIMED_PAGE_COMMON(OperateActAccumuChargePage, 5)
  void OnInit() override;
};

class OperateActAccumuSpendPage : public OperateLadderTimedPage {
  OPERATE_TIMED_PAGE_COMMON(OperateActAccumuSpendPage, 7)
  void OnInit() override;
};

class OperateActDailyChargePage : public OperateLadderTimedPage {
  OPERATE_TIMED_PAGE_COMMON(OperateActDailyChargePage, 9)
  void OnRefresh() override;
};

class OperateActDailyConsumePage : public OperateLadderTimedPage {
  OPERATE_TIMED_PAGE_COMMON(OperateActDailyConsumePage, 11)
  void OnRefresh() override;
};

#undef OPERATE_TIMED_PAGE_COMMON
