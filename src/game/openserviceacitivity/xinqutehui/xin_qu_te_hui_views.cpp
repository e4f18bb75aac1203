/*
 * Drives two windows of the new-server event: a tabbed offers window and a small boss tracker.
 * Opening the offers window asks the model which tabs are listed today, fills the left list and
 * selects a row; a tap on a row switches the tab, and the tab's flush hands the parameters to its
 * page object and swaps two pictures. The tracker keeps a scene id, turns the model's boss groups
 * into sorted rows and sends a request when a name is tapped. Both windows bind global events at
 * load and must unbind them at release, because the handlers capture the window itself.
 */
#include "game/openserviceacitivity/xinqutehui/xin_qu_te_hui_views.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "config/table.h"
#include "engine/log.h"
#include "engine/text.h"
#include "engine/widgets.h"
#include "game/boss/boss_data.h"
#include "game/common/colours.h"
#include "game/common/language.h"
#include "game/common/layout_list.h"
#include "game/common/name_text.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/boss_event_type.h"
#include "game/events/other_event_type.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"
#include "game/openserviceacitivity/open_service_acitivity_data.h"
#include "game/openserviceacitivity/open_service_acitivity_pages.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_ladder_pages.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_link_pages.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page1.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page10.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page11.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page12.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page5.h"
#include "game/other/other_data.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {
namespace T = TabIndex;
using Data = OpenServiceAcitivityData;
// The singleton may not exist yet or any more, so callers test the result for null before using
// it.
Data* Model() { return Data::Instance; }

engine::Color3B ToEngine(const COLOR3B& c) { return {c.r, c.g, c.b}; }

// Tabs run from 1 to kPageCount inclusive. The shared frame layouts take this whole list, while a
// page's own layout names its single tab.
std::vector<int> AllPages() {
  std::vector<int> v;
  for (int t = 1; t <= XinQuTeHuiView::kPageCount; ++t) v.push_back(t);
  return v;
}

// Tab -> (layout of "xin_qu_te_hui_cfg", top picture, bottom picture).
struct PageRow {
  int tab;
  int layout;
  const char* top;
  const char* bottom;
};
// Layout numbers do not follow the tab order (page4 uses 12 while page5 uses 6), so a layout must
// be looked up and never computed from the tab. An empty picture name means that this tab hides
// the picture.
constexpr PageRow kPages[] = {
    {T::xinqutehui_page1, 2, "xfth_bg4", "xfth_bg1"}, {T::xinqutehui_page2, 3, "xfth_bg4", "xfth_bg2"},
    {T::xinqutehui_page3, 4, "xfth_bg4", "xfth_bg3"}, {T::xinqutehui_page4, 12, "xfth_bg14", "xfth_bg15"},
    {T::xinqutehui_page5, 6, "xfth_bg10", ""},        {T::xinqutehui_page6, 7, "xfth_bg13", "xfth_bg6"},
    {T::xinqutehui_page7, 8, "xfth_bg12", ""},        {T::xinqutehui_page8, 9, "", ""},
    {T::xinqutehui_page9, 10, "xfth_bg11", ""},       {T::xinqutehui_page10, 11, "xfth_bg4", ""},
    {T::xinqutehui_page11, 13, "xfth_bg17", ""},      {T::xinqutehui_page12, 14, "xfth_bg18", ""},
};

// The result points into the constant table and so stays valid. A tab without a row gives null,
// which PagePictures turns into two empty paths.
const PageRow* FindPage(int tab) {
  for (const PageRow& r : kPages)
    if (r.tab == tab) return &r;
  return nullptr;
}

// The painting of a page: JPG, but for the PNG of the limited gifts.
std::string Painting(std::string_view name) {
  // An empty name has to stay an empty path: OnFlush hides the picture on that test alone.
  if (name.empty()) return {};
  return ResPath::GetBigPainting(std::string(name), name != "xfth_bg17");
}
}  // namespace

// ======== the page button ========

bool XinQuTeHuiBtnCell::PageTips(int tab, const OpenServiceAcitivityData& d) {
  // Tabs without a check of their own, such as page3 or page10, fall to the default and show no
  // dot.
  switch (tab) {
    case T::xinqutehui_page1:
      return d.CheckXQTHBoss() == 1;
    case T::xinqutehui_page2:
      return d.CheckXQTHConsume() == 1;
    case T::xinqutehui_page5:
      return d.CheckXQTHExchange() == 1;
    case T::xinqutehui_page7:
      return d.CheckXQTHRebate() == 1;
    case T::xinqutehui_page9:
      return d.CheckXQTHRecharge() == 1;
    case T::xinqutehui_page12:
      return true;
    default:
      return false;
  }
}

void XinQuTeHuiBtnCell::OnFlush() {
  const XinQuTeHuiBtnData* d = GetDataAs<XinQuTeHuiBtnData>();
  if (!d) return;
  // Walks and guides reach a page's button by its tab.
  SetName("xqth_btn_" + std::to_string(d->index));
  if (auto* t = FindNode<engine::Text>("eqName")) t->SetString(d->name);
  // The selection look and the dot are set again at each flush, because the cell may have just
  // received another page's data.
  OnSelectChange(IsSelect());
  CheckTips();
}

void XinQuTeHuiBtnCell::CheckTips() {
  const XinQuTeHuiBtnData* d = GetDataAs<XinQuTeHuiBtnData>();
  engine::Node* dot = FindNode("tipsPic");
  // Without a model the dot is hidden; without data it is left as it was.
  if (d && dot) dot->SetVisible(Model() && PageTips(d->index, *Model()));
}

void XinQuTeHuiBtnCell::OnSelectChange(bool selected) {
  engine::Node* bg = FindNode("selectbg");
  auto* name = FindNode<engine::Text>("eqName");
  // With either node missing neither is touched, so the background and the text colour cannot
  // disagree about the selection.
  if (!bg || !name) return;
  bg->SetVisible(selected);
  name->SetTextColor(XuiParseColor(selected ? "ffe38c" : "877a69").value_or(engine::Color3B{}));
}

// ======== the offers window ========

XinQuTeHuiView::XinQuTeHuiView() : XuiBaseView(ViewName::XinQuTeHuiView) {
  is_modal = true;
  is_async_load = false;
  def_index = T::xinqutehui_page1;
  SetTitlePath(ResPath::GetGetXinQuTeHuiPath("title"));
  texture_path_list = {"res/xui/xinqutehui.png", "res/xui/secretshop.png", "res/xui/openserviceacitivity.png",
                       "res/xui/shangcheng.png"};
  using Entry = XuiConfigEntry;
  const std::string cfg = "xin_qu_te_hui_cfg";
  config_tab = {Entry{"common_ui_cfg", 1, AllPages()}, Entry{cfg, 1, AllPages()}};
  // The page layouts are added in two parts: those up to page9 go before the second common_ui_cfg
  // entry and the later ones after it. Keep the two loops on their sides of that entry when adding
  // a page.
  for (const PageRow& r : kPages)
    if (r.tab <= T::xinqutehui_page9) config_tab.push_back(Entry{cfg, r.layout, {r.tab}});
  config_tab.push_back(Entry{"common_ui_cfg", 2, AllPages()});
  for (const PageRow& r : kPages)
    if (r.tab > T::xinqutehui_page9) config_tab.push_back(Entry{cfg, r.layout, {r.tab}});

  // The number in a page's class is not always its tab: page4 holds XinQuTeHuiPage10. The page
  // objects live as long as the window; a release only calls their DeleteMe, so the next load can
  // run InitPage on the same objects.
  page_list_[T::xinqutehui_page1] = std::make_unique<XinQuTeHuiPage1>();
  page_list_[T::xinqutehui_page2] = std::make_unique<XinQuTeHuiPage2>();
  // The fourth tab shows the daily gift bags; no button lists it.
  page_list_[T::xinqutehui_page4] = std::make_unique<XinQuTeHuiPage10>();
  page_list_[T::xinqutehui_page3] = std::make_unique<XinQuTeHuiPage3>();
  page_list_[T::xinqutehui_page5] = std::make_unique<XinQuTeHuiPage5>();
  page_list_[T::xinqutehui_page6] = std::make_unique<XinQuTeHuiPage6>();
  page_list_[T::xinqutehui_page7] = std::make_unique<XinQuTeHuiPage7>();
  page_list_[T::xinqutehui_page8] = std::make_unique<XinQuTeHuiPage8>();
  page_list_[T::xinqutehui_page9] = std::make_unique<XinQuTeHuiPage9>();
  page_list_[T::xinqutehui_page10] = std::make_unique<OpenServiceAcitivityGiftPage>();
  page_list_[T::xinqutehui_page11] = std::make_unique<XinQuTeHuiPage11>();
  page_list_[T::xinqutehui_page12] = std::make_unique<XinQuTeHuiPage12>();
  // Pages still to come keep their window and count their flushes.
  for (int tab : AllPages())
    if (!page_list_.count(tab)) page_list_[tab] = std::make_unique<HostedTabPage>();
}

XinQuTeHuiView::~XinQuTeHuiView() {
  // The exchange leaves 0 in the handle, so the release and the destructor can both run without
  // unbinding the same handle twice.
  GlobalEventSystem::UnBind(std::exchange(remind_event_, 0));
  GlobalEventSystem::UnBind(std::exchange(gift_event_, 0));
}

bool XinQuTeHuiView::IsTabListed(int tab, int day, bool audit, const OpenServiceAcitivityData& d) {
  // An audit build lists page1 alone and does so without asking for boss data.
  if (audit) return tab == T::xinqutehui_page1;
  switch (tab) {
    case T::xinqutehui_page1:
      return d.FindCurPageBossData() != nullptr;
    case T::xinqutehui_page2:
    case T::xinqutehui_page3:
    case T::xinqutehui_page6:
    case T::xinqutehui_page7:
    case T::xinqutehui_page8:
      // Day 7 still lists these tabs and day 8 drops them. Day 0, which UpdataBtn passes when
      // OtherData is missing, lists them too.
      return day < 8;
    case T::xinqutehui_page5: {
      // Two rules share this tab. While CheckOpenXQTH() is false it follows the same limit of day
      // 7 as its neighbours; once true, the config's "openday" decides: with 10 there, day 9 hides
      // the tab and day 10 shows it. A missing table hides it.
      if (!Data::CheckOpenXQTH()) return day < 8;
      TablePtr table = Data::GetServerCfg("OpenServerItemExchangeConfig");
      return table && LooseInt<int>(*table, "openday", 1) <= day;
    }
    case T::xinqutehui_page9:
      return d.IsShowXQTHRechargeBtn();
    case T::xinqutehui_page10:
      return d.IsShowGiftTab();
    case T::xinqutehui_page11:
      return Data::CheckXQTHLimitedTimeGiftBtn();
    case T::xinqutehui_page12:
      return Data::CheckOpenXQTHLimitedTimeRecharge();
    default:
      return false;
  }
}

std::vector<XinQuTeHuiBtnData> XinQuTeHuiView::ListedButtons(int day, bool audit, const OpenServiceAcitivityData& d) {
  std::vector<XinQuTeHuiBtnData> out;
  for (int tab = 1; tab <= kPageCount; ++tab) {
    // A tab without an entry in the name table gets no button, even when its own condition holds.
    const std::optional<std::string> name = Language::Get("XinQuTeHui", "TabGrop", tab);
    if (name && IsTabListed(tab, day, audit, d)) out.push_back({*name, tab});
  }
  return out;
}

std::pair<std::string, std::string> XinQuTeHuiView::PagePictures(int tab) {
  const PageRow* r = FindPage(tab);
  if (!r) return {};
  return {Painting(r->top), Painting(r->bottom)};
}

TabPage* XinQuTeHuiView::GetPage(int tab) const {
  auto it = page_list_.find(tab);
  // The constructor fills tabs 1 to kPageCount, so null is returned just for numbers outside that
  // range.
  return it == page_list_.end() ? nullptr : it->second.get();
}

// Rebuilds the whole button list from the model's present state and selects nothing; OpenCallBack
// and OnGiftBack choose a row afterwards. Without a model the list becomes empty.
void XinQuTeHuiView::UpdataBtn() {
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  btnData = Model() ? ListedButtons(day, Globals().IS_AUDIT_VERSION, *Model()) : std::vector<XinQuTeHuiBtnData>{};
  if (btn_list_) btn_list_->SetDataList(btnData);
}

void XinQuTeHuiView::LoadCallBack(int tab, int loaded_times) {
  // The list and the two bindings are made once, though this runs for further tabs as well. A
  // second Bind would overwrite the stored handle and leave the first handler bound with no way to
  // remove it.
  if (loaded_times <= 1 && !btn_list_) {
    btn_list_ = MakeLayoutList<XinQuTeHuiBtnCell>(*this, GetNode("leftPane"), "ph_xqth_btn_list", "ph_xqth_btn",
                                                  {.name = "xqth_btn_list", .interval = 5, .z = 5});
    if (btn_list_)
      btn_list_->SetSelectCallBack([this](BaseRender* cell, int) {
        const XinQuTeHuiBtnData* d = cell ? cell->GetDataAs<XinQuTeHuiBtnData>() : nullptr;
        // The page shown already keeps its flush: each one asks the server again.
        if (d && d->index != GetShowIndex()) ChangeToIndex(d->index);
      });
    // The event's arguments are ignored: whichever reminder changed, the listed tabs are worked
    // out again.
    remind_event_ =
        GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string&, int) { UpdataBtn(); });
    gift_event_ =
        GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_GIFT_GIRD_BACK, [this] { OnGiftBack(); });
  }
  // This stays outside the block above, since a tab that loads later still has its own page to set
  // up.
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void XinQuTeHuiView::SelectPosition(int position) {
  // Positions count from 1. An empty list has a count of 0 and refuses position 1, so callers may
  // ask for the first row without looking.
  if (!btn_list_ || position < 1 || position > btn_list_->GetCount()) return;
  btn_list_->SelectIndex(position);
}

void XinQuTeHuiView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Written before DoRemind, so that a reminder reading this value finds the new one.
  if (Model()) Model()->SetXinQuTeHuiTips(Data::CheckOpenXQTHLimitedTimeRecharge() ? 1 : 0);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::XinQuTeHui);
  // btnData must be fresh before the search below, which looks for the shown tab in it.
  UpdataBtn();
  selectPageIndex = 0;
  for (std::size_t i = 0; i < btnData.size(); ++i)
    if (btnData[i].index == GetShowIndex()) {
      // A position in the list is not a tab number: with tabs 1, 2 and 5 listed and tab 5 showing,
      // the position is 3. When the shown tab is not listed, the index stays 0 and the first row
      // is selected instead.
      selectPageIndex = static_cast<int>(i) + 1;
      break;
    }
  if (btn_list_) btn_list_->JumpToTop();
  SelectPosition(selectPageIndex > 0 ? selectPageIndex : 1);
}

void XinQuTeHuiView::OnGiftBack() {
  // Acts just when the gift tab has to go: its button is dropped and the first listed row is
  // selected, whichever tab was showing.
  if (!Model() || Model()->IsShowGiftTab()) return;
  UpdataBtn();
  SelectPosition(1);
}

void XinQuTeHuiView::OnFlush(const nlohmann::json& params, int tab) {
  if (tab <= 0) return;
  if (TabPage* page = GetPage(tab)) page->UpdateData(params);
  const auto [top, bottom] = PagePictures(tab);
  auto* top_img = GetNode<engine::ImageView>("img_xqth_top");
  auto* bottom_img = GetNode<engine::ImageView>("img_xqth_bottom");
  if (bottom_img) {
    // An empty path only hides the image and is not passed to LoadTexture. The top picture below
    // follows the same rule.
    bottom_img->SetVisible(!bottom.empty());
    if (!bottom.empty()) bottom_img->LoadTexture(bottom);
  }
  if (top_img) {
    top_img->SetVisible(!top.empty());
    if (!top.empty()) top_img->LoadTexture(top);
  }
}

void XinQuTeHuiView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  selectPageIndex = 0;
}

void XinQuTeHuiView::ReleaseCallBack() {
  // DeleteMe runs on all pages, also on those whose tab was not opened, so a page's DeleteMe must
  // cope without an earlier InitPage.
  for (auto& [tab, page] : page_list_) page->DeleteMe();
  btn_list_.reset();
  GlobalEventSystem::UnBind(std::exchange(remind_event_, 0));
  GlobalEventSystem::UnBind(std::exchange(gift_event_, 0));
}

// ======== the boss tracker ========

void TrackBossCell::CreateChild() {
  // The layout has to be built first, or there would be no "bossName" node to attach the listener
  // to.
  BuildFromLayout();
  XUI::AddClickEventListener(FindNode("bossName"), [this](engine::Node*) {
    // The row is read at the tap and not captured, so a cell that was given new data sends the
    // boss it shows now.
    const TrackBossRow* r = GetDataAs<TrackBossRow>();
    if (r && OpenServiceAcitivityCtrl::Instance)
      OpenServiceAcitivityCtrl::Instance->SendTrackBossReq(0, r->sceneId, r->monsterId);
  });
}

void TrackBossCell::OnFlush() {
  const TrackBossRow* r = GetDataAs<TrackBossRow>();
  auto* name = FindNode<engine::Text>("bossName");
  if (!r || !name) return;
  // An unknown monster does not stop the row: it is drawn with an empty name and level 0.
  const std::optional<MonsterRecord> m = BossData::GetMosterRecord(r->monsterId);
  name->SetString(FormatText(Language::Get("Welfare", "TrackBossNameText").value_or("%s%s%d"), r->title,
                             m ? DelNumByString(m->name) : std::string(), m ? m->level : 0));
  name->SetUnderline(true);
  // Grey marks a killed boss. The colour is the only difference: the tap listener does not look at
  // is_kill.
  name->SetTextColor(ToEngine(r->is_kill == 1 ? COLOR3B::GRAY : COLOR3B::GREEN));
}

XinQuTeHuiTrackBossView::XinQuTeHuiTrackBossView() : XuiBaseView(ViewName::XinQuTeHuiTrackBossView) {
  is_async_load = false;
  can_penetrate = true;
  config_tab = {XuiConfigEntry{"itemtip_ui_cfg", 56, {0}}};
  root_node_off_pos = {330, 65};
}

XinQuTeHuiTrackBossView::~XinQuTeHuiTrackBossView() { GlobalEventSystem::UnBind(std::exchange(boss_event_, 0)); }

// Makes one row for each link into the scene, so a boss linked twice to the same scene appears
// twice. linkConfig and boss_info are matched by index within a group.
std::vector<TrackBossRow> XinQuTeHuiTrackBossView::BossRows(int scene_id, const OpenServiceAcitivityData& data) {
  std::vector<TrackBossRow> rows;
  const std::vector<OpenServerBossGroup>& groups = data.GetBossInfo();
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const OpenServerBossGroup& group = groups[g];
    for (std::size_t m = 0; m < group.linkConfig.size(); ++m) {
      // A linked boss past the group's shown ones has no kill mark: it counts as alive.
      const int killed = m < group.boss_info.size() ? group.boss_info[m].is_kill : 0;
      for (const BossLink& l : group.linkConfig[m])
        if (l.sceneId == scene_id)
          rows.push_back({l.sceneId, l.monsterId, killed, group.title, static_cast<int>(g) + 1});
    }
  }
  // A killed boss sorts as its group number plus 1000: a living boss of group 3 has key 3 and
  // comes before a killed one of group 1 with key 1001. The stable sort keeps the model's order
  // among equal keys.
  std::stable_sort(rows.begin(), rows.end(), [](const TrackBossRow& a, const TrackBossRow& b) {
    return a.zhang + (a.is_kill == 1 ? 1000 : 0) < b.zhang + (b.is_kill == 1 ? 1000 : 0);
  });
  return rows;
}

void XinQuTeHuiTrackBossView::UpdataBossData(const XinQuTeHuiTrackLink& link) {
  scene_id_ = link.sceneId;
  monster_id_ = link.monsterId;
  UpdataBossList();
}

void XinQuTeHuiTrackBossView::UpdataBossList() {
  if (!OpenServiceAcitivityData::Instance) return;
  const std::vector<TrackBossRow> rows = BossRows(scene_id_, *OpenServiceAcitivityData::Instance);
  // none_of is also true for an empty list, so the tracker closes both when all bosses of the
  // scene are dead and when the scene has none.
  if (std::none_of(rows.begin(), rows.end(), [](const TrackBossRow& r) { return r.is_kill != 1; }) &&
      OpenServiceAcitivityCtrl::Instance && IsOpen())
    OpenServiceAcitivityCtrl::Instance->CloseXinQuTeHuiTrackBoss();
  // The list is tested after the close request, because ReleaseCallBack resets it.
  if (boss_list_) boss_list_->SetDataList(rows);
}

// The panel and the small button exclude each other: folding the panel shows the button that
// unfolds it.
void XinQuTeHuiTrackBossView::ShowPanel(bool panel) {
  if (engine::Node* n = GetNode("layout_panel")) n->SetVisible(panel);
  if (engine::Node* n = GetNode("btn_track_boss")) n->SetVisible(!panel);
}

void XinQuTeHuiTrackBossView::LoadCallBack(int, int) {
  // This button folds the panel and leaves the window open.
  XUI::AddClickEventListener(GetNode("trackboss_btn_close"), [this](engine::Node*) { ShowPanel(false); });
  XUI::AddClickEventListener(GetNode("btn_track_boss"), [this](engine::Node*) {
    ShowPanel(true);
    GlobalEventSystem::Fire(BossEventType::OpenTrackBossView);
  });
  boss_list_ = MakeLayoutList<TrackBossCell>(*this, GetNode("layout_trackboss"), "ph_trackboss_list", "page_btnCell",
                                             {.name = "trackboss_list", .interval = 0, .z = 5});
  if (boss_list_ && boss_list_->GetView()) {
    // A step by index frames that row's name, the part a tap walks to the boss.
    boss_guide_ = std::make_unique<ListGuide>(boss_list_.get(), "bossName");
    // The registry gets a raw pointer to the guide, which itself points at the list. This chain
    // sets the order of ReleaseCallBack.
    guide_token_ = ClientCommonButtonDic::Set(CommonButtonType::XUANG_SHANG_BOSS_MONSTER_LIST, boss_guide_.get());
  }
  boss_event_ =
      GlobalEventSystem::Bind(OpenServerActivityEventType::OPENSERVER_NATIONAL_BOSS_DATA, [this] { UpdataBossList(); });
}

void XinQuTeHuiTrackBossView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void XinQuTeHuiTrackBossView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void XinQuTeHuiTrackBossView::OnFlush(const nlohmann::json&, int) {
  ShowPanel(true);
  UpdataBossList();
  // The list is tested again here, since UpdataBossList may just have asked for the window to
  // close.
  if (boss_list_) boss_list_->JumpToTop();
}

void XinQuTeHuiTrackBossView::ReleaseCallBack() {
  // The order is needed: first the registry forgets the guide, then the guide that points at the
  // list goes, and the list goes last. Another order would leave a pointer to a destroyed object
  // for a moment.
  guide_token_.Reset();
  boss_guide_.reset();
  boss_list_.reset();
  GlobalEventSystem::UnBind(std::exchange(boss_event_, 0));
}
