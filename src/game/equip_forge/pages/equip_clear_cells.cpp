/*
 * Draws a cell for one piece of equipment and a line for one attribute, with the colour lookup the
 * line uses. An attribute line works in one of two modes chosen by its entry: with an attribute it
 * can be locked and unlocked, without one it offers to add an attribute. OnFlush draws the mode
 * and OnTap acts on it; for attribute lines both end in SetTextColor. The lock state lives in the
 * cell and not in the entry, so a flush leaves it alone and ClearLockState resets it.
 */
#include "game/equip_forge/pages/equip_clear_cells.h"

#include <string>

#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/role/game_attribute_type.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

constexpr double kEqCellSize = EquipClearEqCell::kSize;
constexpr double kLineW = 520;
constexpr double kLineH = 44;
constexpr std::string_view kLockedColour = "969696";
constexpr std::string_view kMaxColour = "f54500";

engine::RefPtr<engine::ImageView> Image(engine::Node* parent, const std::string& path, const std::string& name,
                                        double x, double y, int z, bool visible = true) {
  auto img = engine::ImageView::Create(path);
  img->SetName(name);
  img->SetAnchorPoint({0.5, 0.5});
  img->SetPosition(x, y);
  img->SetVisible(visible);
  parent->AddChild(img, z);
  return img;
}

// "0xRRGGBB" or "RRGGBB" as the six digits.
std::string Digits(std::string_view colour) {
  if (colour.size() >= 2 && colour[0] == '0' && (colour[1] == 'x' || colour[1] == 'X')) colour.remove_prefix(2);
  return std::string(colour);
}

}  // namespace

// Singles out the attributes for which SetTextColor prints no maximum.
bool IsSkillLevelAttr(int type) {
  return type == GAME_ATTRIBUTE_TYPE::aSkillLevelAddOne || type == GAME_ATTRIBUTE_TYPE::aSkillLevelAddTwo ||
         type == GAME_ATTRIBUTE_TYPE::aSkillLevelAddThree;
}

// The colour follows the attribute's value within its family's row; without a row the text is
// white, ffffff.
std::string ClearAttrColour(int family, const XilianProp& attr) {
  std::optional<EquipForgeData::ClearColorRow> row = EquipForgeData::GetEqClearColorRow(family, attr.type);
  return Digits(row ? row->ColourOf(attr.value) : "0xffffff");
}

void EquipClearEqCell::CreateChild() {
  SetContentSize({kEqCellSize, kEqCellSize});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetIsViewEnabled(false);
  cell_->SetPosition((kEqCellSize - BaseCell::kSize) / 2, (kEqCellSize - BaseCell::kSize) / 2);
  AddChild(cell_, 1);
  worn_ = Image(this, ResPath::GetEquipForge("word_5"), "wornMark", 28, 78, 3, false);
  element_ = Image(this, ResPath::GetEquipForge("word_4"), "elementMark", 72, 78, 3, false);
}

void EquipClearEqCell::CreateSelectEffect() {
  // Behind the item, so the picked item stays visible.
  select_effect =
      Image(this, ResPath::GetEquipForge("clear_select"), "select_effect", kEqCellSize / 2, kEqCellSize / 2, 0);
}

void EquipClearEqCell::OnFlush() {
  const EquipClearEqEntry* e = GetDataAs<EquipClearEqEntry>();
  // A cell without an entry hides both marks as well as the item, or those of its previous entry
  // would stay.
  if (!e) {
    cell_->ClearData();
    worn_->SetVisible(false);
    element_->SetVisible(false);
    return;
  }
  cell_->SetData(e->item);
  worn_->SetVisible(!e->bag);
  element_->SetVisible(e->type == 2 && EquipData::GetAllElementAtt(e->item).empty());
}

void EquipClearCell::SetClickCallBack(LockChanged lock_changed, AddTapped add_tapped) {
  lock_changed_ = std::move(lock_changed);
  add_tapped_ = std::move(add_tapped);
}

void EquipClearCell::ClearLockState() {
  lock_ = kUnlocked;
  // OnFlush uses the icons and text without null checks, so the redraw waits until the children
  // exist.
  if (IsBuilt()) Flush();
}

// A cell without an entry is in neither mode and returns false.
bool EquipClearCell::IsAddLine() const {
  const EquipClearLineEntry* e = GetDataAs<EquipClearLineEntry>();
  return e && !e->attr;
}

void EquipClearCell::CreateChild() {
  SetContentSize({kLineW, kLineH});
  Image(this, ResPath::GetEquipForge("clear_line_bg"), "lineBg", kLineW / 2, kLineH / 2, 0);
  // Both lock icons share one place: SetTextColor shows exactly one of them, and an add line hides
  // both.
  unlocked_icon_ = Image(this, ResPath::GetEquipForge("clear_lock_0"), "unlockIcon", 24, kLineH / 2, 2);
  locked_icon_ = Image(this, ResPath::GetEquipForge("clear_lock_2"), "lockIcon", 24, kLineH / 2, 2, false);
  add_pane_ = engine::Layout::Create();
  add_pane_->SetName("addPane");
  add_pane_->SetContentSize({kLineW, kLineH});
  add_pane_->SetVisible(false);
  AddChild(add_pane_, 1);
  Image(add_pane_.get(), ResPath::GetEquipForge("clear_add"), "addIcon", 24, kLineH / 2, 1);
  text_ = engine::RichText::Create();
  text_->EnableOutline({0, 0, 0});
  text_->SetName("lineText");
  text_->SetAnchorPoint({0, 0.5});
  text_->SetPosition(52, kLineH / 2);
  // The text starts at 52 and wraps at 460 wide, so it ends at 512, inside the line's 520.
  text_->SetWrapWidth(kLineW - 60);
  AddChild(text_, 3);
  XUI::AddClickEventListener(this, [this](engine::Node*) { OnTap(); });
}

void EquipClearCell::OnFlush() {
  const EquipClearLineEntry* e = GetDataAs<EquipClearLineEntry>();
  if (!e) return;
  if (!e->attr) {
    unlocked_icon_->SetVisible(false);
    locked_icon_->SetVisible(false);
    add_pane_->SetVisible(true);
    // Taking the address gives a pointer into the stored entry, so the isOpenAll set here is what
    // OnTap later hands to add_tapped_; a change to a copy would be lost.
    auto* line = std::any_cast<EquipClearLineEntry>(&data);
    line->isOpenAll = 0;
    if (e->config && ItemData::Instance) {
      const ServerConsume& full = e->config->fullPunchConsume;
      // Holding exactly the full cost is enough: with a cost of 5, 5 in the bag gives 1 and 4
      // gives 0.
      line->isOpenAll = ItemData::Instance->GetItemNumInBagById(full.id) >= full.count ? 1 : 0;
    }
    const std::string text = line->isOpenAll == 1 ? Language::Text("EquipForge", "AddAllSupremeAtt")
                                                  : FormatText(Language::Text("EquipForge", "AddSupremeAtt"), e->index);
    RichTextUtil::ParseRichText(text_.get(), text, 20);
    return;
  }
  add_pane_->SetVisible(false);
  SetTextColor();
}

void EquipClearCell::SetTextColor() {
  const EquipClearLineEntry* e = GetDataAs<EquipClearLineEntry>();
  if (!e || !e->attr) return;
  const XilianProp& attr = *e->attr;
  const bool locked = lock_ == kLocked;
  unlocked_icon_->SetVisible(!locked);
  locked_icon_->SetVisible(locked);
  std::optional<EquipForgeData::ClearColorRow> row = EquipForgeData::GetEqClearColorRow(e->family, attr.type);
  const std::string colour = locked ? std::string(kLockedColour) : ClearAttrColour(e->family, attr);
  const double max = row ? row->MaxOf(e->smith_id) : 0;
  AttrColours colours;
  colours.type_str_color = colour;
  colours.value_str_color = colour;
  colours.special_color = colour;
  std::string text = RoleData::FormatAttrContent2({AttrRecord{attr.type, attr.value}}, colours);
  if (!IsSkillLevelAttr(attr.type))
    text += FormatText(Language::Text("EquipForge", "MaxNumText"), locked ? kLockedColour : kMaxColour,
                       RoleData::FormatValueStr(attr.type, max));
  RichTextUtil::ParseRichText(text_.get(), text, 20);
}

void EquipClearCell::OnTap() {
  const EquipClearLineEntry* e = GetDataAs<EquipClearLineEntry>();
  if (!e) return;
  if (!e->attr) {
    if (add_tapped_) add_tapped_(e->index, e->isOpenAll);
    return;
  }
  if (lock_ == kLocked) {
    lock_ = kUnlocked;
  } else {
    // Only locking asks for permission, and a refusal returns before anything has changed. Without
    // a may_lock_ callback locking is allowed.
    if (may_lock_ && !may_lock_()) return;
    lock_ = kLocked;
  }
  // The listener runs after lock_ has changed, so it sees the new state, and before the redraw, so
  // a lock it clears is drawn as cleared.
  if (lock_changed_) lock_changed_();
  SetTextColor();
}
