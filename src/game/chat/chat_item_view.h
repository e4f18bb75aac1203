#pragma once
// The item-link picker: the bag (tab 1) or the worn equipment (tab 2) in a paged grid; a pick
// opens the item's tip from the chat bag, whose action puts the item's link into the line.
#include <memory>
#include <vector>

#include "game/common/base_grid.h"
#include "game/common/common_struct.h"
#include "game/common/grid_page_radio.h"
#include "game/common/tabbar.h"
#include "game/common/xui_base_view.h"
#include "runtime/scoped_notify.h"

class ChatItemView : public XuiBaseView {
 public:
  static constexpr int kCols = 7;
  static constexpr int kRows = 4;
  static constexpr int kPages = 3;
  static constexpr int kCellCount = kCols * kRows * kPages;

  ChatItemView();
  ~ChatItemView() override;

  void SetPosition(double x, double y);
  void SelectTabCallback(int tab);
  void SelectCellCallBack(BaseRender* cell);
  BaseGrid* GetGrid() const { return grid_.get(); }
  int GetSelectedIndex() const { return selcetec_index; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  int selcetec_index = 1;
  std::unique_ptr<BaseGrid> grid_;
  std::unique_ptr<GridPageRadio> page_radio_;
  std::unique_ptr<Tabbar> tabbar_;
  ScopedNotify bag_change_;
};
