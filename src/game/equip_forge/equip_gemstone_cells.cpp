/*
 * Draws the cells of the gemstone page: equipment slots, gem sockets, rows of gems and the mode
 * buttons. Each cell builds its nodes once in CreateChild, hidden where they depend on data, and
 * OnFlush then fills them from the entry the cell holds, doing nothing if there is none. Since a
 * cell can be flushed again with another entry, the branches set visibility both ways instead of
 * relying on the earlier state. Socket counts, tier conditions and red dots are asked from
 * GemstoneCtrl and its data at each flush, and a missing controller leaves the dots off.
 */
#include "game/equip_forge/equip_gemstone_cells.h"

#include "game/equip_forge/gem_ui_helpers.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/equip_forge/gemstone_ctrl.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {
constexpr double kRowW = 300;
constexpr double kRowH = 90;

// The search resumes after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

GemstoneCtrl* Ctrl() { return GemstoneCtrl::Instance; }

engine::RefPtr<engine::ImageView> Image(engine::Node* parent, const std::string& path, const std::string& name,
                                        double x, double y, int z, bool visible = true) {
  auto img = engine::ImageView::Create(path);
  img->SetName(name);
  img->SetPosition(x, y);
  img->SetVisible(visible);
  parent->AddChild(img, z);
  return img;
}
}  // namespace

// Full-width spaces are removed and full-width colons become plain ones, which keeps the lines
// narrow enough for a cell. An unknown gem gives an empty string.
std::string GemAttrText(int gem_id) {
  ItemConfigPtr cfg = ItemData::Config(gem_id);
  if (!cfg) return {};
  AttrColours colours;
  colours.type_str_color = "a8a58b";
  colours.value_str_color = "00ff00";
  std::string text = RoleData::FormatAttrContent2(cfg->staitcAttrs, colours);
  ReplaceAll(text, "\u3000", "");
  ReplaceAll(text, "：", ":");
  return text;
}

// Answers false whenever something needed is unknown: the worn item, the controller, either item
// config, or a condition for this suit and socket. With a condition of 5, equipment of tier 5 fits
// and tier 4 does not.
bool GemTierFits(int gem_id, int socket, const std::optional<ItemDataWrapper>& eq) {
  if (!eq || !Ctrl() || !Ctrl()->Data()) return false;
  ItemConfigPtr gem = ItemData::Config(gem_id);
  ItemConfigPtr worn = eq->stdItem ? eq->stdItem : ItemData::Config(eq->item_id);
  if (!gem || !worn) return false;
  const std::optional<int> need = Ctrl()->Data()->GetTierCond(gem->suitId, socket);
  // An empty condition counts as not fitting, not as a socket without a requirement.
  return need && worn->tier >= *need;
}

void EquipGemstoneEqCell::CreateChild() {
  SetContentSize({110, 110});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetIsViewEnabled(false);
  cell_->SetPosition(15, 20);
  AddChild(cell_, 1);
  count_ = engine::Text::Create();
  count_->SetName("countText");
  count_->SetPosition(55, 10);
  count_->SetTextColor(HexColour("00ff00"));
  count_->EnableOutline({0, 0, 0}, 1);
  AddChild(count_, 2);
  lock_ = EquipTierBar::Create(ResPath::GetEquipForgePath("gemstone_"), -4);
  lock_->SetName("lockBadge");
  lock_->SetWidth(77);
  lock_->SetPosition(16, 2);
  AddChild(lock_, 2);
  remind_ = Image(this, ResPath::GetCommon("remind_bg"), "remind", 100, 100, 3, false);
}

void EquipGemstoneEqCell::OnFlush() {
  const GemEqEntry* e = GetDataAs<GemEqEntry>();
  if (!e) return;
  if (e->eq) {
    cell_->SetData(*e->eq);
  } else {
    cell_->ClearData();
    // An empty slot shows a picture for its position instead of an item, so position 3 uses
    // "equip_ta_3".
    cell_->SetCellBg(ResPath::GetEquipBg("equip_ta_" + std::to_string(e->pos)));
  }
  if (e->isOpen) {
    lock_->SetVisible(false);
    // Sockets are numbered from 1, and one counts as filled when its gem id is above 0. Without
    // gem data the slot still shows a count, of 0.
    int filled = 0;
    if (Ctrl() && Ctrl()->Data()) {
      const SingleEquipDiaMondData rec = Ctrl()->Data()->GetGemstoneByEqPos(e->pos);
      for (int k = 1; k <= GemstoneData::kSockets; ++k) filled += GemstoneData::SocketGem(rec, k) > 0 ? 1 : 0;
    }
    count_->SetVisible(true);
    // The total is written into the text and does not follow kSockets, so the two have to be
    // changed together.
    count_->SetString(std::to_string(filled) + "/5");
    XUI::SetLayoutImgsGrey(cell_.get(), false);
    remind_->SetVisible(Ctrl() && Ctrl()->HasBetterGem(e->pos));
  } else {
    count_->SetVisible(false);
    lock_->SetVisible(true);
    // A circle requirement takes precedence over a level: with circle 2 and level 80 the badge
    // shows 2 and the circle wording. The level appears only when the circle is 0.
    if (e->openConfig.circle > 0) {
      lock_->SetNumber(e->openConfig.circle);
      lock_->SetWordImage(ResPath::GetEquipForge("zuantxt"));
    } else {
      lock_->SetNumber(e->openConfig.level);
      lock_->SetWordImage(ResPath::GetEquipForge("jitxt"));
    }
    XUI::SetLayoutImgsGrey(cell_.get(), true);
    remind_->SetVisible(false);
  }
}

void EquipGemstoneItemCell::CreateChild() {
  SetContentSize({100, 100});
  bg_ = Image(this, ResPath::GetEquipForge("gemstone1"), "bg", 50, 50, 0);
  plus_ = Image(this, ResPath::GetEquipForge("gemstone_plus"), "plus", 50, 50, 1);
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetIsViewEnabled(false);
  cell_->SetPosition(10, 10);
  AddChild(cell_, 2);
  // The gem's attribute lines over a backing that grows with them.
  attr_bg_ = Image(this, ResPath::GetCommon("tips_bg"), "attrBg", 50, -20, 3, false);
  attr_bg_->SetScale9Enabled(true);
  attr_bg_->SetAnchorPoint({0.5, 0.5});
  attr_ = engine::RichText::Create();
  attr_->SetName("attrText");
  attr_->SetAnchorPoint({0.5, 0.5});
  attr_->SetPosition(50, -20);
  attr_->SetVisible(false);
  AddChild(attr_, 4);
  take_off_ = engine::Button::Create(ResPath::GetEquipForge("gemstone_takeoff"));
  take_off_->SetName("takeOffBtn");
  take_off_->SetPosition(90, 90);
  take_off_->SetVisible(false);
  AddChild(take_off_, 4);
  // The entry is read at the moment of the tap, not captured here, so the button acts on the
  // socket the cell shows at that time.
  XUI::AddClickEventListener(take_off_.get(), [this](engine::Node*) {
    const GemSocketEntry* e = GetDataAs<GemSocketEntry>();
    if (e && Ctrl()) Ctrl()->TakeOffGemstone(e->eqPos, e->gemstonePos);
  });
  highlight_ = Image(this, ResPath::GetEquipForge("gemstone_select"), "highlight", 50, 50, 5, false);
  remind_ = Image(this, ResPath::GetCommon("remind_bg"), "remind", 92, 92, 6, false);
  SetTouchEnabled(true);
}

// The check allows a call before CreateChild has made the node; such a call has no effect.
void EquipGemstoneItemCell::SetHighlight(bool on) {
  if (highlight_) highlight_->SetVisible(on);
}

void EquipGemstoneItemCell::OnFlush() {
  const GemSocketEntry* e = GetDataAs<GemSocketEntry>();
  if (!e) return;
  bg_->LoadTexture(ResPath::GetEquipForge("gemstone" + std::to_string(e->gemstonePos)));
  // Sets the grey state of the whole cell first, so that the gem's own state can be applied over
  // it further down.
  XUI::SetLayoutImgsGrey(this, !e->isOpen);
  remind_->SetVisible(e->isOpen && Ctrl() && Ctrl()->HasBetterGem(e->eqPos, e->gemstonePos));
  const int id = GemstoneData::SocketGem(e->gemstoneData, e->gemstonePos);
  if (id > 0) {
    plus_->SetVisible(false);
    take_off_->SetVisible(true);
    cell_->SetData(OneUnboundItem(id));
    // In an open socket the gem alone turns grey when the worn equipment doesn't meet its tier
    // condition. A closed socket is left out, because a fitting gem would otherwise lose the grey
    // set above.
    if (e->isOpen) XUI::SetLayoutImgsGrey(cell_.get(), !GemTierFits(id, e->gemstonePos, e->eq));
    attr_->SetVisible(true);
    RichTextUtil::ParseRichText(attr_.get(), GemAttrText(id), 20, COLOR3B::WHITE);
    // The size is known only after the text has been parsed into the node. Both nodes are centred
    // on the same point, so the extra 10 leaves 5 on each side: a text of 120 by 40 gets a backing
    // of 130 by 50.
    const engine::Size text = attr_->GetLaidOutSize();
    attr_bg_->SetContentSize({text.width + 10, text.height + 10});
    attr_bg_->SetVisible(true);
  } else {
    plus_->SetVisible(true);
    take_off_->SetVisible(false);
    cell_->ClearData();
    attr_->SetVisible(false);
    attr_bg_->SetVisible(false);
  }
}

void EquipGemstoneBagCell::CreateChild() {
  SetContentSize({kRowW, kRowH});
  cell_ = engine::MakeRef<BaseCell>();
  cell_->SetIsViewEnabled(false);
  cell_->SetPosition(5, 5);
  AddChild(cell_, 1);
  name_ = engine::Text::Create();
  name_->SetName("itemName");
  name_->SetAnchorPoint({0, 0.5});
  name_->SetPosition(95, 65);
  AddChild(name_, 1);
  attr_ = engine::RichText::Create();
  attr_->EnableOutline({0, 0, 0});
  attr_->SetName("attrText");
  attr_->SetAnchorPoint({0, 0.5});
  attr_->SetPosition(95, 30);
  AddChild(attr_, 1);
  remind_ = Image(this, ResPath::GetCommon("remind_bg"), "remind", kRowW - 12, kRowH - 12, 2, false);
}

// The row serves two lists. Without needCheck it offers a gem for a socket, so it tests the tier
// condition and shows no dot; with needCheck it skips the tier and lights the dot when the bag
// holds enough gems to compose or upgrade.
void EquipGemstoneBagCell::OnFlush() {
  const GemRow* row = GetDataAs<GemRow>();
  if (!row) return;
  cell_->SetData(row->item);
  ItemConfigPtr cfg = row->item.stdItem ? row->item.stdItem : ItemData::Config(row->item.item_id);
  name_->SetString(cfg ? cfg->name : "");
  name_->SetTextColor(ItemQualityColour(cfg));
  std::string text = GemAttrText(row->item.item_id);
  bool dot = false;
  if (!row->needCheck) {
    if (!GemTierFits(row->item.item_id, row->gemstonePos, row->eq)) {
      const std::optional<int> need =
          cfg && Ctrl() && Ctrl()->Data() ? Ctrl()->Data()->GetTierCond(cfg->suitId, row->gemstonePos) : std::nullopt;
      // The requirement takes the place of the attribute text, and reads 0 when no condition is
      // known.
      text = FormatText(Language::Text("EquipForge", "GemstoneTakeOnNeedText"), need.value_or(0));
    }
  } else if (Ctrl() && Ctrl()->Data() && ItemData::Instance) {
    const std::int64_t have = ItemData::Instance->GetItemNumInBagById(row->item.item_id);
    if (row->isBag) {
      const GemComposeCfg* c = Ctrl()->Data()->GetComposeConfig(row->item.item_id);
      // Holding exactly the needed number is enough: 3 gems for a need of 3 light the dot. A need
      // of 0 never does.
      dot = c && c->need > 0 && have >= c->need;
    } else {
      const GemUpgradeCfg* u = Ctrl()->Data()->GetUpGradeConfig(row->item.item_id);
      // There is no test for a need above 0 here, so an upgrade that needs none is met even by an
      // empty bag.
      dot = u && have >= u->need;
    }
  }
  RichTextUtil::ParseRichText(attr_.get(), text, 19, COLOR3B::WHITE);
  remind_->SetVisible(dot);
}

void EquipGemstoneBtnCell::CreateChild() {
  SetContentSize({130, 50});
  highlight_ = Image(this, ResPath::GetEquipForge("gemstone_btn_select"), "highlight", 65, 25, 0, false);
  name_ = engine::Text::Create();
  name_->SetName("btnName");
  name_->SetPosition(65, 25);
  AddChild(name_, 1);
  remind_ = Image(this, ResPath::GetCommon("remind_bg"), "remind", 122, 42, 2, false);
}

void EquipGemstoneBtnCell::OnFlush() {
  const GemBtnEntry* b = GetDataAs<GemBtnEntry>();
  if (!b) return;
  name_->SetString(b->name);
  // The colour is taken from the current selection because a flush can reach a button that is
  // already selected. OnSelectChange uses the same two colours, so they must be changed in both
  // places.
  name_->SetTextColor(HexColour(IsSelect() ? "ffe38c" : "877a69"));
  bool dot = false;
  // Type 1 asks about gems in the bag, and every other type about gems in the equipment.
  if (Ctrl()) dot = (b->type == 1 ? Ctrl()->CheckGemstoneUpByBag() : Ctrl()->CheckGemstoneUpByEq()) > 0;
  remind_->SetVisible(dot);
}

// The highlight is switched only here, as a flush leaves it alone.
void EquipGemstoneBtnCell::OnSelectChange(bool selected) {
  highlight_->SetVisible(selected);
  name_->SetTextColor(HexColour(selected ? "ffe38c" : "877a69"));
}
