#pragma once
// The one-yuan gift's window: the advert and awards of the bag in turn, three privilege texts,
// the buy button until the gift is bought and the claim button afterwards.
#include <array>

#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"

class OneYuanGiftView : public XuiBaseView {
 public:
  static constexpr int kCells = 5;
  static constexpr int kCellStep = 95;

  OneYuanGiftView();
  ~OneYuanGiftView() override;

  void UpdateData();
  void ClickBtnBuy();
  void ClickBtnGet();
  // The bag shown (1 = the first); 0 while the page is not built.
  int GetDay() const { return day_; }
  BaseCell* GetCell(int i) const { return i >= 1 && i <= kCells ? cells_[i - 1].get() : nullptr; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void CloseCallBack() override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& params, int tab) override;
  void ReleaseCallBack() override;

 private:
  int day_ = 0;
  std::array<engine::RefPtr<BaseCell>, kCells> cells_;
  EventHandle data_evt_ = 0;
};
