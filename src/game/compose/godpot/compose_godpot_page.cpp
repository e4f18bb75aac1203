/*
 * Runs the god-pot tab as two panels, one for upgrades and one for decomposing, both rebuilt from
 * the role, bag and table data of the moment. InitPage makes the widgets and subscribes to
 * notices; UpdateData and the sub-tab bar then decide which panel is shown and built. In the
 * decompose panel items_ holds the selection: UpdatePanelTwo fills it, OnSelectionChange brings
 * taps back into it, and Recount derives from it the ids that OnClickDecompose sends. Role and bag
 * notices only mark a panel dirty, and a timer does the building. DeleteMe undoes InitPage and
 * also runs from the destructor.
 */
#include "game/compose/godpot/compose_godpot_page.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/common/base_cell.h"
#include "game/common/colours.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/compose/cell/godpot_cells.h"
#include "game/compose/compose_data.h"
#include "game/compose/compose_view.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/role/role_ctrl.h"
#include "game/role/role_data.h"

namespace {

using json = nlohmann::json;

constexpr std::string_view kRecycleTable = "item/CommonItemBatchRecycleConfig";

std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Depends on the four currency keys being consecutive, as does FlushCurrencies, which adds an
// offset to the first one.
bool IsCurrency(int key) { return key >= OBJ_ATTR::PROP_ACTOR_SUPFURNACE1 && key <= OBJ_ATTR::PROP_ACTOR_SUPFURNACE4; }

// Amounts from tables times counts from the server stay at the int64 bounds instead of wrapping.
std::int64_t SaturatingMulAdd(std::int64_t sum, std::int64_t amount, std::int64_t num) {
  // The product of two int64 values has a magnitude of at most 2^126, so adding sum still fits in
  // 128 bits and the bounds can be tested after the arithmetic.
  const __int128 r = static_cast<__int128>(sum) + static_cast<__int128>(amount) * num;
  if (r > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
  if (r < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(r);
}

using node_util::Show;

using node_util::SetText;

std::vector<CfgAttr> ToCfg(const ComposeAttrList& list) {
  std::vector<CfgAttr> out;
  out.reserve(list.size());
  for (const ComposeAttr& a : list) out.push_back(CfgAttr{a.type, static_cast<double>(a.value), 0, a.add});
  return out;
}

// The first value of a flushed list ({"1": v} as flushes merge lists).
std::optional<int> FirstOf(const json& v) {
  // So 2, [2] and {"1": 2} all give 2, while [], {} and the string "2" give nothing. The emptiness
  // and key checks come before the lookups because a const json must not be indexed at a missing
  // place.
  const json* first = &v;
  if (v.is_array()) first = v.empty() ? nullptr : &v[0];
  if (v.is_object()) first = v.contains("1") ? &v["1"] : nullptr;
  if (!first || !first->is_number_integer()) return std::nullopt;
  return first->get<int>();
}

}  // namespace

// For example, key "7" with superFurnaceLevelForClient [2, 3, 5] and addItems [10, 20] becomes id
// 7, layer 2, position 3, level 5 and yields {10, 20, 0, 0}. A null or non-object record gives an
// empty map.
std::unordered_map<int, GodPotRecycleRow> ComposeGodpotPage::ReadRecycleGroup(const json* record) {
  std::unordered_map<int, GodPotRecycleRow> out;
  if (!record || !record->is_object()) return out;
  for (auto it = record->begin(); it != record->end(); ++it) {
    const std::optional<int> id = LooseNumberAs<int>(json(it.key()), "item id");
    const json& row = it.value();
    const json* level =
        row.is_object() && row.contains("superFurnaceLevelForClient") ? &row["superFurnaceLevelForClient"] : nullptr;
    if (!id || !level || !level->is_array() || level->size() < 3) {
      // Logged once per key, since the group can be read again during a session.
      if (engine::logging::FirstTime("godpot recycle " + it.key()))
        Log("[ComposeGodpotPage] recycle group row ", it.key(), " has no god-pot level, skipped");
      continue;
    }
    GodPotRecycleRow r;
    // A value that can't be converted counts as 0 and the row is kept; for the position, 0 then
    // means the whole layer.
    r.layer = LooseNumberAs<int>((*level)[0], "layer").value_or(0);
    r.position = LooseNumberAs<int>((*level)[1], "position").value_or(0);
    r.level = LooseNumberAs<int>((*level)[2], "level").value_or(0);
    // Entries past the fourth are ignored, and a shorter list leaves the remaining yields at 0.
    if (const auto add = row.find("addItems"); add != row.end() && add->is_array())
      for (std::size_t j = 0; j < r.add_items.size() && j < add->size(); ++j)
        r.add_items[j] = LooseNumberAs<std::int64_t>((*add)[j], "addItems").value_or(0);
    // Should two keys convert to the same id, the first one met stays.
    out.emplace(*id, r);
  }
  return out;
}

ComposeGodpotPage::ComposeGodpotPage() = default;

// The call resolves to this class's own DeleteMe, as virtual calls in a destructor do.
ComposeGodpotPage::~ComposeGodpotPage() { DeleteMe(); }

const std::unordered_map<int, GodPotRecycleRow>& ComposeGodpotPage::RecycleGroup() {
  TablePtr doc =
      ConfigManager::Instance ? ConfigManager::Instance->GetServerConfig(std::string(kRecycleTable)) : nullptr;
  TablePtr record = doc ? At1(doc, kRecycleGroup) : nullptr;
  // Parsed once per document: the registry hands out the same one until it is read again.
  if (record.get() != recycle_doc_.get() || !record) {
    // With no record this runs on every call and leaves the map empty, so rows of an earlier
    // document do not linger. Don't hold the returned reference across another call that may
    // refill the map.
    recycle_doc_ = record;
    recycle_rows_ = ReadRecycleGroup(record.get());
  }
  return recycle_rows_;
}

void ComposeGodpotPage::InitPage(XuiBaseView* view) {
  // A second set-up without a release builds on the same layout: let the first go.
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  sub_index_ = 1;
  first_build_ = true;
  // is_checkhook_ is left out of this reset on purpose of its lifetime: it outlasts a release, and
  // the check mark below is drawn from it.
  chosen_ids_.clear();
  counted_ids_.clear();
  yields_.fill(0);
  items_.clear();
  fed_.clear();

  const std::string up = "layout_godpot_up";
  layer_list_ = MakeComposeList(*view_, "ph_godpot_layer_list", up, MakeRenderFactory<GodPotUpLvRender>(), 4);
  suit_list_ = MakeComposeList(*view_, "ph_godpot_suit_list", up, MakeRenderFactory<GodPotSpecAttrRender>(), 1);
  attr_list_ = MakeComposeList(*view_, "ph_godpot_attr_list", up, MakeRenderFactory<GodPotAllAttrRender>(), 0);
  if (std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_godpot_power")) {
    if (engine::Node* parent = view_->GetNode(up)) {
      power_bar_ = NumberBar::Create();
      power_bar_->SetName("godpot_power_num");
      power_bar_->SetRootPath(ResPath::GetCommonPath("num_102_"));
      power_bar_->SetGravity(NumberBarGravity::Center);
      power_bar_->SetSpace(-2);
      power_bar_->SetPosition(ph->x, ph->y);
      power_bar_->SetNumber(0);
      parent->AddChild(power_bar_, 20);
    }
  }
  grid_ = MakePlaceholderGrid(*view_, "ph_godpot_decompose_grid", "layout_godpot_decompose", "godpot_decompose_grid", 4,
                              BaseCell::kSize + 5, MakeRenderFactory<GodPotDecomposeRender>());
  // The grid takes the touches of its cells; a tap is the cell's own flip, which tells the tab.
  if (grid_) {
    grid_->SetSelectEnabled(false);
    grid_->SetSelectCallBack([](BaseRender* cell) {
      if (auto* c = dynamic_cast<GodPotDecomposeRender*>(cell)) c->OnToggle();
    });
  }
  Show(view_, "img_godpot_checkhook", is_checkhook_);
  XUI::AddClickEventListener(view_->GetNode("btn_godpot_decompose"), [this](engine::Node*) { OnClickDecompose(); });
  XUI::AddClickEventListener(view_->GetNode("layout_godpot_checkbox"), [this](engine::Node*) { OnClickSelectAll(); });

  // A title missing from the language table falls back to its number, so the bar still gets two
  // tabs.
  std::vector<std::string> titles;
  for (int i = 1; i <= 2; ++i) titles.push_back(Language::Get("Compose", "GodPotTab", i).value_or(std::to_string(i)));
  if (engine::Node* host = view_->GetNode("layout_godpot_tabbar")) {
    tabbar_ = std::make_unique<Tabbar>();
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_2_normal");
    auto c3 = [](std::string_view hex) {
      const COLOR3B c = Str2C3b(hex);
      return engine::Color3B{c.r, c.g, c.b};
    };
    style.title_colours = std::pair{c3("fff999"), c3("bdaa93")};
    tabbar_->CreateWithNameList(
        host, 0, 0, [this](int i) { SelectSubTab(i); }, titles, false, style);
    tabbar_->SetSpaceInterval(10);
    tabbar_->ChangeToIndex(sub_index_);
  }
  if (RoleData::Instance)
    attr_token_ =
        RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) { OnRoleAttrChange(key); });
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) { OnBagChange(c); });
}

// The keys are independent and one flush may carry several of them. flush_selected is handled last
// because a rebuild of the decompose panel by the earlier steps resets the selection to the rule,
// which would undo a tap applied before it.
void ComposeGodpotPage::UpdateData(const json& param_t) {
  if (!view_) return;
  if (param_t.contains("all")) {
    UpdateTabRemind();
    ShowSubTab();
    FlushCurrencies();
  }
  if (auto it = param_t.find("sub_index"); it != param_t.end()) {
    UpdateTabRemind();
    const int n = FirstOf(*it).value_or(1);
    if (tabbar_) {
      tabbar_->SelectIndex(n);
    } else {
      SelectSubTab(n);
    }
    FlushCurrencies();
  }
  if (auto it = param_t.find("flush_selected"); it != param_t.end()) OnSelectionChange(*it);
}

void ComposeGodpotPage::DeleteMe() {
  // The notice and timer callbacks hold a bare this and use the widgets, so they are let go before
  // anything they touch.
  attr_token_.Reset();
  bag_token_.Reset();
  scroll_timer_ = TimerHandle();
  rebuild_timer_ = TimerHandle();
  one_dirty_ = two_dirty_ = false;
  layer_list_.reset();
  suit_list_.reset();
  attr_list_.reset();
  grid_.reset();
  fed_.clear();
  // The bar is a child of a layout node, so dropping the page's reference alone would leave it on
  // screen.
  if (power_bar_) power_bar_->RemoveFromParent();
  power_bar_ = nullptr;
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  items_.clear();
  view_ = nullptr;
}

void ComposeGodpotPage::UpdateTabRemind() {
  if (!tabbar_) return;
  RemindManager* rm = RemindManager::Instance;
  tabbar_->SetRemindByIndex(1, rm && rm->GetRemind(RemindName::GodPotUpgrade) > 0);
  tabbar_->SetRemindByIndex(2, rm && rm->GetRemind(RemindName::GodPotDecompose) > 0);
}

void ComposeGodpotPage::SelectSubTab(int n) {
  // Anything below 2 becomes 1 and anything above becomes 2, so an index of 5 opens the decompose
  // panel.
  sub_index_ = n >= 2 ? 2 : 1;
  ShowSubTab();
}

// Each switch rebuilds the panel it shows, so coming back to the decompose panel replaces choices
// made by hand with the default selection.
void ComposeGodpotPage::ShowSubTab() {
  Show(view_, "layout_godpot_up", sub_index_ == 1);
  Show(view_, "layout_godpot_decompose", sub_index_ == 2);
  if (sub_index_ < 2) {
    UpdatePanelOne();
  } else {
    UpdatePanelTwo();
  }
}

void ComposeGodpotPage::FlushCurrencies() {
  // Each panel has its own set of labels and both are written together, whichever is visible.
  for (int j = 1; j <= kCurrencies; ++j) {
    const std::string amount = std::to_string(RoleAttr(OBJ_ATTR::PROP_ACTOR_SUPFURNACE1 + j - 1));
    SetText(view_, "txt_godpot_coin_" + std::to_string(j), amount);
    SetText(view_, "txt_godpot_dcoin_" + std::to_string(j), amount);
  }
}

// One pass over the layers gathers the layer rows, the suit rows and the attribute total, which
// then feed the lists and the power bar.
void ComposeGodpotPage::UpdatePanelOne() {
  if (!view_) return;
  ++panel_one_builds_;
  ComposeData* data = ComposeData::Instance;
  std::vector<GodPotLayerRow> layers;
  std::vector<GodPotSuitRow> suits;
  std::vector<CfgAttr> total;
  int scroll_to = 1;
  for (int n = 1; n <= ComposeData::GodPotLayMax; ++n) {
    // Every n up to GodPotLayMax must map to a type, since the result is dereferenced here.
    const int type = *ComposeData::GodPotLayToType(n);
    const std::map<int, SlotForgeEntry>* stored = data ? data->GetGodPotDataByType(type) : nullptr;
    const GodPotOpen open = data ? data->CheckGodPotOneTypeOpen(type) : GodPotOpen{};
    // This is a 1-based place in the list, not the layer number, as closed layers may be left out.
    // With two rows already added, an open layer gets 3; the last open layer wins.
    if (first_build_ && open.open) scroll_to = static_cast<int>(layers.size()) + 1;
    // Stored positions count towards the total whether or not their layer is open or listed.
    if (stored)
      for (const auto& [pos, e] : *stored)
        if (std::optional<ComposeAttrList> attrs = ComposeData::GetGodPotOneTypeOnePosOneLvAttr(type, e.key, e.lv))
          total = CommonDataManager::AddAttr(total, ToCfg(*attrs));
    GodPotLayerRow row;
    row.ty = type;
    if (stored) row.godpot_info = *stored;
    row.is_cur_open = open.open;
    row.match_cond1 = open.compose_cond.value_or(false);
    row.match_cond2 = open.prev_layer_cond.value_or(false);
    // The first two layers are listed even while closed. Their suit row is shown in any case, but
    // its attributes join the total only when the whole layer is at the top.
    if (n <= 2 || open.open) {
      if (std::optional<ComposeAttrList> suit = ComposeData::GetGodPotOneTypeOneLvSuitAttr(n, 5)) {
        const bool top = data && data->IsGodPotOneTypeAllTop(type);
        if (top) total = CommonDataManager::AddAttr(total, ToCfg(*suit));
        suits.push_back(GodPotSuitRow{
            n,
            RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(CommonDataManager::AddAttr({}, ToCfg(*suit)))),
            top});
      }
      layers.push_back(std::move(row));
      continue;
    }
    // A closed upper layer shows once the layer below it has begun.
    const std::map<int, SlotForgeEntry>* below = data ? data->GetGodPotDataByType(type - 1) : nullptr;
    // The lookup by type - 1 needs the types to run in step with the layers. A single position
    // above level 0 is enough to count as begun.
    const bool begun =
        below && std::any_of(below->begin(), below->end(), [](const auto& p) { return p.second.lv > 0; });
    if (begun) layers.push_back(std::move(row));
  }
  const std::vector<AttrRecord> records = CommonDataManager::ToAttrRecords(total);
  if (attr_list_) attr_list_->SetDataList(RoleData::FormatRoleAttrStr(records));
  if (layer_list_) layer_list_->SetDataList(layers);
  if (suit_list_) suit_list_->SetDataList(suits);
  if (power_bar_) {
    // The fight number depends on the profession and uses the same records as the attribute list,
    // so the two agree.
    const int prof = static_cast<int>(RoleAttr(OBJ_ATTR::ACTOR_PROF));
    power_bar_->SetNumber(
        EquipData::Instance ? static_cast<std::int64_t>(EquipData::Instance->GetFightNumByAttrs(prof, records)) : 0);
  }
  // Only the first build after InitPage scrolls; later refreshes leave the player's place in the
  // list alone.
  if (!first_build_) return;
  first_build_ = false;
  scroll_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [this, scroll_to] {
        if (layer_list_) layer_list_->SetSelectItemToTop(scroll_to);
      },
      kScrollDelay));
}

// Rebuilds the selection from scratch out of the bag, keeping only items that have a row in the
// recycle group.
void ComposeGodpotPage::UpdatePanelTwo() {
  if (!view_) return;
  ++panel_two_builds_;
  items_.clear();
  const auto& group = RecycleGroup();
  ComposeData* data = ComposeData::Instance;
  if (ItemData::Instance) {
    items_.reserve(ItemData::Instance->GetBagItemDataList().size());
    for (const auto& [grid, item] : ItemData::Instance->GetBagItemDataList()) {
      if (!item) continue;
      auto row = group.find(item->item_id);
      if (row == group.end()) continue;
      const GodPotRecycleRow& r = row->second;
      const std::optional<int> type = ComposeData::GodPotLayToType(r.layer);
      DecomposeItem d;
      d.item = item;
      d.item_id = item->item_id;
      d.num = item->num;
      if (data && type) {
        // An item for one position is compared with that position, any other with the whole layer.
        // For a level 5 item, a position at 4 sets the flag and one at 5 does not; for a layer at
        // 5, 5, 4, 5 the flag is set, because one position is still lower.
        if (r.position >= 1 && r.position <= 4) {
          const std::optional<SlotForgeEntry> e = data->GetGodPotOnePosDataByType(*type, r.position);
          d.is_not_active = e && e->lv < r.level;
        } else if (const auto* stored = data->GetGodPotDataByType(*type)) {
          d.is_not_active =
              std::any_of(stored->begin(), stored->end(), [&](const auto& p) { return p.second.lv < r.level; });
        }
      }
      // With the box off, only items whose level has been reached are chosen; with it on, all of
      // them are.
      d.is_selected = !d.is_not_active || is_checkhook_;
      items_.push_back(std::move(d));
    }
  }
  Recount();
  FeedGrid();
}

// The build's own rule: each chosen id once, counted at its first stack's num.
void ComposeGodpotPage::Recount() {
  chosen_ids_.clear();
  counted_ids_.clear();
  yields_.fill(0);
  const auto& group = RecycleGroup();
  for (const DecomposeItem& d : items_) {
    // The selected test comes first so that an unselected stack does not claim the id. If id 7 has
    // selected stacks of 3 and 5 and yields 10 a unit, the id is listed once and 30 is added.
    if (!d.is_selected || !counted_ids_.insert(d.item_id).second) continue;
    chosen_ids_.push_back(d.item_id);
    auto row = group.find(d.item_id);
    if (row == group.end()) continue;
    for (std::size_t j = 0; j < yields_.size(); ++j)
      if (row->second.add_items[j] > 0) yields_[j] = SaturatingMulAdd(yields_[j], row->second.add_items[j], d.num);
  }
  FlushYields();
}

void ComposeGodpotPage::FlushYields() {
  for (int j = 1; j <= kCurrencies; ++j)
    SetText(view_, "txt_godpot_yield_" + std::to_string(j), std::to_string(yields_[static_cast<std::size_t>(j - 1)]));
}

// Drawing an item cell is the costly part of a build: a cell whose bag record is the one it
// shows already only has its mark set.
void ComposeGodpotPage::FeedGrid() {
  if (!grid_) return;
  // With an equal count, cells are updated in place and fed_ stays matched to items_ by index; any
  // other count replaces the whole list.
  if (fed_.size() == items_.size()) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const DecomposeItem& d = items_[i];
      BaseRender* cell = grid_->GetCell(static_cast<int>(i));
      // Casting through the pointer gives null instead of throwing when the cell holds no such
      // row.
      auto* row = cell ? std::any_cast<GodPotDecomposeRow>(&cell->data) : nullptr;
      if (!row) continue;
      if (fed_[i] != d.item) {
        fed_[i] = d.item;
        cell->SetData(GodPotDecomposeRow{*d.item, d.is_selected});
        continue;
      }
      // The flag is written into the cell's own data as well as its mark, because
      // OnSelectionChange reads a difference between that data and items_ as a tap.
      row->is_selected = d.is_selected;
      if (auto* c = dynamic_cast<GodPotDecomposeRender*>(cell)) c->GetMark()->SetVisible(d.is_selected);
    }
    return;
  }
  std::vector<GodPotDecomposeRow> rows;
  rows.reserve(items_.size());
  fed_.clear();
  for (const DecomposeItem& d : items_) {
    rows.push_back(GodPotDecomposeRow{*d.item, d.is_selected});
    fed_.push_back(d.item);
  }
  grid_->SetDataList(rows);
}

// Every stack of an id follows the tap; the chosen ids and yields are counted again rather
// than patched, so taps merged into one flush (or two stacks of one id) stay consistent.
void ComposeGodpotPage::OnSelectionChange(const json& param) {
  std::map<int, bool> wanted;
  // The cells are scanned as well as the param because merged flushes may carry only the last tap.
  // If ids 7 and 9 were tapped and the param names only 9, the cell of 7 still differs from items_
  // and is picked up.
  if (grid_) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
      const BaseRender* cell = grid_->GetCell(static_cast<int>(i));
      const GodPotDecomposeRow* row = cell ? cell->GetDataAs<GodPotDecomposeRow>() : nullptr;
      // The id must match too, so the flag of a cell showing another item is not applied to this
      // one.
      if (row && row->item.item_id == items_[i].item_id && row->is_selected != items_[i].is_selected)
        wanted[items_[i].item_id] = row->is_selected;
    }
  }
  if (param.is_object()) {
    const auto id = param.find("item_id");
    const auto on = param.find("is_selected");
    // Written after the scan, so for the same id the param has the last word.
    if (id != param.end() && id->is_number_integer() && on != param.end() && on->is_boolean())
      wanted[id->get<int>()] = on->get<bool>();
  }
  bool changed = false;
  for (DecomposeItem& d : items_) {
    auto it = wanted.find(d.item_id);
    if (it == wanted.end()) continue;
    changed = changed || d.is_selected != it->second;
    d.is_selected = it->second;
  }
  Recount();
  // The tapped cell drew its own mark; the other stacks of its id follow.
  if (changed || !wanted.empty()) FeedGrid();
}

void ComposeGodpotPage::OnClickDecompose() {
  // Sends ids without counts and leaves items_ untouched; the grid changes once the bag notice
  // arrives.
  if (RoleCtrl::Instance) RoleCtrl::Instance->SendItemBatchRecycleReq(kRecycleGroup, chosen_ids_);
}

void ComposeGodpotPage::OnClickSelectAll() {
  engine::Node* mark = view_ ? view_->GetNode("img_godpot_checkhook") : nullptr;
  // The new state is the opposite of what the mark shows, or of the stored flag when the layout
  // has no mark. The rebuild then drops choices made by hand, and unticking still leaves the
  // reached items chosen.
  is_checkhook_ = mark ? !mark->IsVisible() : !is_checkhook_;
  if (mark) mark->SetVisible(is_checkhook_);
  UpdatePanelTwo();
}

void ComposeGodpotPage::OnRoleAttrChange(int key) {
  // Currency amounts don't enter the decompose selection or its yields, so only the first panel is
  // asked for.
  if (!IsCurrency(key)) return;
  AskRebuild(true, false);
}

void ComposeGodpotPage::OnBagChange(const BagItemChange& change) {
  // A change that names no item could concern either panel, so both are rebuilt.
  if (!change.item_id) {
    AskRebuild(true, true);
    return;
  }
  const bool upgrade = ComposeData::Instance && ComposeData::Instance->IsGodPotUpgradeItem(*change.item_id);
  const bool recycle = RecycleGroup().contains(*change.item_id);
  if (upgrade || recycle) AskRebuild(upgrade, recycle);
}

// Notices of one frame are answered together: each panel is built once at most.
void ComposeGodpotPage::AskRebuild(bool one, bool two) {
  if (!view_) return;
  // The flags are merged before the timer check, so a request made while a timer is pending is
  // served by that run. A currency notice followed by a recyclable item's notice gives one run
  // that builds both panels.
  one_dirty_ = one_dirty_ || one;
  two_dirty_ = two_dirty_ || two;
  if (rebuild_timer_.Active()) return;
  rebuild_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
      [this] {
        const bool up = one_dirty_, down = two_dirty_;
        // Cleared before building, so a request raised during the build is not wiped out
        // afterwards.
        one_dirty_ = two_dirty_ = false;
        if (up) UpdatePanelOne();
        if (down) UpdatePanelTwo();
        if (up) FlushCurrencies();
      },
      0));
}
