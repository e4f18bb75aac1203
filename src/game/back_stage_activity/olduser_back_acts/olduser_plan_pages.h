#pragma once
// The returning-player pages without a tier ladder: the invest plan (bought for real money, then
// one claim a day) and the level-up boost (a bound-yuan option sent at once and a diamond option
// that asks first).
#include <memory>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/number_bar.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"

class Alert;

class BackStageInvestPlanRender : public LayoutCell {
 public:
  explicit BackStageInvestPlanRender(nlohmann::json layout) : LayoutCell(std::move(layout), {560, 110}) {}
  const char* Kind() const override { return "BackStageInvestPlanRender"; }
  void OnClickFetch();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::unique_ptr<ListView> cells_;
};

class BackStageOldUserInvestPlanPage : public ActivityPage {
 public:
  ~BackStageOldUserInvestPlanPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  // Pays the plan's whole-yuan price through the channel and closes the window; a price the
  // payment refuses only floats the failure.
  void OnClickCharge();
  ListView* GetList() const { return list_.get(); }

 private:
  void OnDataChange();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
};

class BackStageOldUserUpLevelPage : public ActivityPage {
 public:
  ~BackStageOldUserUpLevelPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnClickOperate(int option);
  NumberBar* GetBar(int option) const { return option == 1 ? bar1_.get() : bar2_.get(); }
  Alert* GetAlert() const { return alert_.get(); }

 private:
  void OnDataChange();

  XuiBaseView* view_ = nullptr;
  engine::RefPtr<NumberBar> bar1_;
  engine::RefPtr<NumberBar> bar2_;
  ScopedBinding binding_;
  RemainTimeTimer remain_;
  ViewPtr<Alert> alert_;
};
