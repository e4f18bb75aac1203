#pragma once
// The recharge shop: the diamond packs a page of 4 x 2 at a time, the diamonds held and the tip
// towards the next recharge tier. Its cells pay through the channel adapter; the outcome comes
// back as role attributes and rebate records.
#include <memory>
#include <string>

#include "game/common/base_grid.h"
#include "game/common/xui_base_view.h"
#include "runtime/scoped_notify.h"

class ChargePlatFormView : public XuiBaseView {
 public:
  static constexpr int kCols = 4;
  static constexpr int kRows = 2;

  ChargePlatFormView();
  ~ChargePlatFormView() override;

  BaseGrid* GetGrid() const { return grid_.get(); }
  // The tip's text for the lifetime diamonds; "" past the last tier.
  static std::string TipText(std::int64_t lifetime);

 protected:
  // The store-review twin: its own sheet, layout and cell, and no tip.
  ChargePlatFormView(std::string sheet, std::string layout, RenderFactory (*cell)(const nlohmann::json&),
                     bool with_tip);

  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushMoney();
  void FlushTip();
  void OnPageChange(int page);

  RenderFactory (*make_cell_)(const nlohmann::json&);
  bool with_tip_ = true;
  std::unique_ptr<BaseGrid> grid_;
  ScopedNotify attr_token_;
};
