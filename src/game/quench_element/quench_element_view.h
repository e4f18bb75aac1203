#pragma once
// The element-quench window: the worn basic items that can be quenched, the bag's quench items
// above the chosen item's level, the preview of the level's attributes and the quench button.
#include <optional>
#include <vector>

#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_grid.h"
#include "game/common/base_render.h"
#include "game/common/xui_base_view.h"
#include "runtime/scoped_notify.h"

// A worn item with its red dot (a bag item would raise it).
class QuenchElementEqCell : public BaseRender {
 public:
  bool IsRemindShown() const { return remind_ && remind_->IsVisible(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::ImageView> remind_;
};

// One bag quench item: its cell and its name in its quality colour.
struct QuenchItemRow {
  ItemPtr item;
  int sortIndex = 0;  // the item's quench level
};

class QuenchElementItemCell : public BaseRender {
 protected:
  void CreateChild() override;
  void OnFlush() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::Text> name_;
};

class QuenchElementView : public XuiBaseView {
 public:
  QuenchElementView();

  BaseGrid* GetEqList() const { return eq_list_.get(); }
  BaseGrid* GetItemList() const { return item_list_.get(); }
  const ItemDataWrapper* GetSelectEq() const { return selectEq ? &*selectEq : nullptr; }
  const QuenchItemRow* GetSelectItem() const { return selectItem ? &*selectItem : nullptr; }
  // Times the success effect started.
  int success_plays = 0;

  void SelectEqCallback(BaseRender* cell, int index);
  void SelectItemCallback(BaseRender* cell);
  void OnClickBtn();

 protected:
  void LoadCallBack(int tab, int loaded_times) override;
  void ShowIndexCallBack(int tab) override;
  void OnFlush(const nlohmann::json& param_t, int tab) override;
  void OpenCallBack() override;
  void CloseCallBack() override;
  void ReleaseCallBack() override;

 private:
  void FlushEqPane();
  void FlushItemPane();
  void UpdataShowEq();
  void UpdataShowItem();
  void UpdataAddAtt();
  void OnEquipDataChange();
  void SetRich(std::string_view node, const std::string& text);

  std::vector<ItemDataWrapper> allEqArr;
  std::optional<ItemDataWrapper> selectEq;
  int selectEqIndex = 0;
  int now_quench_element_lv = -1;
  std::optional<QuenchItemRow> selectItem;
  std::unique_ptr<BaseGrid> eq_list_;
  std::unique_ptr<BaseGrid> item_list_;
  engine::RefPtr<BaseCell> showEqCell, showItemCell;
  engine::RefPtr<engine::AnimSprite> successEff;
  ScopedNotify equip_token_, item_token_;
};
