#pragma once
// The window of a running trade (Exchange): the partner's offer, the role's offer and its
// tradable bag items, with lock, confirm and cancel. A double tap puts a bag item in or takes an
// offered one back; everything else the server decides.
#include <memory>

#include "game/bag/bag_grid_cell.h"
#include "game/common/alert.h"
#include "game/common/base_grid.h"
#include "game/common/grid_page_radio.h"
#include "game/common/view_ptr.h"
#include "game/common/xui_base_view.h"
#include "engine/text.h"
#include "runtime/event_system.h"

// An item cell of the trade's own grids: a tap shows the tip, a double tap acts.
class ExchangeMyInputCell : public GridCell {
 public:
  const char* Kind() const override { return "ExchangeMyInputCell"; }
};

class ExchangeView : public XuiBaseView {
 public:
  static constexpr int EditBoxInitNum = 0;
  static constexpr int kOfferCells = 20;
  static constexpr int kBagCells = 75;

  ExchangeView();
  ~ExchangeView() override;

  BaseGrid* GetOppoGrid() const { return oppo_input_cell_list_.get(); }
  BaseGrid* GetMyGrid() const { return my_input_cell_list_.get(); }
  BaseGrid* GetBagGrid() const { return can_input_grid_bag_.get(); }
  Alert* GetCancelAlert() const { return cancel_alert_.get(); }
  // The gold entry of the role's offer, on the box's return: digits only, at most the role's
  // diamonds. No control carries it, since the window shows no amount.
  void ExamineEditYuanbaoNum(engine::EditBox* box, int max_length, engine::EditBox::Event event);

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  std::unique_ptr<BaseGrid> MakeGrid(const char* ph, const char* name, int col, int row, int cells);
  void FlushButtons();
  void OnClickConfirm();
  void OnClickCancel();

  std::unique_ptr<BaseGrid> oppo_input_cell_list_;
  std::unique_ptr<BaseGrid> my_input_cell_list_;
  std::unique_ptr<BaseGrid> can_input_grid_bag_;
  std::unique_ptr<GridPageRadio> radio_;
  ViewPtr<Alert> cancel_alert_;
  ScopedBinding gold_binding_;
  int last_bag_tap_ = -1;
};
