#pragma once
// The market's sell page (the bag items that may be sold, and the role's own listings with a
// take-back button each) and its records page (the role's deals, list 1 then list 2).
#include <memory>

#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/list_view.h"
#include "game/common/tab_page.h"
#include "game/consign/consign_data.h"
#include "runtime/event_system.h"
#include "runtime/timer_quest.h"

// One own listing.
class ConsignRender : public LayoutCell {
 public:
  explicit ConsignRender(nlohmann::json layout) : LayoutCell(std::move(layout), {420, 100}) {}
  const char* Kind() const override { return "ConsignRender"; }
  // Expired listings (at or before now) are taken back with operation 1.
  static int CancelOperation(const ConsignListingInfo& l, std::int64_t now);
  static std::string RemainText(const ConsignListingInfo& l, std::int64_t now);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  // "img9_173" round the cell's background, above it; asked before the background exists, it
  // is drawn once the cell is built.
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  bool cache_select_ = false;
};

// One deal.
class ConsignRecordRender : public LayoutCell {
 public:
  explicit ConsignRecordRender(nlohmann::json layout) : LayoutCell(std::move(layout), {600, 40}) {}
  const char* Kind() const override { return "ConsignRecordRender"; }
  // The deal's line (before rich-text parsing): the format of its type filled in.
  static std::string RecordText(const ConsignRecordInfo& r);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}
};

class ConsignMyItemPage : public TabPage {
 public:
  static constexpr int kCells = 72;
  static constexpr int kCols = 3;
  static constexpr int kRows = 6;
  static constexpr double kFlushSeconds = 20;

  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  void OnFlushConsignMyItemBagGrid();
  void OnFlushConsignMyItem();
  void FlushMyConsignItem();

  BaseGrid* GetBagGrid() const { return consign_bag_grid_.get(); }
  GridScroll* GetListingGrid() const { return consign_type_list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<BaseGrid> consign_bag_grid_;
  std::unique_ptr<GridScroll> consign_type_list_;
  ScopedBinding my_binding_;
  TimerHandle flush_timer_quest;
};

// The own listings alone, one row each; no window places it (the sell page shows them).
class ConsignMineItemPage : public TabPage {
 public:
  static constexpr double kSpacing = 2;

  void InitPage(XuiBaseView* view) override;
  // Fills the list from the kept own listings when the flush names "all".
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;

  ListView* GetList() const { return my_consign_list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> my_consign_list_;
};

class ConsignRecordPage : public TabPage {
 public:
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  void FlushRecordList();
  // List 1 in its order, then list 2.
  static std::vector<ConsignRecordInfo> Records();

  ListView* GetList() const { return consign_record_list_.get(); }

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<ListView> consign_record_list_;
  ScopedBinding record_binding_;
};
