#pragma once
// The offline reward window: eight reward cells on their placeholders, not yet given data.
#include <array>

#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"

class OfflineGuaJiView : public XuiBaseView {
 public:
  static constexpr int kRewardCells = 8;
  static constexpr int kCellZOrder = 203;

  OfflineGuaJiView();
  ~OfflineGuaJiView() override;

  BaseCell* GetRewardCell(int index) const;  // 1..8

 protected:
  void LoadCallBack(int tab, int loaded_times) override;

 private:
  std::array<engine::RefPtr<BaseCell>, kRewardCells> cells_;
};
