#pragma once
// The sprint's discount shop (page 3): the day's goods with their old and new prices, the
// discount and the copies left, bought through the sprint's quick buy.
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "game/combine_server_sprint/combine_server_sprint_view.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/xui_base_view.h"

struct SprintShopGoods {
  AwardRecord award;  // the first record of the row's `award`
  int needGoldNum = 0;
  int preNeedGoldNum = 0;
};

// One entry of the record's `shopList` with the goods row at its position.
struct SprintShopRow {
  std::optional<SprintShopGoods> cfg;  // none: the day list is shorter than shopList
  int index = 0;                       // the server's goods index
  int leftNum = 0;
  int position = 0;  // from 1 in shopList: what a buy names
};

class CombineServerSprintPage3Cell : public LayoutCell {
 public:
  explicit CombineServerSprintPage3Cell(nlohmann::json layout) : LayoutCell(std::move(layout), {200, 230}) {}
  const char* Kind() const override { return "CombineServerSprintPage3Cell"; }
  // The discount badge's number: ceil(need / pre x 10) in whole numbers, 1 to 10; nothing for an
  // old price of 0 or less.
  static std::optional<int> Discount(int need, int pre);
  void OnClickBuyBtn();
  bool CompareGuideData(int) const { return false; }  // the rows carry no item to find

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  engine::RefPtr<BaseCell> item_;
};

class CombineServerSprintPage3 : public SprintPage {
 public:
  ~CombineServerSprintPage3() override;
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json&) override { UpdatePane(); }
  void SetPaneData(const SprintBtnRecord& record) override;
  void DeleteMe() override;
  void UpdatePane();
  GridScroll* GetList() const { return list_.get(); }
  // The rows of a record: the day's goods list (`cur_day`, else the last day) paired by position
  // with the shopList entries.
  static std::vector<SprintShopRow> Rows(const nlohmann::json* item_list, int cur_day,
                                         const std::vector<std::pair<int, int>>& shop_list);

 private:
  void RemoveEvent();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> list_;
  EventHandle init_evt_ = 0, update_evt_ = 0;
};

// The sprint shop's quick buy: a count from 1 to the copies left, bought as one operation.
class QuickBuyCombineSprint : public XuiBaseView {
 public:
  QuickBuyCombineSprint();
  ~QuickBuyCombineSprint() override;
  int GetCount() const { return count_; }
  int MaxCount() const { return std::max(0, left_); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;

 private:
  void SetCount(int n);
  int position_ = 0;
  int left_ = 0;
  int price_ = 0;
  int count_ = 1;
};
