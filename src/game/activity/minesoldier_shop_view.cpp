/*
 * Builds the mining shop window, one grid per tab, along with the cells that fill it. Opening the
 * window requests the exchange state. Showing a tab creates its grid if needed, fills it with the
 * configured goods, then swaps in the rows that carry exchange counts when there are some. The
 * grids live in one map keyed by shop number from 1 and share the same area, so one is visible at
 * a time. After an exchange message, SetData refills the shown grid and the mine item counts.
 * Pressing buy only sends a request; the rows change once the model has been updated.
 */
#include "game/activity/minesoldier_shop_view.h"

#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "core/render_unit.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/activity/activity_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "runtime/format_text.h"

namespace {

// Added to the template's height for each grid row: a cell 130 high gets a row of 135.
constexpr double kRowExtra = 5;
// The selection frame overhangs the cell: 280 by 130 gives a frame of 294 by 143.
constexpr double kSelectScaleW = 1.05;
constexpr double kSelectScaleH = 1.1;

// May be null for a cell that holds no entry, so both callers test it.
const MiningExchangeEntry* EntryOf(const BaseRender& cell) { return cell.GetDataAs<MiningExchangeEntry>(); }

}  // namespace

// ---- cell ----

void MiningShopItemRender::CreateChild() {
  BuildFromLayout();
  if (engine::Node* ph = FindNode("ph_mining_cell")) {
    // Without the placeholder there is neither item cell nor effect, which is why OnFlush checks
    // cell_ again.
    cell_ = engine::MakeRef<BaseCell>();
    cell_->Build();
    cell_->SetName("mining_item_cell");
    cell_->SetPosition(ph->GetPosition().x, ph->GetPosition().y);
    AddChild(cell_, 2);
    const engine::Size s = cell_->GetContentSize();
    // Half the item cell's content size centres the looping effect on it, so the size is read
    // after Build.
    effect_ = HandleRenderUnit::CreateEffect(std::to_string(kEffect), cell_.get(), 5, std::nullopt, engine::kMaxLoops,
                                             s.width / 2, s.height / 2);
    if (effect_) effect_->SetName("mining_item_effect");
  }
  XUI::AddClickEventListener(FindNode("btn_mining_buy"), [this](engine::Node*) { OnClickBuyBtn(); });
}

// The node name follows the index even when the row has nothing to show. An entry without awards
// returns before front() is reached, which must not be called on an empty list.
void MiningShopItemRender::OnFlush() {
  SetName("mining_item_" + std::to_string(GetIndex()));
  const MiningExchangeEntry* e = EntryOf(*this);
  if (!e || e->item_data.award.empty()) return;
  const AwardRecord& good = e->item_data.award.front();
  const ItemConfigPtr cfg = ItemData::Config(good.id.value_or(0));
  // A good without an item config leaves the cell as it was.
  if (!cfg) return;
  if (cell_) {
    // An absent count means one piece and an absent bind flag means unbound; a bind value other
    // than 0 becomes 1.
    ItemDataWrapper item;
    item.item_id = good.id.value_or(0);
    item.num = good.count.value_or(1);
    item.is_bind = good.bind.value_or(0) != 0 ? 1 : 0;
    cell_->SetData(item);
  }
  if (auto* t = FindNode<engine::Text>("txt_mining_name")) t->SetString(cfg->name);
  if (auto* icon = FindNode<engine::ImageView>("img_mining_price"))
    icon->LoadTexture(ResPath::GetCommon("miningshopitem_" + std::to_string(e->shop_id)));
  if (auto* t = FindNode<engine::Text>("txt_mining_price")) t->SetString(std::to_string(e->item_data.price));
  if (auto* t = FindNode<engine::Text>("txt_mining_rest")) {
    // Widened first so the subtraction runs in 64 bits: a limit of 10 with 3 exchanged shows 7.
    const std::int64_t left = static_cast<std::int64_t>(e->item_data.limitNum) - e->had_dui;
    t->SetString(FormatText(Language::Text("Common", "RestCount"), left));
  }
}

// The request names the good by shop and by the cell's index in the grid, so sorting or filtering
// the rows before they reach the grid would change which good is asked for.
void MiningShopItemRender::OnClickBuyBtn() {
  const MiningExchangeEntry* e = EntryOf(*this);
  // The server checks the count left and the price.
  if (e && ActivityCtrl::Instance) ActivityCtrl::Instance->ExchangeMiningReq(e->shop_id, GetIndex());
}

// The frame is centred by its middle anchor and added at order 10, above the item cell at 2. It is
// also kept in select_effect.
void MiningShopItemRender::CreateSelectEffect() {
  auto frame = engine::MakeRef<engine::ImageView>();
  frame->LoadTexture(ResPath::GetCommon("cell_select_bg_2"));
  frame->SetScale9Enabled(true);
  const engine::Size s = GetContentSize();
  frame->SetContentSize({s.width * kSelectScaleW, s.height * kSelectScaleH});
  frame->SetAnchorPoint({0.5, 0.5});
  frame->SetPosition(s.width / 2, s.height / 2);
  frame->SetName("mining_item_select");
  AddChild(frame, 10);
  select_effect = frame;
}

// ---- window ----

MinesoldierShopView::MinesoldierShopView() : XuiBaseView(ViewName::MineSoldierShop) {
  is_modal = true;
  // Tabs count from 1, the same numbers that key grids_.
  def_index = 1;
  texture_path_list = {"res/xui/shangcheng.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}}, E{"minesoldier_ui_cfg", 1, {0}}, E{"common_ui_cfg", 2, {0}}};
}

MinesoldierShopView::~MinesoldierShopView() = default;

// A missing or malformed title list counts as no shops, which leaves the tab bar without tabs.
int MinesoldierShopView::ShopCount() {
  const nlohmann::json* titles = Language::GetRaw("Activity", "MiningTabGroup");
  return titles && titles->is_array() ? static_cast<int>(titles->size()) : 0;
}

// Null until UpdateGridScroll has built the shop's grid, and again after release.
GridScroll* MinesoldierShopView::GetGrid(int shop) const {
  auto it = grids_.find(shop);
  return it == grids_.end() ? nullptr : it->second.get();
}

void MinesoldierShopView::OpenCallBack() {
  if (ActivityCtrl::Instance) ActivityCtrl::Instance->ExchangeMiningIssReq();
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  AddMoveAutoClose();
}

void MinesoldierShopView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void MinesoldierShopView::LoadCallBack(int tab, int loaded_times) {
  // The tab bar is built on the first load only; later calls would create it a second time.
  if (loaded_times != 1) return;
  std::vector<int> tabs;
  for (int i = 1; i <= ShopCount(); ++i) tabs.push_back(i);
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_104");
  style.font_size = 23;
  tabbar_.Create(*this, {tabs, ViewTabbar::Titles("Activity", "MiningTabGroup", tabs.size()), style},
                 [this](int t) { ChangeToIndex(t); });
  if (TabbarTwo* bar = tabbar_.GetBar()) bar->SetSpaceInterval(kTabSpace);
  if (tab > 0) UpdateGridScroll(tab);
}

// The grid must exist before the exchange rows can be set, so UpdateGridScroll runs first.
void MinesoldierShopView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  UpdateGridScroll(tab);
  const ActivityData* data = ActivityData::Instance;
  GridScroll* grid = GetGrid(tab);
  // The grid is still null here when the layout node or the grid placeholder was not found.
  if (!grid || !data) return;
  const std::vector<MiningExchangeEntry> rows = data->GetAllShowData(tab);
  // Before the first exchange state the configured goods stand with nothing exchanged.
  if (!rows.empty()) {
    grid->SetDataList(rows);
    grid->JumpToTop();
  }
}

// Creates the shop's grid on first use and afterwards only refills it. A failed creation stores
// nothing in grids_, so the next call for that shop tries again.
void MinesoldierShopView::UpdateGridScroll(int shop) {
  if (shop < 1) return;
  if (!GetGrid(shop)) {
    engine::Node* parent = GetNode("layout_minesoldier_shop");
    const std::optional<XuiPlaceholder> area = GetPlaceholder("ph_mining_grid");
    if (!parent || !area) return;
    // Without an item template the size falls back to 280 by 130, the cell class's own default.
    const nlohmann::json cell = GetPlaceholder("ph_mining_item").value_or(XuiPlaceholder{}).template_node;
    const double cell_w = cell.is_object() ? cell.value("w", 280.0) : 280.0;
    const double cell_h = cell.is_object() ? cell.value("h", 130.0) : 130.0;
    auto grid = std::make_unique<GridScroll>();
    // The factory captures the template by value, since the grid may make cells after this
    // function has returned.
    grid->Create(
        parent, area->x, area->y, area->w, area->h, kColumns, cell_w, cell_h + kRowExtra,
        [cell] { return engine::RefPtr<BaseRender>(engine::MakeRef<MiningShopItemRender>(cell)); }, 2);
    if (grid->GetView()) grid->GetView()->SetName("mining_grid_" + std::to_string(shop));
    grid->SetTailMaskImg(engine::ImageView::Create(ResPath::GetCommon("list_tail_mask")));
    grids_[shop] = std::move(grid);
  }
  GridScroll* grid = GetGrid(shop);
  if (ActivityData::Instance) grid->SetDataList(ActivityData::Instance->GetShopCfg(shop));
  grid->JumpToTop();
  ShowOnly(shop);
  FlushMoney();
}

// Hides the grids of the other shops, which would otherwise be drawn over this one in the same
// area.
void MinesoldierShopView::ShowOnly(int shop) {
  for (auto& [n, grid] : grids_)
    if (grid && grid->GetView()) grid->GetView()->SetVisible(n == shop);
}

// An exchange message can arrive while the window is not loaded; it is then skipped, and the next
// ShowIndexCallBack reads the model anyway. Unlike a tab change, this does not call JumpToTop.
void MinesoldierShopView::SetData() {
  if (!IsLoaded() || !ActivityData::Instance) return;
  const int shop = GetShowIndex();
  if (GridScroll* grid = GetGrid(shop)) grid->SetDataList(ActivityData::Instance->GetAllShowData(shop));
  ShowOnly(shop);
  FlushMoney();
}

// Label and config key share the number: i = 2 reads MineItemId2 into txt_mine_num_2. A missing
// config, id or bag model shows 0.
void MinesoldierShopView::FlushMoney() {
  TablePtr cfg = GetServerTable("MineContendConfig");
  for (int i = 1; i <= kMineItems; ++i) {
    auto* label = GetNode<engine::Text>("txt_mine_num_" + std::to_string(i));
    if (!label) continue;
    const int id = cfg && cfg->is_object() ? FieldInt<int>(*cfg, "MineItemId" + std::to_string(i)).value_or(0) : 0;
    const std::int64_t n = ItemData::Instance && id > 0 ? ItemData::Instance->GetItemNumInBagById(id) : 0;
    label->SetString(std::to_string(n));
  }
}

void MinesoldierShopView::ReleaseCallBack() {
  tabbar_.Release();
  // The views are detached while the map still leads to them; after clear() they could not be
  // reached from here.
  for (auto& [n, grid] : grids_)
    if (grid && grid->GetView()) grid->GetView()->RemoveFromParent();
  grids_.clear();
}
