#pragma once
// The re-roll page's cells: an item of the item grids (worn mark, element mark) and one rare
// attribute line with its lock, or the line that offers to add an attribute.
#include <functional>
#include <optional>
#include <string>

#include "config/equip_smith_cfg.h"
#include "engine/ref.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/base_render.h"
#include "game/common/common_struct.h"
#include "game/equip/equip_data.h"

// The three skill-level types carry no maximum.
bool IsSkillLevelAttr(int type);
// A rare attribute's grade colour (six digits) in the family's colour table; white without a row.
std::string ClearAttrColour(int family, const XilianProp& attr);

// One entry of the item grids.
struct EquipClearEqEntry {
  bool bag = false;
  int type = 1;  // 1 re-roll and transfer, 2 element extraction
  ItemDataWrapper item;
};

class EquipClearEqCell : public BaseRender {
 public:
  static constexpr double kSize = 100;
  BaseCell* GetItemCell() const { return cell_.get(); }
  bool IsWornMarkShown() const { return worn_ && worn_->IsVisible(); }
  bool IsElementMarkShown() const { return element_ && element_->IsVisible(); }

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override;

 private:
  engine::RefPtr<BaseCell> cell_;
  engine::RefPtr<engine::ImageView> worn_, element_;
};

// One line of the re-roll pane.
struct EquipClearLineEntry {
  std::optional<XilianProp> attr;  // none: the add-attribute line
  int smith_count = 0;
  int smith_id = 0;  // the refining library; 0 on the add-attribute line
  int isOpenAll = 0;
  int index = 1;  // line 1-5
  std::optional<EquipNonsuchAttrSmithRow> config;
  int family = 0;  // whose colour table grades the value
};

class EquipClearCell : public BaseRender {
 public:
  static constexpr int kUnlocked = 0;
  static constexpr int kLocked = 2;
  using LockChanged = std::function<void()>;
  using AddTapped = std::function<void(int index, int isOpenAll)>;
  using MayLock = std::function<bool()>;

  void SetClickCallBack(LockChanged lock_changed, AddTapped add_tapped);
  void CheckCanClickFun(MayLock may_lock) { may_lock_ = std::move(may_lock); }
  // 0 or 2.
  int GetIsLock() const { return lock_; }
  void ClearLockState();
  bool IsAddLine() const;
  engine::RichText* GetText() const { return text_.get(); }
  bool IsLockIconShown() const { return locked_icon_ && locked_icon_->IsVisible(); }
  bool IsAddPaneShown() const { return add_pane_ && add_pane_->IsVisible(); }
  // Lock, unlock, or hand the add-attribute line to the page.
  void OnTap();

 protected:
  void CreateChild() override;
  void OnFlush() override;
  void CreateSelectEffect() override {}

 private:
  void SetTextColor();

  int lock_ = kUnlocked;
  LockChanged lock_changed_;
  AddTapped add_tapped_;
  MayLock may_lock_;
  engine::RefPtr<engine::ImageView> unlocked_icon_, locked_icon_;
  engine::RefPtr<engine::Layout> add_pane_;
  engine::RefPtr<engine::RichText> text_;
};
