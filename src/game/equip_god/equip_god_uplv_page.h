#pragma once
// The upgrade tab: the ten worn god-equipment slots, the selected piece's image, attributes,
// skill and upgrade cost, the upgrade button and the suit button.
#include <map>
#include <optional>

#include "engine/anim_sprite.h"
#include "engine/ref.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/tab_page.h"
#include "runtime/event_system.h"
#include "runtime/scoped_notify.h"

struct EquipChange;

class EquipGodUpLvPage : public TabPage {
 public:
  // Bag items whose count the panel shows.
  static constexpr int kCostItems[] = {2080, 2349};

  void InitPage(XuiBaseView* view) override;
  // Switching to the tab keeps the current piece as it is.
  void UpdateData(const nlohmann::json&) override {}
  void DeleteMe() override;

  const std::optional<ItemDataWrapper>& GetCurPiece() const { return cur_item_; }
  BaseCell* GetSlotCell(int slot) const;
  int GetSelectedSlot() const { return selected_slot_; }
  int GetPanelRefreshCount() const { return refresh_count_; }

 private:
  void SelectSlot(int slot);
  void FillCells();
  void RefreshPanel();
  void OnEquipChange(const EquipChange& change);
  void OnUpgrade();
  void OnSuit();

  XuiBaseView* view_ = nullptr;
  std::map<int, engine::RefPtr<BaseCell>> cells_;
  engine::RefPtr<engine::AnimSprite> effect_;
  std::optional<ItemDataWrapper> cur_item_;
  int selected_slot_ = -1;
  int refresh_count_ = 0;
  ScopedBinding equip_binding_;
  ScopedNotify bag_token_;
};
