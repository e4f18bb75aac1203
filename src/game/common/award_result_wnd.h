#pragma once
// The result pop-up of a draw: the items won in a grid, and two buttons that run the owner's
// stored actions (one more draw, ten draws), each under its cost. It has no window name: its
// owner builds, opens and deletes it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/common_struct.h"
#include "game/common/grid_scroll.h"
#include "game/common/xui_base_view.h"

class AwardResultWnd : public XuiBaseView {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kZOrder = 9500;

  AwardResultWnd();
  ~AwardResultWnd() override;

  void SetTenTimeFunc(std::function<void()> fn) { ten_time_func_ = std::move(fn); }
  void SetOneMoreTimeFunc(std::function<void()> fn) { one_more_func_ = std::move(fn); }
  void SetCostStr(std::string one, std::string ten);
  // The kind of the last draw (1 once, 2 ten times); shown in the title only.
  void SetOperType(int type);
  void SetData(std::vector<ItemDataWrapper> awards);

  void OnClickOneMore();
  void OnClickTenTimes();
  int GetOperType() const { return oper_type_; }
  const std::vector<ItemDataWrapper>& GetData() const { return awards_; }
  GridScroll* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Apply();

  std::function<void()> ten_time_func_;
  std::function<void()> one_more_func_;
  std::string one_cost_;
  std::string ten_cost_;
  int oper_type_ = 1;
  std::vector<ItemDataWrapper> awards_;
  std::unique_ptr<GridScroll> grid_;
};
