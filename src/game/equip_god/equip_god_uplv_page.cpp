/*
 * Shows the worn god pieces in slot cells and, for the current piece, its upgrade: cost,
 * attributes and skill now and after. InitPage builds the cells, subscribes to equipment and bag
 * changes, fills the cells and selects a first slot. Clicks and equipment changes set cur_item_
 * and selected_slot_, and RefreshPanel draws everything from cur_item_. The upgrade button only
 * sends a request; the panel moves on when an equipment change arrives.
 */
#include "game/equip_god/equip_god_uplv_page.h"

#include <algorithm>
#include <string>

#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/text.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_data.h"
#include "game/equip_god/equip_god_ctrl.h"
#include "game/equip_god/equip_god_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/role/role_info_view.h"
#include "game/skill/skill_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace {

constexpr engine::Color3B kGreen{1, 226, 6};
constexpr engine::Color3B kRed{243, 0, 0};
constexpr double kAttrFont = 19;
constexpr int kBigEffect = 120;

// The parts of an upgrade row the panel uses, with 0 for each absent number. A new_id of 0 means
// there is no next piece.
struct UpgradeRow {
  std::vector<std::pair<int, std::int64_t>> consumes;  // (item id, count)
  int open_day = 0;
  int comb_day = 0;
  int new_id = 0;
};

// Nullopt means no usable row at all, which differs from a row with empty fields.
std::optional<UpgradeRow> ReadUpgradeRow(int item_id) {
  std::optional<nlohmann::json> row = EquipData::GetCommonEquipUpgradeCfg(item_id);
  if (!row || !row->is_object()) return std::nullopt;
  UpgradeRow out;
  if (auto it = row->find("consumes"); it != row->end() && it->is_array())
    for (const nlohmann::json& c : *it) {
      std::optional<int> id = FieldInt<int>(c, "id");
      // An entry without an id is skipped, so later ones move up: if the first of two lacks its
      // id, the second becomes cost 1.
      if (!id) continue;
      out.consumes.emplace_back(*id, FieldInt<std::int64_t>(c, "count").value_or(0));
    }
  if (auto it = row->find("cond"); it != row->end() && it->is_object()) {
    out.open_day = FieldInt<int>(*it, "afterOpenServerDay").value_or(0);
    out.comb_day = FieldInt<int>(*it, "afterCombServerDay").value_or(0);
  }
  out.new_id = FieldInt<int>(*row, "newEquipId").value_or(0);
  return out;
}

std::int64_t Held(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

template <class T>
T* Node(XuiBaseView* v, const std::string& name) {
  return v ? v->GetNode<T>(name) : nullptr;
}

using node_util::SetText;

// Holding 3 of 5 gives "3/5" in red; 5 of 5 is already green.
void SetCost(XuiBaseView* v, const std::string& name, std::int64_t have, std::int64_t need) {
  auto* t = Node<engine::Text>(v, name);
  if (!t) return;
  t->SetString(std::to_string(have) + "/" + std::to_string(need));
  t->SetTextColor(have >= need ? kGreen : kRed);
}

void SetAttrs(XuiBaseView* v, const std::string& name, const std::vector<AttrRecord>& attrs, const char* value_colour) {
  auto* rich = Node<engine::RichText>(v, name);
  if (!rich) return;
  AttrColours colours;
  colours.type_str_color = "edd9b2";
  colours.value_str_color = value_colour;
  // Item configs name no profession, so every record applies to every one.
  std::vector<CfgAttr> list;
  list.reserve(attrs.size());
  // The third value, 0, stands for no profession, so the filter in GetEquipAttrRichStr gets
  // records bound to none.
  for (const AttrRecord& a : attrs) list.push_back({a.type, a.value, 0, false});
  RichTextUtil::ParseRichText(rich, EquipGodData::GetEquipAttrRichStr(list, colours), kAttrFont);
}

// Both texts are always written, so a skill id of 0 or an unknown level clears what an earlier
// piece left there.
void SetSkill(XuiBaseView* v, const std::string& which, int skill_id, int level) {
  std::string name;
  std::string desc;
  if (skill_id > 0)
    if (std::optional<SkillLvCfg> lv = SkillData::GetSkillLvCfg(skill_id, level)) {
      std::optional<SkillCfg> cfg = SkillData::GetSkillCfg(skill_id);
      name = cfg ? cfg->name : std::string();
      desc = lv->desc;
    }
  SetText(v, "txt_" + which + "_skill_name", name);
  SetText(v, "txt_" + which + "_skill_desc", desc);
}

}  // namespace

BaseCell* EquipGodUpLvPage::GetSlotCell(int slot) const {
  auto it = cells_.find(slot);
  return it == cells_.end() ? nullptr : it->second.get();
}

void EquipGodUpLvPage::InitPage(XuiBaseView* view) {
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  // Stays hidden until RefreshPanel finds a piece that can be upgraded.
  if (engine::Node* btn = view_->GetNode("btn_god_uplv")) btn->SetVisible(false);
  if (auto* big = Node<engine::ImageView>(view_, "img_god_big")) {
    big->SetVisible(false);
    const engine::Size size = big->GetContentSize();
    // Centred on the image and added to it, so it moves along with the image's action.
    effect_ = HandleRenderUnit::CreateEffect(std::to_string(kBigEffect), big, -1, std::nullopt, std::nullopt,
                                             size.width / 2, size.height / 2);
    // Up 20 and down 20 cancel out, so the image floats without drifting however long it runs.
    big->RunAction(engine::RepeatForever::Create(
        engine::Sequence::Create({engine::MoveBy::Create(1, {0, 20}), engine::MoveBy::Create(1, {0, -20})})));
  }
  if (engine::Node* suit = view_->GetNode("btn_god_suit"))
    suit->SetVisible(EquipGodData::Instance && EquipGodData::Instance->IsCurSuitLvOpen());
  const std::vector<int>& slots = EquipGodData::Slots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const int slot = slots[i];
    // Layouts are numbered by position from 1, while cells are keyed by slot: if the second slot
    // of the family were 31, its cell would sit in layout 2 and be found under 31.
    engine::Node* holder = view_->GetNode("layout_god_slot_" + std::to_string(i + 1));
    if (!holder) continue;
    auto cell = engine::MakeRef<BaseCell>();
    cell->SetName("god_slot_cell_" + std::to_string(slot));
    cell->Build();
    cell->SetCellBg(ResPath::GetCommon("cell_100"));
    // The picture index is the distance from the first slot, so the first slot gets 0. Calling
    // front() needs a non-empty list, which being inside this loop ensures.
    if (auto emblem = engine::ImageView::Create(RoleInfoView::GetEquipBg(slot - slots.front()))) {
      emblem->SetName("god_slot_emblem_" + std::to_string(slot));
      emblem->SetPosition(BaseCell::kSize / 2, BaseCell::kSize / 2);
      cell->AddChild(emblem, -1);
    }
    // The slot is captured by value, because the loop variable is gone when the click comes.
    XUI::AddClickEventListener(cell.get(), [this, slot](engine::Node*) { SelectSlot(slot); });
    // The holder now keeps the cell alive too, which is why DeleteMe must take it out of its
    // parent.
    holder->AddChild(cell, 1);
    cells_[slot] = cell;
  }
  XUI::AddClickEventListener(view_->GetNode("btn_god_uplv"), [this](engine::Node*) { OnUpgrade(); });
  XUI::AddClickEventListener(view_->GetNode("btn_god_suit"), [this](engine::Node*) { OnSuit(); });
  equip_binding_ = ScopedBinding(
      GlobalEventSystem::Bind(EquipEventType::DATA_CHANGE, [this](const EquipChange& c) { OnEquipChange(c); }));
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) {
      // Only changes that name one of the cost items redraw the panel; a change without an item id
      // is ignored.
      if (c.item_id && std::find(std::begin(kCostItems), std::end(kCostItems), *c.item_id) != std::end(kCostItems))
        RefreshPanel();
    });
  // The cells are filled before a slot is selected, so the selected cell already shows its piece.
  FillCells();
  const std::optional<int> first =
      EquipData::Instance ? EquipData::Instance->GetDataList(slots).second : std::optional<int>{};
  if (first) SelectSlot(*first);
}

void EquipGodUpLvPage::DeleteMe() {
  effect_.reset();
  // Assigning an empty binding lets go of the event, whose callback uses the cells and the view
  // cleared below.
  equip_binding_ = ScopedBinding();
  bag_token_.Reset();
  for (auto& [slot, cell] : cells_)
    if (cell) cell->RemoveFromParent();
  cells_.clear();
  view_ = nullptr;
}

void EquipGodUpLvPage::FillCells() {
  for (auto& [slot, cell] : cells_) {
    ItemPtr item = EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr;
    if (item) cell->SetData(*item);
    else cell->ClearData();
  }
}

// An empty slot leaves cur_item_ alone, so the panel goes on showing the last piece. The tip
// therefore appears only when there is no current piece at all.
void EquipGodUpLvPage::SelectSlot(int slot) {
  for (auto& [s, cell] : cells_) cell->SetSelect(s == slot);
  selected_slot_ = slot;
  ItemPtr item = EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr;
  if (item) cur_item_ = *item;
  if (!cur_item_ && SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("EquipGod", "Tip"));
  RefreshPanel();
}

void EquipGodUpLvPage::OnEquipChange(const EquipChange& change) {
  if (!view_) return;
  // A full list keeps the chosen slot and takes its piece anew; a selected_slot_ below 0 means
  // nothing is chosen yet.
  if (change.full_list) {
    FillCells();
    ItemPtr item =
        EquipData::Instance && selected_slot_ >= 0 ? EquipData::Instance->GetGridData(selected_slot_) : nullptr;
    if (item) cur_item_ = *item;
    RefreshPanel();
    return;
  }
  auto it = cells_.find(change.slot);
  // Slots without a cell, such as those of ordinary equipment, do not concern this page.
  if (it == cells_.end()) return;
  ItemPtr item = EquipData::Instance ? EquipData::Instance->GetGridData(change.slot) : nullptr;
  if (item) {
    cur_item_ = *item;
    it->second->SetData(*item);
  } else {
    cur_item_.reset();
    it->second->ClearData();
  }
  // A change in a god slot also moves the selection there, so a piece just put on is shown at once
  // without a click.
  for (auto& [s, cell] : cells_) cell->SetSelect(s == change.slot);
  selected_slot_ = change.slot;
  RefreshPanel();
}

void EquipGodUpLvPage::RefreshPanel() {
  if (!view_ || !cur_item_) return;
  ++refresh_count_;
  ItemConfigPtr cfg = ItemData::Config(cur_item_->item_id);
  if (auto* big = Node<engine::ImageView>(view_, "img_god_big")) {
    big->SetVisible(true);
    // The big picture goes by the config's icon, or by the item id when there is no config.
    big->LoadTexture(ResPath::GetEquipGodBigIcon(cfg ? cfg->icon : cur_item_->item_id));
  }
  SetText(view_, "txt_god_name", cfg ? cfg->name : std::string());
  const std::optional<UpgradeRow> row = ReadUpgradeRow(cur_item_->item_id);
  if (!row) return;
  if (engine::Node* second = view_->GetNode("layout_god_cost2")) second->SetVisible(row->consumes.size() >= 2);
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const int comb = OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0;
  // Both day gates must be reached, and the next piece must have an upgrade row of its own. With
  // open_day 10 on server day 9 the result is false, the button hides and the MaxGrade texts
  // appear.
  const bool upgradable = row->open_day <= day && row->comb_day <= comb && row->new_id > 0 &&
                          EquipData::GetCommonEquipUpgradeCfg(row->new_id).has_value();
  if (engine::Node* btn = view_->GetNode("btn_god_uplv")) btn->SetVisible(upgradable);
  SetAttrs(view_, "rich_god_cur_attr", cfg ? cfg->staitcAttrs : std::vector<AttrRecord>{}, "ffffff");
  if (upgradable) {
    // The layout has two cost places, so further inputs are not shown.
    for (std::size_t k = 0; k < 2 && k < row->consumes.size(); ++k)
      SetCost(view_, "txt_god_cost" + std::to_string(k + 1), Held(row->consumes[k].first), row->consumes[k].second);
    if (row->consumes.size() >= 2)
      if (auto* icon = Node<engine::ImageView>(view_, "img_god_cost2"))
        XUI::LoadIcon(icon, ItemIconPath(row->consumes[1].first), 30);
    ItemConfigPtr next = ItemData::Config(row->new_id);
    SetAttrs(view_, "rich_god_nxt_attr", next ? next->staitcAttrs : std::vector<AttrRecord>{}, "00ff00");
  } else {
    if (auto* t = Node<engine::Text>(view_, "txt_god_cost1")) {
      t->SetString(Language::Text("Common", "MaxGrade"));
      t->SetTextColor(kGreen);
    }
    SetText(view_, "txt_god_cost2", "");
    if (auto* rich = Node<engine::RichText>(view_, "rich_god_nxt_attr"))
      RichTextUtil::ParseRichText(rich, RichTextUtil::Escape(Language::Text("Common", "MaxGrade")), kAttrFont);
  }
  const int skill = cfg ? cfg->skillID : 0;
  SetSkill(view_, "cur", skill, cfg ? cfg->skillLevel : 0);
  // A skill above 0 implies that cfg is set, as the line that reads it falls back to 0; that is
  // why cfg needs no check here. The next skill is this same skill one level higher, not the one
  // in the next piece's config.
  if (skill > 0 && upgradable) SetSkill(view_, "nxt", skill, cfg->skillLevel + 1);
  else SetSkill(view_, "nxt", 0, 0);
}

void EquipGodUpLvPage::OnUpgrade() {
  // The request names the worn piece by its series, so nothing can be sent for an item without
  // one.
  if (!cur_item_ || !cur_item_->series || !EquipGodCtrl::Instance) return;
  EquipGodCtrl::Instance->SendUpLevelReq(*cur_item_->series);
}

void EquipGodUpLvPage::OnSuit() {
  if (!ViewManager::Instance) return;
  // The tip is opened first and then flushed with "myself", so the flush finds the view already
  // opened.
  ViewManager::Instance->Open(ViewName::SuitTip);
  ViewManager::Instance->FlushView(ViewName::SuitTip, 0, "myself");
}
