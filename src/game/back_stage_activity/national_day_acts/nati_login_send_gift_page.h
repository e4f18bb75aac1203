/*
 * Declares a page and its two kinds of cell: the page owns the day grid and the award list, and
 * each cell fills itself from the data it is given. Nodes found in the view are borrowed, so
 * DeleteMe must forget them along with the view.
 */
#pragma once
// The login-send gift page (no window creates it; a test host shows it): the days in a paged
// grid of five, the selected day's online awards with their countdowns, claims, and the purchase
// of a missed award of an earlier day after a confirmation.
#include <memory>

#include "game/common/activity_set_window.h"
#include "game/common/base_grid.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/progress_bar.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// Only declared here; the row's destructor is therefore defined in the source file, where the
// dialog's full type is known.
class Alert;

class BackStageNationDayLoginAwardRender : public LayoutCell {
 public:
  explicit BackStageNationDayLoginAwardRender(nlohmann::json layout) : LayoutCell(std::move(layout), {110, 130}) {}
  const char* Kind() const override { return "BackStageNationDayLoginAwardRender"; }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }
  void SetSelectVisible(bool /*on*/) {}
  void SetRewardState() {}

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  // Empty until the first flush with data, then kept for the life of the cell.
  engine::RefPtr<engine::ImageView> award_icon_;
};

class BackStageNatiDayOnlineRender : public LayoutCell {
 public:
  explicit BackStageNatiDayOnlineRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 100}) {}
  ~BackStageNatiDayOnlineRender() override;
  const char* Kind() const override { return "BackStageNatiDayOnlineRender"; }
  engine::Node* Part(std::string_view name) const { return FindNode(name); }
  void OnFetchAward();
  void SetGrey(bool /*on*/) {}
  Alert* GetAlert() const { return alert_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
  // Drives the loading bar found in the row's layout; it is attached in CreateChild.
  ProgressBar bar_;
  ViewPtr<Alert> alert_;
};

class NatiBackStageLoginSendGiftPage : public ActivityPage {
 public:
  ~NatiBackStageLoginSendGiftPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  // Returns the page to its state before InitPage. It can be called more than once.
  void DeleteMe() override;

  void UpdateOnlineAwarInfo();
  void OnPageChangeCallBack(int page);
  void OnClickMoveLeftHandler();
  void OnClickMoveRightHandler();
  void FlushBtn();
  void SetRewardCellData();
  void SelectRewardList(BaseRender* cell);
  void OnSevenDaysInfoChange();
  void OnFetchClick() {}

  // Null before InitPage and after DeleteMe, and also when the layout lacks the grid's nodes; the
  // same goes for the award list.
  BaseGrid* GetDayGrid() const { return day_reward_list_.get(); }
  ListView* GetAwardList() const { return award_list_.get(); }
  int GetSelectedDay() const { return selec_item_index_; }
  int GetCurPage() const { return cur_page_idx_; }
  bool TimerRuns() const { return daily_online_timer_.Active(); }

 private:
  void InitEvent();
  void RemoveEvent();
  void CreateEveryDayReward();
  void CreateAwarItemList();
  void StartTimer();

  XuiBaseView* view_ = nullptr;
  // A day number counted from 1, despite the name; subtract 1 for the grid's cell index.
  int selec_item_index_ = 1;
  std::unique_ptr<BaseGrid> day_reward_list_;
  std::unique_ptr<ListView> award_list_;
  // Counted from 1. It follows the grid through the page-change callback and is read back after a
  // jump.
  int cur_page_idx_ = 1;
  engine::Node* btn_left_move_ = nullptr;
  engine::Node* btn_right_move_ = nullptr;
  engine::Node* remind_lef_ = nullptr;
  engine::Node* remind_rig_ = nullptr;
  // Runs only while today's awards may still change, so TimerRuns can be false on an open page.
  TimerHandle daily_online_timer_;
  ScopedBinding seven_event_;
};
