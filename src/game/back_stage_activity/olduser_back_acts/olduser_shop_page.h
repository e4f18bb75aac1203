#pragma once
// The returning players' shop: three goods a row with their prices, discount badge and rest
// count; a free refresh when the cool-down ends (the page then asks for fresh data, at most once
// a second) and a paid refresh after a confirmation.
#include <memory>
#include <string>

#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/view_ptr.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

class Alert;

class OldUserShopItemRender : public LayoutCell {
 public:
  explicit OldUserShopItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {180, 230}) {}
  const char* Kind() const override { return "OldUserShopItemRender"; }
  void OnClickBuyBtn();
  // The icon of a money type: 0, 2 and 3 have one, other types none.
  static std::optional<std::string> MoneyIcon(std::int64_t type);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> cell_;
};

class BackStageOldUserShopPage : public ActivityPage {
 public:
  ~BackStageOldUserShopPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void OnClickRefresh();
  GridScroll* GetGrid() const { return grid_.get(); }
  Alert* GetRefreshAlert() const { return alert_.get(); }
  bool TimerRunning() const { return timer_.Active(); }

 private:
  void OnDataChange();
  void FlushTime();
  void FlushMoney();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  ScopedBinding data_binding_;
  ScopedBinding attr_binding_;
  TimerHandle timer_;
  ViewPtr<Alert> alert_;
};
