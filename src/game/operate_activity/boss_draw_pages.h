#pragma once
// The pages of the boss activities, the carnival ticket, the group purchase and lucky buy, the
// add-up spend payback and the give-gift kinds, and the first-charge payback pop-up. The
// boss-hunter and boss-attack pages are the open-day window's, the ancient-temple and carnival
// pages the week-day window's; the others are pages no window places yet.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"
#include "game/common/activity_set_window.h"
#include "game/common/alert.h"
#include "game/common/view_ptr.h"
#include "game/common/base_cell.h"
#include "game/common/check_toggle.h"
#include "game/common/list_view.h"
#include "game/common/rotate_panel_award_result_wnd.h"
#include "game/common/number_bar.h"
#include "game/common/xui_base_view.h"
#include "game/operate_activity/boss_items.h"
#include "game/operate_activity/group_draw_kinds.h"
#include "game/operate_activity/operate_activity_items.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// ---- Boss pages ----

class OperateBossHunterPage : public ActivityPage {
 public:
  static constexpr int kEntry = 56;
  static constexpr std::string_view kPane = "layout_operact_page_56";
  static constexpr int kGroups = 3;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnUpdateInfo();
  // The countdown step; the timer's tick may ask for fresh data once the moment has passed.
  void FlushTime(bool from_timer);
  bool IsTimerRunning() const { return timer_.Active(); }
  OperateActBossHunterRender* GetRow(int group) const;

 private:
  XuiBaseView* view_ = nullptr;
  std::array<engine::RefPtr<OperateActBossHunterRender>, kGroups> rows_{};
  ScopedBinding evt_;
  TimerHandle timer_;
};

class OperateActBossAtkIncomePage : public ActivityPage {
 public:
  static constexpr int kEntry = 37;
  static constexpr std::string_view kPane = "layout_operact_page_37";
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override { view_ = nullptr; }
  void OnGo();

 private:
  XuiBaseView* view_ = nullptr;
};

// The defend-city page of the national-day set (layout entry 71): the boss lines of the
// schedule and the remaining time. That set window is never loaded, so no window places it.
class NatiDefendCityPage : public ActivityPage {
 public:
  static constexpr int kEntry = 71;
  static constexpr std::string_view kPane = "layout_operact_page_71";
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushTime();
  bool IsTimerRunning() const { return timer_.Active(); }
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  TimerHandle timer_;
};

// The boss-hunter lottery wheel of one group (layout entry 57): eight prizes, the price and the
// spin. Only the controller's opener makes it, and no control calls that opener.
class BossHunterRotateView : public XuiBaseView {
 public:
  // Its own name: no feature opens it by name.
  static constexpr std::string_view kViewName = "OperateBossHunterRotate";
  static constexpr int kEntry = 57;
  static constexpr int kSlots = 8;
  static constexpr double kSlotDeg = 45;
  static constexpr double kTurnSeconds = 5;
  static constexpr double kQuickTurn = 0.15;
  static constexpr double kQuickPause = 0.2;
  BossHunterRotateView();
  ~BossHunterRotateView() override;
  // The group's Monsters entry and its number; opens the window.
  void SetData(nlohmann::json entry, int group);
  void OnStartTurnClick();
  void RotateDataChange(std::optional<int> awar_idx);
  void OnSkipClick();
  bool IsSkip() const { return skip_; }
  engine::Node* GetWheel() { return GetNode("img_rotate_wheel"); }
  BaseCell* GetSlot(int k) const;
  Alert* GetAlert() const { return alert_.get(); }
  // The count of the first cost record.
  std::int64_t Price() const;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  void EndTurn();

  nlohmann::json entry_;
  int group_ = 0;
  std::array<engine::RefPtr<BaseCell>, kSlots> cells_{};
  ViewPtr<Alert> alert_;
  ScopedBinding evt_;
  bool skip_ = false;
  bool no_longer_ask_ = false;
};

// The rotate-panel award page of the national-day set (layout entry 73): ten prizes, turns
// counted from the money total, spin, collect, refresh and fetch-all. That set window is never
// loaded, so no window places it.
class NatiRotatePanelAwardPage : public ActivityPage {
 public:
  static constexpr int kEntry = 73;
  static constexpr int kSlots = 10;
  static constexpr double kSlotDeg = 36;
  static constexpr double kTurnSeconds = 5;
  NatiRotatePanelAwardPage();
  ~NatiRotatePanelAwardPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  void FlushTime();
  void OnSpin();
  void OnRefreshClick();
  void OnFetchAll();
  void OnSkipClick();
  void BeginRotate();
  void OnResult(int pop_flag, const std::vector<int>& idxs, int state);
  static std::string Node(std::string_view what) { return std::string(what) + "_" + std::to_string(kEntry); }
  BaseCell* GetSlot(int k) const;
  engine::Node* GetPointer() const;
  bool IsSkip() const { return skip_; }
  Alert* GetRefreshAlert() const { return alert_.get(); }
  RotatePanelAwardResultWnd* GetResultWnd() const { return result_.get(); }

 private:
  void EndTurn();
  XuiBaseView* view_ = nullptr;
  std::array<engine::RefPtr<BaseCell>, kSlots> cells_{};
  ViewPtr<Alert> alert_;
  ViewPtr<RotatePanelAwardResultWnd> result_;
  ScopedBinding data_evt_, rotate_evt_, result_evt_;
  TimerHandle timer_;
  bool skip_ = false;
  double spin_guard_ = 0;
};

class OperateAcientTemplePage : public ActivityPage {
 public:
  static constexpr int kEntry = 53;
  static constexpr std::string_view kPane = "layout_operact_page_53";
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void RebuildList();
  void OnGo();
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding evt_;
};

// ---- Carnival ticket ----

// One tile of the carnival: a rate in yellow or a value in green.
class OperateCarnivalTicketCell : public OperateRow {
 public:
  static constexpr double kW = 76;
  static constexpr double kH = 76;
  const char* Kind() const override { return "OperateCarnivalTicketCell"; }
  // The tile's text and whether it is a rate (yellow) or a value (green).
  static std::pair<std::string, bool> TileText(const nlohmann::json& entry);

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

class OperCarnivalTicketPage : public ActivityPage {
 public:
  static constexpr int kEntry = 68;
  static constexpr std::string_view kPane = "layout_operact_page_68";
  static constexpr int kCells = 12;
  static constexpr int kLightEffect = 356;
  static constexpr double kStep = 0.085;
  static constexpr double kCollectDelay = 0.2;
  // A draw whose result has not come within this long stops its light without a collect.
  static constexpr double kAnswerWait = 10;
  static constexpr std::int64_t kNeedTotal = 1000;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnDataChange();
  void OnLotteryChange(int type, int index);
  void OnDrawClick();
  void OnSkipClick();
  void OnHelpClick();
  static bool CanDraw(const CarnivalTicketData& d) {
    return d.btnState == 1 && d.leftTime > 0 && d.total >= kNeedTotal;
  }

  bool skip = false;
  bool IsLightRunning() const { return light_timer_.Active(); }
  bool IsCollectPending() const { return collect_timer_.Active(); }
  // The cell whose effect shows, 0 for none.
  int LitCell() const;
  CheckToggle* GetSkipBox() const { return skip_box_.get(); }
  int GetLightPos() const { return light_pos_; }
  int GetLaps() const { return laps_; }

 private:
  void Tick();
  void ShowOnly(int cell);
  void StopLight();
  XuiBaseView* view_ = nullptr;
  std::vector<engine::RefPtr<OperateCarnivalTicketCell>> cells_;
  std::vector<engine::RefPtr<engine::AnimSprite>> effects_;
  engine::RefPtr<NumberBar> total_bar_;
  engine::RefPtr<CheckToggle> skip_box_;
  std::optional<CarnivalLotteryResult> result_;
  int light_pos_ = 1;
  int laps_ = 0;
  TimerHandle light_timer_;
  TimerHandle collect_timer_;
  TimerHandle answer_timer_;
  ScopedBinding data_evt_;
  ScopedBinding lottery_evt_;
};

// ---- Group purchase and lucky buy ----

class GroupPurchasePage : public ActivityPage {
 public:
  static constexpr int kEntry = 38;
  static constexpr std::string_view kPane = "layout_operact_page_38";
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Draw();
  void OnBuy();
  ListView* GetList() const { return list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  engine::RefPtr<BaseCell> item_cell_;
  ScopedBinding evt_;
  TimerHandle timer_;
};

class LuckyBuyPage : public ActivityPage {
 public:
  static constexpr int kEntry = 39;
  static constexpr std::string_view kPane = "layout_operact_page_39";
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void TimerStep();
  void OnData();
  void OnBuy();
  // Buying stays open until the day's award time.
  static bool CanBuy(int now_short_time, int award_time) { return now_short_time < award_time; }
  static constexpr int kSpecialEffect = 7;
  static constexpr int kPoolEffect = 920;

 private:
  XuiBaseView* view_ = nullptr;
  engine::RefPtr<BaseCell> special_cell_;
  std::vector<engine::RefPtr<BaseCell>> pool_cells_;
  engine::RefPtr<engine::RichText> rule_;
  ScopedBinding evt_;
  TimerHandle timer_;
};

// ---- Paybacks ----

class OperAddupSpendPaybackPage : public ActivityPage {
 public:
  static constexpr int kEntry = 43;
  static constexpr std::string_view kPane = "layout_operact_page_43";
  static constexpr int kTierTexts = 3;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnData();
  void ShowTime();

 private:
  XuiBaseView* view_ = nullptr;
  ScopedBinding evt_;
  TimerHandle timer_;
};

// A multi-stage payback stage: its title, detail line and claim.
class OperateActMultiStagePaybackRender : public OperateRow {
 public:
  static constexpr double kW = 560;
  static constexpr double kH = 100;
  const char* Kind() const override { return "OperateActMultiStagePaybackRender"; }
  static std::string DetailText(const MultiPaybackRow& r);
  void OnClaim();

 protected:
  void CreateChild() override;
  void OnFlush() override;
};

// The first-charge payback pop-up: the share a first recharge brings back.
class FirstChargePaybackView : public XuiBaseView {
 public:
  static constexpr int kEntry = 1;
  FirstChargePaybackView();
  ~FirstChargePaybackView() override;
  NumberBar* GetPercentBar() const { return percent_.get(); }
  void CheckClose();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void ReleaseCallBack() override;

 private:
  void ShowTime();
  engine::RefPtr<NumberBar> percent_;
  ScopedBinding evt_;
  TimerHandle timer_;
};

// ---- Give-gift pages ----

// A give-gift kind's differences: its act, event, getters and texts.
struct GiveGiftPageKind {
  int act_id = 0;
  EventId<> event;
  bool consume = false;
  std::string_view money_key;
};

class ChargeGiveGiftPage : public ActivityPage {
 public:
  static constexpr int kEntry = 41;
  static constexpr std::string_view kPane = "layout_operact_page_41";
  ChargeGiveGiftPage();
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void Refresh();
  void SelectDay(int day);
  void OnFetch();
  void UpdateTime();
  bool IsTimerRunning() const { return timer_.Active(); }
  // The strip's left edge inside its placeholder: centred below five days, at the left from five.
  static double StripX(double ph_w, double box_w, int count);
  ListView* GetDays() const { return days_.get(); }
  ListView* GetAwards() const { return awards_.get(); }
  BaseCell* GetSpecial() const { return special_.get(); }
  NumberBar* GetTargetBar() const { return target_bar_.get(); }
  NumberBar* GetDaysBar() const { return days_bar_.get(); }

 protected:
  explicit ChargeGiveGiftPage(GiveGiftPageKind kind, std::string_view pane);
  const GiveGiftState& State() const;
  GiveGiftOpenInfo OpenInfo() const;

 private:
  GiveGiftPageKind kind_;
  std::string pane_;
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> awards_;
  std::unique_ptr<ListView> days_;
  engine::RefPtr<BaseCell> special_;
  engine::RefPtr<NumberBar> target_bar_, days_bar_;
  ScopedBinding evt_;
  TimerHandle timer_;
};

class ConsumeGiveGiftPage : public ChargeGiveGiftPage {
 public:
  static constexpr int kEntry = 42;
  static constexpr std::string_view kPane = "layout_operact_page_42";
  ConsumeGiveGiftPage();
};
