/*
 * Runs the decompose tab from set-up to release. InitPage chooses the sub-tabs and builds the
 * widgets; UpdateData and sub-tab clicks set cur_type_ and rebuild the list from the top, while
 * bag changes rebuild it in place. RebuildList fills shown_, whose order is also the grid's, and a
 * grid selection comes back through SelectEntry to FlushSelectPane. The selection is kept both as
 * a position and as an item id, so that a reordered list can be noticed. The buttons only send a
 * request, some after a confirmation, and the view changes when the bag does.
 */
#include "game/bag/decompose/decompose_page.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "engine/log.h"
#include "game/bag/decompose/decompose_ctrl.h"
#include "game/bag/decompose/decompose_item_cell.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/other/other_data.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

constexpr double kOutputSlotW = 80;
constexpr int kSiXiangTypeLow = 35;
constexpr int kSiXiangTypeHigh = 38;
constexpr int kSiXiangAskTier = 10;

// Counts as 0 while there is no item model, so the list then treats each item as not held.
std::int64_t Held(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// The label of a recycle type's sub-tab; empty hides the type.
std::string TabLabel(int type) {
  return Language::GetByKey("Bag", "DecomposeTabGroup", std::to_string(type)).value_or("");
}

bool HasLabel(int type) { return Language::GetByKey("Bag", "DecomposeTabGroup", std::to_string(type)).has_value(); }

template <class T>
T* Node(XuiBaseView* v, const std::string& name) {
  return v ? v->GetNode<T>(name) : nullptr;
}

// The first element of a flushed list ({"1": v} as flushes merge lists, or a plain list).
std::optional<int> FirstOf(const nlohmann::json& v) {
  // Accepts 5, [5] and {"1": 5} alike, each giving 5. An empty list, an object without "1" or a
  // value that is not an integer gives nothing.
  const nlohmann::json* first = &v;
  if (v.is_array()) first = v.empty() ? nullptr : &v[0];
  if (v.is_object()) first = v.contains("1") ? &v["1"] : nullptr;
  if (!first || !first->is_number_integer()) return std::nullopt;
  return first->get<int>();
}

}  // namespace

// Defined here, where Alert is a complete type; the header only forward-declares it.
DecomposePage::DecomposePage() = default;
DecomposePage::~DecomposePage() = default;

BaseCell* DecomposePage::GetOutputCell(int k) const {
  return k >= 1 && k <= 3 ? out_cells_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

void DecomposePage::InitPage(XuiBaseView* view) {
  // A second set-up without a release builds on the same layout: let the first go.
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  types_.clear();
  tab_of_type_.clear();
  std::vector<std::string> names;
  if (DecomposeCtrl* ctrl = DecomposeCtrl::Instance) {
    for (int type : ctrl->GetRecycleTypes()) {
      if (!HasLabel(type)) continue;
      if (std::find(std::begin(kNeverOffered), std::end(kNeverOffered), type) != std::end(kNeverOffered)) continue;
      const std::string label = TabLabel(type);
      // Only the day limits are checked here, not the player's circle, so a type can have a
      // sub-tab and still show an empty grid.
      if (label.empty() || ctrl->GetRecycleItemsByType(type).empty()) continue;
      types_.push_back(type);
      // Taken after the push, so tabs count from 1: the first type kept is tab 1 and sits at
      // types_[0].
      tab_of_type_[type] = static_cast<int>(types_.size());
      names.push_back(label);
    }
  }
  sel_cell_ = ItemCellIn(view_->GetNode("layout_decompose_sel"));
  if (sel_cell_) sel_cell_->SetName("decompose_sel_cell");
  for (std::size_t k = 0; k < out_cells_.size(); ++k) {
    out_cells_[k] = ItemCellIn(view_->GetNode("layout_output_" + std::to_string(k + 1)));
    if (out_cells_[k]) out_cells_[k]->SetName("decompose_output_cell_" + std::to_string(k + 1));
  }
  grid_ = MakePlaceholderGrid(*view_, "ph_decompose_grid", "layout_decompose", "decompose_grid", 2,
                              DecomposeItemCell::kHeight, MakeRenderFactory<DecomposeItemCell>());
  // Cells without an entry are ignored. The index handed on is a position in shown_, so the grid
  // must always be given that same list.
  grid_->SetSelectCallBack([this](BaseRender* cell) {
    if (!cell || !cell->GetDataAs<const RecycleEntry*>()) return;
    SelectEntry(cell->GetIndex());
  });
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { OnBagChange(); });
  XUI::AddClickEventListener(view_->GetNode("btn_decompose"), [this](engine::Node*) { OnClickDecompose(1); });
  XUI::AddClickEventListener(view_->GetNode("btn_decompose_all"), [this](engine::Node*) { OnClickDecompose(2); });
  // The names were pushed in step with types_, so tab i stands for types_[i - 1]. A name added or
  // dropped on one side alone would shift the later tabs to the wrong type.
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->CreateWithNameList(
      view_->GetNode("layout_decompose_tabbar"), 0, 0, [this](int i) { SelectSubTab(i); }, names);
  // Selecting leads to RebuildList and FlushSelectPane, which use the grid and the item cells, so
  // the first selection comes after all of them exist.
  if (!types_.empty()) tabbar_->SelectIndex(1);
}

void DecomposePage::UpdateData(const nlohmann::json& param_t) {
  if (!view_ || !tabbar_) return;
  const ViewManager* vm = ViewManager::Instance;
  // Shows or hides a sub-tab according to whether its related window may be opened. Nothing
  // changes if the type has no sub-tab or there is no ViewManager.
  auto gate = [&](int type, std::string_view window, int tab) {
    auto it = tab_of_type_.find(type);
    if (it != tab_of_type_.end() && vm) tabbar_->SetToggleVisible(it->second, vm->CanShowUi(window, tab));
  };
  gate(kBaguaType, ViewName::Role, TabIndex::role_bagua);
  gate(kAtlasType, ViewName::Atlas, TabIndex::tujian_tujian);
  if (auto it = param_t.find("tabbarIndex"); it != param_t.end()) {
    // A type without a sub-tab keeps the sub-tab the player was on.
    if (std::optional<int> type = FirstOf(*it)) {
      auto t = tab_of_type_.find(*type);
      if (t != tab_of_type_.end()) tabbar_->ChangeToIndex(t->second);  // rebuilt once below
    }
  }
  // Read back from the tab bar whether or not a type was asked for. With no valid tab the type
  // becomes 0, for which RebuildList shows an empty list.
  const int tab = tabbar_->GetCurSelectIndex();
  cur_type_ = tab >= 1 && tab <= static_cast<int>(types_.size()) ? types_[static_cast<std::size_t>(tab - 1)] : 0;
  RebuildList(true);
}

// The bag notification goes first so that no bag change can reach a half-released page. Clearing
// view_ makes later UpdateData and FlushSelectPane calls return at once. The sub-tab types stay
// until the next InitPage refills them.
void DecomposePage::DeleteMe() {
  bag_token_.Reset();
  alert_.reset();
  grid_.reset();
  if (sel_cell_) sel_cell_->RemoveFromParent();
  sel_cell_.reset();
  for (auto& c : out_cells_) {
    if (c) c->RemoveFromParent();
    c.reset();
  }
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  shown_.clear();
  selected_index_ = -1;
  selected_item_.reset();
  view_ = nullptr;
}

void DecomposePage::SelectSubTab(int tab) {
  if (tab < 1 || tab > static_cast<int>(types_.size())) return;
  cur_type_ = types_[static_cast<std::size_t>(tab - 1)];
  RebuildList(true);
}

// With to_top the grid returns to page 1 and the selection starts over. Without it the old
// selection is left untouched, and the caller must check that it still fits the new order, as
// OnBagChange does.
void DecomposePage::RebuildList(bool to_top) {
  shown_.clear();
  if (DecomposeCtrl* ctrl = DecomposeCtrl::Instance; ctrl && cur_type_ > 0) {
    const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
    const int merge_day = OtherData::Instance ? OtherData::Instance->GetCombindDays() : 0;
    const std::int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
    for (const RecycleEntry* e : ctrl->GetRecycleItemsByType(cur_type_)) {
      // A missing openday counts as 1 here, so while the open day is 0 an entry without a limit is
      // held back too, although the controller's own check lets it through.
      if (e->openday.value_or(1) > open_day) continue;
      if (e->combineday.value_or(0) > merge_day) continue;
      // Both ends are included: with a range of 3 to 8, a player at 3 or 8 sees the entry and one
      // at 2 does not. A missing RoleData counts as circle 0.
      if (e->circle && (circle < e->circle->first || circle > e->circle->second)) continue;
      shown_.push_back(e);
    }
    // Held items first, each group by item id (a key pair, so no id can overflow it).
    std::vector<std::tuple<bool, int, const RecycleEntry*>> keyed;
    keyed.reserve(shown_.size());
    // The key is true for items not held, and false sorts first. With 10 (none held), 20 (five)
    // and 30 (one), the order becomes 20, 30, 10.
    for (const RecycleEntry* e : shown_) keyed.emplace_back(Held(e->item_id) <= 0, e->item_id, e);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
      return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) shown_[i] = std::get<2>(keyed[i]);
  }
  if (!grid_) return;
  grid_->SetDataList(shown_);
  if (!to_top) return;
  grid_->ChangeToPage(1);
  selected_index_ = -1;
  selected_item_.reset();
  // An empty list has no cell to select, so the pane is cleared directly.
  if (shown_.empty()) {
    FlushSelectPane();
  } else {
    grid_->SelectCellByIndex(0);
  }
}

void DecomposePage::SelectEntry(int index) {
  // Positions count from 0 here, unlike sub-tabs. A position beyond the list is ignored and the
  // current selection stays.
  if (index < 0 || index >= static_cast<int>(shown_.size())) return;
  selected_index_ = index;
  selected_item_ = shown_[static_cast<std::size_t>(index)]->item_id;
  FlushSelectPane();
}

void DecomposePage::OnBagChange() {
  RebuildList(false);
  // Using up an item can move it. With 20 and 30 held and 10 not, the list is 20, 30, 10; once the
  // last 20 is gone it is 30, 10, 20. Position 0 now names 30 instead of the selected 20, so the
  // selection restarts at the first cell. If the item kept its position, only the pane is
  // refreshed.
  const bool moved = selected_item_ && (selected_index_ < 0 || selected_index_ >= static_cast<int>(shown_.size()) ||
                                        shown_[static_cast<std::size_t>(selected_index_)]->item_id != *selected_item_);
  if (moved) {
    selected_index_ = -1;
    selected_item_.reset();
    if (grid_ && !shown_.empty()) {
      grid_->SelectCellByIndex(0);
      return;
    }
  }
  FlushSelectPane();
}

// Safe to call with nothing selected: the entry is then null, the item cell is cleared, the held
// text is emptied and all output slots are hidden.
void DecomposePage::FlushSelectPane() {
  if (!view_) return;
  const RecycleEntry* e =
      DecomposeCtrl::Instance && selected_item_ ? DecomposeCtrl::Instance->GetRecycleEntry(*selected_item_) : nullptr;
  if (e && e->recycle_type != cur_type_) {
    // The by-item index may hold the id under another type: the shown entry is the one.
    e = selected_index_ >= 0 && selected_index_ < static_cast<int>(shown_.size())
            ? shown_[static_cast<std::size_t>(selected_index_)]
            : nullptr;
  }
  if (sel_cell_) {
    if (e) {
      sel_cell_->SetData(OneUnboundItem(e->item_id));
    } else {
      sel_cell_->ClearData();
    }
  }
  const std::int64_t held = e ? Held(e->item_id) : 0;
  if (auto* t = Node<engine::Text>(view_, "txt_have_num"))
    t->SetString(held > 0 ? FormatText(Language::Text("Bag", "HaveNumText"), held) : std::string());
  if (auto* caption = view_->GetNode("txt_have_caption")) caption->SetVisible(held > 0);
  // Outputs beyond the three cells are not shown.
  const std::size_t outputs = e ? std::min(e->addItems.size(), out_cells_.size()) : 0;
  engine::Node* row = view_->GetNode("layout_decompose_outputs");
  const double row_w = row ? row->GetContentSize().width : kOutputSlotW * 3;
  // Centres the used slots in the row: in a row 240 wide, two outputs start at (240 - 160) / 2 =
  // 40 and stand at 40 and 120, while three start at 0.
  const double x0 = (row_w - kOutputSlotW * static_cast<double>(outputs)) / 2;
  for (std::size_t k = 0; k < out_cells_.size(); ++k) {
    const std::string n = std::to_string(k + 1);
    engine::Node* slot = view_->GetNode("layout_output_" + n);
    const bool shown = k < outputs;
    if (slot) {
      slot->SetVisible(shown);
      slot->SetPosition(x0 + kOutputSlotW * static_cast<double>(k), slot->GetPosition().y);
    }
    if (!shown) continue;
    const AwardRecord& out = e->addItems[k];
    if (out_cells_[k]) out_cells_[k]->SetData(ItemData::AwardToItem(out));
    if (auto* icon = Node<engine::ImageView>(view_, "img_output_icon_" + n))
      XUI::LoadIcon(icon, DecomposeOutputIcon(out), 22);
    // A positive type is money and is read from the role; anything else is counted in the bag by
    // id, with a missing id taken as 0.
    const std::int64_t have = out.type > 0
                                  ? (RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(out.type) : 0)
                                  : Held(out.id.value_or(0));
    if (auto* t = Node<engine::Text>(view_, "txt_output_have_" + n)) t->SetString(std::to_string(have));
  }
}

// The mode is 1 from the decompose button and 2 from decompose-all, and is passed on unchanged.
// Only items whose config type is 35 to 38 with a tier of at least 10 need a confirmation: tier 9
// is sent at once, as is an item without a config.
void DecomposePage::OnClickDecompose(int mode) {
  if (!selected_item_) return;
  ItemConfigPtr cfg = ItemData::Config(*selected_item_);
  const bool ask = cfg && cfg->type >= kSiXiangTypeLow && cfg->type <= kSiXiangTypeHigh && cfg->tier >= kSiXiangAskTier;
  if (!ask) {
    Send(mode);
    return;
  }
  // A player who ticked "do not remind" is not asked again while the client runs.
  if (sixiang_no_remind_) {
    Send(mode);
    return;
  }
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(Language::Text("Bag", "DeComposeSiXiangTips"));
  alert_->SetShowCheckBox(true);
  alert_->SetCheckBoxLabel(Language::Text("Role", "ShowKuangText"));
  alert_->SetIsNolongerTips(sixiang_no_remind_);
  // Copied now because a bag change can move the selection while the question is open; the answer
  // must apply to the item that was asked about.
  const int item = *selected_item_;
  const int type = cur_type_;
  alert_->SetOkFunc([this, item, type, mode] {
    // The tick is stored only on OK, so closing the question any other way does not silence later
    // ones.
    if (alert_) sixiang_no_remind_ = alert_->GetIsNolongerTips();
    if (RoleCtrl::Instance) RoleCtrl::Instance->SendRecycleItem(type, item, mode);
  });
  alert_->Open();
}

void DecomposePage::Send(int mode) {
  // Type 0 means no sub-tab is current, so there is nothing to name in the request.
  if (!selected_item_ || cur_type_ <= 0) return;
  if (RoleCtrl::Instance) RoleCtrl::Instance->SendRecycleItem(cur_type_, *selected_item_, mode);
}
