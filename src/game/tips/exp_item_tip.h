#pragma once
// The experience-item tip: an experience ball (or resource card) with its fill, refreshed when
// the server reports a new durability; its button uses the item.
#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/common_struct.h"
#include "game/common/xui_base_view.h"

class ExpItemTip : public XuiBaseView {
 public:
  ExpItemTip();
  ~ExpItemTip() override;

  // The item shown; the next flush reads its latest record from the bag.
  void SetData(const ItemDataWrapper& item);
  const ItemDataWrapper& GetItem() const { return item_; }

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void ReleaseCallBack() override;

 private:
  ItemDataWrapper item_;
  engine::RefPtr<BaseCell> cell_;
};
