/*
 * Runs the two revive windows: one with revive buttons, cost and lost items, and one with only a
 * countdown and shortcuts to other windows. Both share the timer, which starts on opening, reads
 * its end time from FuHuoData and asks for a revive at the home point when it runs out. Lost items
 * arrive separately through record events, which fill the panes and then move them and the root
 * node. A full flush hides those panes again, so they stay hidden until the next record event.
 */
#include "game/shop/shop_data.h"
#include "game/fuhuo/fuhuo_view.h"

#include <cmath>
#include <utility>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "core/map_zone_type.h"
#include "core/render_unit.h"
#include "engine/list_view.h"
#include "engine/platform/utf8.h"
#include "engine/text.h"
#include "game/bag/bag_grid_cell.h"
#include "game/bag/item_data.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/consign/consign_event_type.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"
#include "game/equip/equip_data.h"
#include "game/fuhuo/fuhuo_ctrl.h"
#include "game/fuhuo/fuhuo_data.h"
#include "game/fuhuo/realive_type.h"
#include "game/scene/scene.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"
#include "runtime/status.h"

namespace {

constexpr COLOR3B kKillerColour{214, 12, 10};
constexpr COLOR3B kCostColour{169, 165, 140};

engine::Color3B C3(COLOR3B c) { return engine::Color3B{c.r, c.g, c.b}; }

// A whole number of a start-up table's nested field; `def` without one.
std::int64_t TableInt(std::string_view table, std::string_view outer, std::string_view inner, std::int64_t def) {
  TablePtr doc = NamedTables::Get(table);
  if (!doc || !doc->is_object()) return def;
  auto o = doc->find(outer);
  if (o == doc->end() || !o->is_object()) return def;
  return FieldInt<std::int64_t>(*o, inner).value_or(def);
}

int CurSceneId() { return Scene::Instance ? Scene::Instance->GetSceneId() : 0; }

bool InZongHengDaLuFuHuoScene() { return CrossServiceZongHengDaLuCtrl::IsUseZongHengDaLuFuHuo(CurSceneId()); }

// The table is keyed by the scene id as text, so scene 105 looks up "105". Only a boolean true
// counts; a missing key or another type means no.
bool InBtnNameChangeScene(int scene_id) {
  TablePtr doc = NamedTables::Get("CLientFuHuoBtnNameChange");
  if (!doc || !doc->is_object()) return false;
  auto it = doc->find(std::to_string(scene_id));
  return it != doc->end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

// ---- FuhuoView ----

FuhuoView::FuhuoView() {
  is_async_load = false;
  is_modal = true;
  config_tab = {XuiConfigEntry{"fuhuo_ui_cfg", 1, {0}}};
}

void FuhuoView::SetKillerName(std::string name) {
  // Stored before the flush, because OnFlush reads the name from this member.
  killer_name_ = std::move(name);
  Flush();
}

// For text that will be parsed as rich text markup. OnFlush builds its segment directly from plain
// text, so it uses only the UTF-8 step.
std::string FuhuoView::SafeKillerName() const { return RichTextUtil::Escape(engine::utf8::Valid(killer_name_)); }

void FuhuoView::LoadCallBack(int, int loaded_times) {
  // Click listeners are attached on the first load only, while the tokens, bindings and lists
  // below are replaced on every load.
  if (loaded_times <= 1) {
    XUI::AddClickEventListener(GetNode("btn_manhuo"), [](engine::Node*) {
      // The scene is read at the click, not at load, so the revive kind fits wherever the role is
      // at that moment.
      const bool activity = Scene::Instance && Scene::Instance->IsActivityReliveScene();
      FuhuoCtrl::SendFuhuoReq(activity ? REALIVE_TYPE::REALIVE_TYPE_SHUIJING : REALIVE_TYPE::REALIVE_TYPE_HERE_GOLD);
    });
    XUI::AddClickEventListener(GetNode("btn_fuhuodian"),
                               [](engine::Node*) { FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME); });
  }
  if (ItemData::Instance) {
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& change) {
      // A LIST change is accepted whatever its item id. The "stuff_change" key refreshes the cost
      // without hiding the lost-item panes, as "all" would.
      if (change.change_type == ITEM_CHANGE_TYPE::LIST || change.item_id == FUHUO_ITEM) Flush(0, "stuff_change");
    });
  }
  drop_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_DROP_DATE, [this] { OnRecordDrop(); }));
  cuiyuan_binding_ =
      ScopedBinding(GlobalEventSystem::Bind(ConsignEventType::RECORD_CUIYUAN_DATE, [this] { OnRecordCuiYuan(); }));
  MakeLostItemLists();
}

// The callbacks capture this and the lists sit on the loaded nodes, so both are let go here and
// made again by the next load.
void FuhuoView::ReleaseCallBack() {
  bag_token_.Reset();
  drop_binding_.Reset();
  cuiyuan_binding_.Reset();
  drop_list_.reset();
  cuiyuan_list_.reset();
  hunji_list_.reset();
}

// ---- lost items ----

std::vector<int> FuhuoView::LostItems(const std::vector<ConsignRecordInfo>& list, std::int64_t death_time) {
  std::vector<int> items;
  // Wide enough that no server time overflows the one-second margins.
  const __int128 death = death_time;
  for (const ConsignRecordInfo& r : list) {
    // The window includes both ends: for a death at 1000, records at 1000 and 1001 are kept, and
    // those at 999 and 1002 are not.
    const __int128 t = r.time;
    // Lists keep the server's order, which need not be by time: every record is looked at.
    if (t >= death && t <= death + 1) items.push_back(r.itemId);
  }
  return items;
}

// There is one gap fewer than there are cells: three cells of 80 take 240 plus two gaps. Zero
// cells must give 0, or the formula would return a negative gap.
double FuhuoView::RowWidth(int n, double cell_w) { return n <= 0 ? 0 : n * cell_w + (n - 1) * kCellGap; }

// Up to four items are centred in the placeholder: a 200 wide row in a 400 wide area starting at
// 10 goes to 110. Five or more start at the left edge.
double FuhuoView::DropListX(double ph_x, double ph_w, int n, double cell_w) {
  return n < 5 ? ph_x + (ph_w - RowWidth(n, cell_w)) / 2 : ph_x;
}

// Centres a row that fits and pins a wider one to the left: in a pane 300 wide, a row of 180
// starts at 60 and a row of 360 at 0.
double FuhuoView::PaneListX(double pane_w, int n, double cell_w) {
  const double row = RowWidth(n, cell_w);
  return row < pane_w ? (pane_w - row) / 2 : 0;
}

void FuhuoView::MakeLostItemLists() {
  const std::optional<XuiPlaceholder> cell = GetPlaceholder("page_drop_cell");
  // The cell size must be set before any list is made, since the lists take their height from it
  // and the later row widths use it too.
  cell_w_ = cell ? cell->w : BaseCell::kSize;
  cell_h_ = cell ? cell->h : BaseCell::kSize;
  auto make = [this](engine::Node* parent, double x, double y, double w) {
    auto list = std::make_unique<ListView>();
    list->Create(parent, x, y, w, cell_h_, MakeRenderFactory<GridCell>(), ListView::Direction::Horizontal, 10);
    list->SetItemsInterval(kCellGap);
    return list;
  };
  if (engine::Node* drop = GetNode("layout_die_drop")) {
    const std::optional<XuiPlaceholder> ph = GetPlaceholder("page_drop_list");
    // Without a placeholder the list starts at the pane's corner and takes its full width.
    drop_list_ = ph ? make(drop, ph->x, ph->y, ph->w) : make(drop, 0, 0, drop->GetContentSize().width);
  }
  if (engine::Node* pane = GetNode("cuiYuanItemPane")) cuiyuan_list_ = make(pane, 0, 0, pane->GetContentSize().width);
  if (engine::Node* pane = GetNode("hunjiItemPane")) hunji_list_ = make(pane, 0, 0, pane->GetContentSize().width);
}

namespace {
// Gives one cell per record, so an item lost twice appears twice, each with a count of 1.
std::vector<ItemDataWrapper> LostItemCells(const std::vector<int>& ids) {
  std::vector<ItemDataWrapper> cells;
  for (int id : ids) {
    ItemDataWrapper item;
    item.item_id = id;
    item.num = 1;
    item.is_bind = 0;
    cells.push_back(item);
  }
  return cells;
}
}  // namespace

void FuhuoView::OnRecordDrop() {
  if (!ConsignData::Instance) return;
  // This record's time stands for the moment of death, and only list records matching it are
  // shown. Without it there is nothing to match against.
  const std::optional<ConsignRecordInfo> death = ConsignData::Instance->GetRecordDropData();
  if (!death) return;
  const std::vector<int> items = LostItems(ConsignData::Instance->GetRecordList(ConsignData::kDropList), death->time);
  engine::Node* pane = GetNode("layout_die_drop");
  if (pane && !items.empty()) pane->SetVisible(true);
  // The root moves even when no item matched, since the early return comes after this line.
  PutRoot(-kRootBelowMiddleWithPanes);
  if (items.empty() || !drop_list_) return;
  const std::optional<XuiPlaceholder> ph = GetPlaceholder("page_drop_list");
  const double ph_x = ph ? ph->x : 0;
  const double ph_w = ph ? ph->w : (pane ? pane->GetContentSize().width : 0);
  const int n = static_cast<int>(items.size());
  drop_list_->SetDataList(LostItemCells(items));
  if (engine::ListView* v = drop_list_->GetView()) {
    // The view shrinks to the row, since DropListX centres by the row's width. A row wider than
    // the area is cut to the area: 500 in 400 gives 400.
    v->SetContentSize({std::min(ph_w, RowWidth(n, cell_w_)), cell_h_});
    v->SetPositionX(DropListX(ph_x, ph_w, n, cell_w_));
  }
}

// An empty list leaves the pane as it was, so hiding is left to the full flush.
void FuhuoView::FillPaneList(ListView* list, engine::Node* pane, const std::vector<int>& items) {
  if (items.empty() || !pane) return;
  pane->SetVisible(true);
  // A hidden parent would keep the pane off the screen, so both are made visible.
  if (engine::Node* layout = pane->GetParent()) layout->SetVisible(true);
  if (!list) return;
  const double pane_w = pane->GetContentSize().width;
  const int n = static_cast<int>(items.size());
  list->SetDataList(LostItemCells(items));
  if (engine::ListView* v = list->GetView()) {
    v->SetContentSize({std::min(pane_w, RowWidth(n, cell_w_)), cell_h_});
    // Also centres the cells vertically: cells 80 high in a pane 100 high sit at 10.
    v->SetPosition(PaneListX(pane_w, n, cell_w_), (pane->GetContentSize().height - cell_h_) / 2);
  }
}

void FuhuoView::OnRecordCuiYuan() {
  if (!ConsignData::Instance) return;
  const std::optional<ConsignRecordInfo> death = ConsignData::Instance->GetRecordDropData();
  if (!death) return;
  std::vector<int> cuiyuan, hunji;
  for (int id : LostItems(ConsignData::Instance->GetRecordList(ConsignData::kCuiYuanList), death->time)) {
    // An item without a config or a known family has no value here, which never equals
    // kHunJiFamily, so it goes to the cuiyuan list.
    ItemConfigPtr cfg = ItemData::Config(id);
    const std::optional<int> family = cfg ? EquipData::GetTaoZhuanTypeByItemType(cfg->type) : std::nullopt;
    (family == kHunJiFamily ? hunji : cuiyuan).push_back(id);
  }
  FillPaneList(cuiyuan_list_.get(), GetNode("cuiYuanItemPane"), cuiyuan);
  RestackPanes();
  FillPaneList(hunji_list_.get(), GetNode("hunjiItemPane"), hunji);
  RestackPanes();
}

// Stacks the visible panes downwards from the drop pane's position, leaving no hole for hidden
// ones. If the drop pane is hidden, the next visible pane takes its place. The drop pane's own y
// never changes, so repeated calls give the same layout.
void FuhuoView::RestackPanes() {
  engine::Node* drop = GetNode("layout_die_drop");
  if (!drop) return;
  double y = drop->GetPosition().y;
  double lift = -kRootBelowMiddleWithPanes;
  int shown = 0;
  for (const char* name : {"layout_die_drop", "layout_die_cuiyuan", "layout_die_hunji"}) {
    engine::Node* pane = GetNode(name);
    if (!pane || !pane->IsVisible()) continue;
    pane->SetPositionY(y);
    y -= kPaneStep;
    // The index counts visible panes, not positions in the name list, so the first one shown takes
    // the first raise whichever it is. kPaneRaise needs an entry for each of the three.
    lift += kPaneRaise[shown++];
  }
  PutRoot(lift);
}

// Worked out from the screen height each time, so repeated calls don't add up: with a height of
// 720 and an offset of -50 the root sits at 310.
void FuhuoView::PutRoot(double y_from_middle) {
  if (engine::Node* root = GetRootNode(); root && HandleRenderUnit::Instance)
    root->SetPositionY(HandleRenderUnit::Instance->GetHeight() / 2 + y_from_middle);
}

void FuhuoView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Opening again while the timer runs must not start a second one. It ticks once a second.
  if (!countdown_.Active()) countdown_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { OnTick(); }, 1));
}

void FuhuoView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Cleared so that the next death doesn't open with the previous killer's name.
  killer_name_.clear();
  // A timer left running would send the home revive request after the window had closed.
  countdown_.Cancel();
}

void FuhuoView::OnTick() {
  // With an end time of 1030, a tick at 1000.4 leaves 29.6 and shows 29. An end time already past,
  // or no data object at all, counts as run out.
  const double left = (FuHuoData::Instance ? FuHuoData::Instance->GetCloseTime() : 0) - Status::NowTime;
  if (left < 1) {
    // Cancelled before sending, so the automatic request isn't repeated on later ticks.
    countdown_.Cancel();
    FuhuoCtrl::SendFuhuoReq(REALIVE_TYPE::REALIVE_TYPE_BACK_HOME);
  }
  ShowSecondsLeft(static_cast<int>(std::floor(std::max(0.0, left))));
}

// OnTick only works out the number. The no-button window has its own version of this method,
// because its label has another name.
void FuhuoView::ShowSecondsLeft(int seconds) {
  if (auto* t = GetNode<engine::Text>("txt_fhtime"))
    t->SetString(FormatText(Language::Text("Fuhuo", "FuHuoTime"), seconds));
}

void FuhuoView::OnFlush(const nlohmann::json& params, int) {
  // "all" rebuilds everything, "stuff_change" only the cost, and any other key, such as
  // "daojishi", just the buttons and the root position.
  if (params.contains("all")) {
    for (const char* pane : {"layout_die_drop", "layout_die_cuiyuan", "layout_die_hunji"})
      if (engine::Node* n = GetNode(pane)) n->SetVisible(false);
    if (auto* rich = GetNode<engine::RichText>("rich_tips")) {
      rich->ClearElements();
      rich->PushBackElement(
          engine::RichSegment::MakeText(engine::utf8::Valid(killer_name_), C3(kKillerColour), FONTSIZE));
    }
    if (auto* btn = GetNode<engine::Button>("btn_manhuo")) {
      // The current area can forbid reviving on the spot, and the button is then disabled.
      const bool not_here =
          Scene::Instance && Scene::Instance->GetCurAreaInfo().attr_t.count(MapAreaAttribute::aaNotHereRelive);
      btn->SetEnabled(!not_here);
    }
    RefreshCost();
  } else if (params.contains("stuff_change")) {
    RefreshCost();
  }
  // Runs after the area check above, so in the Zong Heng Da Lu revive scenes its own enabling of
  // the button has the last word.
  RefreshButtons();
  PutRoot(-kRootBelowMiddle);
}

void FuhuoView::RefreshCost() {
  ItemConfigPtr item = ItemData::Config(FUHUO_ITEM);
  auto* rich = GetNode<engine::RichText>("rich_manhuo");
  if (!item || !rich) return;
  rich->ClearElements();
  rich->SetUserObject(nullptr);
  // The item name is a link to the quick-buy window, which is handed the item id only if it really
  // opened.
  RichTextUtil::AppendRichText(rich, RichTextUtil::CreateLinkText(item->name, kCostFontSize, COLOR3B::GREEN, [] {
                                 if (ViewManager::Instance && ViewManager::Instance->Open(ViewName::QuickBuy))
                                   ViewManager::Instance->FlushView(ViewName::QuickBuy, 0, "param",
                                                                    nlohmann::json::array({FUHUO_ITEM}));
                               }));
  std::string text;
  if (InZongHengDaLuFuHuoScene()) {
    text = Language::Text("Fuhuo", "FuHuoNeedText");
  } else {
    // Free revives are named first, then items in the bag, then the gold price. With 2 free and 5
    // items the text shows 2; with 0 free and 5 items it shows 5; with neither it shows the price
    // from the table.
    int free_left = BossData::Instance ? BossData::Instance->GetFuhuoTime().first : 0;
    // Free revives don't count on a cross-server, so the text moves on to items or gold.
    if (Globals().IS_ON_CROSSSERVER) free_left = 0;
    // The counted item may be set by the table, while the link above always names FUHUO_ITEM.
    const std::int64_t item_id = TableInt("ReliveConfig", "needitem", "id", FUHUO_ITEM);
    const std::int64_t have =
        ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(static_cast<int>(item_id)) : 0;
    if (free_left > 0) {
      text = FormatText(Language::Text("Fuhuo", "ReliveCount"), free_left);
    } else if (have > 0) {
      text = FormatText(Language::Text("Fuhuo", "FuHuoShi"), have);
    } else {
      text = FormatText(Language::Text("Fuhuo", "NeedYuanBao"), TableInt("ReliveConfig", "needYB", "count", 0));
    }
  }
  rich->PushBackElement(engine::RichSegment::MakeText(text, C3(kCostColour), kCostFontSize));
}

void FuhuoView::RefreshButtons() {
  const int scene_id = CurSceneId();
  auto* here = GetNode<engine::Button>("btn_manhuo");
  auto* home = GetNode<engine::Button>("btn_fuhuodian");
  // A missing language entry gives an empty title, not a failure.
  auto title = [](std::string_view list, int n) { return Language::Get("Fuhuo", list, n).value_or(""); };
  if (InZongHengDaLuFuHuoScene()) {
    if (here) {
      here->SetTitleText(title("ZongHengDaLuFuHuoBtn", 2));
      here->SetEnabled(Scene::Instance && Scene::Instance->IsActivityReliveScene());
    }
    if (home) home->SetTitleText(title("ZongHengDaLuFuHuoBtn", 1));
    return;
  }
  if (InBtnNameChangeScene(scene_id)) {
    if (here) here->SetTitleText(title("FuHuoBtn", 3));
    // Only the on-the-spot button is renamed in these scenes; the home button keeps the title it
    // has.
    return;
  }
  if (here) here->SetTitleText(title("FuHuoBtn", 2));
  if (home) home->SetTitleText(title("FuHuoBtn", 1));
}

// ---- FuhuoNoBtnView ----

FuhuoNoBtnView::FuhuoNoBtnView() { config_tab = {XuiConfigEntry{"fuhuo_ui_cfg", 2, {0}}}; }

// The base version isn't called, so this window makes no bag or record bindings and no lost-item
// lists.
void FuhuoNoBtnView::LoadCallBack(int, int loaded_times) {
  CreateTopTitle(Language::Text("Fuhuo", "FuhuoName"));
  first_shown_ = 0;
  if (auto* scroll = GetNode<engine::ScrollView>("scroll_gongneng_0")) {
    const double h = scroll->GetContentSize().height;
    int i = 0;
    for (const Shortcut& s : kShortcuts) {
      auto head = engine::Button::Create(std::string("res/xui/fuhuo/") + s.image + ".png");
      head->SetName(std::string("gongneng_") + s.image);
      head->SetContentSize({kHeadWidth - 10, h - 20});
      head->SetAnchorPoint({0, 0});
      // Each head fills a slot of kHeadWidth with 5 free on either side, which is why its width is
      // 10 less than the slot. Height works the same way with 10 above and below.
      head->SetPosition(i * kHeadWidth + 5, 10);
      // Points at the element in kShortcuts, not at the loop variable's own storage, so it still
      // holds when the click comes.
      const Shortcut* shortcut = &s;
      XUI::AddClickEventListener(head.get(), [this, shortcut](engine::Node*) { OnClickShortcut(*shortcut); });
      scroll->AddToContainer(head);
      ++i;
    }
    scroll->SetInnerContainerSize({i * kHeadWidth, h});
    scroll->SetInnerContainerPosition({0, 0});
  }
  if (loaded_times <= 1) {
    XUI::AddClickEventListener(GetNode("btn_arrow_l"), [this](engine::Node*) { Scroll(-1); });
    XUI::AddClickEventListener(GetNode("btn_arrow_r"), [this](engine::Node*) { Scroll(1); });
  }
  // Moves nothing, but sets both arrows for the starting position.
  Scroll(0);
  if (const std::optional<std::int64_t> price = GetItemGold(kGoldItem); price && !buy_alert_) {
    buy_alert_ = MakeView<Alert>();
    buy_alert_->SetLableString(FormatText(Language::Text("Fuhuo", "BuyFuHuo"), *price));
    buy_alert_->SetShowCheckBox(true);
  }
}

std::optional<std::int64_t> FuhuoNoBtnView::GetItemGold(int item_id) {
  return ShopData::Instance ? ShopData::Instance->GetItemGold(item_id) : std::nullopt;
}

// Moves by whole heads and stops at both ends. With 8 heads and room for 5, the first shown runs
// from 0 to 3, and at 3 the right arrow hides. A part-width head isn't counted as visible. Without
// the scroll node all heads count as visible, so both arrows hide.
void FuhuoNoBtnView::Scroll(int by) {
  auto* scroll = GetNode<engine::ScrollView>("scroll_gongneng_0");
  const int count = static_cast<int>(std::size(kShortcuts));
  const int visible = scroll ? static_cast<int>(scroll->GetContentSize().width / kHeadWidth) : count;
  const int last_first = std::max(0, count - visible);
  first_shown_ = std::clamp(first_shown_ + by, 0, last_first);
  if (scroll) scroll->SetInnerContainerPosition({-first_shown_ * kHeadWidth, 0});
  if (engine::Node* l = GetNode("btn_arrow_l")) l->SetVisible(first_shown_ > 0);
  if (engine::Node* r = GetNode("btn_arrow_r")) r->SetVisible(first_shown_ < last_first);
}

void FuhuoNoBtnView::OnClickShortcut(const Shortcut& s) {
  if (!ViewManager::Instance) return;
  std::optional<int> tab;
  // An empty tab name opens the window without asking for a tab. The pointer itself is read, so it
  // must not be null.
  if (*s.tab) tab = TabIndex::Find(s.tab);
  ViewManager::Instance->Open(s.view, tab);
}

void FuhuoNoBtnView::ShowSecondsLeft(int seconds) {
  // This window has no txt_fhtime; its time label is lbl_tips2.
  if (auto* t = GetNode<engine::Text>("lbl_tips2"))
    t->SetString(FormatText(Language::Text("Fuhuo", "FuHuoTime"), seconds));
}

void FuhuoNoBtnView::OnFlush(const nlohmann::json& params, int) {
  if (!params.contains("all")) return;
  auto* rich = GetNode<engine::RichText>("rich_nobtn_tips");
  if (!rich) return;
  rich->ClearElements();
  rich->PushBackElement(engine::RichSegment::MakeText(
      FormatText(Language::Text("Fuhuo", "FuHuoTips"), engine::utf8::Valid(GetKillerName())), C3(COLOR3B::WHITE),
      FONTSIZE));
  // Measured only after the text is in, since its width depends on the killer's name.
  const engine::Size size = rich->GetLaidOutSize();
  rich->SetAnchorPoint({0, 1});
  // Anchored at its top left corner, the text moves left by half its width to be centred: 200 wide
  // starts 100 left of kTipCentreX. Extra lines grow downwards from kTipTop.
  rich->SetPosition(kTipCentreX - size.width / 2, kTipTop);
}
