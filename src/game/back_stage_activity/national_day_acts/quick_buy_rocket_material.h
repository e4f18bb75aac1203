#pragma once
// The rocket build's material window, opened from an exchange row: the item the row costs, its
// name and how many the bag holds. Opened by name; the row tells it its position (SetItemId).
#include "game/common/base_cell.h"
#include "game/common/xui_base_view.h"

class QuickBuyRocketMaterial : public XuiBaseView {
 public:
  QuickBuyRocketMaterial();
  // The exchange row's position (from 1) in the act's exchangeCfg.
  void SetItemId(int row);
  // The item of the row's first cost; 0 without one.
  int GetItemId() const { return item_id_; }
  BaseCell* GetCell() const { return cell_.get(); }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override { Apply(); }
  void ReleaseCallBack() override { cell_.reset(); }

 private:
  void Apply();
  int row_ = 0;
  int item_id_ = 0;
  engine::RefPtr<BaseCell> cell_;
};
