#include "game/guild/guild_child_view/guild_storage_page.h"

#include <algorithm>
#include <string>

#include "config/table.h"
#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/common/base_cell.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/tab_index.h"
#include "game/common/xui.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_data.h"
#include "game/guild/guild_page_util.h"
#include "game/guild/guild_tip_sources.h"
#include "game/guild/guild_view.h"
#include "game/role/role_data.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {

using guild_ui::SetText;

std::int64_t Contribution() { return RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_CON) : 0; }

int Capacity() {
  const int level = GuildData::Instance ? GuildData::Instance->GetGuildInfo().cur_guild_level : 1;
  return std::clamp(GuildData::GetGuildMaxDepotBagCount(level), 1, 100000);
}

void OpenTip(BaseRender* cell, int source) {
  auto* item_cell = dynamic_cast<BaseCell*>(cell);
  const ItemDataWrapper* item = item_cell ? item_cell->GetItem() : nullptr;
  if (!item || item->item_id == 0 || !TipsCtrl::Instance) return;
  TipsCtrl::Instance->OpenItem(*item, source);
}

std::unique_ptr<BaseGrid> MakeGrid(engine::Node* parent, const XuiPlaceholder& ph, int cells, const char* name,
                                   int source) {
  auto grid = std::make_unique<BaseGrid>();
  BaseGrid::Config c;
  c.col = GuildStoragePage::kCol;
  c.row = GuildStoragePage::kRow;
  c.w = ph.w;
  c.h = ph.h;
  c.itemRender = MakeRenderFactory<BaseCell>();
  c.cell_count = cells;
  grid->CreateCells(c);
  if (engine::ScrollView* v = grid->GetView()) {
    v->SetName(name);
    v->SetPosition(ph.x, ph.y);
    parent->AddChild(engine::RefPtr<engine::Node>(v), 2);
  }
  grid->SetSelectCallBack([source](BaseRender* cell) { OpenTip(cell, source); });
  return grid;
}

}  // namespace

std::vector<GuildStorageChoice> GuildStoragePage::BuildChoices() {
  std::vector<GuildStorageChoice> out;
  TablePtr cfg = GuildData::GetGuildCfg();
  if (!cfg || !cfg->is_object() || !cfg->contains("clearDepotLimit") || !(*cfg)["clearDepotLimit"].is_array())
    return out;
  for (const nlohmann::json& row : (*cfg)["clearDepotLimit"]) {
    const nlohmann::json* tier = row.is_object() && row.contains("tier") ? &row["tier"] : nullptr;
    if (!tier || !tier->is_array() || tier->size() < 2) {
      if (engine::logging::FirstTime("GuildStorage tier row"))
        Log("[GuildStoragePage] a clearDepotLimit row has no tier pair");
      continue;
    }
    const int from = LooseNumberAs<int>((*tier)[0], "tier").value_or(0);
    const int to = LooseNumberAs<int>((*tier)[1], "tier").value_or(0);
    if (from == 0) {
      out.push_back({"全部", "全部", 0, 0});
    } else {
      const std::string range = std::to_string(from) + "-" + std::to_string(to);
      out.push_back({range + "阶", range, from, to});
    }
  }
  return out;
}

std::vector<ItemDataWrapper> GuildStoragePage::Filter(const std::vector<ItemDataWrapper>& items, bool only_affordable,
                                                      std::int64_t contribution) {
  std::vector<ItemDataWrapper> out;
  out.reserve(items.size());
  for (const ItemDataWrapper& item : items) {
    if (only_affordable) {
      ItemConfigPtr cfg = item.stdItem ? item.stdItem : ItemData::Config(item.item_id);
      // An item whose config has not come stays until the next flush.
      if (cfg && cfg->contri > contribution) continue;
    }
    out.push_back(item);
    out.back().index = static_cast<int>(out.size()) - 1;
  }
  return out;
}

void GuildStoragePage::NameCells(BaseGrid& grid) {
  for (BaseRender* cell : grid.GetAllCell()) cell->SetName("cell_" + std::to_string(cell->GetIndex()));
}

void GuildStoragePage::InitPage(GuildView* view) {
  // A second set-up on the same layout lets the first go.
  DeleteMe();
  GuildPage::InitPage(view);
  if (!view) return;
  engine::Node* root = view->GetNode("layout_guild_storage");
  if (!root) return;
  if (choices_.empty()) choices_ = BuildChoices();
  engine::Node* choice_panel = view->GetNode("layout_choice_list");
  if (choice_panel) choice_panel->SetVisible(false);

  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_guild_bag_grid")) {
    bag_grid_ = MakeGrid(root, *ph, kBagCells, "grid_bag", EquipTip::FROM_BAG_ON_GUILD_STORAGE);
    bag_grid_->SetGridName("GRID_TYPE_BAG");
    NameCells(*bag_grid_);
    FlushData();
  }
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_guild_storage_grid")) {
    storage_grid_ = MakeGrid(root, *ph, Capacity(), "grid_guild_storage", EquipTip::FROM_STORAGE_ON_GUILD_STORAGE);
    storage_grid_->SetGridName("GRID_TYPE_GUILD_STORAGE");
    NameCells(*storage_grid_);
  }
  if (std::optional<XuiPlaceholder> ph = view->GetPlaceholder("ph_choice_list"); ph && choice_panel) {
    choice_list_ = std::make_unique<GridScroll>();
    choice_list_->Create(choice_panel, ph->x, ph->y, ph->w, ph->h, 3, ph->w / 3, ChoiceItemRender::kH,
                         MakeRenderFactory<ChoiceItemRender>(), 2);
    if (choice_list_->GetView()) choice_list_->GetView()->SetName("list_choice");
    choice_list_->SetDataList(choices_);
    for (BaseRender* cell : choice_list_->GetAllItems())
      cell->SetName("choice_" + std::to_string(cell->GetIndex() - 1));
    choice_list_->SetSelectCallBack([this](BaseRender*, int index) { SelectChoice(index - 1); });
  }

  if (engine::Node* box = view->GetNode("layout_box_show_exchange")) {
    check_mark_ = engine::ImageView::Create("res/xui/common/check_box.png");
    check_mark_->SetName("img_show_exchange_check");
    check_mark_->SetContentSize({27, 27});
    check_mark_->SetPosition(box->GetContentSize().width / 2, box->GetContentSize().height / 2);
    check_mark_->SetVisible(false);
    box->AddChild(check_mark_, 3);
    box->SetTouchEnabled(true);
    XUI::AddClickEventListener(box, [this](engine::Node*) { ToggleFilter(); });
  }
  XUI::AddClickEventListener(view->GetNode("btn_show"), [this](engine::Node*) { ShowChoiceList(true); });
  XUI::AddClickEventListener(view->GetNode("btn_storage_ques"), [](engine::Node*) {
    if (DescTip::Instance)
      DescTip::Instance->SetContent(Language::Text("Guild", "Titel_content"), Language::Text("Guild", "Titel"));
  });
  XUI::AddClickEventListener(view->GetNode("btn_storige_recycle"), [this](engine::Node*) { OnRecycle(); });

  const bool leader = GuildData::Instance && GuildData::Instance->IsCanRecycle();
  for (const char* name : {"layout_strorige_show", "btn_storige_recycle"})
    if (engine::Node* n = view->GetNode(name)) n->SetVisible(leader);
  show_exchange_ = false;
  SelectChoice(0);
}

void GuildStoragePage::ShowChoiceList(bool on) {
  engine::Node* panel = view_ ? view_->GetNode("layout_choice_list") : nullptr;
  if (!panel) return;
  panel->SetVisible(on);
  if (!on) {
    if (touch_layer_) touch_layer_->SetVisible(false);
    return;
  }
  engine::Node* root = view_->GetNode("layout_guild_storage");
  if (!root) return;
  if (!touch_layer_) {
    touch_layer_ = engine::Layout::Create();
    touch_layer_->SetName("layout_choice_touch");
    touch_layer_->SetTouchEnabled(true);
    XUI::AddClickEventListener(touch_layer_.get(), [this](engine::Node*) { ShowChoiceList(false); });
    root->AddChild(touch_layer_, panel->GetLocalZOrder() - 1);
  }
  // Covers the screen wherever the page sits.
  constexpr double kCover = 4096;
  touch_layer_->SetContentSize({kCover, kCover});
  touch_layer_->SetPosition(-kCover / 2, -kCover / 2);
  touch_layer_->SetVisible(true);
}

void GuildStoragePage::SelectChoice(int index) {
  if (index < 0 || index >= static_cast<int>(choices_.size())) {
    ShowChoiceList(false);
    return;
  }
  select_choice_ = index;
  SetText(view_, "txt_circle", choices_[static_cast<std::size_t>(index)].text);
  ShowChoiceList(false);
}

void GuildStoragePage::OnRecycle() {
  if (select_choice_ < 0 || select_choice_ >= static_cast<int>(choices_.size())) return;
  const GuildStorageChoice choice = choices_[static_cast<std::size_t>(select_choice_)];
  if (!alert_) alert_ = MakeView<Alert>();
  alert_->SetLableString(FormatText(Language::Text("Guild", "Desc"), choice.text));
  alert_->SetOkFunc([choice] { GuildCtrl::RecylceItem(choice.from, choice.to); });
  alert_->Open();
}

void GuildStoragePage::ToggleFilter() {
  show_exchange_ = !show_exchange_;
  if (check_mark_) check_mark_->SetVisible(show_exchange_);
  if (view_) view_->Flush(TabIndex::guild_storage);
}

void GuildStoragePage::UpdateData(const nlohmann::json& param_t) {
  GuildPage::UpdateData(param_t);
  if (!view_ || !GuildData::Instance) return;
  const std::int64_t contribution = Contribution();
  const std::vector<ItemDataWrapper>& all = GuildData::Instance->GetStorageList();
  const int capacity = Capacity();
  SetText(view_, "txt_remin_count", std::to_string(all.size()) + "/" + std::to_string(capacity));
  SetText(view_, "lbl_guild_stoare_contribution", std::to_string(contribution));
  if (storage_grid_) {
    const int needed = (capacity + kCellsPerNeededPage - 1) / kCellsPerNeededPage;
    const int pages = storage_grid_->GetPageCount();
    if (pages < needed) {
      storage_grid_->ExtendGrid(capacity);
    } else if (pages > needed) {
      while (storage_grid_->GetPageCount() > needed && storage_grid_->GetPageCount() > 1)
        storage_grid_->RemoveLastPage();
      storage_grid_->ChangeToPage(1);
    }
    storage_grid_->SetDataList(Filter(all, show_exchange_, contribution));
    NameCells(*storage_grid_);
  }
  if (select_choice_ >= 0 && select_choice_ < static_cast<int>(choices_.size()))
    SetText(view_, "txt_circle", choices_[static_cast<std::size_t>(select_choice_)].text);
}

void GuildStoragePage::FlushData() {
  if (!bag_grid_ || !GuildData::Instance) return;
  bag_grid_->SetDataList(GuildData::Instance->GetDonateEquipList());
  NameCells(*bag_grid_);
}

void GuildStoragePage::DeleteMe() {
  bag_grid_.reset();
  storage_grid_.reset();
  choice_list_.reset();
  alert_.reset();
  if (touch_layer_) touch_layer_->RemoveFromParent();
  touch_layer_ = nullptr;
  if (check_mark_) check_mark_->RemoveFromParent();
  check_mark_ = nullptr;
  choices_.clear();
  GuildPage::DeleteMe();
}
