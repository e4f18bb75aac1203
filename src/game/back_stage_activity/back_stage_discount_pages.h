#pragma once
// The discount shops' hub pages (limit-buy goods in a two-column grid, treasure bundles in a list)
// and the festival gift-bag cells the labour-day window's page shows.
#include <memory>
#include <vector>

#include "game/back_stage_activity/back_stage_activity_data.h"
#include "game/back_stage_activity/back_stage_page_helpers.h"
#include "game/common/activity_set_window.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/grid_scroll.h"
#include "game/common/list_view.h"
#include "runtime/event_system.h"

class BackStageDiscountLimitBuyPage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  GridScroll* GetGrid() const { return grid_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }

 private:
  void FillGrid();
  void OnDataChange();
  void OnUpdateItem(const BsDiscountLimitGood& g);

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  ScopedBinding data_binding_, update_binding_, del_binding_;
  RemainTimeTimer time_;
};

class BackStageDiscountTreasurePage : public ActivityPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& /*param_t*/) override {}
  void DeleteMe() override;
  ListView* GetList() const { return list_.get(); }
  bool IsTimerRunning() const { return time_.Running(); }

 private:
  void Refresh();

  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> list_;
  ScopedBinding binding_;
  RemainTimeTimer time_;
};

// A festival bag's awards in eight item cells (placed by ph_cell1..ph_cell8); cells beyond the
// bag's awards are hidden.
class FestivalDiscountGiftBagItem : public BaseRender {
 public:
  static constexpr int kCells = 8;
  static constexpr double kW = 400;
  static constexpr double kH = 100;
  const char* Kind() const override { return "FestivalDiscountGiftBagItem"; }
  const std::vector<engine::RefPtr<BaseCell>>& Cells() const { return cells_; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> cells_;
};

// A festival bag's picture: "festival_gift_bg" + the cell's position in its list, a painting.
class BackStageFestivalGiftBagRender : public BaseRender {
 public:
  static constexpr double kW = 200;
  static constexpr double kH = 120;
  const char* Kind() const override { return "BackStageFestivalGiftBagRender"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};
