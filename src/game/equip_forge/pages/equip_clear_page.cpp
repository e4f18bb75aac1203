/*
 * Runs the two tabs of the re-roll page: tab 1 picks an item, prices a re-roll and sends it with
 * the line locks, tab 2 picks a source and a target and sends an attribute transfer. A tap in a
 * grid stores a copy of the item, then the panes are rebuilt from that copy and the config tables.
 * Requests go out by item series, and the page changes when equipment or bag data changes or the
 * transfer result event arrives. InitPage must run first, since it builds the widgets before
 * wiring their events; DeleteMe drops the subscriptions and clears view_, which the flush methods
 * test.
 */
#include "game/equip_forge/pages/equip_clear_page.h"

#include <algorithm>
#include <map>
#include <utility>

#include "config/named_tables.h"
#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/guide/fun_open.h"
#include "game/other/other_data.h"
#include "game/role/attr_name.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

constexpr double kEqRowH = 100;
// Indexed like marks_: the marks light up in this order, so the one at -120 comes first and the
// unrotated one last.
constexpr double kMarkRotations[3] = {-120, 120, 0};
constexpr std::string_view kMaxColour = "f54500";
const std::string kPreviewIndent(11, ' ');

std::string Text(std::string_view key) { return Language::Text("EquipForge", key); }
// Numbered entry of a text group; a missing entry gives an empty string, so labels go blank
// instead of failing.
std::string Text(std::string_view key, int n) { return Language::Get("EquipForge", key, n).value_or(""); }

using node_util::Show;

// Does nothing when the view is null or the node is absent or not a rich text.
void SetRich(XuiBaseView* v, std::string_view name, const std::string& text, double size) {
  if (auto* r = v ? v->GetNode<engine::RichText>(name) : nullptr) RichTextUtil::ParseRichText(r, text, size);
}

std::string Coloured(std::string_view colour, std::string_view text) {
  return "{color;" + std::string(colour) + ";" + std::string(text) + "}";
}

// Gives 0 for an item without a config record, which FlushEqPane relies on to turn such bag items
// away.
int Tier(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  return cfg ? cfg->tier : 0;
}

int TypeOf(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  return cfg ? cfg->type : 0;
}

// Empty both for an item without config and for a type that belongs to no family; Offered accepts
// that empty value directly.
std::optional<int> FamilyOf(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  return cfg ? EquipData::GetSuitFamilyByItemType(cfg->type) : std::nullopt;
}

// True implies f holds a value, so callers may dereference the family once this has passed.
bool Offered(const std::vector<int>& families, std::optional<int> f) {
  return f && std::find(families.begin(), families.end(), *f) != families.end();
}

// Identity is the series, not the item id. Two records without a series never match, even if they
// are copies of one item.
bool SameItem(const ItemDataWrapper& a, const ItemDataWrapper& b) {
  return a.series && b.series && *a.series == *b.series;
}

// Returns a pointer into cfg, so the caller must keep that config alive while using the row, or
// copy the row out. The first range that holds the tier wins.
const EquipNonsuchAttrSmithRow* RowFor(const EquipSmithCfg& cfg, int tier) {
  for (const EquipNonsuchAttrSmithRow& row : cfg.nonsuch)
    if (row.equipTier.Holds(tier)) return &row;
  return nullptr;
}

// The low tier of the family's first refining row; nothing without rows.
std::optional<int> FirstTier(int family) {
  // Takes the first row as the lowest one, so it depends on the rows being listed by rising tier.
  const EquipSmithCfg cfg = EquipForgeData::GetEqClearCfg(family);
  if (cfg.nonsuch.empty()) return std::nullopt;
  return cfg.nonsuch.front().equipTier.from;
}

std::vector<XilianProp> RareAttrs(const ItemDataWrapper& item) { return EquipData::GetAllJiPingAtt(item); }

// Counts just the lines the transfer pane prints. The result picks the transfer cost by position
// and tells OnMoveAtt whether the target already carries attributes.
int NonNegativeCount(const ItemDataWrapper& item) {
  int k = 0;
  for (const XilianProp& p : RareAttrs(item)) k += p.value >= 0 ? 1 : 0;
  return k;
}

std::int64_t BagCount(int item_id) { return ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0; }

// One-based lookup for the cost tables, where the position is a count of attributes or locks or a
// line number. With three entries, 1 gives the first and 3 the last, while 0, 4 and negatives give
// null. The pointer lives as long as the list does.
template <class T>
const T* At(const std::vector<T>& list, std::int64_t n) {
  return n >= 1 && static_cast<std::uint64_t>(n) <= list.size() ? &list[static_cast<std::size_t>(n - 1)] : nullptr;
}

// Worn items in the slots of one family; an empty map when the family has no slots or the
// equipment data does not exist yet.
std::map<int, ItemPtr> WornOf(int family) {
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(family);
  if (!slots || !EquipData::Instance) return {};
  return EquipData::Instance->GetDataList2(*slots);
}

std::map<int, ItemPtr> BagItems() {
  return BagData::Instance ? BagData::Instance->GetBagShowData(1) : std::map<int, ItemPtr>{};
}

// Falls back to 1280 by 720 while no render unit exists, so the dismiss layers still get a usable
// size.
engine::Size ScreenSize() {
  return HandleRenderUnit::Instance
             ? engine::Size{HandleRenderUnit::Instance->GetWidth(), HandleRenderUnit::Instance->GetHeight()}
             : engine::Size{1280, 720};
}

}  // namespace

EquipClearPage::~EquipClearPage() = default;

// Turns re-roll progress into 0 to 3 lit marks. With need 10, a count of 3 compares 300 with 330
// and lights none, 4 lights one, 7 lights two and 10 lights three. With need 200 the third mark
// comes at 198, since 19800 is no longer below 99 * 200. The wide type keeps the products from
// overflowing.
int EquipClearPage::MarkCount(std::int64_t smith_count, std::int64_t need) {
  // Without a positive requirement there is nothing left to reach, so every mark is lit.
  if (need <= 0) return 3;
  // In hundredths, exactly: below 33 no mark, below 66 one, below 99 two.
  const __int128 r = static_cast<__int128>(smith_count) * 100;
  const __int128 n = need;
  if (r < 33 * n) return 0;
  if (r < 66 * n) return 1;
  if (r < 99 * n) return 2;
  return 3;
}

// Family 1 is offered unconditionally; the other two join once the server has been open for the
// configured number of days. A missing table or config leaves its family out, and a missing
// OtherData counts as day 0.
std::vector<int> EquipClearPage::OfferedFamilies() {
  std::vector<int> out = {1};
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  if (TablePtr t = NamedTables::Get("ClientOpenSiXiangCfg")) {
    if (auto open = FieldInt<int>(*t, "openday"); open && day >= *open) out.push_back(kFourSymbolFamily);
  }
  if (FunOpen::Instance) {
    if (auto cfg = FunOpen::Instance->GetFunopenCfg("role_hunji"); cfg && cfg->open_day <= day)
      out.push_back(kSuperSoulFamily);
  }
  return out;
}

// Minimum-circle conditions are alternatives: with conditions 3 and 5, a role at circle 4 passes
// on the first. An item without config or without such a condition passes too, and a missing
// RoleData counts as circle 0.
bool EquipClearPage::CheckCircle(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  if (!cfg) return true;
  const std::int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  bool limited = false;
  for (const UseCondRecord& c : cfg->conds) {
    if (c.cond != UseCondition::ucMinCircle) continue;
    if (circle >= c.value) return true;
    limited = true;
  }
  return !limited;
}

// Lines are numbered from 1 while the array starts at 0. Null comes back for a number out of range
// and for cells not built or already released.
EquipClearCell* EquipClearPage::GetLineCell(int line) const {
  return line >= 1 && line <= kLines ? line_cells_[static_cast<std::size_t>(line - 1)].get() : nullptr;
}

int EquipClearPage::GetShownMarks() const {
  int n = 0;
  for (const auto& m : marks_) n += m && m->IsVisible() ? 1 : 0;
  return n;
}

// The replacement option starts off, in step with its tick, which CreateViewElement hides.
// Elements come before events because the handlers work on the widgets built there.
void EquipClearPage::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!view_) return;
  use_gold_ = false;
  CreateViewElement();
  InitEvent();
}

void EquipClearPage::CreateViewElement() {
  tabbar_ = std::make_unique<Tabbar>();
  // FlushPageView copes with grids, cells and marks that are still null, so a tab change arriving
  // before they are built finds nothing to fill.
  tabbar_->CreateWithNameList(view_->GetNode("clear_tabbar"), 0, 0, [this](int) { FlushPageView(); },
                              {Text("XiLianTabGroup", 1), Text("XiLianTabGroup", 2)});
  tabbar_->ChangeToIndex(1);

  // The line cells are made once and reused for every item; FlushClearPageView later fills and
  // shows as many as the item needs.
  for (int i = 1; i <= kLines; ++i) {
    auto cell = engine::MakeRef<EquipClearCell>();
    cell->SetName("clear_line_" + std::to_string(i));
    cell->Build();
    cell->SetVisible(false);
    if (auto ph = view_->GetPlaceholder("clear_pos" + std::to_string(i))) cell->SetPosition(ph->x, ph->y);
    if (engine::Node* pane = view_->GetNode("clear_attPane")) pane->AddChild(cell, 2);
    // The cells keep their own lock state and the page keeps the prices, so a lock change comes
    // back here to be priced again, and the add line hands over its number.
    cell->SetClickCallBack([this] { UpdataNeed(); },
                           [this](int index, int open_all) { UpdataAddNeed(index, open_all); });
    cell->CheckCanClickFun([this] { return CheckCanLock(); });
    line_cells_[static_cast<std::size_t>(i - 1)] = cell;
  }
  engine::Node* eq_pane = view_->GetNode("clear_eqCellPane");
  show_cell_ = ItemCellIn(eq_pane);
  for (std::size_t i = 0; i < marks_.size(); ++i) {
    marks_[i] = HandleRenderUnit::CreateEffect(std::to_string(kMarkEffect), eq_pane, 5, FrameTime::Effect,
                                               COMMON_CONSTS::MAX_LOOPS);
    // Effect creation may yield null; such a mark stays empty, and later loops over marks_ test
    // for it.
    if (!marks_[i]) continue;
    marks_[i]->SetName("clear_mark_" + std::to_string(i + 1));
    marks_[i]->SetRotation(kMarkRotations[i]);
    marks_[i]->SetVisible(false);
  }
  eq_grid_ = MakePlaceholderGrid(*view_, "clear_itemPane", "clearPane", "clear_eq_grid", 3, kEqRowH,
                                 MakeRenderFactory<EquipClearEqCell>());
  eq_grid_->SetSelectCallBack([this](BaseRender* cell) { SelectEqCallback(cell); });

  if (auto* pane = view_->GetNode<engine::ScrollView>("clear_yulanScroll")) {
    yulan_text_ = engine::RichText::Create();
    yulan_text_->SetName("clear_yulanText");
    // Anchored at its top left corner, so ShowYuLangips can align the text by setting y to the
    // container height. The wrap width must be set before the text's height is measured there.
    yulan_text_->SetAnchorPoint({0, 1});
    yulan_text_->SetWrapWidth(pane->GetContentSize().width);
    pane->AddToContainer(yulan_text_, 1);
  }

  move_grid_ = MakePlaceholderGrid(*view_, "moveItemPane", "clearMovePane", "clear_move_grid", 3, kEqRowH,
                                   MakeRenderFactory<EquipClearEqCell>());
  move_grid_->SetSelectCallBack([this](BaseRender* cell) { SelectMoveCallback(cell); });
  old_cell_ = ItemCellIn(view_->GetNode("moveOldEqPane"));
  target_cell_ = ItemCellIn(view_->GetNode("moveTargetEqPane"));
  move_alert_ = MakeView<Alert>();
  move_alert_->SetOkString(Language::Text("Common", "Confirm"));
  move_alert_->SetCancelString(Language::Text("Common", "Cancel"));
  move_alert_->SetLableString(Text("XiLianMoveTipsText"));
  // Reads the picks at the moment of confirming. Data changes can replace or drop a pick while the
  // alert is open, so both the picks and their series are tested again.
  move_alert_->SetOkFunc([this] {
    if (oldEqData && tageEqData && oldEqData->series && tageEqData->series)
      EquipForgeCtrl::EquipmentLearEquipZy(*oldEqData->series, *tageEqData->series);
  });

  // Start hidden until an item or a tap calls for them; FlushPageView, FlushClearPageView,
  // UpdataNeed and the pane methods turn them on.
  for (std::string_view hidden : {"clearNumText", "clear_stonePane", "clear_moneyPane", "clear_btn",
                                  "xiLianNeedGoldSelectBg", "yulanPane", "clear_perfectPane", "clearMovePane"})
    Show(view_, hidden, false);
}

void EquipClearPage::InitEvent() {
  XUI::AddClickEventListener(view_->GetNode("clear_btn"), [this](engine::Node*) { OnClear(); });
  // The box and its tick share one handler, so the option can be switched from either node whether
  // or not the tick is showing.
  XUI::AddClickEventListener(view_->GetNode("xiLianNeedGoldBg"), [this](engine::Node*) { OnClickGoldOption(); });
  XUI::AddClickEventListener(view_->GetNode("xiLianNeedGoldSelectBg"), [this](engine::Node*) { OnClickGoldOption(); });
  XUI::AddClickEventListener(view_->GetNode("clear_itemPic"), [this](engine::Node*) { OnClickStoneTip(); });
  XUI::AddClickEventListener(view_->GetNode("yulangBtn"), [this](engine::Node*) { ShowYuLangips(); });
  XUI::AddClickEventListener(view_->GetNode("yulang_closebtn"), [this](engine::Node*) { HideYuLang(); });
  // Sends the same request with 1 as the ordinary add alert does; the second button differs in
  // sending 2. The item is read at the time of the tap and may be gone by then.
  XUI::AddClickEventListener(view_->GetNode("perfectBtn1"), [this](engine::Node*) {
    HidePerfectPane();
    if (selectEq && selectEq->series && EquipCtrl::Instance)
      EquipCtrl::Instance->SendAddSupremeAttEquipReq(*selectEq->series, 1);
  });
  XUI::AddClickEventListener(view_->GetNode("perfectBtn2"), [this](engine::Node*) {
    HidePerfectPane();
    if (selectEq && selectEq->series && EquipCtrl::Instance)
      EquipCtrl::Instance->SendAddSupremeAttEquipReq(*selectEq->series, 2);
  });
  XUI::AddClickEventListener(view_->GetNode("moveBtn"), [this](engine::Node*) { OnMoveAtt(); });
  // Removing the source drops the target as well, because targets are filtered by the source's
  // family, type and tier. The grid then offers sources again.
  XUI::AddClickEventListener(view_->GetNode("moveDelectBtn1"), [this](engine::Node*) {
    ClearMovePicks();
    FlushMoveAttEqPane();
    OnUpdataMoveAttNeed();
  });
  // Removes the target alone: the source stays, so the grid goes on listing targets for it.
  XUI::AddClickEventListener(view_->GetNode("moveDelectBtn2"), [this](engine::Node*) {
    tageEqData.reset();
    if (target_cell_) target_cell_->ClearData();
    FlushMoveAttEqPane();
    OnUpdataMoveAttNeed();
  });
  XUI::AddClickEventListener(view_->GetNode("moveHelpBtn"), [](engine::Node*) {
    if (DescTip::Instance) DescTip::Instance->SetContent(Text("XiLianHelp", 2), Text("XiLianHelp", 1));
  });
  // These callbacks capture this, so their tokens have to be released before the page's widgets
  // go; DeleteMe does that first. Equipment and bag changes share a handler because a selected
  // item can be in either place.
  if (EquipData::Instance)
    equip_token_ = EquipData::Instance->NotifyDataChangeCallBack([this](const EquipChange&) { OnEquipDataChange(); });
  if (ItemData::Instance)
    item_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { OnEquipDataChange(); });
  result_binding_ = ScopedBinding(GlobalEventSystem::Bind(EquipForgeEventType::XiLianZhuanYi_Change,
                                                          [this](int result) { OnXiLianZhuanYiChange(result); }));
}

// The payload is ignored: the page reads its data afresh from the data singletons.
void EquipClearPage::UpdateData(const json&) { FlushPageView(); }

// Subscriptions end first so that no data change or result event reaches a half-released page.
// Clearing view_ makes later flush calls return early.
void EquipClearPage::DeleteMe() {
  equip_token_.Reset();
  item_token_.Reset();
  result_binding_ = ScopedBinding();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  eq_grid_.reset();
  move_grid_.reset();
  for (auto& cell : line_cells_) cell.reset();
  for (auto& mark : marks_) {
    // The effect loops, so it is stopped before the reference is dropped.
    if (mark) mark->Stop();
    mark.reset();
  }
  show_cell_.reset();
  old_cell_.reset();
  target_cell_.reset();
  yulan_text_.reset();
  yulan_layer_.reset();
  perfect_layer_.reset();
  move_alert_.reset();
  selectEq.reset();
  needConfig.reset();
  // Runs after the cells are released, which works because it tests both cells for null.
  ClearMovePicks();
  view_ = nullptr;
}

void EquipClearPage::SetPutIntTaoType() { canPutIntTaoType = OfferedFamilies(); }

// Refreshes the offered families first, since both tabs filter their lists by them, then rebuilds
// the tab that is showing.
void EquipClearPage::FlushPageView() {
  if (!view_) return;
  SetPutIntTaoType();
  const int sub = GetSubTab();
  Show(view_, "clearPane", sub == 1);
  Show(view_, "clearMovePane", sub == 2);
  if (sub == 1) {
    FlushEqPane();
    if (eq_grid_) eq_grid_->ChangeToPage(1);
    if (eq_grid_ && !eq_grid_->GetDataList().empty()) {
      // Selecting the first entry is what fills the right-hand side, through SelectEqCallback. An
      // empty list has nothing to select, so the other branch drops the old item and clears the
      // pane directly.
      eq_grid_->SelectCellByIndex(0);
    } else {
      selectEq.reset();
      FlushClearPageView();
    }
  } else if (sub == 2) {
    // Picks do not survive a visit to this tab: it opens with no source and the list of possible
    // sources.
    ClearMovePicks();
    FlushMoveAttEqPane();
    OnUpdataMoveAttNeed();
  }
}

// ---- tab 1 ----

void EquipClearPage::FlushEqPane() {
  // Remembers the first tier per family for this pass, as FirstTier fetches the whole refining
  // config and the bag loop would ask for it per item. Families without rows are remembered as
  // empty too.
  std::map<int, std::optional<int>> first_tiers;
  auto first_tier = [&first_tiers](int family) {
    auto it = first_tiers.find(family);
    if (it == first_tiers.end()) it = first_tiers.emplace(family, FirstTier(family)).first;
    return it->second;
  };
  std::vector<EquipClearEqEntry> entries;
  // Worn items come before bag items, in this family order. An item enters with a rare attribute
  // or with a tier that reaches the family's first refining row; worn items skip the circle test
  // that bag items must pass.
  for (int family : {1, kFourSymbolFamily, kSuperSoulFamily}) {
    if (!Offered(canPutIntTaoType, family)) continue;
    const std::optional<int> first = first_tier(family);
    for (const auto& [key, item] : WornOf(family)) {
      if (!item) continue;
      if (!RareAttrs(*item).empty() || (first && Tier(*item) >= *first)) entries.push_back({false, 1, *item});
    }
  }
  for (const auto& [grid, item] : BagItems()) {
    if (!item) continue;
    const std::optional<int> family = FamilyOf(*item);
    // This test has to stay ahead of the lookup below, which dereferences the family.
    if (!Offered(canPutIntTaoType, family) || !CheckCircle(*item)) continue;
    const std::optional<int> first = first_tier(*family);
    const int tier = Tier(*item);
    // The test for a tier above 0 keeps out items without a config or tier, which a first row
    // starting at 0 would otherwise let in.
    if (!RareAttrs(*item).empty() || (tier > 0 && first && tier >= *first)) entries.push_back({true, 1, *item});
  }
  if (eq_grid_) eq_grid_->SetDataList(entries);
}

// Copies the entry's item, so the selection outlasts the grid's list. Locks belong to line
// positions, not to attributes, so a new pick clears them; keep_selection_ holds them when
// OnEquipDataChange selects the same item again.
void EquipClearPage::SelectEqCallback(BaseRender* cell) {
  const EquipClearEqEntry* e = cell ? cell->GetDataAs<EquipClearEqEntry>() : nullptr;
  if (!e) return;
  selectEq = e->item;
  if (!keep_selection_)
    for (auto& line : line_cells_)
      if (line) line->ClearLockState();
  FlushClearPageView();
}

void EquipClearPage::FlushClearPageView() {
  if (!view_) return;
  // Cleared before anything else, so an item without a matching row cannot be priced with the
  // previous item's row.
  needConfig.reset();
  if (!selectEq) {
    if (show_cell_) show_cell_->ClearData();
    if (auto* name = view_->GetNode<engine::Text>("clear_eqName")) name->SetString("");
    for (auto& line : line_cells_)
      if (line) line->SetVisible(false);
    for (auto& mark : marks_)
      if (mark) mark->SetVisible(false);
    for (std::string_view hidden : {"clearNumText", "clear_stonePane", "clear_moneyPane", "clear_btn"})
      Show(view_, hidden, false);
    return;
  }
  const ItemDataWrapper& item = *selectEq;
  ItemConfigPtr cfg = ItemCfg(item);
  if (auto* name = view_->GetNode<engine::Text>("clear_eqName")) {
    name->SetString(cfg ? cfg->name : "");
    name->SetTextColor(ItemQualityColour(cfg));
  }
  if (show_cell_) show_cell_->SetData(item);
  const int tier = Tier(item);
  const int smith_count = item.smith_count;
  select_family_ = FamilyOf(item).value_or(0);
  const EquipSmithCfg smith = EquipForgeData::GetEqClearCfg(select_family_);
  // Copied out because the row points into smith, which ends with this method, while UpdataNeed
  // and the add-attribute steps read needConfig later.
  if (const EquipNonsuchAttrSmithRow* row = RowFor(smith, tier)) needConfig = *row;

  int smith_id = 0;
  std::int64_t remaining = 0;
  if (needConfig) {
    const auto& libs = needConfig->smithLib;
    // Finds the library whose inclusive range holds the re-roll count. For a range 0 to 49 at
    // count 45, remaining is 49 - 45 + 1 = 5, the re-rolls that bring the count to 50. In the last
    // library, or outside all ranges, remaining stays 0 and the second text is used.
    for (std::size_t i = 0; i < libs.size(); ++i) {
      if (smith_count < libs[i].from || smith_count > libs[i].to) continue;
      smith_id = libs[i].smithId;
      if (i + 1 < libs.size()) remaining = std::int64_t(libs[i].to) - smith_count + 1;
      break;
    }
    SetRich(view_, "clearNumText",
            remaining > 0 ? FormatText(Text("XiLianNumUpAttText", 1), remaining) : Text("XiLianNumUpAttText", 2), 20);
  }
  // UpdataNeed may hide this text again when the item has no rare attributes, so it has to run
  // after this line.
  Show(view_, "clearNumText", needConfig.has_value());

  const std::vector<XilianProp> attrs = RareAttrs(item);
  std::vector<EquipClearLineEntry> lines;
  for (std::size_t i = 0; i < attrs.size() && i < kLines; ++i) {
    EquipClearLineEntry e;
    e.attr = attrs[i];
    e.smith_count = smith_count;
    e.smith_id = smith_id;
    e.index = static_cast<int>(i) + 1;
    e.config = needConfig;
    e.family = select_family_;
    lines.push_back(std::move(e));
  }
  if (lines.size() < kLines) {
    EquipClearLineEntry add;
    add.smith_count = smith_count;
    add.index = static_cast<int>(lines.size()) + 1;
    add.config = needConfig;
    add.family = select_family_;
    lines.push_back(std::move(add));
  }
  for (int i = 1; i <= kLines; ++i) {
    EquipClearCell* cell = GetLineCell(i);
    if (!cell) continue;
    if (static_cast<std::size_t>(i) <= lines.size()) {
      cell->SetData(lines[static_cast<std::size_t>(i - 1)]);
      cell->SetVisible(true);
    } else {
      cell->SetVisible(false);
    }
  }

  const int marks = MarkCount(smith_count, EquipForgeData::GetElementNeedSmithCount(tier).value_or(kNoElementCount));
  for (std::size_t i = 0; i < marks_.size(); ++i)
    if (marks_[i]) marks_[i]->SetVisible(static_cast<int>(i) + 1 <= marks);

  Show(view_, "clear_btn", true);
  // Comes last because the price depends on needConfig and on the locks of the cells that are
  // visible by now.
  UpdataNeed();
}

// Prices the next re-roll. Stones depend on the number of rare attributes, the lock fee on the
// number of locks, and missing stones can be paid in money when the option is on. It runs after a
// selection, a lock change and a switch of the option.
void EquipClearPage::UpdataNeed() {
  if (!view_ || !selectEq) return;
  const int n = static_cast<int>(RareAttrs(*selectEq).size());
  // With no rare attribute there is nothing to re-roll, so the button is disabled and the progress
  // text goes too.
  if (auto* btn = view_->GetNode("clear_btn")) XUI::SetButtonEnabled(btn, n > 0);
  if (n == 0) Show(view_, "clearNumText", false);
  if (!needConfig) {
    Show(view_, "clear_stonePane", false);
    Show(view_, "clear_moneyPane", false);
    return;
  }
  int locks = 0;
  for (const auto& cell : line_cells_)
    if (cell && cell->IsVisible() && cell->GetIsLock() == EquipClearCell::kLocked) ++locks;
  // An item without attributes shows the cost for one. need_stones_ keeps the result for the
  // stone's tip, and is emptied when the table has no such entry.
  const ServerConsume* stones = At(needConfig->smithConsumes, n == 0 ? 1 : n);
  need_stones_ = stones ? std::optional<ServerConsume>(*stones) : std::nullopt;
  std::int64_t substitute = 0;
  const std::int64_t per_stone = needConfig->smithReplaceConsume.count;
  if (stones) {
    const std::int64_t have = BagCount(stones->id);
    if (auto* pic = view_->GetNode<engine::ImageView>("clear_itemPic"))
      if (ItemConfigPtr cfg = ItemData::Config(stones->id)) pic->LoadTexture(ResPath::GetItem(cfg->icon));
    if (auto* t = view_->GetNode<engine::Text>("clear_stoneText")) {
      t->SetString(std::to_string(have) + "/" + std::to_string(stones->count));
      t->SetTextColor(HexColour(have >= stones->count ? "00ff00" : "ff0000"));
    }
    // Charges just the shortfall: needing 10 stones with 4 in the bag at 50 each adds 6 * 50 =
    // 300. Widening before the arithmetic keeps it in 64 bits.
    if (have < stones->count && use_gold_) substitute = (std::int64_t(stones->count) - have) * per_stone;
  }
  SetRich(view_, "xiLianNeedGoldMessage", Coloured("d3d39e", FormatText(Text("DaiTiXiLianFuText"), per_stone)), 19);
  std::int64_t money = substitute;
  // The entry at position locks is the whole fee for that many locks, not a price per lock. If the
  // second entry is 20, two locks on top of a 300 replacement make 320.
  if (locks > 0)
    if (const ServerConsume* fee = At(needConfig->lockConsumes, locks)) money += fee->count;
  // One icon and one balance stand for the whole sum. Their currency comes from the first lock
  // entry, or from the stone replacement when there are no lock entries.
  const ServerConsume* fee_kind = At(needConfig->lockConsumes, 1);
  const int money_type = fee_kind ? fee_kind->type : needConfig->smithReplaceConsume.type;
  const std::int64_t own = RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(money_type) : 0;
  if (auto* pic = view_->GetNode<engine::ImageView>("clear_moneyPic"))
    pic->LoadTexture(RoleData::GetMoneyTypeIconByAwarType(money_type));
  if (auto* t = view_->GetNode<engine::Text>("clear_moneyText")) {
    t->SetString(std::to_string(money));
    t->SetTextColor(HexColour(money <= own ? "00ff00" : "ff0000"));
  }
  Show(view_, "clear_stonePane", true);
  // Nothing to pay, as with no locks and enough stones, hides the money pane.
  Show(view_, "clear_moneyPane", money > 0);
}

// Keeps at least one attribute free to change: three attributes allow two locks, one or none
// allows no lock. The asking cell must not be locked yet, or it would count against itself. A
// refusal also floats a message, so this is more than a plain query.
bool EquipClearPage::CheckCanLock() {
  const int n = selectEq ? static_cast<int>(RareAttrs(*selectEq).size()) : 0;
  const int max = std::max(0, n - 1);
  int locks = 0;
  for (const auto& cell : line_cells_)
    if (cell && cell->IsVisible() && cell->GetIsLock() == EquipClearCell::kLocked) ++locks;
  if (locks < max) return true;
  const std::string text = max == 0 ? Text("MaxLockNumText2") : FormatText(Text("MaxLockNumText"), max);
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(text);
  return false;
}

// Sends the lock values in line order, each 0 or 2 as the cell holds it; a missing cell counts as
// 0. An item without a series cannot be named to the server, so nothing is sent.
void EquipClearPage::OnClear() {
  if (!selectEq || !selectEq->series) return;
  int locks[kLines] = {};
  for (int i = 1; i <= kLines; ++i)
    if (EquipClearCell* cell = GetLineCell(i)) locks[i - 1] = cell->GetIsLock();
  EquipForgeCtrl::EquipmentClear(1, use_gold_ ? 1 : 0, *selectEq->series, locks[0], locks[1], locks[2], locks[3],
                                 locks[4]);
}

void EquipClearPage::OnClickGoldOption() {
  use_gold_ = !use_gold_;
  Show(view_, "xiLianNeedGoldSelectBg", use_gold_);
  // The option changes the money sum and its colour, so the price is worked out again.
  UpdataNeed();
}

void EquipClearPage::OnClickStoneTip() {
  // Empty until an item with a stone cost has been priced, and then there is no tip to open.
  if (!need_stones_ || !TipsCtrl::Instance) return;
  AwardRecord award;
  award.type = need_stones_->type;
  award.id = need_stones_->id;
  award.count = need_stones_->count;
  TipsCtrl::Instance->OpenItem(ItemData::AwardToItem(award), EquipTip::FROM_NORMAL);
}

void EquipClearPage::UpdataAddNeed(int index, int isOpenAll) {
  if (!needConfig || needConfig->punchConsumes.empty() || !selectEq || !selectEq->series) return;
  if (isOpenAll == 1) {
    OnClickShowPerfectPane(index);
    return;
  }
  const ItemSeries series = *selectEq->series;
  // The alert is kept between calls so that its check box is remembered; once it is ticked, the
  // request goes out without asking.
  if (add_alert_ && add_alert_->GetIsNolongerTips()) {
    if (EquipCtrl::Instance) EquipCtrl::Instance->SendAddSupremeAttEquipReq(series, 1);
    return;
  }
  if (!add_alert_) {
    add_alert_ = MakeView<Alert>();
    add_alert_->SetShowCheckBox(true);
  }
  const ServerConsume* cost = At(needConfig->punchConsumes, index);
  add_alert_->SetLableString(FormatText(Text("AddSupremeMessage"), cost ? cost->count : 0, index));
  // Looks up the selection on confirming instead of keeping the series from above, since the item
  // may have changed or left while the alert was open.
  add_alert_->SetOkFunc([this] {
    if (selectEq && selectEq->series && EquipCtrl::Instance)
      EquipCtrl::Instance->SendAddSupremeAttEquipReq(*selectEq->series, 1);
  });
  add_alert_->Open();
}

// Builds a hidden, screen-sized touch layer one step below the panel, so a tap beside the panel
// runs on_tap. Gives null when the panel has no parent to hold it; callers test for that and open
// the panel without a layer.
engine::RefPtr<engine::Layout> EquipClearPage::MakeDismissLayer(engine::Node* panel, std::string name,
                                                                std::function<void()> on_tap) {
  if (!panel || !panel->GetParent()) return nullptr;
  auto layer = engine::Layout::Create();
  layer->SetName(std::move(name));
  layer->SetTouchEnabled(true);
  layer->SetContentSize(ScreenSize());
  panel->GetParent()->AddChild(layer, panel->GetLocalZOrder() - 1);
  // Moves the layer's origin to the screen's. For an unscaled parent whose origin is at (200, 100)
  // this gives (-200, -100).
  layer->SetPosition(panel->GetParent()->ConvertToNodeSpace({0, 0}));
  layer->SetVisible(false);
  XUI::AddClickEventListener(layer.get(), [on_tap = std::move(on_tap)](engine::Node*) { on_tap(); });
  return layer;
}

void EquipClearPage::OnClickShowPerfectPane(int index) {
  engine::Node* pane = view_ ? view_->GetNode("clear_perfectPane") : nullptr;
  if (!pane || !needConfig) return;
  perfect_index_ = index;
  // Made on first use and then only shown and hidden, so repeated openings do not stack layers.
  if (!perfect_layer_) perfect_layer_ = MakeDismissLayer(pane, "clear_perfect_layer", [this] { HidePerfectPane(); });
  if (perfect_layer_) perfect_layer_->SetVisible(true);
  pane->SetVisible(true);
  ItemConfigPtr full = ItemData::Config(needConfig->fullPunchConsume.id);
  const std::string full_name = full ? full->name : "";
  // A line number beyond the cost table gives null, and the text then shows 0.
  const ServerConsume* cost = At(needConfig->punchConsumes, index);
  SetRich(view_, "clear_perfectText1", FormatText(Text("PerfectMessageText", 1), full_name), 20);
  SetRich(view_, "clear_perfectText2", FormatText(Text("PerfectMessageText", 2), cost ? cost->count : 0), 20);
  SetRich(view_, "clear_perfectText3", FormatText(Text("PerfectMessageText", 3), full_name), 20);
}

void EquipClearPage::HidePerfectPane() {
  Show(view_, "clear_perfectPane", false);
  if (perfect_layer_) perfect_layer_->SetVisible(false);
}

// Works as a toggle: a tap while the preview is open closes it. The text is composed afresh on
// opening, so it matches the item selected at that moment.
void EquipClearPage::ShowYuLangips() {
  engine::Node* pane = view_ ? view_->GetNode("yulanPane") : nullptr;
  if (!pane) return;
  if (pane->IsVisible()) {
    HideYuLang();
    return;
  }
  if (!yulan_layer_) yulan_layer_ = MakeDismissLayer(pane, "clear_yulan_layer", [this] { HideYuLang(); });
  if (yulan_layer_) yulan_layer_->SetVisible(true);
  pane->SetVisible(true);
  if (!selectEq || !yulan_text_) return;
  auto* scroll = view_->GetNode<engine::ScrollView>("clear_yulanScroll");
  RichTextUtil::ParseRichText(yulan_text_.get(), PreviewText(), 20);
  if (!scroll) return;
  const double pane_h = scroll->GetContentSize().height;
  const double text_h = yulan_text_->GetLaidOutSize().height;
  // The text hangs from its top edge, so y is the container's height. In a pane of 300, a text of
  // 180 sits at 300 and fills from the top; a text of 500 makes the container 500 high and
  // scrolls.
  yulan_text_->SetPosition(0, std::max(pane_h, text_h));
  scroll->SetInnerContainerSize({scroll->GetContentSize().width, std::max(pane_h, text_h)});
  scroll->JumpToTop();
}

void EquipClearPage::HideYuLang() {
  Show(view_, "yulanPane", false);
  if (yulan_layer_) yulan_layer_->SetVisible(false);
}

// Requires a selected item, since it dereferences selectEq unchecked; ShowYuLangips tests that
// first.
std::string EquipClearPage::PreviewText() const {
  const ItemDataWrapper& item = *selectEq;
  const int tier = Tier(item);
  const int type = TypeOf(item);
  const int family = FamilyOf(item).value_or(0);
  const EquipSmithCfg smith = EquipForgeData::GetEqClearCfg(family);
  const EquipNonsuchAttrSmithRow* row = RowFor(smith, tier);
  // The last library is taken as the highest one, so the maxima shown are those of the final
  // stage, not of the item's present re-roll count. Without a row or library it is 0 and the list
  // stays empty under its heading.
  const int top = row && !row->smithLib.empty() ? row->smithLib.back().smithId : 0;
  std::string text = kPreviewIndent + Text("SuiJiShuXingText") + "\n";
  if (top > 0) {
    // The library can hold several entries of one attribute type; seen lets each type print once.
    // Entries for other equipment types, or without a colour row to give a maximum, are passed
    // over.
    std::vector<int> seen;
    for (const EquipForgeData::SmithEntry& e : EquipForgeData::GetSmithConfig(top)) {
      if (e.equipPos != type || std::find(seen.begin(), seen.end(), e.type) != seen.end()) continue;
      std::optional<EquipForgeData::ClearColorRow> colour = EquipForgeData::GetEqClearColorRow(family, e.type);
      if (!colour) continue;
      seen.push_back(e.type);
      if (IsSkillLevelAttr(e.type)) continue;
      text += AttrTypeName(e.type);
      text += FormatText(Text("MaxNumText"), kMaxColour, RoleData::FormatValueStr(e.type, colour->MaxOf(top)));
      text += "\n";
    }
  }
  for (const EquipSpecialAttrSmithRow& special : smith.special) {
    if (!special.equipTier.Holds(tier)) continue;
    text += "\n\n" + kPreviewIndent + Text("XiYouShuXingText") + "\n";
    if (const std::string* pos_text = At(special.equipPosAttrText, type)) text += *pos_text;
    if (!special.explainText.empty()) text += "\n" + special.explainText;
    // One special section at most: the first row whose tier range holds the item ends the search.
    break;
  }
  return text;
}

// Brings the stored copies up to date by looking their series up again. Tab 2 refreshes its picks
// in place, while tab 1 rebuilds the grid and selects the same item in it.
void EquipClearPage::OnEquipDataChange() {
  if (!view_) return;
  if (GetSubTab() == 2) {
    // Picks follow their items' new records; one that left the bag and the worn slots is dropped.
    auto fresh = [](const std::optional<ItemDataWrapper>& pick) -> std::optional<ItemDataWrapper> {
      if (!pick || !pick->series) return std::nullopt;
      ItemPtr now = EquipData::Instance ? EquipData::Instance->GetEquipBySeries(*pick->series) : nullptr;
      if (!now && ItemData::Instance) now = ItemData::Instance->GetItemInBagBySeries(*pick->series);
      return now ? std::optional<ItemDataWrapper>(*now) : std::nullopt;
    };
    // Noted before the refresh so that a pick lost now can be told from one that was never made.
    // The grid is rebuilt just for a lost pick, because rebuilding jumps back to page 1.
    const bool had_source = oldEqData.has_value(), had_target = tageEqData.has_value();
    oldEqData = fresh(oldEqData);
    tageEqData = fresh(tageEqData);
    // A target is valid only relative to its source, so it goes when the source does.
    if (had_source && !oldEqData) tageEqData.reset();
    if (old_cell_) oldEqData ? old_cell_->SetData(*oldEqData) : old_cell_->ClearData();
    if (target_cell_) tageEqData ? target_cell_->SetData(*tageEqData) : target_cell_->ClearData();
    if ((had_source && !oldEqData) || (had_target && !tageEqData)) FlushMoveAttEqPane();
    OnUpdataMoveAttNeed();
    return;
  }
  if (GetSubTab() != 1 || !selectEq) return;
  FlushEqPane();
  // The conditional yields a temporary, so list is a snapshot that lives to the end of the method
  // and is unaffected by the selections made below.
  const std::vector<std::any>& list = eq_grid_ ? eq_grid_->GetDataList() : std::vector<std::any>{};
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto* e = std::any_cast<EquipClearEqEntry>(&list[i]);
    if (!e || !SameItem(e->item, *selectEq)) continue;
    // The item's position may have shifted, hence the search by series. The flag covers just this
    // selection: SelectEqCallback takes the new record but leaves the player's locks alone.
    keep_selection_ = true;
    eq_grid_->SelectCellByIndex(static_cast<int>(i));
    keep_selection_ = false;
    return;
  }
  // The item left the bag and the worn slots: its serial must not be sent again.
  selectEq.reset();
  if (!list.empty()) {
    // The flag is down here, so moving on to another item clears the locks.
    eq_grid_->SelectCellByIndex(0);
  } else {
    FlushClearPageView();
  }
}

// ---- tab 2 ----

void EquipClearPage::ClearMovePicks() {
  oldEqData.reset();
  tageEqData.reset();
  if (old_cell_) old_cell_->ClearData();
  if (target_cell_) target_cell_->ClearData();
}

// Fills the grid according to the step. Without a source it lists offered items that have rare
// attributes; with one it lists possible targets, and goes on doing so after a target is picked,
// so another tap replaces the target.
void EquipClearPage::FlushMoveAttEqPane() {
  std::vector<EquipClearEqEntry> entries;
  if (!oldEqData) {
    for (int family : {1, kFourSymbolFamily, kSuperSoulFamily}) {
      if (!Offered(canPutIntTaoType, family)) continue;
      for (const auto& [key, item] : WornOf(family))
        if (item && !RareAttrs(*item).empty()) entries.push_back({false, 1, *item});
    }
    for (const auto& [grid, item] : BagItems())
      if (item && Offered(canPutIntTaoType, FamilyOf(*item)) && !RareAttrs(*item).empty())
        entries.push_back({true, 1, *item});
  } else {
    const ItemDataWrapper& source = *oldEqData;
    const std::optional<int> family = FamilyOf(source);
    const int tier = Tier(source);
    const int type = TypeOf(source);
    // A target needs the source's type and at least its tier, and must not be the source itself: a
    // tier 5 source accepts tiers 5 and 6 but not 4. It may be without attributes.
    auto fits = [&](const ItemDataWrapper& item) {
      return Tier(item) >= tier && TypeOf(item) == type && !SameItem(item, source);
    };
    if (family) {
      for (const auto& [key, item] : WornOf(*family))
        if (item && fits(*item)) entries.push_back({false, 1, *item});
      for (const auto& [grid, item] : BagItems())
        if (item && FamilyOf(*item) == family && CheckCircle(*item) && fits(*item)) entries.push_back({true, 1, *item});
    }
  }
  if (move_grid_) {
    move_grid_->SetDataList(entries);
    move_grid_->ChangeToPage(1);
  }
}

// The first tap sets the source, later ones the target. The entry belongs to the cell, so it is
// read before FlushMoveAttEqPane replaces the grid's list.
void EquipClearPage::SelectMoveCallback(BaseRender* cell) {
  const EquipClearEqEntry* e = cell ? cell->GetDataAs<EquipClearEqEntry>() : nullptr;
  if (!e) return;
  if (!oldEqData) {
    oldEqData = e->item;
    if (old_cell_) old_cell_->SetData(e->item);
  } else {
    tageEqData = e->item;
    if (target_cell_) target_cell_->SetData(e->item);
  }
  FlushMoveAttEqPane();
  OnUpdataMoveAttNeed();
}

// Shows the comparison and cost once both picks exist, and hides them as soon as one is missing.
void EquipClearPage::OnUpdataMoveAttNeed() {
  if (!view_) return;
  const bool both = oldEqData && tageEqData;
  Show(view_, "clear_moveAttPane", both);
  Show(view_, "clear_moveCostPane", both);
  if (!both) return;
  // The source's family colours both texts; that suits the target too, as targets are listed from
  // the same family.
  const int family = FamilyOf(*oldEqData).value_or(0);
  auto lines = [family](const ItemDataWrapper& item) {
    std::string out;
    for (const XilianProp& p : RareAttrs(item)) {
      if (p.value < 0) continue;
      const std::string colour = ClearAttrColour(family, p);
      out += Coloured(colour, AttrTypeName(p.type)) + " " +
             Coloured(colour, RoleData::FormatValueStr(p.type, p.value)) + "\n";
    }
    return out;
  };
  SetRich(view_, "clear_moveOldText", lines(*oldEqData), 19);
  SetRich(view_, "clear_moveTargetText", lines(*tageEqData), 19);
  // Stays empty when no row or cost entry applies, and writing it at the end then wipes the
  // previous pair's cost.
  std::string cost_text;
  const EquipSmithCfg smith = EquipForgeData::GetEqClearCfg(family);
  // The cost follows the source alone: its tier picks the row and its count of lines with value 0
  // or more the entry, so three such lines use the third. The first consume of that entry is the
  // one shown.
  if (const EquipNonsuchAttrSmithRow* row = RowFor(smith, Tier(*oldEqData))) {
    // A source without a line of value 0 or more has no cost entry: the pane shows no cost.
    const std::vector<ServerConsume>* entry = At(row->transConsumes, NonNegativeCount(*oldEqData));
    if (entry && !entry->empty()) {
      const ServerConsume& cost = entry->front();
      ItemConfigPtr cfg = ItemData::Config(cost.id);
      cost_text = Coloured(BagCount(cost.id) >= cost.count ? "00ff00" : "ff0000",
                           (cfg ? cfg->name : "") + "x" + std::to_string(cost.count));
    }
  }
  SetRich(view_, "needMoveItemText", cost_text, 20);
}

// A target that already has lines of value 0 or more asks for confirmation through move_alert_,
// whose handler sends the same request; otherwise it goes out at once.
void EquipClearPage::OnMoveAtt() {
  if (!oldEqData || !tageEqData || !oldEqData->series || !tageEqData->series) return;
  if (NonNegativeCount(*tageEqData) > 0) {
    if (move_alert_) move_alert_->Open();
    return;
  }
  EquipForgeCtrl::EquipmentLearEquipZy(*oldEqData->series, *tageEqData->series);
}

void EquipClearPage::OnXiLianZhuanYiChange(int result) {
  // Results other than 1 leave both picks in place. A result of 1 starts the tab over with the
  // list of sources.
  if (result != 1 || !view_) return;
  ClearMovePicks();
  FlushMoveAttEqPane();
  OnUpdataMoveAttNeed();
}
