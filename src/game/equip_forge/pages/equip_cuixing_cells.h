#pragma once
// The star pages' item cell (an item with the worn mark and a wide selection frame) and one
// star mark of the star row.
#include <any>
#include <vector>

#include "engine/ref.h"
#include "engine/widgets.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"

// One entry of an item grid of the star pages.
struct CuiXingEqEntry {
  bool bag = false;
  int type = 1;
  ItemPtr item;
};

// The place of the entry holding the same item (by serial) in a grid's list; -1 for none.
int FindEntryBySeries(const std::vector<std::any>& list, const ItemDataWrapper& item);

class EquipCuiXingEqCell : public BaseRender {
 public:
  static constexpr double kSize = 100;
  BaseCell* GetItemCell() const { return cell_.get(); }
  engine::ImageView* GetWornMark() const { return worn_.get(); }
  const char* Kind() const override { return "EquipCuiXingEqCell"; }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::ImageView> worn_;
};

class EquipCuiXingStarsCell : public BaseRender {
 public:
  static constexpr int kLit = 1;
  static constexpr int kOpen = 2;
  static constexpr int kLost = 3;
  static constexpr double kSize = 32;
  void SetState(int state);
  int GetState() const { return state_; }
  engine::ImageView* GetImage() const { return img_.get(); }
  const char* Kind() const override { return "EquipCuiXingStarsCell"; }

 protected:
  void CreateChild() override;

 private:
  engine::RefPtr<engine::ImageView> img_;
  int state_ = 0;
};
