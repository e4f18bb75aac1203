#pragma once
// The offers points exchange: the open-server coins left, their sources, and the items the coins
// buy; an item's button hands it to the quick-exchange window, which asks the amount and sends.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/base_cell.h"
#include "game/common/grid_scroll.h"
#include "game/common/layout_cell.h"
#include "game/common/tab_page.h"
#include "game/common/xui_base_view.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"

class OpenServiceAcitivityData;

struct ExchangeItemRow {
  int index = 0;          // position in itemList
  nlohmann::json config;  // the itemList row, carrying `index`
  std::int64_t haveNum = 0;
};

class XinQuTeHuiExchangeCell : public LayoutCell {
 public:
  explicit XinQuTeHuiExchangeCell(nlohmann::json layout) : LayoutCell(std::move(layout), {210, 230}) {}
  ~XinQuTeHuiExchangeCell() override;
  const char* Kind() const override { return "XinQuTeHuiExchangeCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  std::vector<engine::RefPtr<BaseCell>> show_cell;
};

class XinQuTeHuiPage5 : public TabPage {
 public:
  // The items in table order, without those whose reported count is 0.
  static std::vector<ExchangeItemRow> Rows(const OpenServiceAcitivityData& data);
  void InitPage(XuiBaseView* view) override;
  void UpdateData(const nlohmann::json& param_t) override;
  void DeleteMe() override;
  GridScroll* GetGrid() const { return item_list.get(); }

 private:
  void OnDataChange();
  XuiBaseView* view_ = nullptr;
  std::unique_ptr<GridScroll> item_list;
  PageEvents events_;
};

// The quick exchange of one open-server exchange item: the amount, from 1 to what the coins and
// the item's remaining count allow, and the confirmation that sends the exchange.
class QuickExchange2View : public XuiBaseView {
 public:
  QuickExchange2View();
  // The most that can be exchanged of the row now (0: none).
  static std::int64_t MaxNum(const nlohmann::json& row, const OpenServiceAcitivityData& data);
  std::int64_t GetNum() const { return num_; }
  int GetIndex() const { return index_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override { Flush(tab); }
  void OnFlush(const nlohmann::json& params, int tab) override;

 private:
  void SetNum(std::int64_t n);
  void OnOk();
  nlohmann::json row_;
  int index_ = 0;
  std::int64_t num_ = 1;
};
