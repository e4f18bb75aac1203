/*
 * Runs a tabbed window in which each tab's content lives in a separate page object owned through
 * page_list. The first load builds the tab bar and two event subscriptions, and each load callback
 * then initialises the page of the tab it reports. Showing a tab selects it on the bar and flushes
 * it, and OnFlush passes the parameters on to that tab's page. Red dots are set both by reading
 * the reminder counts on show and by listening for count changes. Release drops the bar and the
 * subscriptions before the pages.
 */
#include "game/pet/pet_view.h"

#include "audio/audio_manager.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/pet/page/pet_god_weapon.h"
#include "game/pet/page/pet_pet_page.h"
#include "game/pet/page/pet_skin_page.h"
#include "game/pet/page/pet_spirit_page.h"
#include "game/pet/pet_data.h"
#include "game/pet/pet_event_type.h"
#include "game/sysmsg/sys_msg_ctrl.h"

namespace {

struct TabRemind {
  std::string_view name;
  int tab;
};
// A reminder name missing from this table lights no dot, so a new tab with a reminder needs a row
// here.
constexpr TabRemind kTabReminds[] = {{RemindName::PetLvUp, TabIndex::pet_pet},
                                     {RemindName::SpiritLvUp, TabIndex::pet_spirit},
                                     {RemindName::PetGodWeapon, TabIndex::pet_god_weapon},
                                     {RemindName::PetSkin, TabIndex::pet_pet_skin}};

// Absent pet data counts as locked, so the tab stays refused until the level can be read.
bool SpiritLocked() { return !PetData::Instance || !PetData::Instance->IsPetLvFull(); }

}  // namespace

const std::vector<int>& PetView::Tabs() {
  static const std::vector<int> kTabs = {TabIndex::pet_pet, TabIndex::pet_spirit, TabIndex::pet_god_weapon,
                                         TabIndex::pet_pet_skin};
  return kTabs;
}

PetView::PetView() : TabPagesView(ViewName::Pet) {
  def_index = TabIndex::pet_pet;
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/pet.png", "res/xui/compose.png", "res/xui/artifact.png", "res/xui/role.png",
                       "res/xui/equip_forge.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"pet_ui_cfg", 1, {TabIndex::pet_pet}},
                E{"pet_ui_cfg", 2, {TabIndex::pet_spirit}},
                E{"pet_ui_cfg", 5, {TabIndex::pet_god_weapon}},
                E{"common_ui_cfg", 2, {0}},
                E{"pet_ui_cfg", 6, {TabIndex::pet_pet_skin}}};
  title_path = ResPath::GetPet("pet_title");
  page_list[TabIndex::pet_pet] = std::make_unique<PetPetPage>();
  page_list[TabIndex::pet_spirit] = std::make_unique<PetSpiritPage>();
  page_list[TabIndex::pet_god_weapon] = std::make_unique<PetGodWeapon>();
  page_list[TabIndex::pet_pet_skin] = std::make_unique<PetSkinPage>();
}

PetView::~PetView() = default;

void PetView::LoadCallBack(int tab, int loaded_times) {
  if (loaded_times <= 1) {
    ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("Pet", "TabGrop", Tabs().size())};
    // The gate asks SpiritLocked afresh on each call, so no locked flag has to be kept in step
    // with the pet's level.
    setup.gate = [](int t) { return t == TabIndex::pet_spirit && SpiritLocked(); };
    setup.on_refused = [](int) { SysMsgCtrl::Float(Language::Text("Pet", "OpenSpiritTip")); };
    tabbar_.Create(*this, std::move(setup), [this](int t) { ChangeToIndex(t); });
    // The handlers capture this, so both bindings have to be gone before the window is. A pet data
    // update can change the lock, hence the recheck.
    pet_data_binding_ =
        ScopedBinding(GlobalEventSystem::Bind(PetEventType::PET_DATA_UPDATE, [this] { CheckSpriteOpen(); }));
    remind_binding_ =
        ScopedBinding(GlobalEventSystem::Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int num) {
          UptateTabbarRemind(std::pair{name, num});
        }));
  }
  // Outside the first-load block because each tab reports its own load and has its own page to
  // initialise.
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void PetView::CheckSpriteOpen() {
  if (Tabbar* bar = tabbar_.GetBar()) bar->SetTabbtnModal();
}

void PetView::UptateTabbarRemind(std::optional<std::pair<std::string, int>> change) {
  if (!tabbar_.IsCreated()) return;
  for (const TabRemind& r : kTabReminds) {
    if (change) {
      // A change of (SpiritLvUp, 3) lights the spirit dot, and (SpiritLvUp, 0) puts it out; the
      // other rows are passed over.
      if (change->first == r.name) tabbar_.SetRemind(r.tab, change->second > 0);
      continue;
    }
    const int count = RemindManager::Instance ? RemindManager::Instance->GetRemind(r.name) : 0;
    tabbar_.SetRemind(r.tab, count > 0);
  }
}

void PetView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void PetView::ShowIndexCallBack(int tab) {
  CheckSpriteOpen();
  tabbar_.SelectTab(tab);
  Flush(tab, "all");
  UptateTabbarRemind();
  CheckSpriteOpen();
}

void PetView::OnFlush(const nlohmann::json& param_t, int tab) {
  TabPage* page = GetPage(tab);
  // A tab without a page leaves the guide window untouched as well.
  if (!page) return;
  if (GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  page->UpdateData(param_t);
}

void PetView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void PetView::ReleaseCallBack() {
  tabbar_.Release();
  // Assigning an empty binding ends the subscription held before.
  pet_data_binding_ = ScopedBinding();
  remind_binding_ = ScopedBinding();
  DeletePages();
}
