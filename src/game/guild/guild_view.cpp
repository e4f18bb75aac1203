/*
 * Runs the guild window: its tab bar, one page object per tab, and the data requests sent at each
 * opening. The pages are made in the constructor and stay until the window is destroyed, while the
 * tab bar and the data subscriptions are made at the first load and dropped at the release. Events
 * and feature code reach the pages through Flush, whose keys OnFlush sorts into page updates,
 * storage updates and reminder dots. Guild membership decides which tabs can be seen, and
 * SetTabVisible moves an open window to a fitting tab when membership has changed.
 */
#include "game/guild/guild_view.h"

#include "audio/audio_manager.h"
#include "config/named_tables.h"
#include "config/table.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/guild/guild_child_view/guild_activity_page.h"
#include "game/guild/guild_child_view/guild_exploit_page.h"
#include "game/guild/guild_child_view/guild_info_page.h"
#include "game/guild/guild_child_view/guild_join_list_page.h"
#include "game/guild/guild_child_view/guild_list_page.h"
#include "game/guild/guild_child_view/guild_member_page.h"
#include "game/guild/guild_child_view/guild_practice_page.h"
#include "game/guild/guild_child_view/guild_red_envelope_page.h"
#include "game/guild/guild_child_view/guild_storage_page.h"
#include "game/guild/guild_child_view/guild_zhufu_page.h"
#include "game/guild/guild_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/wangchengzhengba/wang_cheng_zheng_ba_ctrl.h"
#include "runtime/format_text.h"

namespace {

constexpr double kTabSpace = -2;

// Ties a tab to the reminder whose count lights its dot.
struct TabDot {
  int tab;
  std::string_view remind;
};
// Both FlushTabbar and RemindChange walk this table, so a new dot needs only a row here.
constexpr TabDot kTabDots[] = {
    {TabIndex::guild_rob_red_envelope, RemindName::GuildRedEnvelope},
    {TabIndex::guild_info, RemindName::GuildInfoWarn},
    {TabIndex::guild_member, RemindName::GuildMember},
    {TabIndex::guild_activity, RemindName::GuildBoss},
    {TabIndex::guild_practice, RemindName::GuildPractice},
};

// The first open-server day of the guild tasks: the first value of the first group's days.
int TaskOpenDay() {
  TablePtr cfg = NamedTables::Get("GuildTaskConfig");
  // Every gap in the table gives 0, a day that RefuseReason treats as already reached.
  if (!cfg || !cfg->is_object() || !cfg->contains("groupRule")) return 0;
  const nlohmann::json* first = At1((*cfg)["groupRule"], 1);
  if (!first || !first->is_object() || !first->contains("openServerDay")) return 0;
  const nlohmann::json& days = (*first)["openServerDay"];
  // The days may be a list or a single value: [3, 5] and a plain 3 both give 3.
  const nlohmann::json* day = days.is_array() ? At1(days, 1) : &days;
  return day ? LooseNumberAs<int>(*day, "openServerDay").value_or(0) : 0;
}

}  // namespace

const std::vector<int>& GuildView::Tabs() {
  // The order is that of the tab bar and of PositionOf. CreateTabbar asks for the titles by count
  // alone, so a tab added or moved here needs the TabGroup texts to match.
  static const std::vector<int> kTabs = {
      TabIndex::guild_join_list, TabIndex::guild_info,     TabIndex::guild_member,           TabIndex::guild_list,
      TabIndex::guild_storage,   TabIndex::guild_activity, TabIndex::guild_rob_red_envelope, TabIndex::guild_zhufu,
      TabIndex::guild_exploit,   TabIndex::guild_practice};
  return kTabs;
}

int GuildView::PositionOf(int tab) { return ViewTabbar::PositionIn(Tabs(), tab); }

GuildView::GuildView() : XuiBaseView(ViewName::Guild) {
  is_modal = true;
  def_index = TabIndex::guild_join_list;
  texture_path_list = {"res/xui/guild.png", "res/xui/role.png", "res/xui/xinqutehui.png", "res/xui/pet_gift.png"};
  title_path = ResPath::GetGuild("title");
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"guild_ui_cfg", 1, {TabIndex::guild_info}},
                E{"guild_ui_cfg", 2, {TabIndex::guild_member}},
                E{"guild_ui_cfg", 3, {TabIndex::guild_list}},
                E{"guild_ui_cfg", 4, {TabIndex::guild_storage}},
                E{"guild_ui_cfg", 5, {TabIndex::guild_activity}},
                E{"guild_ui_cfg", 6, {TabIndex::guild_rob_red_envelope}},
                E{"guild_ui_cfg", 8, {TabIndex::guild_join_list}},
                E{"guild_ui_cfg", 12, {TabIndex::guild_info}, false},
                E{"guild_ui_cfg", 13, {TabIndex::guild_zhufu}},
                E{"guild_ui_cfg", 16, {TabIndex::guild_rob_red_envelope}, false},
                E{"guild_ui_cfg", 18, {TabIndex::guild_exploit}},
                E{"guild_ui_cfg", 24, {TabIndex::guild_practice}},
                E{"common_ui_cfg", 2, {0}},
                E{"guild_ui_cfg", 23, {TabIndex::guild_info}, false},
                E{"guild_ui_cfg", 25, {TabIndex::guild_practice}, false}};
  // Each tab in Tabs() needs a page here; GetPage answers null for any other index, and its
  // callers check for that.
  page_list[TabIndex::guild_join_list] = std::make_unique<GuildJoinListPage>();
  page_list[TabIndex::guild_info] = std::make_unique<GuildInfoPage>();
  page_list[TabIndex::guild_member] = std::make_unique<GuildMemberPage>();
  page_list[TabIndex::guild_list] = std::make_unique<GuildListPage>();
  page_list[TabIndex::guild_storage] = std::make_unique<GuildStoragePage>();
  page_list[TabIndex::guild_activity] = std::make_unique<GuildActivityPage>();
  page_list[TabIndex::guild_rob_red_envelope] = std::make_unique<GuildRobRedEnVelopePage>();
  page_list[TabIndex::guild_zhufu] = std::make_unique<GuildZhuFuPage>();
  page_list[TabIndex::guild_exploit] = std::make_unique<GuildExploitShopPage>();
  page_list[TabIndex::guild_practice] = std::make_unique<GuildPracticePage>();
  for (auto& [tab, page] : page_list) page->New();
  // This binding is not reset in ReleaseCallBack, so reminders can arrive while no tab bar exists;
  // FlushTabbar returns early then.
  remind_binding_ = ScopedBinding(GlobalEventSystem::Bind(
      OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int n) { RemindChange(name, n); }));
}

GuildView::~GuildView() = default;

GuildPage* GuildView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

// Without role data the player counts as having no guild.
bool GuildView::IsMember() { return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_GUILD_ID) > 0; }

void GuildView::LoadCallBack(int tab, int /*loaded_times*/) {
  // Runs for each tab's load, but the window-wide subscriptions and the tab bar are wanted once.
  // The tab bar's existence serves as the mark, which is why ReleaseCallBack lets go of it
  // together with the subscriptions.
  if (!tabbar_.IsCreated()) {
    if (RoleData::Instance)
      role_event_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
        // Redraws the three tabs listed when this attribute changes, whichever tab is shown.
        if (key == OBJ_ATTR::ACTOR_GUILD_CON)
          Flush(std::vector<int>{TabIndex::guild_info, TabIndex::guild_storage, TabIndex::guild_zhufu});
      });
    if (ItemData::Instance) {
      bag_event_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) {
        nlohmann::json change = {{"change_type", c.change_type}, {"item_id", c.item_id.value_or(0)}};
        // A change without a grid index goes under the key "999" and one without an item id
        // carries 0. OnFlush looks only at the name baglist_change and refreshes the storage page
        // whole.
        Flush(0, "baglist_change", nlohmann::json{{std::to_string(c.grid_index.value_or(999)), change}});
      });
      item_config_event_ = ItemData::Instance->NotifyItemConfigCallBack([this](int) { Flush(0, "storage_flush"); });
    }
    CreateTabbar();
  }
  // Outside the check above, because each tab's layout loads by itself and its page must be given
  // the view every time.
  if (GuildPage* page = GetPage(tab)) page->InitPage(this);
}

void GuildView::CreateTabbar() {
  ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("Guild", "TabGroup", Tabs().size())};
  // Eight tabs show to a member with every feature open; at the usual spacing the last runs off
  // the screen's right edge.
  setup.space = kTabSpace;
  // True means the tab is refused, the opposite of open.
  setup.gate = [](int tab) { return RefuseReason(tab).has_value(); };
  setup.on_refused = [](int tab) {
    if (auto why = RefuseReason(tab)) SysMsgCtrl::Float(*why);
  };
  if (!tabbar_.Create(*this, std::move(setup), [this](int tab) { OnTabChangeHandler(tab); })) return;
  // A new tab bar knows neither the membership nor the reminders, so both are applied straight
  // after its creation.
  SetTabVisible();
  FlushTabbar();
}

std::optional<std::string> GuildView::RefuseReason(int tab) {
  if (tab != TabIndex::guild_activity) return std::nullopt;
  // Without guild data the level is 0, which refuses the tab.
  const int level = GuildData::Instance ? GuildData::Instance->GetGuildInfo().cur_guild_level : 0;
  if (level < 2) return Language::Get("Guild", "GuildActivityOpenMsaaget", 1).value_or("");
  const int day = TaskOpenDay();
  const int today = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // With the tasks opening on day 5, a guild of level 2 is refused on day 3 with 5 in the message,
  // and let in from day 5 on.
  if (today < day) return FormatText(Language::Get("Guild", "GuildActivityOpenMsaaget", 2).value_or(""), day);
  return std::nullopt;
}

bool GuildView::OnTabChangeHandler(int tab) {
  if (auto why = RefuseReason(tab)) {
    SysMsgCtrl::Float(*why);
    // The bar may already mark the tapped tab, so the mark goes back to nowSelect, which still
    // holds the tab on show.
    tabbar_.SelectTab(nowSelect);
    return false;
  }
  nowSelect = tab;
  ChangeToIndex(tab);
  return true;
}

// Requests the data of all the pages at every opening, not just that of the tab on show, so
// switching tabs needs no opening of its own. The tab check comes after the requests and may move
// the window to another tab.
void GuildView::OpenCallBack() {
  GuildCtrl::GetGuildDetailedInfo();
  GuildCtrl::GetGuildMemberList();
  GuildCtrl::GetGuildList();
  GuildCtrl::GetGuildStorageList();
  GuildCtrl::SendReqJieMengData();
  GuildCtrl::GetGuildActivityBossState();
  if (GuildCtrl::Instance) GuildCtrl::Instance->GetGuildTaskData();
  WangChengZhengBaCtrl::GetWCZBMsg();
  GuildCtrl::SendGetGuildRedEnvelopeDataReq();
  GuildCtrl::GetGuildEvents();
  GuildCtrl::ReqGetGuildShouWeiAtctivityBossState();
  WangChengZhengBaCtrl::SendGetGongChengGuildList();
  GuildCtrl::GetMySendJiMengInfo();
  GuildCtrl::ReqGuildActivityState(1);
  if (GuildCtrl::Instance) GuildCtrl::Instance->GuildDonateDataReq();
  SetTabVisible();
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void GuildView::ShowIndexCallBack(int tab) {
  ++show_index_calls;
  // Index 0 stands for no particular tab here and is shown as the join list.
  if (tab == 0) tab = TabIndex::guild_join_list;
  tabbar_.SelectTab(tab);
  nowSelect = tab;
  // The join list and the request list ask for fresh data instead of flushing; every other tab is
  // redrawn from what is already held.
  if (tab == TabIndex::guild_join_list) GuildCtrl::GetGuildList();
  else if (tab == TabIndex::guild_join_req_list) GuildCtrl::GetJoinGuildReqInfo();
  else Flush(tab);
  // The shared frame is hidden on the activity tab and must be shown again on the others, so it is
  // set at every change.
  if (engine::Node* frame = GetNode("frame_window")) frame->SetVisible(tab != TabIndex::guild_activity);
}

void GuildView::SetTabVisible() {
  const bool member = IsMember();
  if (tabbar_.IsCreated()) {
    for (int tab : Tabs()) {
      // The join list is for players without a guild and the other tabs are for members. With
      // guild_exploit held back, a member sees eight of the ten tabs and anyone else sees one.
      bool visible = tab == TabIndex::guild_join_list ? !member : member;
      if (tab == TabIndex::guild_exploit) visible = false;
      tabbar_.SetTabVisible(tab, visible);
    }
  }
  // The tab bar is updated even when the window is closed, but only an open window is moved to
  // another tab.
  if (!IsOpen()) return;
  const int shown = GetShowIndex();
  // Covers index 0 as well as the join list. guild_info must be greater than guild_join_list, or a
  // member already on it would be moved again at each call.
  if (member && shown <= TabIndex::guild_join_list) ChangeToIndex(TabIndex::guild_info);
  else if (!member && shown != TabIndex::guild_join_list) ChangeToIndex(TabIndex::guild_join_list);
}

// One table can carry several keys, and each is handled in turn. The page receives the whole table
// rather than one entry, as the practice page looks for OpenBookPane itself and the activity page
// for link_open.
void GuildView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (param_t.is_object()) {
    bool page_flushed = false;  // "all" and "OpenBookPane" together draw the page once
    for (auto it = param_t.begin(); it != param_t.end(); ++it) {
      const std::string& key = it.key();
      if (key == "all" || key == "OpenBookPane") {
        if (page_flushed) continue;
        page_flushed = true;
        if (GuildPage* page = GetPage(tab)) page->UpdateData(param_t);
        FlushTabbar();
      } else if (key == "storage_flush" || key == "baglist_change") {
        SetGuildStorageData();
      } else if (key == "remind_change") {
        FlushTabbar();
      }
    }
  }
  // Last, so that joining or leaving a guild moves the window even when no key above matched.
  SetTabVisible();
}

void GuildView::SetGuildStorageData() {
  // The page has a view only between InitPage and DeleteMe, so a bag change before the storage tab
  // is loaded or after the release leaves it alone.
  if (auto* storage = dynamic_cast<GuildStoragePage*>(GetPage(TabIndex::guild_storage)); storage && storage->GetView())
    storage->FlushData();
  SetTabVisible();
}

void GuildView::FlushTabbar() {
  if (!tabbar_.IsCreated() || !RemindManager::Instance) return;
  for (const TabDot& d : kTabDots) tabbar_.SetRemind(d.tab, RemindManager::Instance->GetRemind(d.remind) > 0);
}

// The count passed in is not used: FlushTabbar reads every count again from RemindManager.
// Reminders without a row in kTabDots are ignored.
void GuildView::RemindChange(const std::string& remind_name, int /*count*/) {
  for (const TabDot& d : kTabDots)
    if (d.remind == remind_name) {
      FlushTabbar();
      return;
    }
}

void GuildView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  SetTabVisible();
}

void GuildView::CloseVisible() {
  // Keeps the shown tab and the pending flushes: reopening on the same tab shows it as it was.
  def_index = IsMember() ? TabIndex::guild_info : TabIndex::guild_join_list;
  SetVisible(false);
}

// The pages let go of their widgets and view but stay in page_list, ready for InitPage at the next
// load. The callbacks capture this window, and resetting them here also keeps the next load from
// adding to old ones.
void GuildView::ReleaseCallBack() {
  tabbar_.Release();
  role_event_.Reset();
  bag_event_.Reset();
  item_config_event_.Reset();
  for (auto& [tab, page] : page_list) page->DeleteMe();
}
