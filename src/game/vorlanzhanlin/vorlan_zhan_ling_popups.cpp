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

engine::Color3B Hex(std::string_view hex) {
  const unsigned v = static_cast<unsigned>(std::stoul(std::string(hex), nullptr, 16));
  return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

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
  if (loaded_times > 1) return;
  const WarOrderCfg& cfg = VorlanZhanLingData::GetConfig();
  if (auto* pane = GetNode<engine::ScrollView>("itemPane")) {
    const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(cfg.buyGoldAwards);
    const int rows = (static_cast<int>(items.size()) + kColumns - 1) / kColumns;
    const engine::Size view = pane->GetContentSize();
    const double height = std::max(view.height, rows * kRowH);
    pane->SetInnerContainerSize({view.width, height});
    const double col_w = view.width / kColumns;
    for (std::size_t i = 0; i < items.size(); ++i) {
      auto cell = ItemCell(items[i], "vzl_gold_award_" + std::to_string(i + 1));
      const int row = static_cast<int>(i) / kColumns, col = static_cast<int>(i) % kColumns;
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
  data_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(VorlanZhanLingEvent::VorlanZhanLingDataChange, [this] { Flush(0); }));
}

void VorlanZhanLingBuyGoldView::OpenCallBack() { Sound(); }
void VorlanZhanLingBuyGoldView::CloseCallBack() { Sound(); }
void VorlanZhanLingBuyGoldView::ShowIndexCallBack(int tab) { Flush(tab); }

void VorlanZhanLingBuyGoldView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {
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

const char* VorlanZhanLingBuyLvView::PriceColour(int award_type, int cost) {
  const std::int64_t held = RoleData::Instance ? RoleData::Instance->GetMoneyNumByAwarType(award_type) : 0;
  return held >= cost ? "00ff00" : "ff0000";
}

void VorlanZhanLingBuyLvView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  auto* pane = GetNode<engine::ScrollView>("itemPane");
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("itemCell");
  const auto& options = VorlanZhanLingData::GetConfig().BuyLevel;
  if (pane && ph) {
    const engine::Size view = pane->GetContentSize();
    const double height = std::max(view.height, kRowH * static_cast<double>(options.size()));
    pane->SetInnerContainerSize({view.width, height});
    const double w = ph->template_node.value("w", view.width), h = ph->template_node.value("h", kRowH);
    for (std::size_t i = 0; i < options.size(); ++i) {
      Row r;
      r.row = engine::Layout::Create();
      r.row->SetName("vzl_buy_lv_" + std::to_string(i + 1));
      r.row->SetContentSize({w, h});
      r.row->SetPosition(0, height - kRowH * static_cast<double>(i + 1));
      XUI::GeneratorUI(nlohmann::json{{"x", 0}, {"y", 0}, {"w", w}, {"h", h}, {"node", ph->template_node}}, r.row.get(),
                       0, XuiLists{&r.nodes, nullptr, nullptr});
      const int index = static_cast<int>(i) + 1;
      if (auto it = r.nodes.find("buyBtn"); it != r.nodes.end())
        XUI::AddClickEventListener(it->second.node.get(), [index](engine::Node*) {
          if (VorlanZhanLingCtrl::Instance) VorlanZhanLingCtrl::Instance->BuyVorlanZhanlingLvReq(index);
        });
      pane->AddToContainer(r.row);
      rows_.push_back(std::move(r));
    }
    pane->JumpToTop();
  }
  if (RoleData::Instance)
    attr_notify_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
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
  for (std::size_t i = 0; i < rows_.size() && i < options.size(); ++i) {
    const WarOrderBuyLevel& o = options[i];
    if (auto* t = rows_[i].Find<engine::Text>("titleText"))
      t->SetString(FormatText(Language::Text("VorlanZhanLing", "buyLvText"), o.level));
    if (auto* t = rows_[i].Find<engine::Text>("numText")) {
      t->SetString(std::to_string(o.costNum));
      t->SetTextColor(Hex(PriceColour(o.awardType, o.costNum)));
    }
  }
  if (auto* t = GetNode<engine::Text>("myGoldNum")) {
    const std::int64_t held = !options.empty() && RoleData::Instance
                                  ? RoleData::Instance->GetMoneyNumByAwarType(options.front().awardType)
                                  : 0;
    t->SetString(std::to_string(held));
  }
}

void VorlanZhanLingBuyLvView::ReleaseCallBack() {
  for (auto& r : rows_) r.row->RemoveFromParent();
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

double VorlanZhanLingShowAwardView::RowHeight(int awards) {
  const int lines = awards <= 0 ? 0 : (awards + kPerLine - 1) / kPerLine;
  return lines * kLineH + kTitleH;
}

void VorlanZhanLingShowAwardView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  auto* pane = GetNode<engine::ScrollView>("itemPane");
  if (!pane) return;
  const auto& showcase = VorlanZhanLingData::GetConfig().ShowAwards;
  double total = 0;
  for (const WarOrderShowRow& r : showcase) total += RowHeight(static_cast<int>(r.awards.size()));
  const double height = std::max(pane->GetContentSize().height, total);
  pane->SetInnerContainerSize({kWidth, height});
  double top = height;
  for (std::size_t i = 0; i < showcase.size(); ++i) {
    const WarOrderShowRow& r = showcase[i];
    const double h = RowHeight(static_cast<int>(r.awards.size()));
    auto row = engine::Layout::Create();
    row->SetName("vzl_show_row_" + std::to_string(i + 1));
    row->SetContentSize({kWidth, h});
    row->SetPosition(0, top - h);
    auto title = engine::Text::Create(r.title, 22);
    title->SetName("title");
    title->SetPosition(kWidth / 2, h - kTitleH / 2);
    row->AddChild(title);
    for (std::size_t a = 0; a < r.awards.size(); ++a) {
      const int line = static_cast<int>(a) / kPerLine, col = static_cast<int>(a) % kPerLine;
      auto slot = engine::Layout::Create();
      slot->SetName("vzl_show_item_" + std::to_string(i + 1) + "_" + std::to_string(a + 1));
      slot->SetContentSize({100, 90});
      slot->SetPosition(col * 94.0, h - kTitleH - kLineH * (line + 1));
      auto cell = ItemCell(ItemData::AwardToItem(r.awards[a].award), "item");
      cell->SetPosition(50, 45);
      slot->AddChild(cell);
      auto marker = engine::ImageView::Create(ResPath::GetVorlanZhanLingPath("des_bg_1"));
      marker->SetName("goldMark");
      marker->SetPosition(50, 85);
      marker->SetVisible(r.awards[a].isGold);
      slot->AddChild(marker, 2);
      row->AddChild(slot);
    }
    pane->AddToContainer(row);
    rows_.push_back(row);
    top -= h;
  }
  pane->JumpToTop();
}

void VorlanZhanLingShowAwardView::OpenCallBack() { Sound(); }
void VorlanZhanLingShowAwardView::CloseCallBack() { Sound(); }
void VorlanZhanLingShowAwardView::ShowIndexCallBack(int tab) { Flush(tab); }
void VorlanZhanLingShowAwardView::OnFlush(const nlohmann::json& /*param_t*/, int /*tab*/) {}

void VorlanZhanLingShowAwardView::ReleaseCallBack() {
  for (auto& r : rows_) r->RemoveFromParent();
  rows_.clear();
}
