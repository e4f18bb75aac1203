#pragma once
// The spring window's add-up login page: the days in a row, the selected day's rewards, and its
// claim or make-up (the make-up after a confirmation with its price).
#include <memory>
#include <vector>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;

class BackStageSprinFestiLoginAwardRenderTwo : public LayoutCell {
 public:
  explicit BackStageSprinFestiLoginAwardRenderTwo(nlohmann::json layout) : LayoutCell(std::move(layout), {100, 130}) {}
  const char* Kind() const override { return "BackStageSprinFestiLoginAwardRenderTwo"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<engine::Node> icon_;
};

class SpringBackStageAddupLoginPageTwo : public ActivityPage {
 public:
  ~SpringBackStageAddupLoginPageTwo() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnFetch();
  ListView* GetDayList() const { return days_.get(); }
  int GetSelectedPos() const { return selected_pos_; }
  Alert* GetAlert() const { return alert_.get(); }
  std::size_t RewardCells() const { return cells_.size(); }

 private:
  void OnInfoChange();
  void SelectDay(BaseRender* cell, int position);
  void ShowRewards(int day);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> days_;
  std::vector<engine::RefPtr<BaseCell>> cells_;
  std::optional<BackStageActivityData::LoginDay> current_;
  int selected_pos_ = 1;
  bool first_change_ = true;
  ViewPtr<Alert> alert_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
  TimerHandle delayed_select_;
};
