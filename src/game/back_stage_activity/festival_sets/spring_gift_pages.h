/*
 * Declares a page and a row cell for each of two spring gifts. InitPage gives a page its view and
 * makes its list, UpdateData refreshes it, and DeleteMe returns it to the empty state, from which
 * InitPage may run again.
 */
#pragma once
// The spring window's explore gift (tiers earned by treasure-hunt explores, some with limited
// claims) and pretty gift (groups of goods bought one after another, each group offering its
// first goods not yet bought).
#include <memory>

#include "engine/widgets.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class BackStageSpringExploreGiveRender : public LayoutCell {
 public:
  explicit BackStageSpringExploreGiveRender(nlohmann::json layout) : LayoutCell(std::move(layout), {540, 100}) {}
  const char* Kind() const override { return "BackStageSpringExploreGiveRender"; }
  void GetReward();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // Left empty so that selecting a row adds no highlight; the row acts through its button.
  void CreateSelectEffect() override {}

 private:
  // Null when the row's layout has no placeholder for the cells.
  std::unique_ptr<ListView> cells_;
};

class BackStageSpringExploreGivePage : public ActivityPage {
 public:
  ~BackStageSpringExploreGivePage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // Null before InitPage and after DeleteMe, so callers have to test it.
  ListView* GetList() const { return list_.get(); }
  bool TimerRunning() const { return remain_.Running(); }

 private:
  void OnDataChangeEvent();

  // Borrowed from the window and null while the page is not set up; the refresh methods test it
  // first.
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};

class BackStageSpringPrettyGiftRender : public LayoutCell {
 public:
  explicit BackStageSpringPrettyGiftRender(nlohmann::json layout) : LayoutCell(std::move(layout), {540, 110}) {}
  const char* Kind() const override { return "BackStageSpringPrettyGiftRender"; }
  void GetReward();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
  // A counted reference held beside the one the row takes as parent, so OnFlush can change the
  // picture without searching for the node.
  engine::RefPtr<engine::ImageView> title_;
};

class BackStageSpringPrettyGiftPage : public ActivityPage {
 public:
  ~BackStageSpringPrettyGiftPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }

 private:
  void OnDataChangeEvent();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};
