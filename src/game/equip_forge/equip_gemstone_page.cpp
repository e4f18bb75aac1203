/*
 * Builds the page's widgets in InitPage and refills them from the shared data objects on each
 * opening, tab change and data event. On sub-tab 1 a chosen slot runs SelectEqCallback, which
 * fills the socket cells and passes on to OnClickGemstoneItem and FlushBagPane for the gem list.
 * On sub-tab 2 a type button leads through FlushComposeBagPane to a chosen row, then
 * UpdataComposePane and UpdataComposeNum. Clicks send requests without changing gems or items
 * locally; the change events bring the result back. Many callbacks capture the page, so DeleteMe
 * has to unhook them.
 */
#include "game/equip_forge/equip_gemstone_page.h"

#include <algorithm>

#include "game/common/node_util.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/common/colours.h"
#include "game/common/desc_tip.h"
#include "game/common/language.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/xui.h"
#include "game/equip/equip_data.h"
#include "game/equip_forge/gemstone_ctrl.h"
#include "game/equip_forge/gemstone_event.h"
#include "game/events/other_event_type.h"
#include "game/role/role_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"

namespace {
GemstoneCtrl* Ctrl() { return GemstoneCtrl::Instance; }
// Null while there is no controller, so callers test the result before using it.
GemstoneData* Data() { return Ctrl() ? Ctrl()->Data() : nullptr; }

std::vector<int> BodySlots() {
  const std::vector<int>* slots = EquipData::GetTaoZhuanPosByType(1);
  return slots ? *slots : std::vector<int>{};
}

// Empty both for a slot with nothing in it and while EquipData does not exist yet.
std::optional<ItemDataWrapper> Worn(int slot) {
  ItemPtr item = EquipData::Instance ? EquipData::Instance->GetGridData(slot) : nullptr;
  return item ? std::optional<ItemDataWrapper>(*item) : std::nullopt;
}

std::string Text(std::string_view key, int n) { return Language::Get("EquipForge", key, n).value_or(""); }

std::string ItemName(const ItemDataWrapper& item) {
  ItemConfigPtr cfg = ItemCfg(item);
  return cfg ? cfg->name : "";
}

using node_util::Show;

using node_util::SetText;
}  // namespace

void EquipGemstonePage::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!view_) return;
  onekeyCd = 0;
  use_gold_ = false;
  std::vector<std::string> names = {Text("GemstoneTabGroup", 1), Text("GemstoneTabGroup", 2)};
  tabbar_ = std::make_unique<Tabbar>();
  tabbar_->CreateWithNameList(
      view_->GetNode("layout_gem_tabbar"), 0, 0, [this](int) { FlushPageView(); }, names);
  eq_grid_ = MakePlaceholderGrid(*view_, "ph_gem_eq_grid", "layout_gem_socket", "gem_eq_grid", 2, 110,
                                 [] { return engine::RefPtr<BaseRender>(engine::MakeRef<EquipGemstoneEqCell>()); });
  eq_grid_->SetSelectCallBack([this](BaseRender* cell) { SelectEqCallback(cell); });
  big_eq_ = engine::MakeRef<EquipGemstoneEqCell>();
  big_eq_->SetName("gem_big_eq");
  big_eq_->SetIsViewEnabled(false);
  if (engine::Node* p = view_->GetNode("layout_gem_big_eq")) p->AddChild(big_eq_, 1);
  // Sockets are numbered from 1 but stored from 0, so socket 1 sits in sockets_[0]. The number is
  // set as the cell's index, which GetCurSocket later reads back, and is captured by value for the
  // click handler.
  for (int k = 1; k <= GemstoneData::kSockets; ++k) {
    auto cell = engine::MakeRef<EquipGemstoneItemCell>();
    cell->SetIndex(k);
    cell->SetName("gem_socket_" + std::to_string(k));
    cell->Build();
    if (engine::Node* p = view_->GetNode("layout_gem_socket_" + std::to_string(k))) p->AddChild(cell, 1);
    XUI::AddClickEventListener(cell.get(), [this, k](engine::Node*) { OnClickGemstoneItem(k); });
    sockets_[static_cast<std::size_t>(k - 1)] = cell;
  }
  bag_list_ = MakePlaceholderGrid(*view_, "ph_gem_bag_list", "layout_gem_socket", "gem_bag_list", 1, 90,
                                  [] { return engine::RefPtr<BaseRender>(engine::MakeRef<EquipGemstoneBagCell>()); });
  bag_list_->SetSelectCallBack([this](BaseRender* cell) { SelectGemstoneBagCallback(cell); });
  // One row of type buttons side by side; the placeholder's two slots leave 10 between them.
  BaseGrid::Config btn_cfg;
  btn_cfg.col = 2;
  btn_cfg.direction = BaseGrid::Direction::Horizontal;
  btn_cfg.itemRender = [] { return engine::RefPtr<BaseRender>(engine::MakeRef<EquipGemstoneBtnCell>()); };
  btn_list_ = MakePlaceholderGrid(*view_, "ph_gem_btn_list", "layout_gem_compose", "gem_btn_list", btn_cfg);
  if (btn_list_) btn_list_->SetSelectCallBack([this](BaseRender* cell) { SelectBagListCallback(cell); });
  compose_list_ =
      MakePlaceholderGrid(*view_, "ph_gem_compose_list", "layout_gem_compose", "gem_compose_list", 1, 90,
                          [] { return engine::RefPtr<BaseRender>(engine::MakeRef<EquipGemstoneBagCell>()); });
  compose_list_->SetSelectCallBack([this](BaseRender* cell) { SelectComposeBgCallback(cell); });
  now_cell_ = ItemCellIn(view_->GetNode("layout_gem_now"));
  next_cell_ = ItemCellIn(view_->GetNode("layout_gem_next"));
  Show(view_, "img_gold_tick", false);

  if (auto* b = view_->GetNode<engine::Button>("btn_onekey"))
    b->SetTitleText(Language::Text("EquipForge", "OneKeyGemstoneBtnText"));
  XUI::AddClickEventListener(view_->GetNode("btn_onekey"), [this](engine::Node*) { OnClickOnekeyTakeOnBtn(); });
  XUI::AddClickEventListener(view_->GetNode("btn_suit"), [](engine::Node*) {
    if (TipsCtrl::Instance) TipsCtrl::Instance->OpenGemstoneTaoZhuang();
  });
  // Makes one click handler per help text. The number is captured by value because the handler
  // outlives this call.
  auto help = [](int n) {
    return [n](engine::Node*) {
      if (DescTip::Instance)
        DescTip::Instance->SetContent(Text("GemstoneHelpContent", n), Text("GemstoneHelpTitlet", n));
    };
  };
  XUI::AddClickEventListener(view_->GetNode("btn_gem_help"), help(1));
  XUI::AddClickEventListener(view_->GetNode("btn_compose_help"), help(2));
  XUI::AddClickEventListener(view_->GetNode("btn_compose"), [this](engine::Node*) { OnClickComposeBtn(); });
  XUI::AddClickEventListener(view_->GetNode("btn_reduce"), [this](engine::Node*) { OnClickReduceBtn(); });
  XUI::AddClickEventListener(view_->GetNode("btn_add"), [this](engine::Node*) { OnClickAddBtn(); });
  XUI::AddClickEventListener(view_->GetNode("btn_max"), [this](engine::Node*) { OnClickMaxBtn(); });
  XUI::AddClickEventListener(view_->GetNode("layout_need_gold"), [this](engine::Node*) { OnClickNeedGold(); });

  // Worn items and bag items both feed the lists of this page, so either change leads to the same
  // refresh.
  if (EquipData::Instance)
    equip_token_ = EquipData::Instance->NotifyDataChangeCallBack([this](const EquipChange&) { OnEqDataChange(); });
  if (ItemData::Instance)
    item_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { OnEqDataChange(); });
  handles_.push_back(
      GlobalEventSystem::Bind(GemstoneEvent::GemstoneDataChange, [this](int slot) { OnGemstoneDataChange(slot); }));
  handles_.push_back(
      GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](std::string name, int) { RemindChange(name); }));
}

// Opens the page on the wanted sub-tab. {"1": 2}, [2] and plain 2 all give sub-tab 2; an empty
// list, a 3 or a string falls back to 1.
void EquipGemstonePage::UpdateData(const nlohmann::json& param_t) {
  if (!view_ || !tabbar_) return;
  int sub = 1;
  if (auto it = param_t.find("sub_index"); it != param_t.end()) {
    // A list arrives as {"1": first, ...}; a plain list or number is taken as it is.
    const nlohmann::json& v = *it;
    const nlohmann::json* first = &v;
    if (v.is_array()) first = v.empty() ? nullptr : &v[0];
    if (v.is_object()) first = v.contains("1") ? &v["1"] : nullptr;
    if (first && first->is_number_integer() && (*first == 1 || *first == 2)) sub = first->get<int>();
  }
  // The explicit flush refills the page even if selecting the tab does not run its callback, as
  // when that tab is current already.
  tabbar_->SelectIndex(sub);
  FlushPageView();
  // The badges are worked out here too, so that they do not wait for the next remind event.
  RemindChange(RemindName::Gemstone);
  RemindChange(RemindName::GemstoneUp);
}

// Undoes InitPage. Events, data notifications and the timer go first because their callbacks use
// the widgets released below. Clearing view_ makes later flushes return early.
void EquipGemstonePage::DeleteMe() {
  for (EventHandle h : handles_) GlobalEventSystem::UnBind(h);
  handles_.clear();
  equip_token_.Reset();
  item_token_.Reset();
  onekeyTakeOnTimer.Cancel();
  onekeyCd = 0;
  // A plain pointer into sockets_, so it is cleared before the cells are released.
  nowSelectGemstoneItem = nullptr;
  eq_grid_.reset();
  bag_list_.reset();
  btn_list_.reset();
  compose_list_.reset();
  big_eq_.reset();
  for (auto& s : sockets_) s.reset();
  now_cell_.reset();
  next_cell_.reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  view_ = nullptr;
}

int EquipGemstonePage::GetCurSocket() const { return nowSelectGemstoneItem ? nowSelectGemstoneItem->GetIndex() : 0; }

// Null for a number outside 1 to kSockets, which lets callers pass an unchecked one.
EquipGemstoneItemCell* EquipGemstonePage::GetSocketCell(int k) const {
  return k >= 1 && k <= GemstoneData::kSockets ? sockets_[static_cast<std::size_t>(k - 1)].get() : nullptr;
}

// Shows one sub-tab's layout and starts it from its first entry. Selecting the first cell is what
// sets off the rest of the filling, through the select callbacks set in InitPage.
void EquipGemstonePage::FlushPageView() {
  if (!view_) return;
  const int sub = GetSubTab();
  Show(view_, "layout_gem_socket", sub == 1);
  Show(view_, "layout_gem_compose", sub == 2);
  if (sub == 1) {
    FlushEqPane();
    eq_grid_->ChangeToPage(1);
    selectIndex = 1;
    eq_grid_->SelectCellByIndex(0);
  } else if (sub == 2) {
    FlushBagBtn();
    if (btn_list_) btn_list_->SelectCellByIndex(0);
  }
}

// Rebuilds the entries for all body slots. Each entry is a snapshot of the worn item and open
// state, so a change in either needs another call before a cell is selected again.
void EquipGemstonePage::FlushEqPane() {
  std::vector<GemEqEntry> entries;
  const std::vector<int> slots = BodySlots();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    GemEqEntry e;
    e.pos = slots[i];
    e.index = static_cast<int>(i) + 1;
    e.eq = Worn(e.pos);
    // A slot without an open condition gets a default one; whether it is open is asked separately.
    e.openConfig = GemstoneData::GetOpenCond(e.pos).value_or(GemOpenCond{});
    e.isOpen = GemstoneData::IsSlotOpen(e.pos);
    entries.push_back(std::move(e));
  }
  if (eq_grid_) eq_grid_->SetDataList(entries);
}

void EquipGemstonePage::SelectEqCallback(BaseRender* cell) {
  const GemEqEntry* e = cell ? cell->GetDataAs<GemEqEntry>() : nullptr;
  if (!e || !Data()) return;
  // Compared before pos is overwritten, because the choice of socket below depends on it.
  const bool changed = e->pos != pos;
  pos = e->pos;
  selectIndex = e->index;
  selectEq = *e;
  if (big_eq_) big_eq_->SetData(*e);
  for (int k = 1; k <= GemstoneData::kSockets; ++k) {
    GemSocketEntry s;
    // Every socket cell gets the whole slot record plus its own number, with which it can find its
    // gem.
    s.gemstoneData = Data()->GetGemstoneByEqPos(e->pos);
    s.gemstonePos = k;
    s.eqPos = e->pos;
    s.eq = e->eq;
    s.isOpen = e->isOpen;
    if (EquipGemstoneItemCell* c = GetSocketCell(k)) c->SetData(s);
  }
  // Selecting the same slot again, as the refresh after a data change does, keeps the current
  // socket: with socket 3 chosen, setting a gem leaves 3 chosen and refills its bag list. The
  // pointer test matters after DeleteMe, when pos may still match but no socket is current.
  if (!changed && nowSelectGemstoneItem) {
    OnClickGemstoneItem(nowSelectGemstoneItem->GetIndex());
    return;
  }
  // Another slot starts at socket 1, with the bag list back on its first page.
  OnClickGemstoneItem(1);
  if (bag_list_) bag_list_->ChangeToPage(1);
}

void EquipGemstonePage::OnClickGemstoneItem(int k) {
  EquipGemstoneItemCell* cell = GetSocketCell(k);
  if (!cell) return;
  // The old highlight goes off before the pointer moves. If the same socket is clicked again, it
  // is switched off here and on again below.
  if (nowSelectGemstoneItem) nowSelectGemstoneItem->SetHighlight(false);
  nowSelectGemstoneItem = cell;
  // On a slot that is not open the socket still becomes the current one but gets no highlight.
  if (selectEq && selectEq->isOpen) {
    cell->SetHighlight(true);
    FlushBagPane();
  }
}

// Lists the bag gems that the current socket accepts, one row per entry of the gem list.
void EquipGemstonePage::FlushBagPane() {
  std::vector<GemRow> rows;
  const int socket = GetCurSocket();
  if (ItemData::Instance && Data()) {
    for (const auto& [series, gem] : ItemData::Instance->GetGemstoneList()) {
      if (!gem || !Data()->CheckIsMyPosGemstone(socket, gem->item_id)) continue;
      GemRow r;
      r.item = *gem;
      r.gemstonePos = socket;
      r.eq = selectEq ? selectEq->eq : std::nullopt;
      r.sortIndex = gem->item_id;
      rows.push_back(std::move(r));
    }
  }
  // Highest item id first; the stable sort keeps equal ids in bag order. Ids 12, 30, 12 come out
  // as 30, 12, 12.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const GemRow& a, const GemRow& b) { return a.sortIndex > b.sortIndex; });
  if (bag_list_) bag_list_->SetDataList(rows);
}

// Choosing a bag row at once asks for that gem to be set in the current socket. The request names
// the bag entry by its series, so a row without one is ignored.
void EquipGemstonePage::SelectGemstoneBagCallback(BaseRender* cell) {
  const GemRow* row = cell ? cell->GetDataAs<GemRow>() : nullptr;
  if (!row || !row->item.series || !Ctrl()) return;
  Ctrl()->TakeOnGemstone(pos, GetCurSocket(), *row->item.series);
}

void EquipGemstonePage::OnClickOnekeyTakeOnBtn() {
  if (onekeyCd > 0 || !Ctrl()) return;
  Ctrl()->OneKeyTakeOn();
  onekeyCd = kOneKeyCd;
  // The direct tick shows the first count without waiting for the timer. From 10 it goes straight
  // to "(9s)", and each timer run takes off one more.
  OnekeyTick();
  onekeyTakeOnTimer = GlobalTimerQuest::AddRunQuest([this] { OnekeyTick(); }, 1);
}

// The ninth timer run reaches 0 and shows "(0s)"; the tenth restores the plain title and stops the
// timer. Clicks are accepted again from 0 on. The count goes on even if the button node is not
// found.
void EquipGemstonePage::OnekeyTick() {
  auto* btn = view_ ? view_->GetNode<engine::Button>("btn_onekey") : nullptr;
  const std::string title = Language::Text("EquipForge", "OneKeyGemstoneBtnText");
  if (onekeyCd > 0) {
    --onekeyCd;
    if (btn) btn->SetTitleText(title + "(" + std::to_string(onekeyCd) + "s)");
  } else {
    if (btn) btn->SetTitleText(title);
    onekeyTakeOnTimer.Cancel();
  }
}

// Sub-tab 1 reacts to the chosen slot alone, while the upgrade list of sub-tab 2 gathers gems from
// every body slot, so there any slot's change counts.
void EquipGemstonePage::OnGemstoneDataChange(int slot) {
  if (GetSubTab() == 1) {
    if (slot != pos || !eq_grid_) return;
    FlushEqPane();
    eq_grid_->SelectCellByIndex(selectIndex - 1);
  } else {
    OnEqDataChange();
  }
}

// Refills the visible sub-tab and then selects the former place again, so that the panes depending
// on the selection are refilled from the new data.
void EquipGemstonePage::OnEqDataChange() {
  if (!view_) return;
  if (GetSubTab() == 1) {
    FlushEqPane();
    if (eq_grid_) eq_grid_->SelectCellByIndex(selectIndex - 1);
    return;
  }
  FlushComposeBagPane();
  if (!allComposeBagItem.empty() && selectComposeBagIndex > 0 && compose_list_) {
    // The remembered place counts from 1. If row 4 was chosen and composing leaves three rows, the
    // first row is chosen instead.
    if (static_cast<int>(allComposeBagItem.size()) >= selectComposeBagIndex)
      compose_list_->SelectCellByIndex(selectComposeBagIndex - 1);
    else compose_list_->SelectCellByIndex(0);
  }
  FlushBagBtn();
}

// Sets the badge of the tab the name belongs to; other names are ignored. The type buttons of
// sub-tab 2 are refilled as well, since they carry badges of their own.
void EquipGemstonePage::RemindChange(std::string_view name) {
  if (!tabbar_ || !Ctrl()) return;
  if (name == RemindName::Gemstone) {
    const bool on = Ctrl()->CheckGemstoneInfo() > 0;
    tabbar_->SetRemindByIndex(1, on);
    Show(view_, "img_gem_hint", on);
  } else if (name == RemindName::GemstoneUp) {
    tabbar_->SetRemindByIndex(2, Ctrl()->CheckGemstoneUp() > 0);
    FlushBagBtn();
  }
}

void EquipGemstonePage::FlushBagBtn() {
  if (!btn_list_) return;
  std::vector<GemBtnEntry> btns;
  // A type without a text in the language table gets no button.
  for (int type = 1; type <= 2; ++type)
    if (std::optional<std::string> name = Language::GetByKey("EquipForge", "GemstoneBagTabGroup", std::to_string(type)))
      btns.push_back({*name, type});
  // Read before the refill so that the button can be marked again after it. The cell is marked
  // directly, not through SelectCellByIndex, which the page uses where the compose list should
  // start over.
  const int selected = btn_list_->GetSelectIndex();
  btn_list_->SetDataList(btns);
  if (selected >= 0 && selected < static_cast<int>(btns.size()))
    if (BaseRender* c = btn_list_->GetCell(selected)) c->SetSelect(true);
}

void EquipGemstonePage::SelectBagListCallback(BaseRender* cell) {
  const GemBtnEntry* b = cell ? cell->GetDataAs<GemBtnEntry>() : nullptr;
  if (!b) return;
  // Redraws all the buttons, the one losing the selection included.
  for (BaseRender* c : btn_list_->GetAllCell()) c->Flush();
  selectBagType = b->type;
  FlushComposeBagPane();
  compose_list_->ChangeToPage(1);
  if (!allComposeBagItem.empty()) compose_list_->SelectCellByIndex(0);
}

// Fills the compose list: type 1 takes bag gems that have a compose config, the other type takes
// socketed gems that have an upgrade config.
void EquipGemstonePage::FlushComposeBagPane() {
  allComposeBagItem.clear();
  GemstoneData* d = Data();
  if (d && ItemData::Instance) {
    if (selectBagType == 1) {
      for (const auto& [series, gem] : ItemData::Instance->GetGemstoneList()) {
        if (!gem || !d->GetComposeConfig(gem->item_id)) continue;
        GemRow r;
        r.item = *gem;
        r.needCheck = true;
        // The item's own config is preferred and the table lookup is the fallback. Rows are sorted
        // by suitId, lowest first, and an item without a config counts as 0 and leads the list.
        ItemConfigPtr cfg = gem->stdItem ? gem->stdItem : ItemData::Config(gem->item_id);
        r.sortIndex = cfg ? cfg->suitId : 0;
        allComposeBagItem.push_back(std::move(r));
      }
      std::stable_sort(allComposeBagItem.begin(), allComposeBagItem.end(),
                       [](const GemRow& a, const GemRow& b) { return a.sortIndex < b.sortIndex; });
    } else {
      for (int slot : BodySlots()) {
        const SingleEquipDiaMondData rec = d->GetGemstoneByEqPos(slot);
        for (int k = 1; k <= GemstoneData::kSockets; ++k) {
          const int id = GemstoneData::SocketGem(rec, k);
          if (id <= 0 || !d->GetUpGradeConfig(id)) continue;
          // A socket record yields just a gem id, so a single-piece item is made from it for the
          // row to show.
          AwardRecord award;
          award.type = 0;
          award.id = id;
          award.count = 1;
          award.bind = 1;
          GemRow r;
          r.item = ItemData::AwardToItem(award);
          r.isBag = false;
          // Slot and socket stay with the row because the upgrade request is addressed by them,
          // not by the gem.
          r.eqPos = slot;
          r.gemstonePos = k;
          r.needCheck = true;
          allComposeBagItem.push_back(std::move(r));
        }
      }
    }
  }
  // Numbered after sorting, so index is the place in the list as shown; the refresh uses it to
  // find the row again.
  for (std::size_t i = 0; i < allComposeBagItem.size(); ++i) allComposeBagItem[i].index = static_cast<int>(i) + 1;
  if (compose_list_) compose_list_->SetDataList(allComposeBagItem);
  // With no rows nothing will be selected to refill the pane, so it is emptied here. Dropping
  // selectComposeData also turns a compose click into a no-op.
  if (allComposeBagItem.empty()) {
    ShowComposeControls(false);
    for (const char* n : {"btn_compose", "layout_need_gold", "txt_gem_tier"}) Show(view_, n, false);
    if (now_cell_) now_cell_->ClearData();
    if (next_cell_) next_cell_->ClearData();
    SetText(view_, "txt_gem_now_name", "");
    SetText(view_, "txt_gem_next_name", "");
    selectComposeData.reset();
  }
}

void EquipGemstonePage::ShowComposeControls(bool on) { Show(view_, "layout_gem_num", on); }

void EquipGemstonePage::SelectComposeBgCallback(BaseRender* cell) {
  const GemRow* row = cell ? cell->GetDataAs<GemRow>() : nullptr;
  if (!row) return;
  // A copy, because the next refill clears the list that the row came from.
  selectComposeData = *row;
  selectComposeBagIndex = row->index;
  UpdataComposePane();
}

// Shows the chosen gem and what it turns into. Both branches set nextItem, the number and its
// limit, which the shared part below and UpdataComposeNum rely on.
void EquipGemstonePage::UpdataComposePane() {
  GemstoneData* d = Data();
  if (!selectComposeData || !d || !ItemData::Instance || !view_) return;
  const GemRow& row = *selectComposeData;
  const std::int64_t have = ItemData::Instance->GetItemNumInBagById(row.item.item_id);
  for (const char* n : {"btn_compose", "layout_need_gold", "txt_gem_tier"}) Show(view_, n, true);
  auto* btn = view_->GetNode<engine::Button>("btn_compose");
  auto caption = [this](std::string_view node, const char* word) {
    if (auto* img = view_->GetNode<engine::ImageView>(node)) img->LoadTexture(ResPath::GetEquipForge(word));
  };
  if (row.isBag) {
    const GemComposeCfg* c = d->GetComposeConfig(row.item.item_id);
    if (btn) btn->SetTitleText(Text("GemstoneUpBtnText", 1));
    caption("img_word_now", "word_8");
    caption("img_word_next", "word_9");
    // A row asking for no gems still allows one compose.
    const std::int64_t per = c && c->need > 0 ? c->need : 0;
    // Whole composes the bag can pay for, kept within 1 and 9999. With 7 gems and 3 per compose
    // the limit is 2; with 2 gems the quotient is 0 but one compose stays on offer, its shortfall
    // priced in gold.
    canComposeMaxNum = per > 0 ? static_cast<int>(std::clamp<std::int64_t>(have / per, 1, 9999)) : 1;
    // The number survives a refresh while it still fits. If it was 4 and the limit drops to 2, it
    // goes back to 1, not to 2.
    if (!nowComposeNum || *nowComposeNum > canComposeMaxNum) nowComposeNum = 1;
    ShowComposeControls(true);
    nextItem = c ? ItemData::AwardToItem(c->award) : ItemDataWrapper{};
  } else {
    const GemUpgradeCfg* u = d->GetUpGradeConfig(row.item.item_id);
    if (btn) btn->SetTitleText(Text("GemstoneUpBtnText", 2));
    caption("img_word_now", "word_11");
    caption("img_word_next", "word_10");
    ShowComposeControls(false);
    // Upgrading handles one socketed gem per request, so the number is fixed and its controls are
    // hidden.
    canComposeMaxNum = 1;
    nowComposeNum = 1;
    AwardRecord award;
    award.type = 0;
    award.id = u ? u->up_item_id : 0;
    award.count = 1;
    nextItem = ItemData::AwardToItem(award);
  }
  if (now_cell_) now_cell_->SetData(row.item);
  if (auto* t = view_->GetNode<engine::Text>("txt_gem_now_name")) {
    t->SetString(ItemName(row.item));
    t->SetTextColor(ItemQualityColour(ItemCfg(row.item)));
  }
  if (next_cell_) next_cell_->SetData(*nextItem);
  if (auto* t = view_->GetNode<engine::Text>("txt_gem_next_name")) {
    t->SetString(ItemName(*nextItem));
    t->SetTextColor(ItemQualityColour(ItemCfg(*nextItem)));
  }
  // The tier comes from the first socket that accepts the resulting gem. It stays 0 if no socket
  // does or the gem has no config.
  int tier = 0;
  ItemConfigPtr next_cfg = ItemData::Config(nextItem->item_id);
  for (int k = 1; k <= GemstoneData::kSockets && next_cfg; ++k) {
    if (!d->CheckIsMyPosGemstone(k, nextItem->item_id)) continue;
    tier = d->GetTierCond(next_cfg->suitId, k).value_or(0);
    break;
  }
  SetText(view_, "txt_gem_tier", FormatText(Language::Text("EquipForge", "GemstoneComposeText"), tier));
  UpdataComposeNum();
}

// Shows the number and the gold for the gems that are lacking. With 3 needed per compose, a number
// of 2, 4 in the bag and a unit price of 5, 2 are lacking and the price is 10. Enough gems give 0.
// The price is shown whether or not paying with gold is ticked.
void EquipGemstonePage::UpdataComposeNum() {
  GemstoneData* d = Data();
  if (!selectComposeData || !d || !ItemData::Instance || !view_) return;
  const int num = nowComposeNum.value_or(1);
  SetText(view_, "txt_num", std::to_string(num));
  const std::int64_t have = ItemData::Instance->GetItemNumInBagById(selectComposeData->item.item_id);
  std::int64_t gold = 0;
  if (selectComposeData->isBag) {
    // Widened to 64 bits before multiplying, so large numbers and prices do not overflow an int.
    if (const GemComposeCfg* c = d->GetComposeConfig(selectComposeData->item.item_id))
      gold = static_cast<std::int64_t>(c->unit_gold) *
             std::max<std::int64_t>(0, static_cast<std::int64_t>(c->need) * num - have);
  } else if (const GemUpgradeCfg* u = d->GetUpGradeConfig(selectComposeData->item.item_id)) {
    gold =
        static_cast<std::int64_t>(u->gold) * std::max<std::int64_t>(0, static_cast<std::int64_t>(u->need) * num - have);
  }
  if (auto* r = view_->GetNode<engine::RichText>("rich_need_gold"))
    RichTextUtil::ParseRichText(r, FormatText(Language::Text("EquipForge", "NeedGoldGemstoneText"), gold), 20,
                                COLOR3B::WHITE);
}

void EquipGemstonePage::OnClickReduceBtn() {
  // An unset number counts as 1, and the number never goes below 1 here.
  nowComposeNum = std::max(1, nowComposeNum.value_or(1) - 1);
  UpdataComposeNum();
}

void EquipGemstonePage::OnClickAddBtn() {
  if (nowComposeNum.value_or(1) < canComposeMaxNum) nowComposeNum = nowComposeNum.value_or(1) + 1;
  UpdataComposeNum();
}

void EquipGemstonePage::OnClickMaxBtn() {
  nowComposeNum = canComposeMaxNum;
  UpdataComposeNum();
}

// Changes just the flag and its tick; the flag is sent with the next compose or upgrade and stays
// as it is when another row is chosen.
void EquipGemstonePage::OnClickNeedGold() {
  use_gold_ = !use_gold_;
  Show(view_, "img_gold_tick", use_gold_);
}

// A bag row is composed through RoleCtrl with the config's indices and the chosen number. A
// socketed gem is upgraded through the gem controller by slot and socket, one at a time.
void EquipGemstonePage::OnClickComposeBtn() {
  if (!selectComposeData || !Data()) return;
  const int use_gold = use_gold_ ? 1 : 0;
  if (selectComposeData->isBag) {
    const GemComposeCfg* c = Data()->GetComposeConfig(selectComposeData->item.item_id);
    if (!c || !RoleCtrl::Instance) return;
    RoleCtrl::Instance->SendComposeEquipGem(c->compose_type, c->compose_index, c->item_index, c->award.id.value_or(0),
                                            nowComposeNum.value_or(1), use_gold);
  } else if (Ctrl()) {
    Ctrl()->UpgradeDiamond(selectComposeData->eqPos, selectComposeData->gemstonePos, use_gold);
  }
}
