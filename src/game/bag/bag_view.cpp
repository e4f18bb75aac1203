/*
 * Runs the bag window: it owns the tab pages, guards who may enter a tab and passes refreshes on
 * to the page being shown. A tap on the tab bar goes through SelectTabCallback, which either puts
 * the old tab back or switches; showing a tab then flushes it, and OnFlush hands the data to its
 * page. Attribute, bag and red-dot events come in through bindings made on the first load and
 * dropped on release. oldIndex is the shared fallback: OnFlush records the tab it showed, and a
 * refused entry returns to it.
 */
#include "game/bag/bag_view.h"

#include <cmath>
#include <utility>
#include <vector>

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "engine/log.h"
#include "game/bag/bag_page.h"
#include "game/bag/bag_tip_calls.h"
#include "game/bag/compose/compose_pages.h"
#include "game/bag/decompose/decompose_page.h"
#include "game/bag/item_data.h"
#include "game/bag/storage/storage_page.h"
#include "game/common/common_data_manager.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/service_place.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/consign/consign_main_page.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

using json = nlohmann::json;

// CreateTabbar asks for as many titles as there are entries here, numbered from 1, and gives this
// same list to the TabbarFunUi. A new tab therefore needs an entry here, a title in TabNameList
// and a page in the constructor.
constexpr int kTabs[] = {TabIndex::bag_bag,          TabIndex::bag_storage,   TabIndex::bag_consign,
                         TabIndex::bag_compose,      TabIndex::bag_decompose, TabIndex::bag_goldEqCompose,
                         TabIndex::bag_compose_guard};

// The tabs whose red dots the window shows, with their red-dot names.
struct TabRemind {
  std::string_view name;
  int tab;
};
constexpr TabRemind kTabReminds[] = {{RemindName::EquipCompose, TabIndex::bag_compose},
                                     {RemindName::GuardCompose, TabIndex::bag_compose_guard},
                                     {RemindName::JuXinTai, TabIndex::bag_bag},
                                     {RemindName::GoldEquipCompose, TabIndex::bag_goldEqCompose}};

// Only a change to one of these attributes refreshes the bag tab; LoadCallBack ignores the others.
constexpr int kFlushAttrs[] = {OBJ_ATTR::ACTOR_BIND_COIN,     OBJ_ATTR::ACTOR_BIND_GOLD, OBJ_ATTR::ACTOR_GOLD,
                               OBJ_ATTR::ACTOR_COIN,          OBJ_ATTR::CREATURE_LEVEL,  OBJ_ATTR::ACTOR_CIRCLE,
                               OBJ_ATTR::ACTOR_BAG_GRID_COUNT};

// Before the role data exists each attribute reads 0, so a positive recharge limit is not met.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// The fallback covers both a missing table and a missing key, so the gates and their messages
// still have a number to work with.
std::int64_t VipLimit(std::string_view key, std::int64_t fallback) {
  TablePtr cfg = NamedTables::Get("ClientVipLimitCfg");
  return cfg ? FieldInt<std::int64_t>(*cfg, key).value_or(fallback) : fallback;
}

// Diamonds per yuan; 0 when the table is missing or holds no positive rate.
std::int64_t ExchangeRate() {
  TablePtr rate = NamedTables::Get("GameMoneyExchangeRate");
  std::optional<std::int64_t> n;
  if (rate && rate->is_number()) n = NumberAs<std::int64_t>(*rate, "GameMoneyExchangeRate");
  return n && *n > 0 ? *n : 0;
}

// Whole amounts print without a decimal and the rest are cut, not rounded, to one place, so the
// text does not overstate the recharge. With a rate of 100, 1200 gives "12", 1234 gives "12.3" and
// 9999 gives "99.9", not "100.0".
std::string YuanText(std::int64_t diamonds, std::int64_t rate) {
  if (rate <= 0) return "0";
  if (diamonds % rate == 0) return std::to_string(diamonds / rate);
  return FormatText("%.1f", std::floor(static_cast<double>(diamonds) * 10 / static_cast<double>(rate)) / 10);
}

}  // namespace

// Pages are made here, once, and outlive each load and release of the window's nodes; their
// widgets come later, through InitPage.
BagView::BagView() : XuiBaseView(ViewName::Bag), oldIndex(TabIndex::bag_bag) {
  is_modal = true;
  is_async_load = true;
  def_index = TabIndex::bag_bag;
  texture_path_list = {"res/xui/role.png", "res/xui/bag.png", "res/xui/exchange.png", "res/xui/consign.png",
                       "res/xui/vip.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"bag_ui_cfg", 1, {TabIndex::bag_bag}},
                E{"bag_ui_cfg", 2, {TabIndex::bag_bag}, false},
                E{"bag_ui_cfg", 5, {TabIndex::bag_bag}, false},
                E{"bag_ui_cfg", 4, {TabIndex::bag_storage}},
                E{"consign_ui_cfg", 1, {TabIndex::bag_consign}},
                E{"consign_ui_cfg", 2, {TabIndex::bag_consign}, false},
                E{"consign_ui_cfg", 3, {TabIndex::bag_consign}, false},
                E{"consign_ui_cfg", 6, {TabIndex::bag_consign}, false},
                E{"bag_ui_cfg", 11, {TabIndex::bag_compose}},
                E{"bag_ui_cfg", 10, {TabIndex::bag_decompose}},
                E{"bag_ui_cfg", 13, {TabIndex::bag_goldEqCompose}},
                E{"bag_ui_cfg", 14, {TabIndex::bag_compose_guard}},
                E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetBag("wnd_title_1");

  // The plain pointers are taken before the move into page_list, which leaves the unique_ptr
  // empty. They stay valid because page_list keeps its entries until the view is destroyed.
  auto bag = std::make_unique<BagPage>();
  bag_page_ = bag.get();
  auto storage = std::make_unique<StoragePage>();
  storage_page_ = storage.get();
  page_list[TabIndex::bag_bag] = std::move(bag);
  page_list[TabIndex::bag_storage] = std::move(storage);
  page_list[TabIndex::bag_consign] = std::make_unique<ConsignMainPage>();
  page_list[TabIndex::bag_compose] = std::make_unique<ComposePage>();
  page_list[TabIndex::bag_decompose] = std::make_unique<DecomposePage>();
  page_list[TabIndex::bag_goldEqCompose] = std::make_unique<ComposeGoldEqPage>();
  page_list[TabIndex::bag_compose_guard] = std::make_unique<ComposeGuardPage>();
  for (auto& [tab, page] : page_list) page->New();
}

BagView::~BagView() = default;

// Returns null for a tab without a page, such as 0, so callers must test the result.
BagTabPage* BagView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

void BagView::LoadCallBack(int tab, int loaded_times) {
  // Window-wide setup belongs to the first load only. Repeating it for each tab would build a
  // second tab bar and subscribe again.
  if (loaded_times == 1) {
    CreateTabbar();
    attr_binding_ = ScopedBinding(
        GlobalEventSystem::Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE, [this](int key, std::int64_t, std::int64_t) {
          for (int k : kFlushAttrs)
            if (k == key) Flush(TabIndex::bag_bag, "all");
        }));
    // The bag subscription exists only if ItemData is already there at this first load.
    if (ItemData::Instance) {
      bag_change_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) {
        // The listener passes the serial on as its hash, or as JSON null when the change names no
        // serial.
        json series = nullptr;
        if (c.series) series = ItemSeries::HashCode(*c.series);
        OnBagChange(c.change_type, c.item_id, c.grid_index, series);
      });
    }
    remind_binding_ = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindChange(name, num); }));
  }
  // This runs on each call, not just the first, because every tab's page has its own widgets to
  // set up.
  if (BagTabPage* page = GetPage(tab)) page->InitPage(this);
}

void BagView::CreateTabbar() {
  engine::Node* root = GetRootNode();
  // Without a root node no tab bar is made and tabbar_ stays null, which is why the other methods
  // test it before use.
  if (!root) return;
  std::vector<std::string> titles;
  for (int i = 1; i <= static_cast<int>(std::size(kTabs)); ++i)
    titles.push_back(Language::Get("Bag", "TabNameList", i).value_or(std::to_string(i)));
  tabbar_ = std::make_unique<Tabbar>();
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_3_normal");
  style.w = 110;
  style.h = 60;
  tabbar_->CreateWithNameList(
      root, 905, 60, [this](int tab) { SelectTabCallback(tab); }, titles, true, style);
  tabbar_->SetSpaceInterval(4);
  tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, std::vector<int>(std::begin(kTabs), std::end(kTabs)));
  // The base class gets a plain pointer to an object this class owns, so ReleaseCallBack has to
  // clear it before the object goes.
  tabbar = tabbar_fun_ui_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::Bag, tabbar_fun_ui_.get());
}

// Packs one bag change into flush parameters keyed by its grid index, so a change in grid 12
// arrives under "12" and one without an index under "999". Absent ids and indexes become JSON
// null, so the keys are present either way.
void BagView::OnBagChange(int change_type, std::optional<int> item_id, std::optional<int> index, const json& series) {
  json entry = {{"change_type", change_type}, {"series", series}};
  entry["item_id"] = item_id ? json(*item_id) : json(nullptr);
  entry["item_index"] = index ? json(*index) : json(nullptr);
  json params = json::object();
  params[std::to_string(index.value_or(kNoIndexKey))] = std::move(entry);
  Flush(TabIndex::bag_bag, "baglist_change", params);
}

bool BagView::IsStoragePrivilegeOn() {
  const std::int64_t end = CommonDataManager::changeShortTimeToLongTime(Attr(OBJ_ATTR::ACTOR_VIP_SILVER));
  // The comparison is strict: at the exact end time the privilege has already run out.
  return static_cast<double>(end) - TimeCtrl::ServerNow() > 0;
}

bool BagView::IsConsignChargeEnough() {
  const std::int64_t rate = ExchangeRate();
  // This test has to come before the comparison: with a rate of 0 the limit would become 0, and a
  // recharge of 0 would pass the gate.
  if (rate <= 0) {
    ErrorLog("[BagView] no diamond exchange rate: the recharge counts as 0 yuan");
    return false;
  }
  // The limit is turned into diamonds instead of dividing the recharge, so no rounding can let a
  // player in early. With a limit of 100 yuan and a rate of 100, 10000 diamonds pass and 9999 do
  // not.
  return Attr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT) >= VipLimit("ConsignChargeRmb", 100) * rate;
}

// Checks run from the broadest to the narrowest: cross-server play, then the warehouse privilege,
// then the market recharge. Each refusal returns before ChangeToIndex, so the shown page does not
// change.
void BagView::SelectTabCallback(int tab) {
  // On a cross-server map every choice is turned down, the bag tab included, and the highlight
  // goes to the bag tab instead of oldIndex.
  if (Globals().IS_ON_CROSSSERVER) {
    if (tabbar_) tabbar_->ChangeToIndex(TabIndex::bag_bag);
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->ErrorRemind(Language::Text("Common", "OnCrossServerTip"));
    return;
  }
  if (tab == TabIndex::bag_storage && !IsStoragePrivilegeOn()) {
    Refuse();
    if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("Bag", "StorageFloatTip"));
    {
      VipTipRecord rec;
      rec.vip = static_cast<int>(VipLimit("Storage", 16));
      rec.privilege_tip =
          FormatText(Language::Get("Tip", "PrivilegeTip", 1).value_or("%s"), Language::Text("Bag", "StorageVipTips"));
      rec.scene_name = service_place::SceneName();
      rec.npc_name = service_place::NpcName(service_place::kStorageNpc);
      rec.power_name = Language::Text("Bag", "StorageVipTips");
      rec.r_btn = Language::Text("Bag", "StorageVipbtnRight");
      rec.l_func = [] {
        if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Vip, TabIndex::vip_TeQuan);
      };
      // The right button closes this window first and then teleports the player; the left one
      // opens the VIP window on its privilege tab.
      rec.r_func = [this] {
        Close();
        BagPage::TeleportTo("npcDeliverTeleId");
      };
      BagHasPrivilegePower(OBJ_ATTR::ACTOR_VIP_SILVER, rec);
    }
    return;
  }
  if (tab == TabIndex::bag_consign && !IsConsignChargeEnough()) {
    Refuse();
    const std::int64_t need = VipLimit("ConsignChargeRmb", 100);
    // The alert is made on the first refusal and reused, while its text is set each time because
    // the recharge may have grown since.
    if (!alert_window_) alert_window_ = MakeView<Alert>();
    // The limit fills the first and the last placeholder, with the player's recharge in yuan
    // between them.
    alert_window_->SetLableString(FormatText(Language::Text("Bag", "ConsignChargeTips"), need,
                                             YuanText(Attr(OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT), ExchangeRate()), need));
    alert_window_->SetOkString(Language::Text("OpenLink", "Pay"));
    alert_window_->SetOkFunc([] {
      if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ChargePlatForm);
    });
    alert_window_->Open();
    return;
  }
  if (tabbar_) oldIndex = tabbar_->GetCurSelectIndex();
  ChangeToIndex(tab);
}

// Moves both the tab highlight and the frame back to oldIndex, since the frame's visibility
// depends on the tab.
void BagView::Refuse() {
  if (tabbar_) tabbar_->ChangeToIndex(oldIndex);
  SetCommonFrame(oldIndex);
}

void BagView::SetCommonFrame(int tab) {
  if (engine::Node* frame = GetNode("frame_window"))
    frame->SetVisible(tab == 0 || tab == TabIndex::bag_bag || tab == TabIndex::bag_storage);
}

void BagView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Asks for a full refresh at each showing, so a page does not keep what it had when it was last
// seen.
void BagView::ShowIndexCallBack(int tab) { Flush(tab, "all"); }

void BagView::OnFlush(const nlohmann::json& param_t, int tab) {
  SetCommonFrame(tab);
  if (BagTabPage* page = GetPage(tab)) {
    if (tabbar_) tabbar_->ChangeToIndex(tab);
    // Recorded only when the tab has a page, so a flush for tab 0 leaves the fallback as it was.
    oldIndex = tab;
    SetTitlePath(ResPath::GetBag("wnd_title_" + std::to_string(tab)));
    page->UpdateData(param_t);
  }
  // A link to the market takes the same path as a tap, so the recharge gate applies to it too. It
  // comes after oldIndex is set, so a refusal returns to the tab just flushed.
  if (param_t.contains("link_bag_consign")) SelectTabCallback(TabIndex::bag_consign);
  UptateTabbarRemind();
}

// Names outside kTabReminds are ignored. The bag page is told as well, but only for the name tied
// to the bag tab.
void BagView::RemindChange(const std::string& name, int num) {
  for (const TabRemind& r : kTabReminds) {
    if (r.name != name) continue;
    if (tabbar_) tabbar_->SetRemindByIndex(r.tab, num > 0);
    if (r.tab == TabIndex::bag_bag && bag_page_) bag_page_->RemindChange(name);
  }
}

// Reads the counts afresh, which catches changes that happened before the window had a tab bar or
// a binding.
void BagView::UptateTabbarRemind() {
  if (!tabbar_ || !RemindManager::Instance) return;
  for (const TabRemind& r : kTabReminds)
    tabbar_->SetRemindByIndex(r.tab, RemindManager::Instance->GetRemind(r.name) > 0);
}

XuiUiNode BagView::OnGetUiNode(std::string_view name) { return XuiBaseView::OnGetUiNode(name); }

void BagView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // The next opening then starts with the bag tab as its fallback, not the tab last visited.
  oldIndex = TabIndex::bag_bag;
}

// Undoes LoadCallBack and CreateTabbar so the window can load again. The registration and the base
// pointer go before tabbar_fun_ui_, since both were given its address. Pages get DeleteMe but stay
// in page_list, which keeps bag_page_ and storage_page_ valid.
void BagView::ReleaseCallBack() {
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Bag);
  tabbar = nullptr;
  for (auto& [tab, page] : page_list) page->DeleteMe();
  // The listeners capture this and act on the window's widgets, so they are dropped together with
  // them.
  attr_binding_ = ScopedBinding();
  remind_binding_ = ScopedBinding();
  bag_change_token_.Reset();
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  tabbar_fun_ui_.reset();
  alert_window_.reset();
}
