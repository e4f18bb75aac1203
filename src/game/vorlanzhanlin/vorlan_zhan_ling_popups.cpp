/*
 * Builds and refreshes the pass's three pop-ups from the pass table, the pass record and the
 * role's money. LoadCallBack creates the cells and subscriptions, OnFlush writes the values that
 * can change, and ReleaseCallBack undoes what loading set up. A purchase goes out through the
 * controller, and the gold window changes its look when the data change event comes back, not on
 * the click. The level window instead listens to the role's attributes, and the showcase, which
 * depends on the table alone, listens to nothing.
 */
#include "game/vorlanzhanlin/vorlan_zhan_ling_popups.h"

#include <algorithm>
#include <string>

#include "audio/audio_manager.h"
#include "engine/list_view.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/res_path.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/role/role_data.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_ctrl.h"
#include "game/vorlanzhanlin/vorlan_zhan_ling_event.h"
#include "runtime/format_text.h"

namespace {

void Sound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// The anchor is the cell's centre, which is why the caller places it at half-column and half-row
// offsets.
engine::RefPtr<BaseCell> ItemCell(const ItemDataWrapper& item, const std::string& name) {
  auto cell = engine::MakeRef<BaseCell>();
  cell->Build();
  cell->SetName(name);
  cell->SetAnchorPoint({0.5, 0.5});
  cell->SetData(item);
  return cell;
}

}  // namespace

// ---- the gold track ----

VorlanZhanLingBuyGoldView::VorlanZhanLingBuyGoldView() : XuiBaseView(ViewName::VorlanZhanLingBuyGoldView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/vorlanzhanling.png"};
  config_tab = {XuiConfigEntry{"vor_lan_zhan_ling_ui_cfg", 4, {0}}};
}

void VorlanZhanLingBuyGoldView::LoadCallBack(int /*tab*/, int loaded_times) {
  // Later loads stop here; going on would add the cells a second time.
  if (loaded_times > 1) return;
  const WarOrderCfg& cfg = VorlanZhanLingData::GetConfig();
  if (auto* pane = GetNode<engine::ScrollView>("itemPane")) {
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(cfg.buyGoldAwards);
    // Rounds up, so a partly filled last row gets its full height: 4 items in 3 columns make 2
    // rows, 170 high.
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
    const engine::Size view = pane->GetContentSize();
    // Never lower than the visible pane, so that a short list still starts at the top edge, since
    // positions are counted down from this height.
    const double height = std::max(view.height, rows * kRowH);
    pane->SetInnerContainerSize({view.width, height});
    const double col_w = view.width / kColumns;
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto cell = ItemCell(items[i], "vzl_gold_award_" + std::to_string(i + 1));
      const int row = static_cast<int>(i) / kColumns, col = static_cast<int>(i) % kColumns;
      // In a pane 300 wide and 300 high, the fourth item is row 1, column 0: x is 100 * 0.5 = 50
      // and y is 300 - 85 * 1.5 = 172.5.
      cell->SetPosition(col_w * (col + 0.5), height - kRowH * (row + 0.5));
      pane->AddToContainer(cell);
      items_.push_back(cell);
    }
    pane->JumpToTop();
  }
  if (auto* t = GetNode<engine::Text>("goldNum")) t->SetString(std::to_string(cfg.buyGoldCost));
  if (engine::Node* stamp = GetNode("getPic")) stamp->SetVisible(false);
  XUI::AddClickEventListener(GetNode("buyBtn"), [](engine::Node*) {
    if (VorlanZhanLingCtrl::Instance) VorlanZhanLingCtrl::Instance->BuyGoldVorlanZhanlingReq();
  });
  // The handler captures this, so the binding must end with the window's content; ReleaseCallBack
  // replaces it with an empty one.
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(VorlanZhanLingEvent::VorlanZhanLingDataChange, [this] { Flush(0); }));
}

void VorlanZhanLingBuyGoldView::OpenCallBack() { Sound(); }
void VorlanZhanLingBuyGoldView::CloseCallBack() { Sound(); }
void VorlanZhanLingBuyGoldView::ShowIndexCallBack(int tab) { Flush(tab); }

void VorlanZhanLingBuyGoldView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  // Without pass data the track counts as not bought. The button and the stamp are exact
  // opposites, so one of them shows at a time.
  const bool bought = VorlanZhanLingData::Instance && VorlanZhanLingData::Instance->IsBuyGold();
  if (engine::Node* b = GetNode("buyBtn")) b->SetVisible(!bought);
  if (engine::Node* s = GetNode("getPic")) s->SetVisible(bought);
}

void VorlanZhanLingBuyGoldView::ReleaseCallBack() {
  for (auto& c : items_) c->RemoveFromParent();
  items_.clear();
  data_binding_ = ScopedBinding();
}

// ---- the level options ----

VorlanZhanLingBuyLvView::VorlanZhanLingBuyLvView() : XuiBaseView(ViewName::VorlanZhanLingBuyLvView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/vorlanzhanling.png"};
  config_tab = {XuiConfigEntry{"vor_lan_zhan_ling_ui_cfg", 3, {0}}};
}

void VorlanZhanLingBuyLvView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  auto* pane = GetNode<engine::ScrollView>("itemPane");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("itemCell");
  const auto& options = VorlanZhanLingData::GetConfig().BuyLevel;
  // Both the pane and the cell template are needed; without either rows_ stays empty and OnFlush
  // has no rows to fill.
  if (pane && ph) {
    const engine::Size view = pane->GetContentSize();
    const double height = std::max(view.height, kRowH * static_cast<double>(options.size()));
    pane->SetInnerContainerSize({view.width, height});
    for (std::size_t i = 0; i < options.size(); ++i) {
      auto cell = engine::MakeRef<VorlanZhanLingBuyLvCell>(ph->template_node);
      cell->Build();
      cell->SetName("vzl_buy_lv_" + std::to_string(i + 1));
      // Rows are placed downward from the content height: three options in a pane 250 high give a
      // height of 300 and rows at 200, 100 and 0.
      cell->SetPosition(0, height - kRowH * static_cast<double>(i + 1));
      pane->AddToContainer(cell);
      rows_.push_back(cell);
    }
    pane->JumpToTop();
  }
  if (RoleData::Instance)
    attr_notify_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      // Several options may cost the same money, so the search ends at the first match and one
      // attribute change refreshes the window once. Attributes that price no option are ignored.
      for (const WarOrderBuyLevel& o : VorlanZhanLingData::GetConfig().BuyLevel)
        if (RoleData::GetAttrKey(o.awardType) == key) {
          Flush(0);
          return;
        }
    });
}

void VorlanZhanLingBuyLvView::OpenCallBack() { Sound(); }
void VorlanZhanLingBuyLvView::CloseCallBack() { Sound(); }
void VorlanZhanLingBuyLvView::ShowIndexCallBack(int tab) { Flush(tab); }

void VorlanZhanLingBuyLvView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
  const auto& options = VorlanZhanLingData::GetConfig().BuyLevel;
  // Bounded by both sizes, because the rows were made at load time while the table is fetched
  // again here. The option number handed to the cell counts from 1.
  for (std::size_t i = 0; i < rows_.size() && i < options.size(); ++i)
    rows_[i]->SetData(VorlanZhanLingLvOption{options[i], static_cast<int>(i) + 1});
  if (auto* t = GetNode<engine::Text>("myGoldNum")) {
    // The amount shown is held in the first option's money, and is 0 when there are no options or
    // no role data.
    const std::int64_t held = !options.empty() && RoleData::Instance
                                  ? RoleData::Instance->GetMoneyNumByAwarType(options.front().awardType)
                                  : 0;
    t->SetString(std::to_string(held));
  }
}

// The cells leave their parent before the references are dropped, and the attribute handler, which
// captures this, is released with them.
void VorlanZhanLingBuyLvView::ReleaseCallBack() {
  for (auto& r : rows_) r->RemoveFromParent();
  rows_.clear();
  attr_notify_ = ScopedNotify();
}

// ---- the showcase ----

VorlanZhanLingShowAwardView::VorlanZhanLingShowAwardView() : XuiBaseView(ViewName::VorlanZhanLingShowAwardView) {
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/vorlanzhanling.png"};
  config_tab = {XuiConfigEntry{"vor_lan_zhan_ling_ui_cfg", 2, {0}}};
}

void VorlanZhanLingShowAwardView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  auto* pane = GetNode<engine::ScrollView>("itemPane");
  if (!pane) return;
  const auto& showcase = VorlanZhanLingData::GetConfig().ShowAwards;
  // The heights are summed before any row is placed, because placing starts from the top of the
  // finished content.
  double total = 0;
  for (const WarOrderShowRow& r : showcase) total += RowHeight(static_cast<int>(r.awards.size()));
  const double height = std::max(pane->GetContentSize().height, total);
  pane->SetInnerContainerSize({VorlanZhanLingLvAwardCell::kWidth, height});
  double top = height;
  for (std::size_t i = 0; i < showcase.size(); ++i) {
    auto row = engine::MakeRef<VorlanZhanLingLvAwardCell>();
    row->Build();
    row->SetName("vzl_show_row_" + std::to_string(i + 1));
    row->SetData(showcase[i]);
    // Each row's own height comes off before it is placed, so rows of different heights don't
    // overlap. From 300, rows 120 and 80 high land at 180 and 100.
    top -= row->GetContentSize().height;
    row->SetPosition(0, top);
    pane->AddToContainer(row);
    rows_.push_back(row);
  }
  pane->JumpToTop();
}

void VorlanZhanLingShowAwardView::OpenCallBack() { Sound(); }
void VorlanZhanLingShowAwardView::CloseCallBack() { Sound(); }
void VorlanZhanLingShowAwardView::ShowIndexCallBack(int tab) { Flush(tab); }
// Nothing to refresh: the rows were filled at load time from the table and show no claim or money
// state.
void VorlanZhanLingShowAwardView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {}

void VorlanZhanLingShowAwardView::ReleaseCallBack() {
  for (auto& r : rows_) r->RemoveFromParent();
  rows_.clear();
}
