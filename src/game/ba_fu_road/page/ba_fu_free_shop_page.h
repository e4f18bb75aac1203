#pragma once
// The overlord road's free shop: the offered shop's goods in a grid of four columns, offered one
// after another in table order, each with the chance that it comes out free.
#include <memory>
#include <string>
#include <vector>

#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"

class XuiBaseView;

struct BaFuFreeShopCellData {
  int idx = 0;
  int showRate = 0;
  int nowCost = 0;
  std::optional<AwardRecord> award;  // the first record of `award`
  int discount = 0;
  int state = 0;     // 0 not bought, 1 bought, 2 bought and free
  int showLock = 0;  // 1: a good before it is not bought yet
};

class BaFuFreeShopRender : public LayoutCell {
 public:
  explicit BaFuFreeShopRender(nlohmann::json layout) : LayoutCell(std::move(layout), {170, 210}) {}
  const char* Kind() const override { return "BaFuFreeShopRender"; }
  // A rate in hundredths of a percent written as a percent without trailing zeros.
  static std::string FreeRate(int show_rate);

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> item_;
};

class BaFuFreeShopPage : public TabPage {
 public:
  ~BaFuFreeShopPage() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json&) override { Refresh(); }
  void DeleteMe() override;
  void Refresh();
  GridScroll* GetGrid() const { return grid_.get(); }
  // The cells of shop `shop` (from 1) with the server's states by position.
  static std::vector<BaFuFreeShopCellData> Cells(int shop, const std::vector<int>& states);

 private:
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> grid_;
  EventHandle data_evt_ = 0;
};
