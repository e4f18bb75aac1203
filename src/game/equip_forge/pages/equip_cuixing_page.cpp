/*
 * Runs a two-tab page: tab 1 raises the star level of a chosen item, tab 2 moves stars from a
 * source item to a target. A pick in either grid goes through its select callback, which stores
 * the item pointer and redraws what depends on it. The action buttons send requests through
 * EquipForgeCtrl; changes come back through item notifications, after which tab 1 finds its pick
 * again by series, and through the transfer result event. InitPage must run first, since the
 * nodes, grids and bindings come from it, and DeleteMe drops them again.
 */
#include "game/equip_forge/pages/equip_cuixing_page.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/render_unit.h"
#include "core/stage_consts.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "game/bag/bag_data.h"
#include "game/common/common_data_manager.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/server_numbers.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/equip_forge_ctrl.h"
#include "game/equip_forge/equip_forge_data.h"
#include "game/equip_forge/equip_forge_event_type.h"
#include "game/equip_forge/forge_attr_item.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/guide/fun_open.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"

namespace {

using json = nlohmann::json;

constexpr double kCostItemScale = 0.4;

using node_util::Show;

void SetRich(XuiBaseView* v, std::string_view name, const std::string& text, double size) {
  if (auto* r = v ? v->GetNode<engine::RichText>(name) : nullptr) RichTextUtil::ParseRichText(r, text, size);
}

constexpr const char* kTaoTexts[] = {"cxNowTaoText", "cxNextTaoText", "cxNowTaoText2", "cxNextTaoText2"};
constexpr double kTaoTextHeight = 130;

// A set text into its scroll pane: the pane's inner area takes the text's height (at least the
// pane's) and shows its top.
void SetTaoText(XuiBaseView* v, std::string_view name, const std::string& text) {
  auto* r = v ? v->GetNode<engine::RichText>(name) : nullptr;
  if (!r) return;
  RichTextUtil::ParseRichText(r, text, 20);
  engine::Node* inner = r->GetParent();
  auto* pane = inner ? dynamic_cast<engine::ScrollView*>(inner->GetParent()) : nullptr;
  if (!pane) return;
  const engine::Size box = pane->GetContentSize();
  // The text hangs from y = h, which is the inner area's top. With a box 130 high, a 300 high text
  // gives h = 300 and scrolls, while a 40 high one gives h = 130 and still sits at the top of the
  // pane.
  const double h = std::max(box.height, r->GetLaidOutSize().height);
  pane->SetInnerContainerSize({box.width, h});
  r->SetPosition(0, h);
  pane->JumpToTop();
}

std::string Coloured(std::string_view hex, const std::string& text) {
  return "{wordcolor;" + std::string(hex) + ";" + text + "}";
}

std::string Help(std::string_view key, int n) { return Language::Get("EquipForge", key, n).value_or(""); }

int ItemTypeOf(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  return cfg ? cfg->type : 0;
}

// A missing config or a negative strongLimit gives 0, and AllStarItems drops such an item, so a
// cap of 0 means the item takes no stars here.
int StarCap(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  return cfg ? std::max(0, cfg->strongLimit) : 0;
}

int Tier(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  return cfg ? cfg->tier : 0;
}

// A lost-star count the server sends below 0 (an empty record's -1 too) reads 0.
int Lost(const ItemDataWrapper& item) { return std::max(0, item.strengthen_loss_star_level); }

std::optional<int> Family(const ItemDataWrapper& item) {
  return EquipData::GetTaoZhuanTypeByItemType(ItemTypeOf(item));
}

bool SameSeries(const ItemDataWrapper& a, const ItemDataWrapper& b) {
  return a.series && b.series && *a.series == *b.series;
}

std::vector<RoleData::AttrStr> AttrLines(const std::vector<CfgAttr>& attrs) {
  return RoleData::FormatRoleAttrStr(CommonDataManager::ToAttrRecords(attrs));
}

engine::RefPtr<BaseCell> CellIn(XuiBaseView* view, std::string_view parent, std::string name) {
  engine::RefPtr<BaseCell> cell = ItemCellIn(view->GetNode(parent));
  cell->SetName(std::move(name));
  return cell;
}

// Worn items of the family's slots, in slot order.
void AddWorn(int family, std::vector<CuiXingEqEntry>& out) {
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(family);
  if (!slots || !EquipData::Instance) return;
  for (const auto& [place, item] : EquipData::Instance->GetDataList2(*slots))
    if (item) out.push_back({false, 1, item});
}

// Bag items have to pass two tests that worn ones skip: a family of 1 or 12, and CheckCircle
// against the role. An item with no family has an empty optional, which equals neither number.
void AddBag(std::vector<CuiXingEqEntry>& out) {
  if (!BagData::Instance) return;
  for (const auto& [cell, item] : BagData::Instance->GetBagShowData(1)) {
    if (!item) continue;
    const std::optional<int> family = Family(*item);
    if ((family == 1 || family == 12) && EquipCuiXingPage::CheckCircle(*item)) out.push_back({true, 1, item});
  }
}

// Order matters to FlushPageView, which selects index 0: worn items of family 1 come first, then
// worn ones of family 12, then the bag.
std::vector<CuiXingEqEntry> AllStarItems() {
  std::vector<CuiXingEqEntry> all;
  AddWorn(1, all);
  AddWorn(12, all);
  AddBag(all);
  std::erase_if(all, [](const CuiXingEqEntry& e) { return StarCap(*e.item) <= 0; });
  return all;
}

void PlayOnce(engine::AnimSprite* sprite, int effect_id) {
  if (!sprite) return;
  sprite->Stop();
  const HandleRenderUnit::AnimPath path = HandleRenderUnit::EffectUiAnimPath(std::to_string(effect_id));
  sprite->SetAnimation(path.path, path.name, 1, FrameTime::Effect);
}

}  // namespace

EquipCuiXingPage::~EquipCuiXingPage() = default;

bool EquipCuiXingPage::CheckCircle(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  if (!cfg) return false;
  const std::int64_t circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  return std::any_of(cfg->conds.begin(), cfg->conds.end(), [circle](const UseCondRecord& c) {
    return c.cond == UseCondition::ucMinCircle && circle >= c.value;
  });
}

std::vector<CuiXingEqEntry> EquipCuiXingPage::GetCxEqList() { return AllStarItems(); }

// The list depends on how far the transfer has got. With no source it offers items that have stars
// to give. With one it offers targets: same family, tier at least the source's, both star fields
// exactly 0, and not the source itself. For a source of tier 5, items of tier 5 and 6 can stay and
// tier 4 goes.
std::vector<CuiXingEqEntry> EquipCuiXingPage::GetCxzyEqList(const ItemDataWrapper* source) {
  std::vector<CuiXingEqEntry> list = AllStarItems();
  if (!source) {
    std::erase_if(list, [](const CuiXingEqEntry& e) { return e.item->strengthen_level <= 0; });
    return list;
  }
  const std::optional<int> family = Family(*source);
  const int tier = Tier(*source);
  std::erase_if(list, [&](const CuiXingEqEntry& e) {
    const ItemDataWrapper& it = *e.item;
    return Family(it) != family || Tier(it) < tier || it.strengthen_level != 0 || it.strengthen_loss_star_level != 0 ||
           SameSeries(it, *source);
  });
  return list;
}

// Builds the item shown as the transfer's result without touching either input. A fresh item with
// the target's id and binding takes the star level and lost stars of the source and the quench
// element and attribute fields of the target. The fields are copied one by one, so a field not
// named here keeps the value AwardToItem gave it.
ItemDataWrapper EquipCuiXingPage::MakePreview(const ItemDataWrapper& source, const ItemDataWrapper& target) {
  AwardRecord award;
  award.type = 0;
  award.id = target.item_id;
  award.count = 1;
  award.bind = target.is_bind;
  ItemDataWrapper p = ItemData::AwardToItem(award);
  p.strengthen_level = source.strengthen_level;
  p.strengthen_loss_star_level = source.strengthen_loss_star_level;
  p.quench_element_lv = target.quench_element_lv;
  p.quench_element_protect_num = target.quench_element_protect_num;
  p.jipin_attribute1 = target.jipin_attribute1;
  p.jipin_attribute2 = target.jipin_attribute2;
  p.jipin_attribute3 = target.jipin_attribute3;
  p.jipin_attribute4 = target.jipin_attribute4;
  p.jipin_attribute5 = target.jipin_attribute5;
  p.element_attribute1 = target.element_attribute1;
  p.element_attribute2 = target.element_attribute2;
  p.element_attribute3 = target.element_attribute3;
  p.element_attribute4 = target.element_attribute4;
  p.element_attribute5 = target.element_attribute5;
  return p;
}

EquipCuiXingStarsCell* EquipCuiXingPage::GetStarMark(int i) const {
  return i >= 1 && i <= GetStarMarkCount() ? stars_[static_cast<std::size_t>(i - 1)].get() : nullptr;
}

BaseCell* EquipCuiXingPage::GetZyCell(int n) const {
  return n >= 1 && n <= 3 ? zy_cells_[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

void EquipCuiXingPage::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!view_) return;
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->CreateWithNameList(view_->GetNode("layout_cx_tabbar"), 0, 0, [this](int) { FlushPageView(); },
                              {Help("CuiXingTabGroup", 1), Help("CuiXingTabGroup", 2)});
  // The grids do not exist yet at this point, so FlushPageView has to cope with a null cx_grid_ if
  // the selection calls back straight away.
  tabbar_->SelectIndex(1);
  auto eq_cell = [] { return engine::RefPtr<BaseRender>(engine::MakeRef<EquipCuiXingEqCell>()); };
  cx_grid_ =
      MakePlaceholderGrid(*view_, "cxItemPane", "eqCuiXinPane", "cx_item_grid", 3, EquipCuiXingEqCell::kSize, eq_cell);
  cx_grid_->SetSelectCallBack([this](BaseRender* cell) { SelectCxCallback(cell); });
  cxzy_grid_ = MakePlaceholderGrid(*view_, "cxzyItemPane", "zyCuiXinPane", "cxzy_item_grid", 3,
                                   EquipCuiXingEqCell::kSize, eq_cell);
  cxzy_grid_->SetSelectCallBack([this](BaseRender* cell) { SelectCxzyCallback(cell); });
  eq_cell_ = CellIn(view_, "cxEqPane", "cx_eq_cell");
  // Cell 1 shows the preview, cell 2 the source and cell 3 the target; the transfer methods rely
  // on these numbers.
  for (int n = 1; n <= 3; ++n)
    zy_cells_[static_cast<std::size_t>(n - 1)] =
        CellIn(view_, "cxzyShowEqPane" + std::to_string(n), "cxzy_eq_cell_" + std::to_string(n));
  if (std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_cx_success"); ph) {
    success_bar_ = NumberBar::Create();
    success_bar_->SetName("cx_success_num");
    success_bar_->SetRootPath(ResPath::GetCommonPath("num_102_"));
    success_bar_->SetGravity(NumberBarGravity::Right);
    success_bar_->SetSpace(-4);
    success_bar_->SetPosition(ph->x + ph->w, ph->y + ph->h / 2);
    if (engine::Node* host = view_->GetNode("eqCuiXinPane")) host->AddChild(success_bar_, 20);
  }
  stars_.clear();
  for (int i = 0; i < kStarMarks; ++i) {
    auto mark = engine::MakeRef<EquipCuiXingStarsCell>();
    mark->Build();
    mark->SetName("cx_star_" + std::to_string(i + 1));
    mark->SetPosition((i % kStarsPerRow) * EquipCuiXingStarsCell::kSize,
                      (1 - i / kStarsPerRow) * EquipCuiXingStarsCell::kSize);
    mark->SetVisible(false);
    if (engine::Node* host = view_->GetNode("cxStarPane")) host->AddChild(mark, 1);
    stars_.push_back(mark);
  }
  cur_attr_list_ = MakeForgeAttrList(view_, "cxCurAttrList", "eqCuiXinPane", "ph_cx_attr_item", false);
  nxt_attr_list_ = MakeForgeAttrList(view_, "cxNxtAttrList", "eqCuiXinPane", "ph_cx_attr_item", true);
  if (engine::Node* layer = view_->GetNode("layout_eff")) {
    effect_ = engine::AnimSprite::Create();
    effect_->SetName("cxzy_effect");
    effect_->SetPosition(layer->GetContentSize().width / 2, layer->GetContentSize().height / 2);
    layer->AddChild(effect_, 10);
  }
  for (std::string_view hidden :
       {"cxMinText", "cxMaxtText", "cxNeedGoldSelectBg", "addStarsBtn", "cxNeedPane", "cxBtn", "cuiXinTaoPane"})
    Show(view_, hidden, false);
  if (engine::Node* tao = view_->GetNode("cuiXinTaoPane")) tao->SetLocalZOrder(1000);
  // Each set text scrolls in a pane of its own box, so a long one stays inside the window.
  for (const char* name : kTaoTexts) {
    auto* rich = view_->GetNode<engine::RichText>(name);
    engine::Node* parent = rich ? rich->GetParent() : nullptr;
    if (!parent) continue;
    // Holds a reference while the text has no parent; RemoveFromParent could otherwise free it
    // before AddToContainer takes it in.
    engine::RefPtr<engine::RichText> keep(rich);
    // An empty rich text has no height yet: the pane takes its box in the layout.
    const engine::Size box{rich->GetContentSize().width, kTaoTextHeight};
    auto pane = engine::ScrollView::Create();
    pane->SetName(std::string(name) + "_pane");
    pane->SetDirection(engine::ScrollView::Direction::Vertical);
    pane->SetContentSize(box);
    pane->SetPosition(rich->GetPosition().x, rich->GetPosition().y - box.height);
    pane->SetInnerContainerSize(box);
    parent->AddChild(pane, rich->GetLocalZOrder());
    rich->RemoveFromParent();
    rich->SetPosition(0, box.height);
    pane->AddToContainer(keep);
  }

  XUI::AddClickEventListener(view_->GetNode("cxBtn"), [this](engine::Node*) { OnCuiXing(); });
  XUI::AddClickEventListener(view_->GetNode("addStarsBtn"), [this](engine::Node*) { OnAddStars(); });
  XUI::AddClickEventListener(view_->GetNode("cxUseGoldPane"), [this](engine::Node*) { OnClickUseGold(); });
  XUI::AddClickEventListener(view_->GetNode("cxTaoBtn"), [this](engine::Node*) { OnShowCxTaoBtn(); });
  XUI::AddClickEventListener(view_->GetNode("close_tao_window"), [this](engine::Node*) { CloseTao(); });
  XUI::AddClickEventListener(view_->GetNode("btn_help"), [this](engine::Node*) { OnHelp(); });
  XUI::AddClickEventListener(view_->GetNode("cxzyBtn"), [this](engine::Node*) { OnCuiXingZhuanYi(); });
  XUI::AddClickEventListener(view_->GetNode("delectBtn1"), [this](engine::Node*) { ClearCxzy(true); });
  XUI::AddClickEventListener(view_->GetNode("delectBtn2"), [this](engine::Node*) { ClearCxzy(false); });

  // Each token and the binding below stand for a callback that captures this, so DeleteMe has to
  // reset them before the page's parts go.
  if (EquipData::Instance)
    equip_token_ = EquipData::Instance->NotifyDataChangeCallBack([this](const EquipChange&) { OnEquipDataChange(); });
  if (ItemData::Instance)
    item_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { OnEquipDataChange(); });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      // Costs are redrawn just for bind coin and gold, and only while an item is picked, because
      // the colour of the price depends on what the role holds.
      if ((key == OBJ_ATTR::ACTOR_BIND_COIN || key == OBJ_ATTR::ACTOR_GOLD) && nowCxSelectItem) UpdateCxNeed();
    });
  zy_binding_ = ScopedBinding(GlobalEventSystem::Bind(EquipForgeEventType::CuiXingZhuanYi_Change,
                                                      [this](int result) { OnCuiXingZhuanYiChange(result); }));
}

void EquipCuiXingPage::UpdateData(const json&) { FlushPageView(); }

// Subscriptions go first so that no notification can reach a page that is half torn down. Clearing
// view_ makes later calls to the methods that check it return early.
void EquipCuiXingPage::DeleteMe() {
  equip_token_.Reset();
  item_token_.Reset();
  attr_token_.Reset();
  zy_binding_ = ScopedBinding();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  cx_grid_.reset();
  cxzy_grid_.reset();
  eq_cell_ = nullptr;
  for (auto& c : zy_cells_) c = nullptr;
  stars_.clear();
  cur_attr_list_.reset();
  nxt_attr_list_.reset();
  success_bar_ = nullptr;
  if (effect_) effect_->Stop();
  effect_ = nullptr;
  tao_layer_ = nullptr;
  recover_alert_.reset();
  nowCxSelectItem = nullptr;
  oldEqData = nullptr;
  tageEqData = nullptr;
  view_ = nullptr;
}

// Showing a tab starts it afresh, and UpdateData comes through here too, so it drops the current
// picks. Tab 2 goes to EnterCxzy, while tab 1 forgets its item, reloads the list and selects index
// 0, whose callback fills the detail panes.
void EquipCuiXingPage::FlushPageView() {
  if (!view_ || !tabbar_) return;
  const int sub = GetSubTab();
  Show(view_, "eqCuiXinPane", sub == 1);
  Show(view_, "zyCuiXinPane", sub == 2);
  if (sub == 2) {
    EnterCxzy();
    return;
  }
  nowCxSelectItem = nullptr;
  Show(view_, "cxBtn", false);
  FlushCxEqPane();
  if (!cx_grid_) return;
  cx_grid_->ChangeToPage(1);
  cx_grid_->SelectCellByIndex(0);
}

void EquipCuiXingPage::FlushCxEqPane() {
  if (cx_grid_) cx_grid_->SetDataList(GetCxEqList());
}

void EquipCuiXingPage::SelectCxCallback(BaseRender* cell) {
  const CuiXingEqEntry* e = cell ? cell->GetDataAs<CuiXingEqEntry>() : nullptr;
  if (!e || !e->item) return;
  nowCxSelectItem = e->item;
  UpdateCxAtt();
}

// Redraws tab 1 for the picked item in two stages. The star row and current attributes need just
// the item; the next attributes, the rate and the cost need room for one more star, so they are
// skipped once the level has reached the cap.
void EquipCuiXingPage::UpdateCxAtt() {
  if (!view_) return;
  const bool has = nowCxSelectItem != nullptr;
  Show(view_, "cxBtn", has);
  if (eq_cell_) {
    eq_cell_->SetVisible(has);
    if (has) eq_cell_->SetData(*nowCxSelectItem);
  }
  for (auto& mark : stars_) mark->SetVisible(false);
  if (!has) {
    // Nothing to quench: the panes of the last item go too.
    for (std::string_view n : {"addStarsBtn", "cxNeedPane", "cxMinText", "cxMaxtText"}) Show(view_, n, false);
    if (cur_attr_list_ && cur_attr_list_->GetView()) cur_attr_list_->GetView()->SetVisible(false);
    if (nxt_attr_list_ && nxt_attr_list_->GetView()) nxt_attr_list_->GetView()->SetVisible(false);
    return;
  }
  const ItemDataWrapper& item = *nowCxSelectItem;
  const int type = ItemTypeOf(item);
  const int cap = StarCap(item);
  const int lit = std::clamp(item.strengthen_level, 0, cap);
  const int lost = std::min(Lost(item), cap);
  const int open_top = CountDiff(cap, lost);
  Show(view_, "addStarsBtn", lost > 0);
  // Marks are only ever added, since stars_ is shared by the items picked in turn: an item with a
  // higher cap lengthens the row, and the hiding loop above puts away the surplus for one with a
  // lower cap.
  while (GetStarMarkCount() < cap) {
    const int i = GetStarMarkCount();
    auto mark = engine::MakeRef<EquipCuiXingStarsCell>();
    mark->Build();
    mark->SetName("cx_star_" + std::to_string(i + 1));
    mark->SetPosition((i % kStarsPerRow) * EquipCuiXingStarsCell::kSize,
                      -(i / kStarsPerRow - 1) * EquipCuiXingStarsCell::kSize);
    if (engine::Node* host = view_->GetNode("cxStarPane")) host->AddChild(mark, 1);
    stars_.push_back(mark);
  }
  // Lit wins over the other states, then open, then lost. With cap 12, lit 5 and open_top 10,
  // marks 1 to 5 are lit, 6 to 10 open, and 11 and 12 lost.
  for (int i = 1; i <= cap; ++i) {
    EquipCuiXingStarsCell* mark = GetStarMark(i);
    mark->SetVisible(true);
    mark->SetState(i <= lit        ? EquipCuiXingStarsCell::kLit
                   : i <= open_top ? EquipCuiXingStarsCell::kOpen
                                   : EquipCuiXingStarsCell::kLost);
  }
  if (cur_attr_list_ && cur_attr_list_->GetView()) {
    cur_attr_list_->GetView()->SetVisible(lit > 0);
    if (lit > 0) cur_attr_list_->SetDataList(AttrLines(EquipForgeData::GetStarAttrs(type, lit)));
  }
  Show(view_, "cxMinText", lit == 0);
  const bool more = lit + 1 <= cap;
  if (nxt_attr_list_ && nxt_attr_list_->GetView()) nxt_attr_list_->GetView()->SetVisible(more);
  Show(view_, "cxNeedPane", more);
  Show(view_, "cxMaxtText", !more);
  if (!more) {
    if (auto* t = view_->GetNode<engine::Text>("cxMaxtText"))
      t->SetString(Language::Text("EquipForge", lost > 0 ? "CuiXingNotFull" : "CuiXingIsMax"));
    return;
  }
  if (nxt_attr_list_) nxt_attr_list_->SetDataList(AttrLines(EquipForgeData::GetStarAttrs(type, lit + 1)));
  const std::optional<EquipForgeData::StarStep> step = EquipForgeData::GetStarStep(type, lit + 1);
  // With the gold option on, the rate shown is a flat 100. Otherwise showStarRate overrides
  // starRate when the step has it, and a missing step reads 0.
  const int rate = use_gold_ ? 100 : step ? step->showStarRate.value_or(step->starRate) : 0;
  if (success_bar_) success_bar_->SetNumber(rate);
  SetRich(view_, "cxNeedGoldMessage",
          FormatText(Language::Text("EquipForge", "CuiXingUseGold"), step ? step->addRateCount : 0), 20);
  UpdateCxNeed();
}

void EquipCuiXingPage::UpdateCxNeed() {
  if (!view_ || !nowCxSelectItem) return;
  const ItemDataWrapper& item = *nowCxSelectItem;
  const int lit = std::max(0, item.strengthen_level);
  if (lit + 1 > StarCap(item)) return;
  const std::optional<EquipForgeData::StarStep> step = EquipForgeData::GetStarStep(ItemTypeOf(item), lit + 1);
  auto* text = view_->GetNode<engine::Text>("cxNeedGoldText");
  if (!step || !step->cost) {
    // A step the table does not cover shows no cost.
    if (text) text->SetString("");
    SetRich(view_, "returnNum", "", 22);
    return;
  }
  const ServerConsume& cost = *step->cost;
  // The return line shows cost.count minus failCount: a cost of 10 with a failCount of 4 shows 6.
  // Without a failCount the text is emptied, so the line of the last item does not linger.
  if (auto* r = view_->GetNode<engine::RichText>("returnNum"))
    RichTextUtil::ParseRichText(
        r,
        step->failCount ? FormatText(Language::Text("EquipForge", "CuiXingReturn"), cost.count - *step->failCount)
                        : std::string(),
        22, COLOR3B::GREEN);
  std::int64_t have = 0;
  auto* pic = view_->GetNode<engine::ImageView>("cxNeedGoldPic");
  // Type 0 is an item, counted in the bag; other types are money, read from the role. The scale is
  // set in both branches because one picture serves both, and the 0.4 of an item would otherwise
  // stay on a money icon.
  if (cost.type == 0) {
    ItemConfigPtr cfg = ItemData::Config(cost.id);
    if (pic) {
      if (cfg) pic->LoadTexture(ResPath::GetItem(cfg->icon));
      pic->SetScale(kCostItemScale);
    }
    have = ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(cost.id) : 0;
  } else {
    if (pic) {
      pic->LoadTexture(RoleData::GetMoneyTypeIconByAwarType(cost.type));
      pic->SetScale(1);
    }
    have = RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(cost.type) : 0;
  }
  if (text) {
    text->SetString(std::to_string(cost.count));
    text->SetTextColor(HexColour(cost.count <= have ? "00ff00" : "ff0000"));
  }
}

// The choice belongs to the page, not the item, so it stays on when another item is picked. The
// full redraw is needed because the rate depends on it as well.
void EquipCuiXingPage::OnClickUseGold() {
  use_gold_ = !use_gold_;
  Show(view_, "cxNeedGoldSelectBg", use_gold_);
  if (nowCxSelectItem) UpdateCxAtt();
}

// The second argument is 1 for raising a star and 2 for the recovery in OnAddStars; the third
// carries the gold option. Nothing on the page changes here: the redraw waits for an item
// notification.
void EquipCuiXingPage::OnCuiXing() {
  if (!nowCxSelectItem || !nowCxSelectItem->series) return;
  EquipForgeCtrl::EquipmentQianghua(*nowCxSelectItem->series, 1, use_gold_ ? 1 : 0);
}

void EquipCuiXingPage::OnAddStars() {
  if (!nowCxSelectItem || !nowCxSelectItem->series) return;
  const ItemDataWrapper& item = *nowCxSelectItem;
  // Lost stars sit at the top of the row, so this is the lowest lost one: cap 12 with 2 lost gives
  // 12 - 2 + 1 = 11.
  const int pos = StarCap(item) - Lost(item) + 1;
  const std::optional<ServerConsume> cost = EquipForgeData::GetStarRecoverCost(ItemTypeOf(item), pos);
  const std::string price =
      cost ? std::to_string(cost->count) + RoleData::GetMoneyNameByRewardType(cost->type) : std::string("0");
  if (!recover_alert_) recover_alert_ = MakeView<Alert>();
  recover_alert_->SetLableString(FormatText(Language::Text("EquipForge", "CuiXingAddStars"), price));
  recover_alert_->SetOkString(Language::Text("Common", "Confirm"));
  recover_alert_->SetCancelString(Language::Text("Common", "Cancel"));
  // Copied by value so that the confirmation acts on the item it was opened for, even if another
  // is picked or nowCxSelectItem is cleared before the player confirms.
  const ItemSeries series = *item.series;
  recover_alert_->SetOkFunc([series] { EquipForgeCtrl::EquipmentQianghua(series, 2, 1); });
  recover_alert_->Open();
}

// Reloads the open tab's list after an item change. On tab 1 the picked item is looked up again by
// series, because its place and its record in the new list may differ, and selecting the cell runs
// the callback that refreshes nowCxSelectItem and the panes.
void EquipCuiXingPage::OnEquipDataChange() {
  if (!view_) return;
  if (GetSubTab() == 2) {
    FlushCxzyEqPane();
    return;
  }
  if (!nowCxSelectItem || !cx_grid_) return;
  FlushCxEqPane();
  const std::vector<std::any>& list = cx_grid_->GetDataList();
  const int found = FindEntryBySeries(list, *nowCxSelectItem);
  if (found >= 0) {
    cx_grid_->SelectCellByIndex(found);
    return;
  }
  // The item left the bag and the slots: nothing may keep pointing at it.
  nowCxSelectItem = nullptr;
  // A non-empty list falls back to its first item through the callback; an empty one has no cell
  // to select, so the panes are cleared directly.
  if (!list.empty()) cx_grid_->SelectCellByIndex(0);
  else UpdateCxAtt();
}

void EquipCuiXingPage::OnShowCxTaoBtn() {
  if (!view_) return;
  engine::Node* pane = view_->GetNode("cuiXinTaoPane");
  if (!pane) return;
  pane->SetVisible(true);
  if (!tao_layer_ && pane->GetParent()) {
    tao_layer_ = engine::Layout::Create();
    tao_layer_->SetName("cx_tao_dismiss");
    tao_layer_->SetTouchEnabled(true);
    // One z step below the window, so taps on the window do not land on the layer while taps
    // beside it do and close the window. The layer is made once and reused.
    pane->GetParent()->AddChild(tao_layer_, pane->GetLocalZOrder() - 1);
    XUI::AddClickEventListener(tao_layer_.get(), [this](engine::Node*) { CloseTao(); });
  }
  if (tao_layer_) {
    const engine::Size screen = HandleRenderUnit::Instance ? engine::Size{HandleRenderUnit::Instance->GetWidth(),
                                                                          HandleRenderUnit::Instance->GetHeight()}
                                                           : engine::Size{1280, 720};
    tao_layer_->SetContentSize(screen);
    tao_layer_->SetVisible(true);
    if (engine::Node* parent = tao_layer_->GetParent()) tao_layer_->SetPosition(parent->ConvertToNodeSpace({0, 0}));
  }
  FillTaoSection(1, "cxNowTaoName", "cxNextTaoName", "cxNowTaoText", "cxNextTaoText", "CuiXingTaoName");
  std::optional<FunOpenCfg> hunji = FunOpen::Instance ? FunOpen::Instance->GetFunopenCfg("role_hunji") : std::nullopt;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // Family 12 waits for the open day of role_hunji: with open_day 3 it is left unfilled on day 2
  // and filled from day 3. No config entry means no wait.
  if (!hunji || hunji->open_day <= day)
    FillTaoSection(12, "cxNowTaoName2", "cxNextTaoName2", "cxNowTaoText2", "cxNextTaoText2", "HunJiCuiXingTaoName");
}

void EquipCuiXingPage::CloseTao() {
  Show(view_, "cuiXinTaoPane", false);
  if (tao_layer_) tao_layer_->SetVisible(false);
}

// Fills one family's part of the set window with a current and a next level. The set counts as
// active once set_lv reaches first. With first 3 and set_lv 5, level 5 is shown in green and 6 as
// next; with set_lv 2, level 3 is shown in red and 4 as next.
void EquipCuiXingPage::FillTaoSection(int family, std::string_view now_name, std::string_view next_name,
                                      std::string_view now_text, std::string_view next_text,
                                      std::string_view title_key) {
  EquipForgeCtrl* ctrl = EquipForgeCtrl::Instance;
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(family);
  const int slot_count = slots ? static_cast<int>(slots->size()) : 0;
  const int first = EquipForgeData::GetBodyStarFirstLevel(family);
  const int set_lv = !ctrl ? 0 : family == 12 ? ctrl->GetHunJiCuiXingTaoMin() : ctrl->GatCuiXingTaoMin();
  auto count_at = [ctrl, family](int lv) {
    if (!ctrl) return 0;
    return (family == 12 ? ctrl->CheckHunJiCuiXingTao(lv) : ctrl->CheckCuiXingTao(lv)).second;
  };
  auto attrs = [family](int lv) {
    return CommonDataManager::ToAttrRecords(EquipForgeData::GetBodyStarLevelAttrs(family, lv));
  };
  const std::string title = Language::Text("EquipForge", title_key);
  const bool active = first <= set_lv;
  const int shown = active ? set_lv : first;
  // An active title gives slot_count as both numbers, while an inactive one takes the first from
  // count_at, such as 7 of 10.
  const std::string now_title = active ? Coloured("00ff00", FormatText(title, set_lv, slot_count, slot_count))
                                       : Coloured("ff0000", FormatText(title, first, count_at(first), slot_count));
  const AttrColours now_colours =
      active ? AttrColours{"ffdab0", "feffe6", "ff8533"} : AttrColours{"6f6f6f", "6f6f6f", "ff8533"};
  SetRich(view_, now_name, now_title, 20);
  SetTaoText(view_, now_text, RoleData::FormatAttrContent(attrs(shown), now_colours));
  const int next = shown + 1;
  Show(view_, next_name, next <= kSetTopLevel);
  if (next <= kSetTopLevel)
    SetRich(view_, next_name, Coloured("ff0000", FormatText(title, next, count_at(next), slot_count)), 20);
  SetTaoText(view_, next_text, RoleData::FormatAttrContent(attrs(next), AttrColours{"6f6f6f", "6f6f6f", "6f6f6f"}));
}

void EquipCuiXingPage::OnHelp() {
  if (!DescTip::Instance) return;
  const std::string_view key = GetSubTab() == 2 ? "CuiXinghelp2" : "CuiXinghelp";
  DescTip::Instance->SetContent(Help(key, 2), Help(key, 1));
}

// ---- tab 2: star transfer ----

void EquipCuiXingPage::EnterCxzy() {
  // Both picks must be cleared before the list is built, because GetCxzyEqList switches to targets
  // as soon as oldEqData is set.
  oldEqData = nullptr;
  tageEqData = nullptr;
  FlushCxzyEqPane();
  Show(view_, "cxzyNeedPane", false);
  for (auto& c : zy_cells_)
    if (c) c->ClearData();
}

void EquipCuiXingPage::FlushCxzyEqPane() {
  if (cxzy_grid_) cxzy_grid_->SetDataList(GetCxzyEqList(oldEqData.get()));
}

// The same grid serves both picks. The first tap sets the source and swaps the list to its
// targets; each later tap sets or replaces the target, until the source is cleared.
void EquipCuiXingPage::SelectCxzyCallback(BaseRender* cell) {
  const CuiXingEqEntry* e = cell ? cell->GetDataAs<CuiXingEqEntry>() : nullptr;
  if (!e || !e->item) return;
  if (!oldEqData) {
    oldEqData = e->item;
    if (BaseCell* c = GetZyCell(2)) c->SetData(*oldEqData);
    FlushCxzyEqPane();
    return;
  }
  tageEqData = e->item;
  if (BaseCell* c = GetZyCell(3)) c->SetData(*tageEqData);
  OnUpdataCxzyNeed();
}

// The cost follows the source alone, by its type and star level, and the preview lands in cell 1.
// With either pick missing the pane is hidden and the cells are left to the caller.
void EquipCuiXingPage::OnUpdataCxzyNeed() {
  if (!view_) return;
  const bool both = oldEqData && tageEqData;
  Show(view_, "cxzyNeedPane", both);
  if (!both) return;
  const std::optional<ServerConsume> cost =
      EquipForgeData::GetStarTransferCost(ItemTypeOf(*oldEqData), std::max(0, oldEqData->strengthen_level));
  if (auto* t = view_->GetNode<engine::Text>("cxzyNeedGoldText")) t->SetString(cost ? std::to_string(cost->count) : "");
  if (auto* pic = view_->GetNode<engine::ImageView>("cxzyNeedGoldPic"); pic && cost)
    pic->LoadTexture(RoleData::GetMoneyTypeIconByAwarType(cost->type));
  if (BaseCell* c = GetZyCell(1)) c->SetData(MakePreview(*oldEqData, *tageEqData));
}

// Dropping the source also drops the target, since a target is chosen to fit its source. With
// false just the target goes, and the rebuilt list still offers targets for the kept source.
void EquipCuiXingPage::ClearCxzy(bool source_too) {
  tageEqData = nullptr;
  if (BaseCell* c = GetZyCell(3)) c->ClearData();
  if (BaseCell* c = GetZyCell(1)) c->ClearData();
  if (source_too) {
    oldEqData = nullptr;
    if (BaseCell* c = GetZyCell(2)) c->ClearData();
  }
  FlushCxzyEqPane();
  OnUpdataCxzyNeed();
}

void EquipCuiXingPage::OnCuiXingZhuanYi() {
  if (!oldEqData || !tageEqData || !oldEqData->series || !tageEqData->series) return;
  EquipForgeCtrl::EquipmentQianghuaTransmit(*oldEqData->series, *tageEqData->series);
}

// Only a result of 1 counts as done; other values leave both picks in place. On success both are
// cleared, and effect_plays_ rises by one for each effect started.
void EquipCuiXingPage::OnCuiXingZhuanYiChange(int result) {
  if (result != 1 || !view_) return;
  ClearCxzy(true);
  Show(view_, "cxzyNeedPane", false);
  if (!effect_) return;
  PlayOnce(effect_.get(), kTransferEffect);
  ++effect_plays_;
}
