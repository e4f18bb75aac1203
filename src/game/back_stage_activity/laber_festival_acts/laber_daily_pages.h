#pragma once
// The labour-day daily sign-up and daily-active pages with their rows: a reward per day reached
// (or made up), today's goals, tomorrow's preview, the chest chain of total goals and the point
// packs.
#include <memory>

#include "engine/node.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tabbar.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;

// Scrolls a list's target row to the top a moment after a fill, unless a scroll is pending.
class LaberListScroll {
 public:
  void Ask(ListView* list, int row);
  void Cancel() { timer_.Cancel(); }

 private:
  TimerHandle timer_;
};

class BackStageActLaberDailySignupRender : public LayoutCell {
 public:
  explicit BackStageActLaberDailySignupRender(nlohmann::json layout) : LayoutCell(std::move(layout), {540, 96}) {}
  const char* Kind() const override { return "BackStageActLaberDailySignupRender"; }
  void OnClickGet();
  void OnClickMakeup();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
};

class BackStageLaberDailySignupPage : public ActivityPage {
 public:
  ~BackStageLaberDailySignupPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  bool TimerRunning() const { return remain_.Running(); }

 private:
  void OnDataChange();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
  LaberListScroll scroll_;
};

class BackStageActLaberDailyActiveRender : public LayoutCell {
 public:
  explicit BackStageActLaberDailyActiveRender(nlohmann::json layout) : LayoutCell(std::move(layout), {400, 90}) {}
  const char* Kind() const override { return "BackStageActLaberDailyActiveRender"; }
  void OnClickGet();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
};

// A chest of the total-goal chain: odd goals on one panel, even ones on the other.
class BackStageActLaberDailyActiveExtraRender : public LayoutCell {
 public:
  explicit BackStageActLaberDailyActiveExtraRender(nlohmann::json layout) : LayoutCell(std::move(layout), {120, 180}) {}
  ~BackStageActLaberDailyActiveExtraRender() override;
  const char* Kind() const override { return "BackStageActLaberDailyActiveExtraRender"; }
  // Claims a reached chest, else shows its awards.
  void OnClickBox();
  engine::Node* GetEffect() const { return effect_.get(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::Node* Panel() const;
  engine::RefPtr<engine::Node> effect_;
};

class BackStageLaberDailyActivePage : public ActivityPage {
 public:
  ~BackStageLaberDailyActivePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetGoalList() const { return goals_.get(); }
  ListView* GetChestList() const { return chests_.get(); }
  Tabbar* GetTabbar() const { return tabbar_.get(); }
  Alert* GetBuyAlert() const { return buy_alert_.get(); }
  void OnClickBuy();
  void SelectTab(int tab);

 private:
  void OnDataChange();

  XuiBaseView* view_ = nullptr;
  int tab_ = 1;
  std::unique_ptr<ListView> goals_;
  std::unique_ptr<ListView> chests_;
  std::unique_ptr<Tabbar> tabbar_;
  ViewPtr<Alert> buy_alert_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
  LaberListScroll scroll_;
};
