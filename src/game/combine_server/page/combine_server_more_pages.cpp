/*
 * Fills seven kinds of merge-window tab: the goods shop, two ranking pages, the red-packet list
 * and the link pages with their "go" button. InitPage stores the view, writes the configured
 * texts, builds grids or cells and binds events; UpdateData asks the server for fresh data.
 * Replies are stored in shared data objects and announced as global events, whose handlers read
 * those objects and redraw. The link pages send no such request and just lead on to another view
 * or scene. Callbacks capture the page itself, so DeleteMe has to unbind them before the page goes
 * away.
 */
#include "game/combine_server/page/combine_server_more_pages.h"

#include <string>

#include "config/global_config.h"
#include "engine/log.h"
#include "engine/text.h"
#include "game/bag/item_data.h"
#include "game/combine_server/combine_server_activi_type.h"
#include "game/combine_server/combine_server_cfg.h"
#include "game/combine_server/combine_server_ctrl.h"
#include "game/combine_server/combine_shop_ids.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/node_util.h"
#include "game/common/obj_attr.h"
#include "game/common/res_path.h"
#include "game/common/server_numbers.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/common/xui_base_view.h"
#include "game/events/object_event_type.h"
#include "game/other/other_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"
#include "game/tumota/tumota_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/time_util.h"

namespace {
using node_util::SetText;
// Gives null for a missing view, so handlers that run after DeleteMe has cleared view_ still get a
// defined result from the lookup.
engine::Node* Node(XuiBaseView* view, const char* name) { return view ? view->GetNode(name) : nullptr; }
std::string Date(bool recovery) {
  return CombineServerData::Instance ? CombineServerData::Instance->GetCombineDate(7, recovery) : "";
}
std::string Yuan(std::int64_t diamonds) {
  return std::to_string(ItemData::DiamondToRmbYuan(diamonds)) + Language::Text("Common", "Yuan");
}
int OpenDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

// A one-column (or `col`-column) grid filling `area`, its cells built from `cell_ph`'s template,
// rows the placeholder's height plus `gap` (or `row_h` when given).
template <class Cell>
std::unique_ptr<GridScroll> MakeGrid(XuiBaseView* view, const char* area, const char* cell_ph, int col, double row_h,
                                     double gap = 0) {
  // Both the area node and the template placeholder must exist, otherwise the caller gets a null
  // grid. Callers test the pointer before use and try to build again on the next InitPage.
  engine::Node* parent = Node(view, area);
  const std::optional<XuiPlaceholder> ph = view ? view->GetPlaceholder(cell_ph) : std::nullopt;
  if (!parent || !ph) return nullptr;
  const engine::Size s = parent->GetContentSize();
  auto grid = std::make_unique<GridScroll>();
  // Columns share the width evenly: an area 600 wide with 2 columns gives cells 300 wide. A
  // positive row_h wins over the placeholder's height, and gap counts only when row_h is 0 or
  // less.
  grid->Create(parent, 0, 0, s.width, s.height, col, col > 1 ? s.width / col : s.width, row_h > 0 ? row_h : ph->h + gap,
               LayoutRowFactory<Cell>(ph->template_node));
  return grid;
}

// Zeroes the handle as it unbinds, so a second call does nothing. DeleteMe relies on this, since
// it can run explicitly and then again from the destructor.
void UnBind(EventHandle& h) {
  if (h) GlobalEventSystem::UnBind(std::exchange(h, 0));
}

void CloseMerge(XuiBaseView* view) {
  if (view) view->Close();
}
}  // namespace

// ---- tab 5: the mystical shop ----

CombineServerPage4::~CombineServerPage4() { DeleteMe(); }

// The time is an offset from today's local midnight: (24, 0) adds 86400 seconds, (9, 30) adds
// 34200. The sum saturates instead of overflowing.
std::int64_t CombineServerPage4::GetTargetTime(int hour, int minute) {
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  // A server clock near the 64-bit top has no midnight after it to count to.
  return SaturatingAdd(TimeCtrl::ZeroTimeOf(now), std::int64_t{hour} * 3600 + std::int64_t{minute} * 60);
}

// Tells two kinds of "no rows" apart. Nullopt means the record is not for this page, and
// OnShopDataBack then leaves the grid as it is; an empty vector means the sub-list has no library,
// and the grid is emptied.
std::optional<std::vector<CombineShopGoodsRow>> CombineServerPage4::GoodsRows(const CommonShopRecord& shop) {
  if (shop.shopId != enCommonShop::enCommonShop_CombineShop || shop.shopSubIdx == 0) return std::nullopt;
  const std::optional<std::vector<CombineMysticalGoods>> lib = CombineMysticalSubList(shop.shopSubIdx);
  std::vector<CombineShopGoodsRow> rows;
  if (!lib) return rows;
  for (const CommonShopGoods& g : shop.itemList) {
    // shopIdx counts from 1, so with 8 library rows 1 to 8 pass while 0 and 9 are skipped. The
    // check must come before the lookup below, which subtracts 1 to get the vector position.
    if (g.shopIdx < 1 || static_cast<std::size_t>(g.shopIdx) > lib->size()) {
      if (engine::logging::FirstTime("CombineServerPage4 goods " + std::to_string(g.shopIdx)))
        Log("CombineServerPage4: no goods row ", g.shopIdx, " in sub-list ", shop.shopSubIdx);
      continue;
    }
    rows.push_back({g, (*lib)[static_cast<std::size_t>(g.shopIdx - 1)]});
  }
  return rows;
}

// The grid and both event bindings are created once and kept if the page is set up again; the
// texts, countdown and timer are set afresh. The grid gets its goods later, when the shop event
// arrives.
void CombineServerPage4::InitPage(XuiBaseView* view) {
  view_ = view;
  const GlobalLuaConfig global = GlobalLuaConfig::Read();
  // Without a consumeAddLuckCoin entry in the global config, both numbers in the description read
  // 0.
  const int spend = global.consumeAddLuckCoin ? global.consumeAddLuckCoin->spending : 0;
  const int coins = global.consumeAddLuckCoin ? global.consumeAddLuckCoin->coins : 0;
  SetText(Node(view, "desc"), FormatText(Language::Text("CombineServerActivity", "ShenMi_Shop_desc"), spend, coins));
  ShowMoney();
  if (!grid_) {
    const std::optional<XuiPlaceholder> ph = view ? view->GetPlaceholder("ph_shop_cell") : std::nullopt;
    // The row height is the placeholder's plus 3. The 0 passed for a missing placeholder is not
    // used as a height, because MakeGrid returns null in that case.
    grid_ = MakeGrid<CombineServerShopItemRender>(view, "layout_items_list", "ph_shop_cell", 2, ph ? ph->h + 3 : 0);
  }
  if (grid_) grid_->JumpToTop();
  leftTime = SecondsUntil(GetTargetTime(24, 0), TimeCtrl::ServerNowSeconds());
  // Draws the countdown at once, before the timer's first run, and uses up one second of leftTime.
  FlushTime();
  timer_ = TimerHandle(GlobalTimerQuest::AddRunQuest([this] { FlushTime(); }, 1));
  if (!attr_evt_)
    attr_evt_ = GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
                                        [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); });
  if (!shop_evt_)
    shop_evt_ = GlobalEventSystem::Bind(CombineServerActiviType::COMBINE_SERVER_SHOP, [this] { OnShopDataBack(); });
}

// Shows the remaining time first and then takes one second off, so it must run once a second to
// keep pace. With leftTime at 1 it shows one second, drops to 0 and requests the shop again; the
// next run blanks the text and sends nothing more.
void CombineServerPage4::FlushTime() {
  if (leftTime <= 0) {
    SetText(Node(view_, "djs"), "");
    return;
  }
  SetText(Node(view_, "djs"),
          TimeUtil::FormatSecond(static_cast<double>(leftTime)) + Language::Text("Shop", "RemainTimeTip"));
  --leftTime;
  if (leftTime <= 0) UpdateData(nlohmann::json::object());
}

void CombineServerPage4::ShowMoney() {
  const std::int64_t coins = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_LUCKEY_COIN) : 0;
  SetText(Node(view_, "text_myMoney"), std::to_string(coins));
}

// The event reports changes of other role attributes too, so the key is checked before the coin
// text is redrawn.
void CombineServerPage4::RoleDataChangeCallback(int key) {
  if (key == OBJ_ATTR::ACTOR_LUCKEY_COIN) ShowMoney();
}

// The three common shops share their messages, so the stored record may belong to another one.
// GoodsRows returns nullopt for that, and the current goods and scroll position stay.
void CombineServerPage4::OnShopDataBack() {
  const CombineServerData* data = CombineServerData::Instance;
  if (!data || !data->GetShopData()) return;
  std::optional<std::vector<CombineShopGoodsRow>> rows = GoodsRows(*data->GetShopData());
  if (!rows || !grid_) return;
  grid_->SetDataList(*rows);
  grid_->JumpToTop();
}

void CombineServerPage4::UpdateData(const nlohmann::json&) {
  if (CombineServerCtrl::Instance) CombineServerCtrl::Instance->Page4SendShopReq(GetCombineServerCfg().shop_id);
}

// Unbinds the events before dropping the grid they refill. Both event handlers and the timer
// callback capture this, so none of them may outlive the page.
void CombineServerPage4::DeleteMe() {
  UnBind(attr_evt_);
  UnBind(shop_evt_);
  grid_.reset();
  timer_.Cancel();
  view_ = nullptr;
}

// ---- the one-list tabs ----

CombineListPage::~CombineListPage() { DeleteMe(); }

// Releases the previous binding first, so repeated set-up leaves one handler per page and a single
// event does not refresh the list twice.
void CombineListPage::BindData(const EventId<>& event) {
  UnBind(data_evt_);
  data_evt_ = GlobalEventSystem::Bind(event, [this] { OnDataChange(); });
}

void CombineListPage::DeleteMe() {
  UnBind(data_evt_);
  list_.reset();
  view_ = nullptr;
}

// ---- tab 4: the recharge ranking ----

void CombineServerPage3::InitPage(XuiBaseView* view) {
  view_ = view;
  const CombineServerCfgView& cfg = GetCombineServerCfg();
  SetText(Node(view, "page3_date"), Date(false));
  SetText(Node(view, "page3_need"), Yuan(cfg.recharge_need_min));
  if (!list_)
    list_ = MakeGrid<CombineServerChargeRankCell>(view, "layout_charge_rank_list", "ph_charge_rank_cell", 1, 105);
  if (list_) {
    // The rows come from config and are type-erased into std::any for the grid. The server's reply
    // changes just the player's own amount and rank, not this list.
    list_->SetDataList(std::vector<std::any>(cfg.recharge_rank.begin(), cfg.recharge_rank.end()));
    list_->JumpToTop();
  }
  BindData(CombineServerActiviType::CHARGE_RANK);
}

void CombineServerPage3::UpdateData(const nlohmann::json&) {
  if (CombineServerCtrl::Instance) CombineServerCtrl::Instance->Page3SendReq();
}

// Does nothing until the player's record has arrived. A negative amount is shown as 0, and a rank
// of 0 or below as the "no rank" text.
void CombineServerPage3::OnDataChange() {
  const CombineServerData* data = CombineServerData::Instance;
  if (!data || !data->myChargeData) return;
  SetText(Node(view_, "myCharge"), Yuan(std::max<std::int64_t>(0, data->myChargeData->my_charconsume)));
  SetText(Node(view_, "myRank"), data->myChargeData->my_rank <= 0 ? Language::Text("Common", "NoRank")
                                                                  : std::to_string(data->myChargeData->my_rank));
}

// ---- tab 10: the honour ranking ----

CombineServerPage9::~CombineServerPage9() { DeleteMe(); }

// Both grids are filled from config here, so they have content before a reply comes. The event
// bindings are dropped and made anew on each set-up, which keeps one handler per event.
void CombineServerPage9::InitPage(XuiBaseView* view) {
  view_ = view;
  const CombineHonourCfgView& cfg = GetCombineHonourCfg();
  SetText(Node(view, "page9_date"), Date(false));
  SetText(Node(view, "page9_need"), cfg.rankLimit);
  if (!left_) left_ = MakeGrid<CombineServerHonourRankCell>(view, "layout_left", "ph_rank_cell", 1, 105);
  if (!right_) right_ = MakeGrid<CombineServerHonourMyRankCell>(view, "layout_right", "ph_da_biao_cell", 1, 105);
  if (left_) {
    left_->SetDataList(std::vector<std::any>(cfg.rankAwards.begin(), cfg.rankAwards.end()));
    left_->JumpToTop();
  }
  if (right_) {
    right_->SetDataList(std::vector<std::any>(cfg.stageAwards.begin(), cfg.stageAwards.end()));
    right_->JumpToTop();
  }
  UnBind(my_evt_);
  UnBind(rank_evt_);
  my_evt_ = GlobalEventSystem::Bind(TumotaEvent::MyRankDataChange, [this](int) { OnDataChange(); });
  rank_evt_ = GlobalEventSystem::Bind(TumotaEvent::RankDataChange, [this](int) { OnDataChange(); });
}

// Sends two requests, one through each controller, both for kRankType. The answers may arrive
// separately, which is why both ranking events lead to OnDataChange.
void CombineServerPage9::UpdateData(const nlohmann::json&) {
  if (CombineServerCtrl::Instance) CombineServerCtrl::Instance->Page9SendReq(kRankType);
  if (TumotaCtrl::Instance) TumotaCtrl::Instance->ReqGetTumotaRankInfo(kRankType);
}

void CombineServerPage9::OnDataChange() {
  // Whichever ranking changed, the page shows the honour ranking's own entry.
  const TumotaMyRank mine =
      TumotaData::Instance ? TumotaData::Instance->GetMyRankDataByType(kRankType) : TumotaMyRank{};
  SetText(Node(view_, "text_myRank"),
          mine.my_rank <= 0 ? Language::Text("Tumota", "MyRunkText") : std::to_string(mine.my_rank));
  SetText(Node(view_, "text_myHonour"), std::to_string(std::max<std::int64_t>(0, mine.my_score)));
  // The left grid is handed the same configured rows again, without jumping to the top, whenever
  // ranking data changes. The right grid keeps what InitPage gave it.
  if (left_) {
    const std::vector<CombineRankRow>& rows = GetCombineHonourCfg().rankAwards;
    left_->SetDataList(std::vector<std::any>(rows.begin(), rows.end()));
  }
}

void CombineServerPage9::DeleteMe() {
  UnBind(my_evt_);
  UnBind(rank_evt_);
  left_.reset();
  right_.reset();
  view_ = nullptr;
}

// ---- tabs 1, 6, 7, 8: the link pages ----

CombineLinkPage::~CombineLinkPage() { DeleteMe(); }

// Kind decides the texts, the cells and the button that gets the click handler. Cells are created
// here and added to nodes of the view, while cells_ keeps references so DeleteMe can take them out
// again.
void CombineLinkPage::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!view) return;
  DeleteMe();  // a second set-up on the same layout leaves no cells behind
  // DeleteMe has just set view_ to null, so it must be stored again or the button could not close
  // the window.
  view_ = view;
  const char* button = "page10_btn_go";
  switch (kind_) {
    case Kind::Charge:
      SetText(view->GetNode("page10_date"), Date(true));
      break;
    case Kind::Dream: {
      button = "btn_dream";
      SetText(view->GetNode("page5_date"), Date(true));
      // The dream awards depend on how many days the server has been open, counted as 0 without
      // OtherData. If no band matches, the pane gets no cells.
      const CombineBand* band = PickBand(GetCombineDreamCfg(), OpenDay());
      engine::Node* pane = view->GetNode("itemPane5");
      if (band && pane) {
        const std::vector<ItemDataWrapper> items = ItemData::AwardsToItems(band->awards);
        for (std::size_t i = 0; i < items.size(); ++i) {
          auto cell = engine::MakeRef<BaseCell>();
          cell->Build();
          cell->SetName("combine_dream_item_" + std::to_string(i + 1));
          // Cells stand in one row, 85 apart: the first at x 0, the second at 85, the third at
          // 170.
          cell->SetPosition(static_cast<double>(i) * 85, 0);
          cell->SetData(items[i]);
          pane->AddChild(cell, 5);
          // The move empties the local reference, so it has to come after AddChild.
          cells_.push_back(std::move(cell));
        }
      }
      break;
    }
    case Kind::Siege: {
      button = "btn_sbk";
      if (CombineServerData::Instance)
        SetText(view->GetNode("page6_date"), CombineServerData::Instance->GetCombineSBKDate());
      const std::vector<ServerAward> awards = CombineServerData::Instance
                                                  ? CombineServerData::Instance->GetCombineWarAwardsData()
                                                  : std::vector<ServerAward>{};
      engine::Node* layout = view->GetNode("layout_page6");
      // Up to six cells go where the placeholders show_award_1 to show_award_6 stand; a missing
      // placeholder skips its cell. With 4 awards, cells 5 and 6 are built but hidden and get no
      // data.
      for (int i = 1; i <= 6 && layout; ++i) {
        const std::optional<XuiPlaceholder> ph = view->GetPlaceholder("show_award_" + std::to_string(i));
        if (!ph) continue;
        auto cell = engine::MakeRef<BaseCell>();
        cell->Build();
        cell->SetName("combine_siege_award_" + std::to_string(i));
        cell->SetCellBg(ResPath::GetCommon("cell_106"));
        cell->SetPosition(ph->x, ph->y);
        // A cell past the joined awards is hidden.
        cell->SetVisible(static_cast<std::size_t>(i) <= awards.size());
        if (static_cast<std::size_t>(i) <= awards.size()) {
          const ServerAward& a = awards[static_cast<std::size_t>(i - 1)];
          AwardRecord r;
          r.type = 0;
          // An award with id 0 is known by its type alone, so the type is turned into a virtual
          // item id for the cell to show; if there is none, the id stays 0.
          r.id = a.id == 0 ? ItemData::GetVirtualItemId(a.type).value_or(0) : a.id;
          r.count = a.count;
          r.bind = a.bind;
          cell->SetData(ItemData::AwardToItem(r));
        }
        layout->AddChild(cell, 5);
        cells_.push_back(std::move(cell));
      }
      break;
    }
    case Kind::Boss:
      button = "page7_btn_go";
      SetText(view->GetNode("page7_date"), Date(true));
      break;
  }
  XUI::AddClickEventListener(view->GetNode(button), [this](engine::Node*) { OnClickGo(); });
}

// Closes the merge window first, then opens the target. The boss page opens no view but asks the
// scene for a teleport.
void CombineLinkPage::OnClickGo() {
  CloseMerge(view_);
  ViewManager* vm = ViewManager::Instance;
  switch (kind_) {
    case Kind::Charge:
      if (vm) vm->Open(ViewName::ChargePlatForm);
      break;
    case Kind::Dream:
      if (vm) vm->Open(ViewName::Explore);
      break;
    case Kind::Siege:
      if (vm) vm->Open(ViewName::WangChengZhengBa);
      break;
    case Kind::Boss:
      if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(CombineServerPage7::kTeleport);
      break;
  }
}

void CombineLinkPage::DeleteMe() {
  // Clearing cells_ gives up just this page's references. The parent nodes belong to the view and
  // would keep showing the cells, so they are removed there first.
  for (auto& c : cells_) c->RemoveFromParent();
  cells_.clear();
  view_ = nullptr;
}

// ---- tab 9: the siege red packets ----

void CombineServerPage8::InitPage(XuiBaseView* view) {
  view_ = view;
  if (!list_) list_ = MakeGrid<CombineGuildCell>(view, "layout_guild_list", "ph_guilde_cell", 1, 81);
  if (list_) {
    std::vector<CombineGuildRow> rows;
    // Makes one row per configured red-packet count, in config order. OnDataChange matches guild
    // names to rows by that same order.
    for (int count : GetCombineServerCfg().red_packets) rows.push_back({count});
    list_->SetDataList(std::vector<std::any>(rows.begin(), rows.end()));
    list_->JumpToTop();
  }
  if (view)
    XUI::AddClickEventListener(view->GetNode("page8_btn_go"), [this](engine::Node*) {
      CloseMerge(view_);
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::WangChengZhengBa);
    });
  BindData(CombineServerActiviType::COMBINE_GUILD_NAME);
}

void CombineServerPage8::UpdateData(const nlohmann::json&) {
  if (CombineServerCtrl::Instance) CombineServerCtrl::Instance->Page8SendGuildReq();
}

// Names go to rows by position: with names A and B and four rows, the first two show A and B and
// the others an empty name. No list at all clears every name.
void CombineServerPage8::OnDataChange() {
  const CombineServerData* data = CombineServerData::Instance;
  if (!list_ || !data) return;
  const std::vector<std::string> empty;
  const std::vector<std::string>& names = data->guildDataList ? *data->guildDataList : empty;
  int i = 0;
  for (BaseRender* cell : list_->GetAllItems()) {
    // A list shorter than the rows leaves the later days without a guild.
    if (auto* g = dynamic_cast<CombineGuildCell*>(cell))
      g->SetGuildName(static_cast<std::size_t>(i) < names.size() ? names[static_cast<std::size_t>(i)] : std::string());
    // Counts cells of another type as well, so the index stays in step with the row position.
    ++i;
  }
}
