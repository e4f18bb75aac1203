/*
 * Shows the items whose re-roll count is high enough, the element attributes of the chosen one and
 * the cost of its next element request. Opening the page fills the grid and selects the first
 * cell; the select callback stores a copy of that item in selectEq and redraws the page from it.
 * FlushPageView sets needConfig, from which UpdataNeed derives needItem, the cost that the icon,
 * the count text and the tip share. The button sends only a request, so new values appear when an
 * equipment or bag notice rebuilds the list and the same item is found again by its series.
 */
#include "game/equip_forge/pages/equip_element_extraction_page.h"

#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "game/bag/bag_data.h"
#include "game/bag/bag_tip_calls.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/role/role_data.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

// One angle for each of the three effect sprites, matched by index: the same animation is drawn
// three times, a third of a turn apart.
constexpr double kEffectAngles[] = {-120, 120, 0};

using node_util::Show;

// An item without a configuration counts as tier 0, and the row lookup then runs with that tier.
int Tier(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  return cfg ? cfg->tier : 0;
}

// The need is inclusive: with needSmithCount 10, a count of 10 is listed and 9 is not. A tier
// without a row has a need of 0, so any non-negative count passes.
bool Listed(const ItemDataWrapper& item) {
  const std::optional<EquipForgeData::ElementSmithRow> row = EquipForgeData::GetElementSmithRow(Tier(item));
  return item.smith_count >= (row ? row->needSmithCount : 0);
}

// The band of the re-roll count in the row; 0 without a row or a band.
int SmithIdOf(const std::optional<EquipForgeData::ElementSmithRow>& row, int smith_count) {
  if (!row) return 0;
  // Both ends of a band are inclusive and the first match wins. With bands 0 to 9 and 10 to 19, a
  // count of 10 gives the smithId of the second.
  for (const EquipForgeData::SmithBand& b : row->smithLib)
    if (smith_count >= b.low && smith_count <= b.high) return b.smithId;
  return 0;
}

}  // namespace

// ---- attribute line ----

void EquipElementExtractionCell::CreateChild() {
  SetContentSize({kWidth, kHeight});
  text_ = engine::RichText::Create();
  text_->EnableOutline({0, 0, 0});
  text_->SetName("rich_txt");
  text_->SetContentSize({kWidth, kHeight});
  text_->SetWrapWidth(kWidth);
  // Anchored at the middle of its left edge, so the line stays centred in the height of the cell.
  text_->SetAnchorPoint({0, 0.5});
  text_->SetPosition(0, kHeight / 2);
  AddChild(text_, 1);
}

// Finds the first row of the type, then the first value range that holds the value. The index of
// that range picks the colour, while smith_id picks the maximum, so the two can be missing
// independently of each other and each keeps its default.
std::pair<std::string, double> EquipElementExtractionCell::ColourAndMax(int type, double value, int smith_id) {
  std::pair<std::string, double> out{"0xffffff", 0};
  TablePtr rows = EquipForgeData::GetEqClearColorCfg(1);
  if (!rows || !rows->is_array()) return out;
  for (const json& r : *rows) {
    // Only the first row of a type is used; each path below it returns, even when its ranges do
    // not hold the value.
    if (!r.is_object() || FieldInt<int>(r, "type") != type) continue;
    auto ranges = r.find("attrNum");
    if (ranges == r.end() || !ranges->is_array()) return out;
    for (std::size_t i = 0; i < ranges->size(); ++i) {
      std::optional<std::pair<int, int>> band = ReadIntPair((*ranges)[i]);
      // Range ends are inclusive, so a value shared by two neighbours takes the earlier one. With
      // ranges [1,10] and [10,20], 10 gets colour 0 and 11 gets colour 1.
      if (!band || value < band->first || value > band->second) continue;
      if (auto colours = r.find("color");
          colours != r.end() && colours->is_array() && i < colours->size() && (*colours)[i].is_string())
        out.first = (*colours)[i].get<std::string>();
      if (auto max = r.find("maxNum"); max != r.end())
        if (const json* m = TableAt(*max, smith_id); m && m->is_number()) out.second = m->get<double>();
      return out;
    }
    return out;
  }
  return out;
}

void EquipElementExtractionCell::OnFlush() {
  const ElementLineEntry* e = GetDataAs<ElementLineEntry>();
  if (!e) return;
  const auto [colour, max] = ColourAndMax(e->config.type, e->config.value, e->smithId);
  // Cuts the "0x" off, since the attribute colours take bare digits: "0xffffff" becomes "ffffff".
  // A string of two characters or fewer falls back to white.
  const std::string hex = colour.size() > 2 ? colour.substr(2) : "ffffff";
  // The attribute and its maximum form one rich text line; the cast drops any fraction of the
  // maximum.
  const std::string line =
      RoleData::FormatAttrContent2({{e->config.type, e->config.value}}, AttrColours{hex, hex, hex}) +
      FormatText(Language::Text("EquipForge", "MaxNumText"), "ffcd20", static_cast<std::int64_t>(max));
  RichTextUtil::ParseRichText(text_.get(), line, 20, COLOR3B::WHITE);
}

// ---- page ----

EquipElementExtractionPage::~EquipElementExtractionPage() = default;

// Worn items come first, so cell 0 is a worn item whenever one qualifies. Entries hold copies of
// the items, which is why each change notice has to rebuild the list.
std::vector<EquipClearEqEntry> EquipElementExtractionPage::GetEqList() {
  std::vector<EquipClearEqEntry> list;
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(1);
  if (slots && EquipData::Instance)
    for (const auto& [place, item] : EquipData::Instance->GetDataList2(*slots))
      if (item && Listed(*item)) list.push_back({false, kElementType, *item});
  if (BagData::Instance)
    for (const auto& [cell, item] : BagData::Instance->GetBagShowData(1)) {
      // An empty bag cell or an item without a configuration ends up with a null cfg and is
      // skipped before its type is read.
      ItemConfigPtr cfg = item ? ItemCfg(*item) : nullptr;
      if (cfg && EquipData::GetSuitFamilyByItemType(cfg->type) == 1 && Listed(*item))
        list.push_back({true, kElementType, *item});
    }
  return list;
}

// Lines are numbered from 1, as in the layout names, and the array from 0; a number outside 1 to
// kLines gives null.
EquipElementExtractionCell* EquipElementExtractionPage::GetLineCell(int n) const {
  return n >= 1 && n <= kLines ? lines_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

engine::AnimSprite* EquipElementExtractionPage::GetEffect(int n) const {
  return n >= 1 && n <= 3 ? effects_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void EquipElementExtractionPage::InitPage(XuiBaseView* view) {
  view_ = view;
  // Without a view the grid stays null, which UpdateData and OnEquipDataChange test before doing
  // anything.
  if (!view_) return;
  for (int n = 1; n <= kLines; ++n) {
    auto cell = engine::MakeRef<EquipElementExtractionCell>();
    cell->Build();
    cell->SetName("ee_attr_" + std::to_string(n));
    // Lines, effects, button and cost pane start hidden; FlushPageView shows them once an item is
    // selected.
    cell->SetVisible(false);
    if (std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_ee_attr_" + std::to_string(n)))
      cell->SetPosition(ph->x, ph->y);
    if (engine::Node* host = view_->GetNode("layout_element_extraction")) host->AddChild(cell, 5);
    lines_[static_cast<std::size_t>(n - 1)] = cell;
  }
  eq_cell_ = ItemCellIn(view_->GetNode("ee_eq_pane"));
  eq_cell_->SetName("ee_eq_cell");
  if (engine::Node* pane = view_->GetNode("ee_effect_pane")) {
    const engine::Size s = pane->GetContentSize();
    for (std::size_t i = 0; i < effects_.size(); ++i) {
      auto sprite = engine::AnimSprite::Create();
      sprite->SetName("ee_effect_" + std::to_string(i + 1));
      sprite->SetPosition(s.width / 2, s.height / 2);
      sprite->SetRotation(kEffectAngles[i]);
      sprite->SetVisible(false);
      pane->AddChild(sprite, 5);
      effects_[i] = sprite;
    }
  }
  if (auto* name = view_->GetNode<engine::Text>("ee_name_text")) name->SetString("");
  Show(view_, "btn_extraction", false);
  Show(view_, "ee_need_pane", false);
  grid_ = MakePlaceholderGrid(*view_, "ph_ee_item_grid", "layout_element_extraction", "ee_item_grid", 3,
                              EquipClearEqCell::kSize, MakeRenderFactory<EquipClearEqCell>());
  grid_->SetSelectCallBack([this](BaseRender* cell) { SelectPageCallback(cell); });
  XUI::AddClickEventListener(view_->GetNode("btn_extraction"), [this](engine::Node*) { OnExtraction(); });
  XUI::AddClickEventListener(view_->GetNode("ee_need_icon"), [this](engine::Node*) { ShowItemTips(); });
  // The notices are taken last, when the widgets that their handler redraws exist. Both lead to
  // the same handler, because the list mixes worn and bag items.
  if (EquipData::Instance)
    equip_token_ = EquipData::Instance->NotifyDataChangeCallBack([this](const EquipChange&) { OnEquipDataChange(); });
  if (ItemData::Instance)
    item_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { OnEquipDataChange(); });
}

void EquipElementExtractionPage::UpdateData(const json&) {
  if (!grid_) return;
  FlushEqPane();
  grid_->ChangeToPage(1);
  grid_->SelectCellByIndex(0);
  // With an empty list there is no cell to select, so an item left from an earlier visit has to be
  // cleared here.
  if (grid_->GetDataList().empty()) ShowNothing();
}

void EquipElementExtractionPage::DeleteMe() {
  // The notices end first, so that none can reach the handler while the widgets are being
  // released.
  equip_token_.Reset();
  item_token_.Reset();
  grid_.reset();
  eq_cell_ = nullptr;
  for (auto& c : lines_) c = nullptr;
  for (auto& s : effects_) {
    if (s) s->Stop();
    s = nullptr;
  }
  view_ = nullptr;
}

void EquipElementExtractionPage::FlushEqPane() {
  if (grid_) grid_->SetDataList(GetEqList());
}

void EquipElementExtractionPage::SelectPageCallback(BaseRender* cell) {
  const EquipClearEqEntry* e = cell ? cell->GetDataAs<EquipClearEqEntry>() : nullptr;
  if (!e) return;
  // A copy is kept, not a pointer into the grid data, because FlushEqPane replaces that data while
  // the selection must survive.
  selectEq = e->item;
  FlushPageView();
}

// Clears the selection together with the cost derived from it, so the extraction button and the
// item tip do nothing until another item is chosen. The state is reset even when the view is
// already gone.
void EquipElementExtractionPage::ShowNothing() {
  selectEq.reset();
  needConfig.reset();
  needItem.reset();
  if (!view_) return;
  if (auto* name = view_->GetNode<engine::Text>("ee_name_text")) name->SetString("");
  if (eq_cell_) eq_cell_->ClearData();
  for (auto& c : lines_)
    if (c) c->SetVisible(false);
  for (auto& s : effects_)
    if (s) {
      s->Stop();
      s->SetVisible(false);
    }
  Show(view_, "ee_effect_placeholder", true);
  Show(view_, "btn_extraction", false);
  Show(view_, "ee_need_pane", false);
}

// Redraws everything from selectEq. needConfig must be set before UpdataNeed runs at the end,
// since the cost is read from it.
void EquipElementExtractionPage::FlushPageView() {
  if (!view_ || !selectEq) return;
  const ItemDataWrapper& item = *selectEq;
  ItemConfigPtr cfg = ItemCfg(item);
  if (auto* name = view_->GetNode<engine::Text>("ee_name_text")) {
    name->SetString(cfg ? cfg->name : "");
    name->SetTextColor(ItemQualityColour(cfg));
  }
  if (eq_cell_) eq_cell_->SetData(item);
  needConfig = EquipForgeData::GetElementSmithRow(Tier(item));
  // The band depends on the item's re-roll count, not on an element, so all lines share one
  // smith_id.
  const int smith_id = SmithIdOf(needConfig, item.smith_count);
  const std::vector<XilianProp> elements = EquipData::GetAllElementAtt(item);
  for (int n = 1; n <= kLines; ++n) {
    EquipElementExtractionCell* cell = GetLineCell(n);
    if (!cell) continue;
    const bool shown = static_cast<int>(elements.size()) >= n;
    cell->SetVisible(shown);
    if (shown) cell->SetData(ElementLineEntry{elements[static_cast<std::size_t>(n - 1)], item.smith_count, smith_id});
  }
  const bool any = !elements.empty();
  // The first element alone decides the animation, and the three sprites play the same one. Each
  // is stopped first, so a change of item replaces the running loop, and an item without elements
  // leaves them hidden.
  for (auto& s : effects_) {
    if (!s) continue;
    s->Stop();
    s->SetVisible(any);
    if (!any) continue;
    const HandleRenderUnit::AnimPath path =
        HandleRenderUnit::EffectUiAnimPath(std::to_string(EffectOf(elements.front().type)));
    s->SetAnimation(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }
  Show(view_, "ee_effect_placeholder", !any);
  Show(view_, "btn_extraction", true);
  UpdataNeed();
}

// Picks the cost by the number of elements on the item. None takes activateConsume; otherwise
// entry n - 1 of smithConsumes applies, so two elements take smithConsumes[1]. If the list is
// shorter than that, needItem stays empty.
void EquipElementExtractionPage::UpdataNeed() {
  if (!view_ || !selectEq) return;
  Show(view_, "ee_need_pane", true);
  const int n = static_cast<int>(EquipData::GetAllElementAtt(*selectEq).size());
  if (auto* btn = view_->GetNode<engine::Button>("btn_extraction"))
    btn->SetTitleText(Language::Get("EquipForge", "ElementBtnText", n >= 1 ? 2 : 1).value_or(""));
  // Cleared before the choice, so that ShowItemTips cannot open the cost of the item shown before.
  needItem.reset();
  if (needConfig) {
    if (n >= 1) {
      if (n <= static_cast<int>(needConfig->smithConsumes.size()))
        needItem = needConfig->smithConsumes[static_cast<std::size_t>(n - 1)];
    } else {
      needItem = needConfig->activateConsume;
    }
  }
  auto* icon = view_->GetNode<engine::ImageView>("ee_need_icon");
  auto* text = view_->GetNode<engine::Text>("ee_need_text");
  if (!needItem) {
    // No row or cost entry holds the item: the last item's cost must not stay.
    if (icon) icon->SetVisible(false);
    if (text) text->SetString("");
    return;
  }
  if (icon) {
    icon->SetVisible(true);
    if (ItemConfigPtr cfg = ItemData::Config(needItem->id)) icon->LoadTexture(ResPath::GetItem(cfg->icon));
  }
  // Without item data the count is 0, shown in red for any positive need. The colour is only a
  // hint: the button stays usable when the bag holds too few.
  const std::int64_t have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(needItem->id) : 0;
  if (text) {
    text->SetString(std::to_string(have) + "/" + std::to_string(needItem->count));
    text->SetTextColor(HexColour(have >= needItem->count ? "00ff00" : "ff0000"));
  }
}

void EquipElementExtractionPage::OnExtraction() {
  // The request names the item by its series, so an item without one cannot be sent.
  if (!selectEq || !selectEq->series) return;
  EquipForgeCtrl::EquipmentClear(kElementType, 0, *selectEq->series, 0, 0, 0, 0, 0);
}

void EquipElementExtractionPage::ShowItemTips() {
  if (!needItem || !TipsCtrl::Instance) return;
  // The cost is rewritten as an award record because AwardToItem builds the item for the tip from
  // that form.
  AwardRecord award;
  award.type = needItem->type;
  award.id = needItem->id;
  award.count = needItem->count;
  TipsCtrl::Instance->OpenItem(ItemData::AwardToItem(award), EquipTip::FROM_NORMAL);
}

// Keeps the selection across a rebuild by matching the series, which still finds the item when its
// place in the list has moved. The fresh copy replaces selectEq before the redraw, so new elements
// and counts show.
void EquipElementExtractionPage::OnEquipDataChange() {
  if (!view_ || !selectEq || !grid_) return;
  FlushEqPane();
  const std::vector<std::any>& list = grid_->GetDataList();
  for (const std::any& a : list) {
    const auto* e = std::any_cast<EquipClearEqEntry>(&a);
    // The test for an empty series matters: two empty optionals compare equal, and an unrelated
    // item would match.
    if (!e || !e->item.series || e->item.series != selectEq->series) continue;
    selectEq = e->item;
    FlushPageView();
    return;
  }
  // The selected item left the list: start again on the first entry.
  ShowNothing();
  if (!list.empty()) grid_->SelectCellByIndex(0);
}
