/*
 * Runs the treasure-hunt window: a frame that owns one page object per tab, plus the warehouse and
 * exchange pages themselves. Loading a tab builds its page on the window's nodes, showing it sends
 * a flush with "all", and the flush reaches the page through its UpdateData after the top bar is
 * redrawn. Pages read their lists from the shared ExploreData and send requests through
 * ExploreCtrl, and both are checked for null before use. Page objects live as long as the window,
 * while their widgets are dropped on release and made again by the next InitPage. VIP gates
 * compare the role's grade with a level from a server table before a request goes out.
 */
#include "game/explore/explore_view.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/server_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/base_cell.h"
#include "game/common/language.h"
#include "game/common/layout_cell.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/rich_text_util.h"
#include "game/common/service_place.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/equip_forge/gem_ui_helpers.h"
#include "game/events/other_event_type.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/tips/tips_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

using nlohmann::json;

constexpr int kStoragePriv = 16;
constexpr int kExchangePriv = 17;
// The VIP grade that HasVipPower is asked for before the recycle window opens.
constexpr int kRecycleVip = 2;
constexpr int kRecycleTele = 70;
// In yuan, compared with the role's recharge total after conversion from diamonds.
constexpr int kFirstChargeYuan = 100;
// The tip panel shows for grades below this one, so grade 5 sees it and grade 6 does not.
constexpr int kTipPanelVip = 6;
constexpr double kGroupSpace = 15;
constexpr double kGroupFont = 20;
// Space left between two warehouse cells.
constexpr double kCellGap = 4;
// The item tip's source for the treasure warehouse.
constexpr int kFromXunbaoBag = 20;

// Null until the singleton exists, so callers test the result first.
ExploreData* Data() { return ExploreData::Instance; }
ExploreCtrl* Ctrl() { return ExploreCtrl::Instance; }

// Without role data each attribute reads as 0, so VIP comparisons see grade 0.
std::int64_t RoleAttr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// An id of 0 or less means no item and counts as none held, which lets callers pass an unset id
// straight in.
std::int64_t Held(int item_id) {
  return item_id > 0 && ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(item_id) : 0;
}

void Float(const std::string& text) { SysMsgCtrl::Float(text); }

// The scale that fits an item cell in a slot of the warehouse's page.
double StorageCellScale(const XuiPlaceholder& area) {
  // The tighter direction decides. An 800 by 280 area gives min(80, 70) - 4 = 66 units for a cell.
  const double slot = std::min(area.w / ExploreStorage::kPageCols, area.h / ExploreStorage::kPageRows) - kCellGap;
  // Cells are shrunk but not enlarged past full size, and the floor of 0.1 keeps the scale
  // positive when the area is tiny.
  return std::clamp(slot / BaseCell::kSize, 0.1, 1.0);
}

std::string FormatNum(std::int64_t v) { return GameMathFormatNum(v); }

void OnClick(XuiBaseView* view, std::string_view name, std::function<void()> fn) {
  // A layout without this node simply gets no listener, so a page can be built on layouts that
  // lack some of the buttons.
  if (engine::Node* n = view ? view->GetNode(name) : nullptr)
    XUI::AddClickEventListener(n, [fn = std::move(fn)](engine::Node*) { fn(); });
}

using node_util::SetText;

using node_util::Show;

// The draw option of `DmParam`: row, then option 1..3.
const json* DrawOption(int row, int option) {
  TablePtr conf = GetServerTable("DmkjConf");
  if (!conf || !conf->is_object()) return nullptr;
  auto params = conf->find("DmParam");
  if (params == conf->end()) return nullptr;
  const json* r = At1(*params, row);
  return r ? At1(*r, option) : nullptr;
}

// The VIP prompt of the warehouse and exchange buttons; the check fails whatever it answers.
// The left button recharges: the warehouse's leads to the first charge, the exchange's to the
// welfare window's charge days. The prompt asks for the grade of the client's VIP-limit table
// (`limit_key`), the float names the privilege's own level.
void PromptVip(std::string_view limit_key, int fallback, int needed, std::string_view power_key,
               std::function<void()> recharge) {
  // Floated before the TipsCtrl check, so the player is told the needed level even when no prompt
  // can open.
  Float(FormatText(Language::Text("XunBao", "VipText"), needed));
  if (!TipsCtrl::Instance) return;
  TablePtr limits = NamedTables::Get("ClientVipLimitCfg");
  // Three outcomes: a grade of 0 or more is used as given, a missing field takes the fallback
  // silently, and a negative one takes the fallback and is logged.
  const std::optional<int> given = limits ? FieldInt<int>(*limits, limit_key) : std::nullopt;
  int vip = fallback;
  if (given && *given >= 0) vip = *given;
  else if (given)
    Log("ExploreView: ClientVipLimitCfg.", limit_key, " ", *given, " is no VIP grade; ", fallback, " asked");
  VipTipRecord tip;
  tip.vip = vip;
  tip.scene_name = service_place::SceneName();
  tip.npc_name = service_place::NpcName(service_place::kTreasureNpc);
  tip.power_name = Language::Text("Explore", power_key);
  tip.r_btn = Language::Get("Role", "OpenClose", 2).value_or("");
  tip.l_func = std::move(recharge);
  // Called for the prompt it raises; its answer is dropped because the privilege check has already
  // failed.
  TipsCtrl::Instance->HasVipPower(vip, true, tip);
}

void OpenFirstCharge() {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargeFirst, TabIndex::charge_first_zidongshiqu);
}

void OpenChargeDays() {
  if (!ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::ChargeAwardView);
  // Follows Open so that the flush is addressed to a window already asked for; it carries 2 as the
  // sub-index.
  ViewManager::Instance->FlushView(ViewName::ChargeAwardView, 0, "sub_index", json::array({2}));
}

}  // namespace

std::string GameMathFormatNum(std::int64_t v) {
  // Ten thousands and hundred millions in the game's own units.
  if (v >= 100000000) return FormatText("%d亿", static_cast<int>(v / 100000000));
  // The unit starts at 100000 although it divides by 10000, so five-digit numbers stay exact:
  // 99999 prints in full, 100000 gives 10万. Division drops the rest, so 129999 gives 12万. Negative
  // values reach the plain form below.
  if (v >= 100000) return FormatText("%d万", static_cast<int>(v / 10000));
  return std::to_string(v);
}

int ExploreOpenLvByPrivType(int priv) {
  TablePtr table = GetServerTable("ExplorePrivLevel");
  if (!table || !table->is_object()) return 0;
  return FieldInt<int>(*table, std::to_string(priv)).value_or(0);
}

int ExploreKeyItemId() {
  const json* opt = DrawOption(1, 1);
  // The contains test must come first: on a const json object, operator[] with a missing key is
  // undefined behaviour.
  if (!opt || !opt->contains("item")) return 0;
  return FieldInt<int>((*opt)["item"], "id").value_or(0);
}

// ---- warehouse page ----

void ExploreStorage::InitPage(XuiBaseView* view) {
  // The window calls InitPage on each load callback, so a page that is still built is taken down
  // first; otherwise the old grid and event binding would overlap the new ones.
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  OnClick(view_, "btn_onekey_use", [this] { OnUseAll(); });
  OnClick(view_, "btn_arrange", [this] { OnArrange(); });
  OnClick(view_, "btn_onekey_collect", [this] { OnCollectAll(); });
  OnClick(view_, "btn_recycled", [this] { OnRecycle(); });
  OnClick(view_, "btn_goto_charge", [this] { OnGotoCharge(); });
  // The handler captures this, so the binding is kept in a member and DeleteMe replaces it with an
  // empty one. Sorting comes before ShowList because the grid is filled in list order.
  xunbao_event_ = ScopedBinding(GlobalEventSystem::Bind(ExploreEventType::XUNBAO_Bag_Change, [this] {
    if (Data()) Data()->SortStorageList();
    ShowList();
  }));
  // Pages of 10 by 4 cells side by side, as many as the warehouse holds at most.
  BaseGrid::Config cfg;
  cfg.col = kPageCols;
  cfg.row = kPageRows;
  // The grid is sized for the full capacity, not the current item count: 200 cells at 40 a page
  // make five pages.
  cfg.cell_count = kMaxStorage;
  cfg.direction = BaseGrid::Direction::Horizontal;
  const std::optional<XuiPlaceholder> area = view_->GetPlaceholder("ph_storage_grid");
  const double scale = area ? StorageCellScale(*area) : 1;
  cfg.itemRender = [scale] {
    // Ten cells a row are wider than the page at full size: each shrinks to its slot.
    auto cell = engine::MakeRef<BaseCell>();
    // With the anchor at the centre, scaling shrinks the cell evenly around its middle instead of
    // towards a corner.
    cell->SetAnchorPoint({0.5, 0.5});
    cell->SetScale(scale);
    return engine::RefPtr<BaseRender>(cell);
  };
  grid_ = MakePlaceholderGrid(*view_, "ph_storage_grid", "layout_storage_page", "GRID_TYPE_EXPLORE_STORAGE", cfg);
  if (grid_) {
    grid_->SetDoubleTapCallBack([this](BaseRender* cell) { OnCellDoubleTap(cell); });
    grid_->SetSelectCallBack([this](BaseRender* cell) { OnCellTap(cell); });
    grid_->SetPageChangeCallBack([this](BaseGrid*, int page) { OnPageChange(page); });
    // Sets the tail picture for the starting page, since the page-change callback has not run yet.
    OnPageChange(grid_->GetCurPageIndex());
  }
  // Decided here only; a later change of VIP grade shows after the next InitPage.
  Show(view_, "layout_tip_panel", RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE) < kTipPanelVip);
}

void ExploreStorage::UpdateData(const nlohmann::json& param_t) {
  // Flushes without "all" leave the grid alone; changes to the warehouse's contents arrive through
  // the bound event instead.
  if (param_t.is_object() && param_t.contains("all")) ShowList();
}

void ExploreStorage::DeleteMe() {
  // A tip still waiting out its delay must not open over whatever follows once the page is gone.
  tip_timer_.Cancel();
  xunbao_event_ = ScopedBinding();
  grid_.reset();
  view_ = nullptr;
}

// Pages are counted from 1, so the last is 200 / 40 = 5 and the picture shows on pages 1 to 4.
void ExploreStorage::OnPageChange(int page) { Show(view_, "tail_img", page != kMaxStorage / kPageCells); }

void ExploreStorage::ShowList() {
  if (!view_ || !Data()) return;
  if (grid_) {
    std::vector<ItemDataWrapper> items;
    for (const ItemPtr& i : Data()->GetStorageList()) items.push_back(*i);
    grid_->SetDataList(items);
  }
  // Reads as held over capacity, such as "37/200", and is updated even if the grid could not be
  // made.
  SetText(view_, "cap_text", std::to_string(Data()->GetStorageCount()) + "/" + std::to_string(kMaxStorage));
}

void ExploreStorage::OnCellTap(BaseRender* cell) {
  const auto* item = cell ? cell->GetDataAs<ItemDataWrapper>() : nullptr;
  if (!item) return;
  // The tip's modal layer would swallow a second tap: it waits out the double-tap window.
  ItemDataWrapper copy = *item;
  // The callback holds its own copy of the item, so the grid may be refilled or the page deleted
  // during the 0.3 seconds without leaving it a dangling pointer.
  tip_timer_ = GlobalTimerQuest::AddDelayTimer(
      [copy] {
        if (TipsCtrl::Instance) TipsCtrl::Instance->OpenItem(copy, kFromXunbaoBag);
      },
      kTipDelay);
}

void ExploreStorage::OnCellDoubleTap(BaseRender* cell) {
  // Comes before any check, so a double tap drops the tip queued by its first tap even if the move
  // is then refused.
  tip_timer_.Cancel();
  const auto* item = cell ? cell->GetDataAs<ItemDataWrapper>() : nullptr;
  // The server request names the item by its series, so an item without one cannot be moved.
  if (!item || !item->series) return;
  const int needed = ExploreOpenLvByPrivType(kStoragePriv);
  if (RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE) < needed) {
    // Only the float is shown here; the warehouse's buttons go through CheckIsCanUse, which also
    // raises the VIP prompt.
    Float(FormatText(Language::Text("XunBao", "VipText"), needed));
    return;
  }
  if (Ctrl()) Ctrl()->SendMovetoBagReq(*item->series);
}

bool ExploreStorage::CheckIsCanUse() {
  const int needed = ExploreOpenLvByPrivType(kStoragePriv);
  if (RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE) >= needed) return true;
  PromptVip("Storage", kStoragePriv, needed, "ExploreVipTips", OpenFirstCharge);
  return false;
}

// True means stop: the warehouse is empty, or its data does not exist yet, and the player has been
// told so.
bool ExploreStorage::Refuse() {
  if (Data() && Data()->GetStorageCount() > 0) return false;
  Float(Language::Text("XunBao", "NothingTips"));
  return true;
}

void ExploreStorage::OnUseAll() {
  // The order matters for the message: an empty warehouse is reported as empty, and only a filled
  // one can lead to the VIP prompt.
  if (Refuse() || !CheckIsCanUse()) return;
  if (Ctrl()) Ctrl()->SendBatchUsageReq();
}

void ExploreStorage::OnArrange() {
  if (Refuse() || !CheckIsCanUse()) return;
  // Sorting happens on the client's own list and sends no request, so the page is redrawn right
  // away.
  if (Data()) Data()->SortStorageList();
  ShowList();
}

void ExploreStorage::OnCollectAll() {
  if (Refuse() || !CheckIsCanUse()) return;
  if (Ctrl()) Ctrl()->SendAllMovetoBagReq();
}

void ExploreStorage::OnRecycle() {
  if (Refuse()) return;
  // Tested before the VIP checks, so a player on a cross server gets that reason rather than a
  // prompt whose right button switches scenes.
  if (Globals().IS_ON_CROSSSERVER) {
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  // Two gates apply in turn: the warehouse privilege's level here, then the recycle grade through
  // HasVipPower below.
  if (!CheckIsCanUse() || !TipsCtrl::Instance) return;
  VipTipRecord tip;
  tip.vip = kRecycleVip;
  tip.scene_name = service_place::SceneName();
  tip.npc_name = service_place::NpcName(service_place::kRecycleNpc);
  tip.power_name = Language::Text("Bag", "RecycleVipTips");
  tip.r_btn = Language::Text("Bag", "RecycleVipbtnRight");
  tip.r_func = [] {
    if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(kRecycleTele);
  };
  // HasVipPower takes the prompt record along with the grade, so the callbacks must be filled in
  // before this call. The window opens only when it returns true.
  if (!TipsCtrl::Instance->HasVipPower(kRecycleVip, true, tip) || !ViewManager::Instance) return;
  ViewManager::Instance->Open(ViewName::Recycle, TabIndex::recycle_infopage);
  // Passes "Explore" to the recycle page so that it can tell which window it was opened from.
  ViewManager::Instance->FlushView(ViewName::Recycle, TabIndex::recycle_infopage, "all", json::array({"Explore"}));
}

void ExploreStorage::OnGotoCharge() {
  // Missing role data counts as 0 recharged, which leads to the platform recharge window. A total
  // of 99 yuan goes there too, while 100 goes to the first-charge window.
  const std::int64_t yuan =
      ItemData::DiamondToRmbYuan(RoleData::Instance ? RoleData::Instance->GetRoleDrawGoldCount() : 0);
  if (ViewManager::Instance) {
    if (yuan < kFirstChargeYuan) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    else ViewManager::Instance->Open(ViewName::ChargeFirst, TabIndex::charge_first_zidongshiqu);
    // The treasure window closes in both cases, after the other one has been asked to open.
    ViewManager::Instance->Close(ViewName::Explore);
  }
}

// ---- exchange page ----

namespace {

// One row of the exchange list. CreateChild looks up the widgets once, and OnFlush refills them
// from the row's ExploreExchangeEntry, so anything kept between flushes must be overwritten there.
// Widgets the template lacks stay null and are skipped.
class ExchangeItemRender : public LayoutCell {
 public:
  explicit ExchangeItemRender(nlohmann::json layout) : LayoutCell(std::move(layout), {480, 88}) {}
  const char* Kind() const override { return "ExchangeItemRender"; }

 protected:
  void CreateChild() override {
    BuildFromLayout();
    name_ = FindNode<engine::RichText>("rich_exchange_name");
    cost_ = FindNode<engine::RichText>("rich_exchange_cost");
    // Made once, at the template's icon place.
    cell_ = CellAt(FindNode("icon"));
    btn_ = FindNode<engine::Button>("btn");
    if (btn_) {
      btn_->SetTitleText(Language::Text("Explore", "ExchangeBtn"));
      XUI::AddClickEventListener(btn_, [this](engine::Node*) { OnClick(); });
    }
  }
  void OnFlush() override {
    const auto* e = GetDataAs<ExploreExchangeEntry>();
    if (!e) return;
    const json& row = e->data;
    const int need = FieldInt<int>(row, "needScore").value_or(0);
    std::string consume_name;
    // Starts at 1 so that a row with no item cost passes the held test below and depends on points
    // alone.
    std::int64_t held = 1;
    if (row.contains("consume") && row["consume"].is_array() && !row["consume"].empty()) {
      // Only the first consume entry is read, both for the displayed name and for the held count.
      const int id = FieldInt<int>(row["consume"][0], "id").value_or(0);
      ItemConfigPtr cfg = ItemData::Config(id);
      // The coloured name ends in a plus sign because the points follow it in the cost text.
      // Without an item the name stays empty and no plus appears.
      if (cfg) consume_name = FormatText("{color;%s;%s}{color;d2be85;+}", ColourHex(cfg->color), cfg->name);
      held = Held(id);
    }
    if (cost_)
      RichTextUtil::ParseRichText(cost_, FormatText(Language::Text("Explore", "ExchangeConsume"), consume_name, need),
                                  20);
    if (row.contains("award") && row["award"].is_array() && !row["award"].empty()) {
      const int id = FieldInt<int>(row["award"][0], "id").value_or(0);
      if (ItemConfigPtr cfg = ItemData::Config(id)) {
        if (cell_) cell_->SetData(OneUnboundItem(id));
        if (name_)
          RichTextUtil::ParseRichText(name_, FormatText("{color;%s;%s}", ColourHex(cfg->color), cfg->name), 22);
      }
    }
    const int score = Data() ? Data()->score : 0;
    // Both conditions must hold. With 50 points needed, 50 points and one item held enable the
    // button; 49 points, or none of the item, disable it.
    if (btn_) btn_->SetEnabled(held > 0 && score >= need);
  }

 private:
  static std::string ColourHex(std::int64_t color) {
    char buf[16];
    // Pads to six digits, since the rich text expects a full colour: 65280 becomes "00ff00", not
    // "ff00". The mask limits the output to eight digits, well within the buffer.
    std::snprintf(buf, sizeof buf, "%06llx", static_cast<unsigned long long>(color & 0xffffffffLL));
    return buf;
  }
  void OnClick() {
    // Read again at the click instead of being captured when the listener was made, so the request
    // matches the entry the row shows now.
    const auto* e = GetDataAs<ExploreExchangeEntry>();
    if (!e) return;
    const int needed = ExploreOpenLvByPrivType(kExchangePriv);
    if (RoleAttr(OBJ_ATTR::ACTOR_VIP_GRADE) < needed) {
      PromptVip("Exchange", kExchangePriv, needed, "ExploreVipTips2", OpenChargeDays);
      return;
    }
    // The type and the id travel together, the type from the entry and the id from its
    // configuration row.
    if (Ctrl()) Ctrl()->SendExchangeReq(e->type, FieldInt<int>(e->data, "id").value_or(0));
  }

  // An item cell over the placeholder, in its parent.
  static engine::RefPtr<BaseCell> CellAt(engine::Node* ph) {
    // The cell goes into the placeholder's parent, so a placeholder without one yields null;
    // OnFlush tests for that before setting data.
    if (!ph || !ph->GetParent()) return nullptr;
    auto cell = engine::MakeRef<BaseCell>();
    cell->Build();
    cell->SetName("exchange_cell");
    cell->SetPosition(ph->GetPosition().x, ph->GetPosition().y);
    ph->GetParent()->AddChild(cell, 1);
    return cell;
  }

  engine::RefPtr<BaseCell> cell_;
  engine::RichText* name_ = nullptr;
  engine::RichText* cost_ = nullptr;
  engine::Button* btn_ = nullptr;
};

// One line of the exchange history. Its data is a ready string with rich-text markup, which is
// parsed as it stands on each flush.
class ExchangeRecordRender : public LayoutCell {
 public:
  explicit ExchangeRecordRender(nlohmann::json layout) : LayoutCell(std::move(layout), {232, 40}) {}
  const char* Kind() const override { return "ExchangeRecordRender"; }

 protected:
  void CreateChild() override {
    BuildFromLayout();
    text_ = FindNode<engine::RichText>("rich_record");
  }
  void OnFlush() override {
    const auto* line = GetDataAs<std::string>();
    if (line && text_) RichTextUtil::ParseRichText(text_, *line, 18);
  }

 private:
  engine::RichText* text_ = nullptr;
};

}  // namespace

void ExploreExchange::InitPage(XuiBaseView* view) {
  if (view_) DeleteMe();
  view_ = view;
  if (!view_) return;
  engine::Node* page = view_->GetNode("layout_exchange_page");
  exchange_list_ = MakeLayoutList<ExchangeItemRender>(*view_, page, "ph_item_grid", "ph_item_cell",
                                                      {.name = "explore_exchange_list", .interval = 4});
  record_list_ = MakeLayoutList<ExchangeRecordRender>(*view_, page, "ph_record_grid", "ph_record_text",
                                                      {.name = "explore_record_list", .interval = 10});
  // The group bar stands at its placeholder on the page.
  const std::optional<XuiPlaceholder> ph = view_->GetPlaceholder("ph_explore_exchange_tab");
  // The bar needs the page node, its placeholder and the group names from the data. If one is
  // missing, the two lists still work on the stored group.
  if (engine::Node* parent = view_->GetNode("layout_exchange_page"); parent && ph && Data()) {
    tabbar_ = std::make_unique<Tabbar>();
    const std::vector<std::string> names = Data()->GetExchangeNameList();
    TabbarStyle style;
    style.normal = ResPath::GetCommon("toggle_1_normal");
    // The groups share the placeholder's width.
    const double n = static_cast<double>(std::max<std::size_t>(names.size(), 1));
    // The gaps are taken off before dividing. A width of 480 with 3 groups gives (480 - 30) / 3 =
    // 150 each, and 3 * 150 + 2 * 15 fills it again. The minimum of 1 above avoids dividing by
    // zero when there are no names.
    style.w = (ph->w - (n - 1) * kGroupSpace) / n;
    style.h = ph->h;
    style.font_size = kGroupFont;
    tabbar_->CreateWithNameList(
        parent, ph->x, ph->y, [this](int i) { SelectTab(i); }, names, false, style);
    for (const auto& t : tabbar_->GetRadioButton().GetToggleList()) {
      // Nine-slice mode lets the toggle picture stretch to the computed size without distorting
      // its borders.
      t->SetScale9Enabled(true);
      t->SetContentSize({style.w, style.h});
    }
    tabbar_->SetSpaceInterval(kGroupSpace);
    // DeleteMe leaves tab_ as it is, so a rebuilt bar returns to the group the player last chose;
    // the first build uses group 1.
    tabbar_->ChangeToIndex(tab_);
  }
}

void ExploreExchange::SelectTab(int tab) {
  // Stored first, because UpdateData picks the entries by tab_ and takes nothing from its
  // argument.
  tab_ = tab;
  UpdateData(json::object());
}

// The parameter is ignored: any flush reloads the entries, the records and the points together.
void ExploreExchange::UpdateData(const nlohmann::json&) {
  if (!view_ || !Data()) return;
  if (exchange_list_) exchange_list_->SetDataList(Data()->GetExchangeData({tab_}));
  if (record_list_) {
    const auto& records = Data()->GetExchangeRecords();
    record_list_->SetDataList(std::vector<std::string>(records.begin(), records.end()));
  }
  SetText(view_, "txt_explore_exchange_score", FormatNum(Data()->GetScore()));
}

void ExploreExchange::DeleteMe() {
  // The bar cleans up through its own DeleteMe while the object still exists, and only then is it
  // freed.
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  exchange_list_.reset();
  record_list_.reset();
  view_ = nullptr;
}

// ---- window ----

const std::vector<int>& ExploreView::Tabs() {
  // This order is also the order of the buttons, and its length sets how many titles CreateTabbar
  // asks for, so a new tab needs a title as well.
  static const std::vector<int> kTabs = {TabIndex::explore_treasure, TabIndex::explore_storage,
                                         TabIndex::explore_exchange};
  return kTabs;
}

ExploreView::ExploreView() : XuiBaseView(ViewName::Explore) {
  is_modal = true;
  is_async_load = true;
  def_index = TabIndex::explore_treasure;
  texture_path_list = {"res/xui/explore.png", "res/xui/wing.png", "res/xui/xinqutehui.png"};
  using E = XuiConfigEntry;
  const int t = TabIndex::explore_treasure;
  config_tab = {E{"common_ui_cfg", 9, {0}},
                E{"explore_ui_cfg", 1, {0}},
                E{"explore_ui_cfg", 2, {TabIndex::explore_storage}},
                E{"explore_ui_cfg", 3, {TabIndex::explore_exchange}},
                E{"explore_ui_cfg", 4, {t}},
                E{"explore_ui_cfg", 5, {t}, false},
                E{"explore_ui_cfg", 6, {t}, false},
                E{"common_ui_cfg", 10, {0}},
                E{"explore_ui_cfg", 7, {t}, false}};
  title_path = ResPath::GetExplore("title");
  page_list[TabIndex::explore_treasure] = std::make_unique<ExploreTreasurePage>();
  page_list[TabIndex::explore_storage] = std::make_unique<ExploreStorage>();
  page_list[TabIndex::explore_exchange] = std::make_unique<ExploreExchange>();
  // Runs once per page object. Building on real nodes waits for InitPage, because the layouts are
  // loaded later.
  for (auto& [tab, page] : page_list) page->New();
}

ExploreView::~ExploreView() = default;

TabPage* ExploreView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  // Null for a tab without a page; the generic load and flush paths rely on this and skip such a
  // tab.
  return it == page_list.end() ? nullptr : it->second.get();
}

ExploreTreasurePage* ExploreView::GetTreasurePage() const {
  // The static cast is valid because the constructor stores exactly this type under this key. The
  // storage getter depends on the same pairing.
  return static_cast<ExploreTreasurePage*>(GetPage(TabIndex::explore_treasure));
}

ExploreStorage* ExploreView::GetStoragePage() const {
  return static_cast<ExploreStorage*>(GetPage(TabIndex::explore_storage));
}

void ExploreView::LoadCallBack(int tab, int loaded_times) {
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
  // Page building above happens on every load callback, while the request, tab bar and
  // subscriptions below belong to the window and are skipped once the count passes 1.
  if (loaded_times > 1) return;
  if (Ctrl()) Ctrl()->SendWarehouseDataReq();
  CreateTabbar();
  remind_handler_ = ScopedBinding(GlobalEventSystem::Bind(
      OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { OnRemindChange(name, num); }));
  if (ItemData::Instance)
    item_data_change_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) {
      // Bag changes without an item id, or for other items, are ignored, so only the key count is
      // redrawn and not the whole bar.
      if (c.item_id && *c.item_id == ExploreKeyItemId()) FlushKey();
    });
}

void ExploreView::CreateTabbar() {
  if (tabbar_.IsCreated()) return;
  tabbar_.Create(*this, {Tabs(), ViewTabbar::Titles("Explore", "TabGroup", Tabs().size())},
                 [this](int tab) { ChangeToIndex(tab); });
}

void ExploreView::OpenCallBack() {
  tabbar_.SelectTab(GetShowIndex());
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ExploreView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  // The draw page's open step runs before the flush, so its UpdateData finds the page already
  // opened.
  if (tab == TabIndex::explore_treasure) GetTreasurePage()->OpenCallBack();
  // "all" is what makes OnFlush redraw the top bar and the warehouse page refill its grid.
  Flush(tab, "all");
}

void ExploreView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (param_t.is_object() && param_t.contains("all")) FlushTopBar();
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
  if (tab == TabIndex::explore_treasure) ++refresh_count;
  ExploreData* d = Data();
  // The null test precedes the state query, and on the other tabs the open-server state is
  // ignored.
  const bool open_state = tab == TabIndex::explore_treasure && d && d->IsOpenServerState();
  if (auto* tips = GetNode<engine::RichText>("open_tips")) {
    if (open_state) {
      // A server counted as merged for at least one day gets the merge wording; both texts take
      // the global draw count and its maximum.
      const bool merged = OtherData::Instance && OtherData::Instance->GetCombindDays() > 0;
      RichTextUtil::ParseRichText(
          tips,
          FormatText(Language::Text("Explore", merged ? "ExploreCombindTips" : "ExploreOpenTips"),
                     d->GetGlobalDigCount(), ExploreData::GetMaxDigCount()),
          22);
    } else {
      // Clears text left from the draw tab, since the same node serves all tabs.
      tips->ClearElements();
    }
  }
  // Shown exactly when the open-server tip is not.
  Show(this, "bag_info", !open_state);
  FlushReminds();
}

void ExploreView::FlushTopBar() {
  ExploreData* d = Data();
  if (!d) return;
  SetText(this, "score_text", FormatNum(d->GetScore()));
  SetText(this, "diamond_text", FormatNum(RoleAttr(OBJ_ATTR::ACTOR_GOLD)));
  SetText(this, "dig_text", FormatText(Language::Text("Explore", "ExploreCount"), d->GetDigCount()));
  FlushKey();
}

// Kept apart from FlushTopBar so that the bag callback can update the key count alone. An unknown
// key item shows 0.
void ExploreView::FlushKey() { SetText(this, "key_text", std::to_string(Held(ExploreKeyItemId()))); }

void ExploreView::FlushReminds() {
  if (!RemindManager::Instance) return;
  const int s = RemindManager::Instance->GetRemind(RemindName::ExploreSevenDayAward);
  const int t = RemindManager::Instance->GetRemind(RemindName::ExploreTimeAward);
  // The main tab lights for either reward, the sub-tabs for their own. With s = 0 and t = 1, the
  // main tab and sub-tab 2 light up and sub-tab 1 stays dark.
  tabbar_.SetRemind(TabIndex::explore_treasure, s + t > 0);
  GetTreasurePage()->SetTabRemind(1, s > 0);
  GetTreasurePage()->SetTabRemind(2, t > 0);
}

void ExploreView::OnRemindChange(const std::string& name, int num) {
  if (name != RemindName::ExploreTimeAward && name != RemindName::ExploreSevenDayAward) return;
  if (!RemindManager::Instance) return;
  // The event carries one reminder's count, but the main tab depends on both, so the sum is read
  // afresh. Otherwise clearing one would darken the tab while the other is still due.
  const int sum = RemindManager::Instance->GetRemind(RemindName::ExploreSevenDayAward) +
                  RemindManager::Instance->GetRemind(RemindName::ExploreTimeAward);
  tabbar_.SetRemind(TabIndex::explore_treasure, sum > 0);
  GetTreasurePage()->SetTabRemind(name == RemindName::ExploreTimeAward ? 2 : 1, num > 0);
}

void ExploreView::ReleaseCallBack() {
  // The subscriptions go first, so no event or bag change can reach a page or the tab bar while
  // they are being taken down.
  remind_handler_ = ScopedBinding();
  item_data_change_.Reset();
  // Only the pages' contents are released; the objects stay in the map, ready for InitPage at the
  // next load.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  tabbar_.Release();
}
