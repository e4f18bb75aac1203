/*
 * Holds the state that links the item list, the cost display and the two change subscriptions.
 * HunJiProtectEqCell draws one ItemDataWrapper, and selecting it fills selectItem, the one input
 * of the cost display and the request. Both subscriptions lead to OnDataChange.
 */
#pragma once
// The super-soul protect window: the worn super-soul items not protected yet, the cost of
// protecting the chosen one, and the request that raises its quench level to 1.
#include <memory>
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/layout_cell.h"
#include "game/common/xui_base_view.h"
#include "runtime/scoped_notify.h"

class HunJiProtectEqCell : public LayoutCell {
 public:
  explicit HunJiProtectEqCell(nlohmann::json row_layout) : LayoutCell(std::move(row_layout), {90, 90}) {}

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
};

class HunJiProtectView : public XuiBaseView {
 public:
  HunJiProtectView();

  BaseGrid* GetList() const { return list_.get(); }
  // Points into selectItem, so don't keep it across a data change, a new selection or a release.
  const ItemDataWrapper* GetSelectItem() const { return selectItem ? &*selectItem : nullptr; }
  // Goes up by one per success seen in OnDataChange; releasing the window does not reset it.
  int success_plays = 0;

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushList();
  void FlushCost();
  void OnClickBtn();
  void OnDataChange();

  // A copy from the moment of selection, not a live view of the worn item.
  std::optional<ItemDataWrapper> selectItem;
  std::unique_ptr<BaseGrid> list_;
  engine::RefPtr<BaseCell> eq_cell_, cost_cell_;
  engine::RefPtr<engine::AnimSprite> success_eff_;
  ScopedNotify equip_token_, item_token_;
};
