/*
 * Drives the forge window from construction to release. The constructor lists the layouts and
 * creates one page per tab; loading a tab initialises its page, and the first load also creates
 * the tab bar and subscribes to reminder changes. Showing a tab selects it in the bar and flushes
 * it, which sets the frame and title and passes the data on to the page. Reminder changes arrive
 * separately and are turned into dots on the bar, where several reminders can share one tab.
 * Release takes down the bar, the pages and the subscription.
 */
#include "game/equip_forge/equip_forge_view.h"

#include "audio/audio_manager.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/equip_forge/equip_forge_pages.h"
#include "game/equip_forge/gemstone_ctrl.h"
#include "game/events/other_event_type.h"

namespace {

struct TabRemind {
  std::string_view name;
  int tab;
};
// The gems tab's dot comes from the gem checks, whichever of its two reminders changed.
constexpr std::string_view kGemstoneRemind = "Gemstone";
// Apart from the gems tab, each tab has one row here. A full refresh relies on that, because it
// keeps only the count of the last matching row.
constexpr TabRemind kTabReminds[] = {{RemindName::EqStrengthen, TabIndex::equip_strengthen},
                                     {RemindName::EqGodPlate, TabIndex::equip_godplate},
                                     {RemindName::EqBless, TabIndex::equip_bless},
                                     {RemindName::EqSpriteVein, TabIndex::equip_sprite},
                                     {kGemstoneRemind, TabIndex::equip_gemstone},
                                     {RemindName::GemstoneUp, TabIndex::equip_gemstone}};
// These tabs also have a row in kTabReminds, so their dots have two sources, and the card is
// applied after the tab's own reminder.
constexpr TabRemind kCardReminds[] = {{RemindName::UnlimitPrivcard7, TabIndex::equip_strengthen},
                                      {RemindName::UnlimitPrivcard8, TabIndex::equip_godplate},
                                      {RemindName::UnlimitPrivcard79, TabIndex::equip_bless}};

bool FramelessTab(int tab) {
  return tab == TabIndex::equip_gemstone || tab == TabIndex::equip_clear || tab == TabIndex::equip_cuixing;
}

// The second check runs only when the first one finds nothing. Callers compare the result with 0
// and don't use its size.
int GemstoneDot() {
  if (!GemstoneCtrl::Instance) return 0;
  const int info = GemstoneCtrl::Instance->CheckGemstoneInfo();
  return info != 0 ? info : GemstoneCtrl::Instance->CheckGemstoneUp();
}

int RemindCount(std::string_view name) {
  return RemindManager::Instance ? RemindManager::Instance->GetRemind(name) : 0;
}

}  // namespace

// The order matters: it gives the positions that PositionOf reports, and the number of titles
// requested for the bar is taken from the length of this list.
const std::vector<int>& EquipForgeView::Tabs() {
  static const std::vector<int> kTabs = {TabIndex::equip_strengthen, TabIndex::equip_godplate,
                                         TabIndex::equip_bless,      TabIndex::equip_sprite,
                                         TabIndex::equip_clear,      TabIndex::equip_element_extraction,
                                         TabIndex::equip_cuixing,    TabIndex::equip_gemstone};
  return kTabs;
}

int EquipForgeView::PositionOf(int tab) { return ViewTabbar::PositionIn(Tabs(), tab); }

EquipForgeView::EquipForgeView() : XuiBaseView(ViewName::Equipment) {
  is_modal = true;
  def_index = TabIndex::equip_strengthen;
  texture_path_list = {"res/xui/role.png", "res/xui/equipbg.png", "res/xui/equip_forge.png", "res/xui/secretshop.png",
                       "res/xui/unlimit_privcard.png"};
  using E = XuiConfigEntry;
  const int ring_tabs[] = {TabIndex::equip_strengthen, TabIndex::equip_godplate, TabIndex::equip_bless,
                           TabIndex::equip_sprite};
  // The first equipforge_ui_cfg entry is shared by the four ring tabs, each of which also has at
  // least one entry of its own further down.
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"equipforge_ui_cfg", 1, std::vector<int>(std::begin(ring_tabs), std::end(ring_tabs))},
                E{"equipforge_ui_cfg", 2, {TabIndex::equip_strengthen}},
                E{"equipforge_ui_cfg", 12, {TabIndex::equip_strengthen}, false},
                E{"equipforge_ui_cfg", 3, {TabIndex::equip_godplate}},
                E{"equipforge_ui_cfg", 4, {TabIndex::equip_bless}},
                E{"equipforge_ui_cfg", 5, {TabIndex::equip_sprite}},
                E{"equipforge_ui_cfg", 7, {TabIndex::equip_clear}},
                E{"equipforge_ui_cfg", 8, {TabIndex::equip_element_extraction}},
                E{"equipforge_ui_cfg", 10, {TabIndex::equip_gemstone}},
                E{"equipforge_ui_cfg", 11, {TabIndex::equip_cuixing}},
                E{"common_ui_cfg", 2, {0}}};
  title_path = ResPath::GetEquipForge("title");
  // All pages are created up front, before any layout has loaded, so GetPage finds one for each id
  // in Tabs(). They get their nodes later, through InitPage.
  for (int tab : Tabs()) {
    page_list[tab] = MakeEquipForgePage(tab);
    page_list[tab]->New();
  }
}

EquipForgeView::~EquipForgeView() = default;

TabPage* EquipForgeView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

void EquipForgeView::LoadCallBack(int tab, int loaded_times) {
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
  // The page is initialised on each call, but the bar and the subscription belong to the whole
  // window and are set up on the first load only.
  if (loaded_times != 1) return;
  CreateTabbar(tab);
  remind_binding_ = ScopedBinding(GlobalEventSystem::Bind(
      OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) { RemindChange(name, num); }));
  // Has to come after CreateTabbar, since the refresh returns at once while there is no bar. It
  // picks up reminders raised before the subscription existed.
  UptateTabbarRemind();
}

void EquipForgeView::CreateTabbar(int tab) {
  ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("EquipForge", "TabGroup", Tabs().size())};
  // Below the window's frame, seven visible tabs wide.
  setup.style.w = 100;
  setup.style.h = 44;
  setup.style.font_size = 20;
  // The extraction tab stays in the list and keeps its position, and is only hidden from the bar.
  // That leaves seven of the eight tabs to see.
  setup.hidden = {TabIndex::equip_element_extraction};
  if (tabbar_.Create(*this, std::move(setup), [this](int t) { ChangeToIndex(t); })) tabbar_.SelectTab(tab);
}

void EquipForgeView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void EquipForgeView::ShowIndexCallBack(int tab) {
  tabbar_.SelectTab(tab);
  Flush(tab, "all");
}

void EquipForgeView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (engine::Node* frame = GetNode("frame_window")) frame->SetVisible(!FramelessTab(tab));
  SetTitlePath(ResPath::GetEquipForge(tab == TabIndex::equip_gemstone ? "title1" : "title"));
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void EquipForgeView::SetTabDot(int tab, bool on) { tabbar_.SetRemind(tab, on); }

// With a pair, one tab is set from its count, except that the gems tab ignores the count and runs
// its own checks. The card pass at the end runs in both cases: if the strengthen reminder drops to
// 0 its dot is cleared, then lit again if the card reminder is still above 0.
void EquipForgeView::UptateTabbarRemind(std::optional<std::pair<int, int>> pair) {
  if (!tabbar_.IsCreated()) return;
  if (pair) {
    const auto [tab, count] = *pair;
    SetTabDot(tab, tab == TabIndex::equip_gemstone ? GemstoneDot() > 0 : count > 0);
  } else {
    // Steps through the tab ids in tens, so it depends on how the TabIndex values are spaced and
    // reaches only ids a multiple of ten above the first. A tab reached without a row in
    // kTabReminds keeps a count of 0 and has its dot cleared.
    for (int tab = TabIndex::equip_strengthen; tab <= TabIndex::equip_gemstone; tab += 10) {
      if (tab == TabIndex::equip_gemstone) {
        SetTabDot(tab, GemstoneDot() > 0);
        continue;
      }
      int count = 0;
      for (const TabRemind& r : kTabReminds)
        if (r.tab == tab) count = RemindCount(r.name);
      SetTabDot(tab, count > 0);
    }
  }
  // A card's dot sets its tab and never clears it.
  for (const TabRemind& r : kCardReminds)
    if (RemindCount(r.name) > 0) SetTabDot(r.tab, true);
}

// A name found in neither list changes nothing. The two gem names lead to the same tab, where num
// is not used.
void EquipForgeView::RemindChange(const std::string& name, int num) {
  for (const TabRemind& r : kTabReminds)
    if (r.name == name) UptateTabbarRemind(std::pair{r.tab, num});
  for (const TabRemind& r : kCardReminds)
    if (r.name == name && num > 0) UptateTabbarRemind(std::pair{r.tab, num});
}

void EquipForgeView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void EquipForgeView::ReleaseCallBack() {
  tabbar_.Release();
  // DeleteMe is called on the pages, but the objects stay in page_list, so GetPage keeps returning
  // them until the view itself is destroyed.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  // Assigning an empty binding drops the old one, whose callback holds a pointer to this view.
  remind_binding_ = ScopedBinding();
}
