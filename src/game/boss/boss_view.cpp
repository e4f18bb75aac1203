/*
 * Runs the boss window: one view with a tab bar and one page object per tab. The constructor sets
 * up layouts and pages, the first load builds the bar and binds the reminder event, and each load
 * callback initialises the page of its tab. A press on the bar arrives as a position, is turned
 * into a tab index and switches the view; a flush then passes its data to that tab's page.
 * Reminder counts take a separate path, from the event or the manager to the mark on a toggle.
 * Release undoes what loading set up, while the page objects stay with the view.
 */
#include "game/boss/boss_view.h"

#include "audio/audio_manager.h"
#include "game/boss/boss_data.h"
#include "game/boss/page/boss_hosted_pages.h"
#include "game/boss/page/boss_personal_page.h"
#include "game/boss/page/boss_rare_page.h"
#include "game/boss/page/boss_world_page.h"
#include "game/boss/page/sprite_boss_page.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/goddess_blessing/goddess_blessing_data.h"
#include "game/guide/guide_ctrl.h"

namespace {

struct TabName {
  int tab;
  const char* name;
};
// The order is the order on the bar. Position 1 is the first entry here, and the "TabGrop" titles
// are read by the same positions, so moving an entry means moving its title as well.
constexpr TabName kTabNames[] = {
    {TabIndex::boss_world, "boss_world"}, {TabIndex::boss_rare, "boss_rare"},
    {TabIndex::boss_rare2, "boss_rare2"}, {TabIndex::boss_personal, "boss_personal"},
    {TabIndex::boss_drop, "boss_drop"},   {TabIndex::boss_sprite, "boss_sprite"},
    {TabIndex::boss_seal, "boss_seal"},
};

}  // namespace

// Built once from the table above, so positions and tab indices cannot drift apart. The reference
// is good for the rest of the program.
const std::vector<int>& BossView::Tabs() {
  static const std::vector<int> tabs = [] {
    std::vector<int> out;
    for (const TabName& t : kTabNames) out.push_back(t.tab);
    return out;
  }();
  return tabs;
}

BossView::BossView() : XuiBaseView(ViewName::Boss) {
  is_modal = true;
  is_async_load = true;
  def_index = TabIndex::boss_world;
  texture_path_list = {"res/xui/boss.png", "res/xui/mydic.png"};
  title_path = ResPath::GetBoss("boss_title_1");
  using E = XuiConfigEntry;
  using namespace TabIndex;
  // A tab may be named in more than one entry: boss_rare, for example, is in entries 1 and 3 of
  // boss_ui_cfg.
  config_tab = {
      E{"common_ui_cfg", 1, {0}},         E{"boss_ui_cfg", 1, {boss_rare, boss_rare2, boss_personal, boss_seal}},
      E{"boss_ui_cfg", 2, {boss_world}},  E{"boss_ui_cfg", 5, {boss_drop}},
      E{"common_ui_cfg", 2, {0}},         E{"boss_ui_cfg", 3, {boss_rare}},
      E{"boss_ui_cfg", 7, {boss_rare2}},  E{"boss_ui_cfg", 4, {boss_personal}},
      E{"boss_ui_cfg", 6, {boss_sprite}}, E{"boss_ui_cfg", 8, {boss_seal}}};
  // The pages exist before any node is loaded; they get their view later through InitPage, so
  // their constructors cannot rely on the layout.
  page_list[boss_world] = std::make_unique<BossWorldPage>();
  page_list[boss_rare] = std::make_unique<BossRarePage>();
  page_list[boss_rare2] = std::make_unique<BossRarePage2>();
  page_list[boss_personal] = std::make_unique<BossPersonalPage>();
  page_list[boss_drop] = std::make_unique<BossDropPage>();
  page_list[boss_sprite] = std::make_unique<SpriteBossPage>();
  page_list[boss_seal] = std::make_unique<BossSealPage>();
  tabbar_ = std::make_unique<TabbarTwo>();
}

BossView::~BossView() = default;

// The view keeps ownership. A tab without a page gives nullptr, which callers have to test.
TabPage* BossView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

bool BossView::GetTabRemind(int tab) const {
  // Positions start at 1, and 0 stands for no position, which is also the answer before the bar
  // exists.
  const int pos = tabbar_fun_ui_ ? tabbar_fun_ui_->PositionOf(tab) : 0;
  const TabbarToggle* t = pos > 0 && tabbar_ ? tabbar_->GetToggleByIndex(pos) : nullptr;
  return t && t->GetRemind();
}

void BossView::CreateTabbar() {
  engine::Node* root = GetRootNode();
  if (!root || !tabbar_) return;
  std::vector<std::string> titles;
  // A missing title falls back to the position number, so the bar still gets one title per tab.
  for (int i = 1; i <= static_cast<int>(std::size(kTabNames)); ++i)
    titles.push_back(Language::Get("Boss", "TabGrop", i).value_or(std::to_string(i)));
  tabbar_->Create(
      root, kTabbarX, kTabbarY, [this](int position) { SelectTabCallback(position); }, titles);
  if (engine::Node* bar = tabbar_->GetView()) {
    bar->SetName("boss_tabbar");
    bar->SetLocalZOrder(kTabbarZ);
    bar->SetScale(kTabbarScale);
  }
  for (int i = 1; i <= static_cast<int>(std::size(kTabNames)); ++i)
    if (TabbarToggle* t = tabbar_->GetToggleByIndex(i))
      t->SetName(std::string("boss_tab_") + kTabNames[static_cast<std::size_t>(i - 1)].name);
  // The helper is built on the tab bar object, and a raw pointer to the helper goes to the view
  // manager below. ReleaseCallBack must therefore unregister it before destroying it.
  tabbar_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, Tabs());
  tabbar = tabbar_fun_ui_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::Boss, tabbar_fun_ui_.get());
}

void BossView::LoadCallBack(int tab, int loaded_times) {
  if (loaded_times == 1) {
    CreateTabbar();
    // The handler captures this, so the binding is kept in a member and dropped on release.
    remind_evt = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { RemindChange(name, count); }));
    // The event reports changes only; the counts that already stand are fetched here, after the
    // bar has been made.
    FlushTabbarBtn();
  }
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void BossView::SelectTabCallback(int position) {
  const std::vector<int>& tabs = Tabs();
  // Position 3 passes and picks the entry at offset 2, boss_rare2. Positions below 1 or past the
  // last tab are ignored.
  if (position < 1 || position > static_cast<int>(tabs.size())) return;
  ChangeToIndex(tabs[static_cast<std::size_t>(position - 1)]);
}

void BossView::ShowIndexCallBack(int tab) {
  // The tab can also change without a press on the bar, so the bar is moved to match.
  if (tabbar_ && tabbar_fun_ui_) tabbar_->ChangeToIndex(tabbar_fun_ui_->PositionOf(tab));
  Flush(tab);
}

void BossView::OnFlush(const nlohmann::json& param_t, int tab) {
  // Done before the tab is tested, so the guide window is hidden even by a flush that names no
  // tab.
  if (GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  if (tab <= 0) return;
  if (TabPage* page = GetPage(tab)) page->UpdateData(param_t);
}

void BossView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (tabbar_ && tabbar_fun_ui_) tabbar_->ChangeToIndex(tabbar_fun_ui_->PositionOf(GetShowIndex()));
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(ViewName::MoHunMiBaoView))
    ViewManager::Instance->Close(ViewName::MoHunMiBaoView);
}

void BossView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  if (BossData::Instance && BossData::Instance->is_open_sprite_boss_state == 1 && GoddessBlessingData::Instance)
    GoddessBlessingData::Instance->is_need_show_qipao = 0;
}

// Only what loading made is undone. The tab bar object and the pages are told to clean up but are
// not destroyed, since only the constructor creates them.
void BossView::ReleaseCallBack() {
  if (tabbar_) tabbar_->DeleteMe();
  for (auto& [tab, page] : page_list) page->DeleteMe();
  remind_evt = ScopedBinding();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::Boss);
  // The plain pointer is cleared before the helper it points to is destroyed, so it never dangles.
  tabbar = nullptr;
  tabbar_fun_ui_.reset();
}

void BossView::RemindChange(const std::string& name, int count) {
  if (name == RemindName::SpriteBoss) FlushTabbarBtn(TabIndex::boss_sprite, count);
  if (name == RemindName::SealBoss) FlushTabbarBtn(TabIndex::boss_seal, count);
}

void BossView::FlushTabbarBtn() {
  RemindManager* rm = RemindManager::Instance;
  if (!rm) return;
  FlushTabbarBtn(TabIndex::boss_sprite, rm->GetRemind(RemindName::SpriteBoss));
  FlushTabbarBtn(TabIndex::boss_seal, rm->GetRemind(RemindName::SealBoss));
}

void BossView::FlushTabbarBtn(int tab, int count) { SetTabRemind(tab, count > 0); }

void BossView::SetTabRemind(int tab, bool on) {
  const int pos = tabbar_fun_ui_ ? tabbar_fun_ui_->PositionOf(tab) : 0;
  // Without a bar or a toggle at that position the mark is dropped; the first load fetches the
  // counts again.
  if (pos > 0 && tabbar_ && tabbar_->GetToggleByIndex(pos)) tabbar_->SetRemindByIndex(pos, on);
}

// The base lookup goes first, so a node it knows by this name wins. Otherwise "BossPersonal1"
// means the first row of the personal page, and the result is empty while that row does not exist.
XuiUiNode BossView::OnGetUiNode(std::string_view name) {
  if (XuiUiNode found = XuiBaseView::OnGetUiNode(name)) return found;
  if (name == "BossPersonal1")
    if (auto* page = GetPageAs<BossPersonalPage>(TabIndex::boss_personal))
      if (engine::Node* row = page->GetFirstRowView()) return XuiUiNode{row, true};
  return {};
}
