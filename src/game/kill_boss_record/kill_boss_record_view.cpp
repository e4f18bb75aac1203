/*
 * Builds two windows: a tabbed one that hands each tab's work to a page object, and an
 * advertisement that shrinks into a HUD icon when clicked. The pages are made once in the
 * constructor and outlive the loaded nodes: LoadCallBack gives them widgets, OnFlush has them
 * reread their data, and ReleaseCallBack takes the widgets away again. Red dots come in through
 * the remind event and are read afresh whenever a tab is shown.
 */
#include "game/kill_boss_record/kill_boss_record_view.h"

#include "core/stage_consts.h"
#include "engine/action.h"
#include "audio/audio_manager.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/entry_icons_dic.h"
#include "game/common/language.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/events/other_event_type.h"
#include "game/kill_boss_record/page/kill_boss_record_pages.h"

namespace {
void PlaySound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

// Maps a tab to the name of its red-dot count. A tab that is neither daily nor all-life falls
// through to the altar's name.
std::string_view RemindOfTab(int tab) {
  if (tab == TabIndex::kill_boss_record_daily) return RemindName::KBRdailyKillBoss;
  if (tab == TabIndex::kill_boss_record_all_life) return RemindName::KBRallLifeKillBoss;
  return RemindName::KBRdevilAltar;
}
}  // namespace

const std::array<int, 3> KillBossRecordView::kTabs = {
    TabIndex::kill_boss_record_daily, TabIndex::kill_boss_record_all_life, TabIndex::kill_boss_record_devil_altar};

KillBossRecordView::KillBossRecordView() : XuiBaseView(ViewName::KillBossRecordView) {
  def_index = TabIndex::kill_boss_record_daily;
  is_modal = true;
  is_async_load = false;
  texture_path_list = {"res/xui/kill_boss_record.png", "res/xui/tumota.png"};
  title_path = ResPath::GetKillBossRecord("title");
  const std::vector<int> all(kTabs.begin(), kTabs.end());
  config_tab = {XuiConfigEntry{"common_ui_cfg", 1, all},
                XuiConfigEntry{"kill_boss_record_ui_cfg", 1, all},
                XuiConfigEntry{"kill_boss_record_ui_cfg", 2, {TabIndex::kill_boss_record_daily}},
                XuiConfigEntry{"kill_boss_record_ui_cfg", 3, {TabIndex::kill_boss_record_all_life}},
                XuiConfigEntry{"kill_boss_record_ui_cfg", 4, {TabIndex::kill_boss_record_devil_altar}},
                XuiConfigEntry{"common_ui_cfg", 2, all}};
  page_list[TabIndex::kill_boss_record_daily] = std::make_unique<DailyKillBossPage>();
  page_list[TabIndex::kill_boss_record_all_life] = std::make_unique<AllLifeKillBossPage>();
  page_list[TabIndex::kill_boss_record_devil_altar] = std::make_unique<DevilAltarPage>();
}

// Defined here because the header only forward-declares KillBossRecordPage, and destroying the
// unique_ptrs in page_list needs the full type.
KillBossRecordView::~KillBossRecordView() = default;

KillBossRecordPage* KillBossRecordView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

void KillBossRecordView::LoadCallBack(int tab, int loaded_times) {
  // The tab bar and the remind binding are shared by the tabs, so they are made on the first load
  // only; the page of the tab being loaded is set up on each call.
  if (loaded_times <= 1) {
    InitTabbar();
    remind_handler = ScopedBinding(GlobalEventSystem::Bind(
        OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { SetTabRemind(name, count); }));
  }
  if (KillBossRecordPage* page = GetPage(tab)) page->InitPage(this);
}

void KillBossRecordView::InitTabbar() {
  engine::Node* holder = GetNode("scroll_bar");
  if (!holder) return;
  tabbar_ = std::make_unique<ScrollTabbar>();
  const engine::Size size = holder->GetContentSize();
  tabbar_->SetViewSize(size.width, size.height);
  std::vector<std::string> titles;
  for (int i = 1; i <= static_cast<int>(kTabs.size()); ++i)
    titles.push_back(Language::Get("KillBossRecord", "TabGrop", i).value_or(std::to_string(i)));
  TabbarStyle style;
  style.normal = ResPath::GetCommon("toggle_2_normal");
  tabbar_->CreateWithNameList(
      holder, 0, 0,
      [this](int position) {
        // Positions from the bar count from 1 and kTabs from 0: position 2 opens kTabs[1], the
        // all-life tab. A position outside 1 to 3 is ignored.
        if (position >= 1 && position <= static_cast<int>(kTabs.size()))
          ChangeToIndex(kTabs[static_cast<std::size_t>(position - 1)]);
      },
      titles, false, style);
  tabbar_->SetSpaceInterval(kTabSpacing);
  tab_fun_ui_ = std::make_unique<TabbarFunUi>(*tabbar_, std::vector<int>(kTabs.begin(), kTabs.end()));
  // The base class and the ViewManager get the bare pointer while tab_fun_ui_ keeps ownership, so
  // ReleaseCallBack has to clear both before it frees the object.
  tabbar = tab_fun_ui_.get();
  if (ViewManager::Instance) ViewManager::Instance->RegsiterTabFunUi(ViewName::KillBossRecordView, tab_fun_ui_.get());
}

void KillBossRecordView::SetTabRemind(std::string_view name, int count) {
  if (!tabbar_ || !tab_fun_ui_) return;
  for (int tab : kTabs)
    if (RemindOfTab(tab) == name) tabbar_->SetRemindByIndex(tab_fun_ui_->PositionOf(tab), count > 0);
}

void KillBossRecordView::ShowIndexCallBack(int tab) {
  if (tabbar_ && tab_fun_ui_) tabbar_->ChangeToIndex(tab_fun_ui_->PositionOf(tab));
  Flush(tab);
  // The remind event brings changes as they happen; counts that were set before the binding
  // existed are fetched here.
  if (RemindManager* rm = RemindManager::Instance)
    for (int t : kTabs) SetTabRemind(RemindOfTab(t), rm->GetRemind(RemindOfTab(t)));
  if (engine::Node* frame = GetNode("frame_window")) frame->SetVisible(false);
}

void KillBossRecordView::OnFlush(const nlohmann::json& /*params*/, int tab) {
  if (KillBossRecordPage* page = GetPage(tab)) page->UpdateData();
}

void KillBossRecordView::OpenCallBack() { PlaySound(); }
void KillBossRecordView::CloseCallBack() { PlaySound(); }

void KillBossRecordView::ReleaseCallBack() {
  if (tabbar_) tabbar_->DeleteMe();
  tabbar_.reset();
  remind_handler = ScopedBinding();
  // DeleteMe drops a page's widgets and its event binding or timer but keeps the page object, so a
  // later InitPage finds list_ empty and builds it again.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  if (ViewManager::Instance) ViewManager::Instance->UnRegsiterTabFunUi(ViewName::KillBossRecordView);
  tabbar = nullptr;
  tab_fun_ui_.reset();
}

// ---- advertisement ----

KillBossRecordAdvertsView::KillBossRecordAdvertsView() : XuiBaseView(ViewName::KillBossRecordAdvertsView) {
  texture_path_list = {"res/xui/kill_boss_record.png"};
  is_modal = true;
  can_penetrate = true;
  config_tab = {XuiConfigEntry{"kill_boss_record_ui_cfg", 5, {0}}};
}

KillBossRecordAdvertsView::~KillBossRecordAdvertsView() = default;

void KillBossRecordAdvertsView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1) return;
  if (engine::Node* holder = GetNode("page_tip_effect")) {
    engine::Node* at = GetNode("effect");
    const AnimPath path = ResPath::GetEffectUiAnimPath(kEffectId);
    effect_ = engine::AnimSprite::Create(path.path, path.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    effect_->SetName("adverts_effect");
    if (at) effect_->SetPosition(at->GetPosition());
    holder->AddChild(effect_, 1);
  }
  if (engine::Node* root = GetRootNode()) {
    root->SetTouchEnabled(true);
    XUI::AddClickEventListener(root, [this](engine::Node*) { StartCloseFlight(); });
  }
}

void KillBossRecordAdvertsView::StartCloseFlight() {
  // A second click during the flight must not start another one, since start would then be read
  // from a moving root.
  if (flying_) return;
  const EntryIconRecord* record = EntryIconsDic::Find(ViewName::TumotaAndKillBoss);
  if (!record) {
    Close();
    return;
  }
  engine::Node* target = record->icon_view.Get();
  // A hidden icon of the top row is replaced by the arrow button as the target. If that is hidden
  // or absent too, the window closes without a flight.
  if (record->type == EntryIconType::Top && target && !target->IsVisible())
    target = ClientCommonButtonDic::GetNode(CommonButtonType::NAV_TOP_R_ARROW);
  engine::Layout* root = GetRootNode();
  if (!target || !target->IsVisible() || !root) {
    Close();
    return;
  }
  flying_ = true;
  const engine::Vec2 start = root->GetPosition();
  if (engine::Layout* real = GetRealRootNode()) real->SetBackGroundColorOpacity(0);
  const engine::Size cs = target->GetContentSize();
  // MoveTo works in the coordinates of the root's parent, so the icon's centre goes to world space
  // first and then into the parent's space.
  engine::Vec2 to = target->ConvertToWorldSpace({cs.width / 2, cs.height / 2});
  if (engine::Node* parent = root->GetParent()) to = parent->ConvertToNodeSpace(to);
  root->RunAction(
      engine::Spawn::Create({engine::MoveTo::Create(kMoveSeconds, to), engine::ScaleTo::Create(kScaleSeconds, 0)}));
  // The move ends after 0.75 s and the shrink after 0.85 s, so the closing step waits for the
  // longer one.
  root->RunAction(
      engine::Sequence::Create({engine::DelayTime::Create(kScaleSeconds), engine::CallFunc::Create([this, start] {
                                  engine::Layout* r = GetRootNode();
                                  if (r) r->StopAllActions();
                                  flying_ = false;
                                  Close();
                                  // Position, scale and background opacity are put back, as the
                                  // flight leaves the root at scale 0 over the icon and a later
                                  // opening would start like that.
                                  if (r) {
                                    r->SetPosition(start);
                                    r->SetScale(1);
                                  }
                                  if (engine::Layout* real = GetRealRootNode())
                                    real->SetBackGroundColorOpacity(background_opacity);
                                })}));
}

void KillBossRecordAdvertsView::OpenCallBack() { PlaySound(); }
void KillBossRecordAdvertsView::CloseCallBack() { PlaySound(); }

void KillBossRecordAdvertsView::ReleaseCallBack() {
  if (effect_) effect_->Stop();
  effect_.reset();
  // A release in mid-flight would otherwise leave the flag set, and clicks after the next load
  // would be ignored.
  flying_ = false;
}
