/*
 * Runs the tabbed window: the constructor makes a page object for each tab, the first load builds
 * the shared widgets, and each tab change flushes the shown page. ShowIndexCallBack sets cur_type
 * before it flushes; OnFlush then sets the shared panels, resets the door, updates the page and,
 * for an "all" flush, recounts the power. cur_type keeps the last track while the bagua tab is
 * open, so UpdateBattle checks the shown tab before using it. Opening the door sends the level-up
 * request once the left half has finished its slide. ReleaseCallBack clears what the load built,
 * so that a later load can build it again.
 */
#include "game/compose/artifact/artifact_view.h"

#include <algorithm>

#include "audio/audio_manager.h"
#include "engine/action.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/res_path.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/common/xui.h"
#include "game/compose/artifact/artifact_page.h"
#include "game/compose/artifact/artifact_page5.h"
#include "game/compose/artifact/artifact_page6.h"
#include "game/compose/compose_ctrl.h"
#include "game/compose/compose_data.h"
#include "game/compose/compose_event_type.h"
#include "game/equip/equip_data.h"
#include "game/events/other_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/role/role_bagua_page.h"
#include "game/role/role_data.h"

namespace {

// Ties a remind name to the tab whose red dot it drives.
struct TabRemind {
  std::string_view name;
  int tab;
};
// The bagua tab has no entry, so neither RemindChange nor a full recount touches its dot.
constexpr TabRemind kTabReminds[] = {{RemindName::EqKuangJi, TabIndex::artifact_idx1},
                                     {RemindName::EqQieGe, TabIndex::artifact_idx2},
                                     {RemindName::EqMoDian, TabIndex::artifact_idx3},
                                     {RemindName::EqDoubleKnife, TabIndex::artifact_idx4},
                                     {RemindName::EqHuanHun, TabIndex::artifact_idx6}};

// Tab and page numbers part ways from the third tab on: artifact_idx3 gets ArtifactPage4 and
// artifact_idx4 gets ArtifactPage5. An unknown tab still gets a page object, so the constructor
// can call New on the result untested.
std::unique_ptr<TabPage> MakeArtifactPage(int tab) {
  if (tab == TabIndex::artifact_idx1) return std::make_unique<ArtifactPage1>();
  if (tab == TabIndex::artifact_idx2) return std::make_unique<ArtifactPage2>();
  if (tab == TabIndex::artifact_idx3) return std::make_unique<ArtifactPage4>();
  if (tab == TabIndex::artifact_idx4) return std::make_unique<ArtifactPage5>();
  if (tab == TabIndex::artifact_idx6) return std::make_unique<ArtifactPage6>();
  if (tab == ArtifactView::kBaguaTab) return std::make_unique<RoleBaGuaPage>();
  return std::make_unique<HostedTabPage>();
}

void ShowNode(engine::Node* n, bool on) {
  if (n) n->SetVisible(on);
}

int RemindCount(std::string_view name) {
  return RemindManager::Instance ? RemindManager::Instance->GetRemind(name) : 0;
}

}  // namespace

// One list feeds both the constructor's pages and the bar, including the number of titles asked
// for. A tab added here therefore needs a case in MakeArtifactPage and, if it shows a track, one
// in TrackOf.
const std::vector<int>& ArtifactView::Tabs() {
  static const std::vector<int> kTabs = {
      TabIndex::artifact_idx1, TabIndex::artifact_idx2, TabIndex::artifact_idx3, TabIndex::artifact_idx4, kBaguaTab,
      TabIndex::artifact_idx6};
  return kTabs;
}

std::optional<int> ArtifactView::TrackOf(int tab) {
  switch (tab) {
    case TabIndex::artifact_idx1:
      return 1;
    case TabIndex::artifact_idx2:
      return 2;
    case TabIndex::artifact_idx3:
      return 4;
    case TabIndex::artifact_idx4:
      return 12;
    case TabIndex::artifact_idx6:
      return 13;
    default:
      return std::nullopt;
  }
}

ArtifactView::ArtifactView() : XuiBaseView(ViewName::Artifact) {
  is_modal = true;
  def_index = TabIndex::artifact_idx1;
  texture_path_list = {"res/xui/compose.png", "res/xui/artifact.png", "res/xui/role.png", "res/xui/double_knife.png"};
  using E = XuiConfigEntry;
  config_tab = {E{"common_ui_cfg", 1, {0}},
                E{"artifact_ui_cfg", 1, {TabIndex::artifact_idx1}},
                E{"artifact_ui_cfg", 2, {TabIndex::artifact_idx2}},
                E{"artifact_ui_cfg", 4, {TabIndex::artifact_idx3}},
                E{"artifact_ui_cfg", 10, {TabIndex::artifact_idx4}},
                E{"artifact_ui_cfg", 5, {TabIndex::artifact_idx6}},
                E{"common_ui_cfg", 2, {0}},
                E{"role_ui_cfg", 9, {kBaguaTab}},
                E{"artifact_ui_cfg", 7, {0}, false},
                E{"artifact_ui_cfg", 6, {0}, false},
                E{"artifact_ui_cfg", 8, {0}}};
  title_path = ResPath::GetArtifact("wnd_title");
  for (int tab : Tabs()) {
    page_list[tab] = MakeArtifactPage(tab);
    page_list[tab]->New();
  }
}

ArtifactView::~ArtifactView() = default;

// The page stays owned by page_list; an unknown tab gives null.
TabPage* ArtifactView::GetPage(int tab) const {
  auto it = page_list.find(tab);
  return it == page_list.end() ? nullptr : it->second.get();
}

void ArtifactView::LoadCallBack(int tab, int loaded_times) {
  if (loaded_times <= 1) {
    if (!tabbar_.IsCreated()) InitTabar(tab);
    CreateViewElement();
    InitEvent();
  }
  // Runs on each call, not just the first, because every tab has its own page to set up once its
  // layout is loaded.
  if (TabPage* page = GetPage(tab)) page->InitPage(this);
}

void ArtifactView::InitTabar(int tab) {
  ViewTabbar::Setup setup{Tabs(), ViewTabbar::Titles("Artifact", "TabGroup", Tabs().size()), TrackTabbarStyle()};
  // The tab is selected only when the bar was really created.
  if (tabbar_.Create(*this, std::move(setup), [this](int t) { ChangeToIndex(t); })) tabbar_.SelectTab(tab);
}

void ArtifactView::CreateViewElement() {
  // If layout_common is missing the bar stays null, and UpdateBattle then returns without
  // counting.
  if (!role_cap) {
    if (engine::Node* common = GetNode("layout_common")) {
      const std::optional<XuiPlaceholder> ph = GetPlaceholder("ph_role_cap");
      role_cap = NumberBar::Create();
      role_cap->SetName("artifact_power");
      role_cap->SetRootPath(ResPath::GetFightRoot("o_"));
      role_cap->SetSpace(-4);
      role_cap->SetGravity(NumberBarGravity::Center);
      // A starting figure, replaced when UpdateBattle has a state to count from.
      role_cap->SetNumber(100);
      if (ph) role_cap->SetPosition(ph->x, ph->y);
      common->AddChild(role_cap, 10);
    }
  }
  // The door takes the touches meant for the page it covers.
  if (auto* door = GetNode<engine::Layout>("layout_active")) {
    door->SetClippingEnabled(true);
    door->SetTouchEnabled(true);
  }
  // Remembers where the doors stand before any slide. PutDoorsBack relies on these values and
  // leaves a door alone when its place was not recorded.
  if (engine::Node* l = GetNode("door_l")) origl_pos_x = l->GetPosition().x;
  if (engine::Node* r = GetNode("door_r")) origr_pos_x = r->GetPosition().x;
}

void ArtifactView::InitEvent() {
  update_evt =
      ScopedBinding(GlobalEventSystem::Bind(ComposeEventType::COMPOSE_UPDATE, [this](int, bool) { UpdateBattle(); }));
  remind_handler = ScopedBinding(GlobalEventSystem::Bind(
      OtherEventType::REMIND_CAHANGE, [this](const std::string& name, int count) { RemindChange(name, count); }));
  XUI::AddClickEventListener(GetNode("activateBtn"), [this](engine::Node*) { OnActivateSkill(); });
  XUI::AddClickEventListener(GetNode("btn_active"), [this](engine::Node*) { OnClickActive(); });
  // The token is kept in a member so that ReleaseCallBack can end the registration of this button.
  active_btn_token_ = ClientCommonButtonDic::Set(CommonButtonType::ARTIFACT_ACTIVE_BTN, GetNode("btn_active"));
}

void ArtifactView::OpenCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
  // Looks for another tab only when the window stands on its default one. If the first tab may not
  // be shown, the second is tried, and failing that the bagua tab is taken without a further
  // check.
  if (GetShowIndex() != def_index || !ViewManager::Instance) return;
  if (ViewManager::Instance->CanShowUi(ViewName::Artifact, TabIndex::artifact_idx1)) return;
  ChangeToIndex(ViewManager::Instance->CanShowUi(ViewName::Artifact, TabIndex::artifact_idx2) ? TabIndex::artifact_idx2
                                                                                              : kBaguaTab);
}

void ArtifactView::CloseCallBack() {
  if (AudioManager::Instance) AudioManager::Instance->PlayOpenCloseUiEffect();
}

void ArtifactView::ShowIndexCallBack(int tab) {
  // Must come before the flush, which reaches UpdateBattle and reads cur_type there. The bagua tab
  // has no track and leaves the value as it was.
  if (const auto track = TrackOf(tab)) cur_type = *track;
  tabbar_.SelectTab(tab);
  Flush(tab, "all");
  UptateTabbarRemind();
}

void ArtifactView::OnFlush(const nlohmann::json& param_t, int tab) {
  if (TabPage* page = GetPage(tab)) {
    const std::optional<int> track = TrackOf(tab);
    // Tracks 1, 2 and 13 share the common panel, while the skill panel belongs to 1 and 2. An
    // empty track, as on the bagua tab, hides both.
    ShowNode(GetNode("layout_common"), track && (*track == 1 || *track == 2 || *track == 13));
    ShowNode(GetNode("skillTips"), track && (*track == 1 || *track == 2));
    bool door = false;
    if (track) {
      // The layout names follow the page numbers, not the tracks: track 12 shows layout_page5 and
      // track 13 layout_page6, while track 4 keeps layout_page4.
      ShowNode(GetNode("layout_page" + std::to_string(*track == 12 ? 5 : *track == 13 ? 6 : *track)), true);
      const auto state = ComposeData::Instance ? ComposeData::Instance->GetComposeDataByType(*track) : std::nullopt;
      // With 4, 12 and 13 ruled out, the door is left to tracks 1 and 2 at star 0. Without a state
      // it stays hidden.
      door = *track != 4 && *track != 12 && *track != 13 && state && state->star == 0;
    }
    ShowNode(GetNode("layout_active"), door);
    // Has to follow the line above, since ResetDoor reads the panel's visibility to decide about
    // the guide arrow.
    ResetDoor();
    page->UpdateData(param_t);
  }
  if (param_t.is_object() && param_t.contains("all")) UpdateBattle();
}

void ArtifactView::UpdateBattle() {
  if (!role_cap || !TrackOf(GetShowIndex()) || !ComposeData::Instance) return;
  const auto state = ComposeData::Instance->GetComposeDataByType(cur_type);
  if (!state || !EquipData::Instance) return;
  std::vector<AttrRecord> attrs;
  // A track still at step 0 is counted with the attributes of step 1 at its current star.
  for (const ComposeAttr& a : ComposeData::GetLvPropertyAttrs(cur_type, state->step > 0 ? state->step : 1, state->star))
    attrs.push_back({a.type, static_cast<double>(a.value)});
  const int job = RoleData::Instance ? static_cast<int>(RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_PROF)) : 0;
  role_cap->SetNumber(static_cast<std::int64_t>(EquipData::Instance->GetFightNumByAttrs(job, attrs)));
}

// Uses the skill item if the bag holds one and leaves the window open. Otherwise it sends the
// player to the gift bag view, with index 5 for track 2 and 4 for any other track, and closes this
// window.
void ArtifactView::OnActivateSkill() {
  // A page that is not an ArtifactTrackPage, or one that names no item, ends the call here.
  auto* page = dynamic_cast<ArtifactTrackPage*>(GetPage(GetShowIndex()));
  const std::optional<int> item_id = page ? page->GetSkillNeedItemId() : std::nullopt;
  if (!item_id) return;
  if (ItemData::Instance) {
    if (ItemPtr item = ItemData::Instance->GetOneItem(*item_id); item && item->num > 0) {
      if (BagCtrl::Instance) BagCtrl::Instance->SendUseItemByItem(*item, 0, 1, std::nullopt, std::nullopt, true);
      return;
    }
  }
  if (!ViewManager::Instance) return;
  const int index = cur_type == 2 ? 5 : 4;
  ViewManager::Instance->FlushView(ViewName::PetGiftBag, 0, "show_skill_buy", nlohmann::json{{"index", index}});
  ViewManager::Instance->Open(ViewName::PetGiftBag);
  Close();
}

void ArtifactView::OnClickActive() {
  if (GuideCtrl::Instance) GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  PlayEffect();
}

void ArtifactView::PlayEffect() {
  engine::Node* l = GetNode("door_l");
  engine::Node* r = GetNode("door_r");
  // Hidden for the length of the slide, so a second press cannot start another slide and another
  // request.
  ShowNode(GetNode("btn_active"), false);
  if (r) r->RunAction(engine::MoveBy::Create(kDoorSeconds, {r->GetContentSize().width, 0}));
  // The request hangs on the left door's action, so without that door nothing is sent.
  if (!l) return;
  // Copied now because cur_type can change with the tab during the 0.3 seconds of the slide; the
  // request must name the track whose door was opened.
  const int track = cur_type;
  l->RunAction(engine::Sequence::Create(
      {engine::MoveBy::Create(kDoorSeconds, {-l->GetContentSize().width, 0}), engine::CallFunc::Create([this, track] {
         if (ComposeCtrl::Instance) ComposeCtrl::Instance->SendUpLevelReq(track);
         // The panel is hidden before the doors jump back, so the player does not see them close
         // again.
         ShowNode(GetNode("layout_active"), false);
         ShowNode(GetNode("btn_active"), true);
         PutDoorsBack();
       })}));
}

// The slides are relative moves, so the doors return to their recorded places; moving them back by
// their width would go wrong after a slide that was cut short.
void ArtifactView::PutDoorsBack() {
  engine::Node* l = GetNode("door_l");
  engine::Node* r = GetNode("door_r");
  if (l && origl_pos_x) l->SetPositionX(*origl_pos_x);
  if (r && origr_pos_x) r->SetPositionX(*origr_pos_x);
}

void ArtifactView::ResetDoor() {
  ShowNode(GetNode("btn_active"), true);
  // Stopping the left door also drops the callback behind its slide, so a reset in mid-slide sends
  // no request. The doors must be at rest before they are put back, or the running move would
  // shift them again.
  for (std::string_view name : {"door_l", "door_r"})
    if (engine::Node* d = GetNode(name)) d->StopAllActions();
  PutDoorsBack();
  if (!GuideCtrl::Instance) return;
  engine::Node* door = GetNode("layout_active");
  // The guide arrow points at the open button while the door is showing; otherwise the guide
  // window is hidden.
  if (door && door->IsVisible()) {
    GuideCtrl::Instance->SetGuideTaskWndArrowPosY(kDoorArrowY);
    GuideCtrl::Instance->OpenGuideTaskWndView(GetNode("btn_active"));
  } else {
    GuideCtrl::Instance->SetGuideTaskWndViewVis(false);
  }
}

// Names outside the table match nothing and leave the dots alone.
void ArtifactView::RemindChange(const std::string& name, int count) {
  for (const TabRemind& r : kTabReminds)
    if (r.name == name) UptateTabbarRemind(std::pair{r.tab, count});
}

// A count above 0 lights the dot. ShowIndexCallBack calls this without a pair to bring the track
// tabs up to date together.
void ArtifactView::UptateTabbarRemind(std::optional<std::pair<int, int>> pair) {
  if (!tabbar_.IsCreated()) return;
  if (pair) {
    tabbar_.SetRemind(pair->first, pair->second > 0);
    return;
  }
  for (const TabRemind& r : kTabReminds) tabbar_.SetRemind(r.tab, RemindCount(r.name) > 0);
}

void ArtifactView::ReleaseCallBack() {
  // The page objects stay in page_list, since the constructor alone makes them; DeleteMe is called
  // on each, and the next load calls InitPage again.
  for (auto& [tab, page] : page_list) page->DeleteMe();
  update_evt = ScopedBinding();
  remind_handler = ScopedBinding();
  tabbar_.Release();
  role_cap = nullptr;
  // Forgotten so that the next load records the places of its own doors.
  origl_pos_x.reset();
  origr_pos_x.reset();
  active_btn_token_.Reset();
}
