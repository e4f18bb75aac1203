#pragma once
// The prizes a rotate-panel turn or fetch-all gave: up to ten item cells and an OK that closes.
// It has no window name: its owner builds, opens and deletes it (the base's DeleteMe).
#include <memory>
#include <vector>

#include "game/common/common_struct.h"
#include "game/common/grid_scroll.h"
#include "game/common/xui_base_view.h"

class RotatePanelAwardResultWnd : public XuiBaseView {
 public:
  static constexpr int kColumns = 5;
  static constexpr std::size_t kMaxItems = 10;
  static constexpr int kZOrder = 9500;

  RotatePanelAwardResultWnd();
  ~RotatePanelAwardResultWnd() override;
  // Keeps the first ten prizes.
  void SetData(std::vector<ItemDataWrapper> items);
  const std::vector<ItemDataWrapper>& GetData() const { return items_; }
  GridScroll* GetGrid() const { return grid_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void ReleaseCallBack() override;

 private:
  void Apply();
  std::vector<ItemDataWrapper> items_;
  std::unique_ptr<GridScroll> grid_;
};
