/*
 * Builds the HUD once inside a root layout, then passes events, flush keys and role attribute
 * changes on to the parts. LoadCallBack sizes the root and calls BuildParts, which creates the
 * parts before it binds the events, so that a handler finds its parts in place. mainui_part_list_
 * owns the parts, and the typed pointers are borrowed from it. Three parts take turns as the left
 * tracker, and each switch between them goes through ChangeQuestActivity. TearDownParts ends the
 * parts on release and again on destruction.
 */
#include "game/mainui/mainui_view.h"

#include "config/named_tables.h"
#include "config/table.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/time/time_ctrl.h"
#include "core/login_event_type.h"
#include "core/render_unit.h"
#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/mainui/gather_bar.h"
#include "game/mainui/mainui_boss_refresh_btn_tips.h"
#include "game/mainui/mainui_chat.h"
#include "game/mainui/mainui_common_progress_bar.h"
#include "game/mainui/mainui_cross_back_btn.h"
#include "game/mainui/mainui_cross_boss_mijing_pane.h"
#include "game/mainui/mainui_cross_cfg.h"
#include "game/mainui/mainui_cross_chi_ji_skill_view.h"
#include "game/mainui/mainui_cross_chi_ji_state_view.h"
#include "game/mainui/mainui_cross_endless_train_bott_tip.h"
#include "game/mainui/mainui_cross_service_3v3_left_pane.h"
#include "game/mainui/mainui_cross_service_3v3_map.h"
#include "game/mainui/mainui_cross_service_3v3_revive_pane.h"
#include "game/mainui/mainui_cross_service_kun_shou_zhi_di_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_hp_pane.h"
#include "game/mainui/mainui_cross_service_zong_heng_da_lu_left_pane.h"
#include "game/mainui/mainui_crossserver_guide.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_fb_act_guide.h"
#include "game/mainui/mainui_fight_state_effect.h"
#include "game/mainui/mainui_func_note_view.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_hp_mp_bar.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_joystick.h"
#include "game/mainui/mainui_land_gift_tips.h"
#include "game/mainui/mainui_lucky_rate_tips.h"
#include "game/mainui/mainui_nav_btn_right.h"
#include "game/mainui/mainui_npc_name_board.h"
#include "game/mainui/mainui_obj_target_name_board.h"
#include "game/mainui/mainui_out_simple_pane.h"
#include "game/mainui/mainui_particle_effect.h"
#include "game/mainui/mainui_red_bag_tips.h"
#include "game/mainui/mainui_role_range.h"
#include "game/mainui/mainui_role_top_tips.h"
#include "game/mainui/mainui_sbk_act_guide.h"
#include "game/mainui/mainui_simple_chat.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_task.h"
#include "game/mainui/mianui_cross_actibity_tips.h"
#include "game/mainui/componment/mainui_arrow_btn.h"
#include "game/mainui/supply_contention_score_ctrl.h"
#include "game/mainui/componment/cross_pane_router.h"
#include "game/role/main_role_name_event.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"

MainuiView::MainuiView() : XuiBaseView(ViewName::MainUi) {
  zorder = -2;
  can_penetrate = true;
  close_mode = CloseMode::CloseVisible;
  release_delay_time = 0;
}

// Calls the teardown itself, since an override can no longer be reached once the base destructor
// runs. After an earlier release it finds the list empty and the owning pointers null, so a second
// run has nothing to delete.
MainuiView::~MainuiView() { TearDownParts(); }

// The alert goes with the window, but time_open_shown_minute_ stays, so a release within the
// notice's minute does not lead to a second notice.
void MainuiView::ReleaseCallBack() {
  TearDownParts();
  time_open_alert_.reset();
}

// Ends the router first, because it works on panes that the part list owns. The borrowed pointers
// are cleared only after their owners are gone, and many methods here take null to mean that the
// part is absent.
void MainuiView::TearDownParts() {
  if (cross_pane_router_) cross_pane_router_->DeleteMe();
  cross_pane_router_.reset();
  // DeleteMe runs on the whole list before clear destroys the first part, so a part that reaches
  // another one while shutting down still finds a live object.
  for (auto& part : mainui_part_list_) part->DeleteMe();
  mainui_part_list_.clear();
  if (gather_bar_) gather_bar_->DeleteMe();
  gather_bar_.reset();
  // The callbacks behind these bindings, the attribute token and the menu timers capture this and
  // use the parts, so they must not outlive them.
  bindings_.clear();
  role_attr_token_.Reset();
  menu_timers_.clear();
  death_mask_ = nullptr;
  quest_activity_fb_list_.clear();
  task_ = nullptr;
  func_note_view_ = nullptr;
  icon_bar_ = nullptr;
  head_bar_ = nullptr;
  out_simple_ = nullptr;
  skill_bar_ = nullptr;
  nav_btn_right_ = nullptr;
  hp_mp_bar_ = nullptr;
  small_parts_ = nullptr;
  chat_ = nullptr;
  simple_chat_ = nullptr;
  joystick_ = nullptr;
  fb_act_guide_ = nullptr;
  sbk_act_guide_ = nullptr;
  chi_ji_state_ = nullptr;
  chi_ji_skill_ = nullptr;
  map_3v3_ = nullptr;
  left_pane_3v3_ = nullptr;
  revive_pane_3v3_ = nullptr;
  cross_boss_mijing_ = nullptr;
  zhdl_left_ = nullptr;
  zhdl_hp_ = nullptr;
  endless_train_tip_ = nullptr;
  kun_shou_zhi_di_ = nullptr;
}

// Creates a part, initialises it under the root layout and hands ownership to the list. The
// returned pointer is borrowed and stays valid until TearDownParts clears the list. Needs
// mt_layout_root_ to exist already.
template <class T>
T* MainuiView::CreateMainuiPart() {
  auto part = std::make_unique<T>(this);
  T* raw = part.get();
  // Init runs before the part joins the list, so FindPart and GetPartList do not show a part
  // during its own Init.
  raw->Init(mt_layout_root_.get());
  mainui_part_list_.push_back(std::move(part));
  return raw;
}

// Builds on the first load only; a later load, or one that finds a root layout present, returns at
// once, so parts and bindings are not doubled. Without a render unit the screen size stays 0 by 0.
void MainuiView::LoadCallBack(int /*tab*/, int loaded_times) {
  if (loaded_times > 1 || mt_layout_root_) return;
  if (HandleRenderUnit::Instance) {
    screen_w_ = HandleRenderUnit::Instance->GetWidth();
    screen_h_ = HandleRenderUnit::Instance->GetHeight();
  }
  engine::Layout* root = GetRootNode();
  if (root) root->SetContentSize({screen_w_, screen_h_});
  mt_layout_root_ = std::make_unique<MainuiMultiLayout>();
  mt_layout_root_->CreateByParent(root);
  // The position is the middle of the screen while the size is the full screen: at 1280 by 720 the
  // layout sits at 640, 360.
  mt_layout_root_->setPosition(screen_w_ / 2, screen_h_ / 2);
  mt_layout_root_->setContentSize({screen_w_, screen_h_});
  BuildParts();
  // Fired last, so a listener can already reach the parts through the getters.
  GlobalEventSystem::Fire(MainUIEventType::MAINUI_LOAD_COMPLETE);
}

// Creation order is also the order in which parts are told of menu transitions and shut down, so
// moving a line changes more than the build. Parts whose pointer is not kept are reached through
// FindPart or the list.
void MainuiView::BuildParts() {
  task_ = CreateMainuiPart<MainuiTask>();
  crossserver_guide_ = CreateMainuiPart<MainuiCrossserverGuide>();
  CreateMainuiPart<MainuiRoleRange>();
  func_note_view_ = CreateMainuiPart<MainuiFuncNoteView>();
  CreateMainuiPart<MainuiLandGiftTips>();
  CreateMainuiPart<MainuiParticleEffect>();
  icon_bar_ = CreateMainuiPart<MainUiIconbar>();
  head_bar_ = CreateMainuiPart<MainuiHeadBar>();
  head_bar_->SetClickHeadCallback([this] { OnClickHead(); });
  out_simple_ = CreateMainuiPart<MainuiOutSimplePane>();
  skill_bar_ = CreateMainuiPart<MainuiSkillBar>();
  nav_btn_right_ = CreateMainuiPart<MainuiNavBtnRight>();
  hp_mp_bar_ = CreateMainuiPart<MainuiHpMpBar>();
  small_parts_ = CreateMainuiPart<MainuiSmallParts>();
  chat_ = CreateMainuiPart<MainuiChat>();
  simple_chat_ = CreateMainuiPart<MainuiSimpleChat>();
  joystick_ = CreateMainuiPart<MainuiJoystick>();

  // The gather bar is no MainuiPart and is not in the list, which is why teardown deletes it
  // separately and menu transitions pass it by.
  gather_bar_ = std::make_unique<GatherBar>();

  CreateMainuiPart<MainuiFightStateEffect>();
  fb_act_guide_ = CreateMainuiPart<MainuiFbActGuide>();
  sbk_act_guide_ = CreateMainuiPart<MainuiSbkActGuide>();
  npc_name_board_ = CreateMainuiPart<MainuiNpcNameBoard>();
  target_name_board_ = CreateMainuiPart<MainuiObjTargetNameBoard>();
  CreateMainuiPart<MainuiCommonProgressBar>();
  CreateMainuiPart<MainuiLuckyRateTips>();
  CreateMainuiPart<MianuiCrossActibityTips>();
  CreateMainuiPart<MainuiCrossBackBtn>();
  chi_ji_state_ = CreateMainuiPart<MainuiCrossChiJiStateView>();
  chi_ji_state_->SetVisible(false);
  chi_ji_skill_ = CreateMainuiPart<MainuiCrossChiJiSkillView>();
  chi_ji_skill_->SetVisible(false);
  CreateMainuiPart<MainuiBossRefreshBtnTips>();
  map_3v3_ = CreateMainuiPart<MainuiCrossService3v3Map>();
  left_pane_3v3_ = CreateMainuiPart<MainuiCrossService3v3LeftPane>();
  revive_pane_3v3_ = CreateMainuiPart<MainuiCrossService3v3RevivePane>();
  CreateMainuiPart<MainUiRedBagTips>();
  CreateMainuiPart<MainuiRoleTopTips>();
  cross_boss_mijing_ = CreateMainuiPart<MainuiCrossBossMijingPane>();
  zhdl_left_ = CreateMainuiPart<MainUiCrossServiceZongHengDaLuLeftPane>();
  zhdl_hp_ = CreateMainuiPart<MainUiCrossServiceZongHengDaLuHpPane>();
  endless_train_tip_ = CreateMainuiPart<MainUiCrossEndlessTrainBottTip>();
  kun_shou_zhi_di_ = CreateMainuiPart<MainUiCrossServiceKunShouZhiDiPane>();
  // After every pane it shows.
  cross_pane_router_ = std::make_unique<CrossPaneRouter>(this);
  cross_pane_router_->Init(mt_layout_root_.get());

  // The kinds that ChangeQuestActivity can show. Its cast relies on each key standing beside the
  // matching class, so a new tracker needs an entry here and a case there.
  quest_activity_fb_list_ = {
      {ActiveFbType::Task, task_}, {ActiveFbType::Common, fb_act_guide_}, {ActiveFbType::Gongcheng, sbk_act_guide_}};

  // Stores each binding in bindings_, which ties its life to the parts; a binding made outside
  // this helper would be missed by the teardown.
  auto bind = [this](const auto& id, auto&& fn) {
    bindings_.emplace_back(GlobalEventSystem::Bind(id, std::forward<decltype(fn)>(fn)));
  };
  bind(OtherEventType::GATHER_EVENT, [this](double seconds) { GatherBarShow(seconds); });
  // A null record is dropped here because OpenFubenGuideView dereferences it unchecked.
  bind(CommonpanelOpenOrCloseEvent::OPEN_PANEL, [this](const std::shared_ptr<ActivityGuidePanelRecord>& record) {
    if (record) OpenFubenGuideView(record);
  });
  bind(CommonpanelOpenOrCloseEvent::FLUSH_PANEL,
       [this](const ActivityGuideUpdateRecord& record) { FlushGuideView(record); });
  bind(CommonpanelOpenOrCloseEvent::CLOSE_PANEL, [this] { CloseFubenGuideView(); });
  if (RoleData::Instance)
    role_attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t) { RoleDataChangeCallback(key, value); });
  bind(MainRoleNameEvent::NAME_CHANGE, [this](const std::string& name) {
    if (head_bar_) head_bar_->SetMainRoleName(name);
  });
  bind(OtherEventType::REMINDGROUP_CAHANGE,
       [this](const std::string& group, int count) { RemindGroupChange(group, count); });
  bind(ObjectEventType::MAIN_ROLE_DEAD, [this] { OnMainRoleDead(); });
  bind(ObjectEventType::MAIN_ROLE_REALIVE, [this] { OnMainRoleRelive(); });
  bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });

  // Brings the three trackers in line with activity_fb_type_, which starts at 1; with the simple
  // model already on, this hides them all.
  ChangeQuestActivity(activity_fb_type_);
  bind(MainUIEventType::MAINUI_SIMPLE_CHANGE, [this] { OnChangeModel(); });
}

engine::Node* MainuiView::GetHeadbarBtn() const { return head_bar_ ? head_bar_->GetMainRoleBtn() : nullptr; }

// Opens the top right icon group after its icons were refreshed, unless the arrow is already on. A
// missing arrow counts as off.
void MainuiView::ExpandTopRightIfArrowOff() {
  MainUIArrowBtn* arrow = icon_bar_ ? icon_bar_->GetToggle() : nullptr;
  if (arrow && arrow->GetInOn()) return;
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->SetTopRightToggle(true);
}

// Handles each key of the object on its own and ignores unknown ones. nlohmann::json walks an
// object in sorted key order, not in the order of insertion: with sbk_act_open and sbk_act_close
// in one call, close runs first and the siege tracker ends up shown.
void MainuiView::OnFlush(const nlohmann::json& param_t, int /*tab*/) {
  if (!mt_layout_root_ || !param_t.is_object()) return;
  for (auto it = param_t.begin(); it != param_t.end(); ++it) {
    const std::string& key = it.key();
    const nlohmann::json& v = it.value();
    if (key == "act_skillbar_auto_fight_effect") {
      if (skill_bar_) skill_bar_->ActAutoFightRemindEffect();
    } else if (key == "cancel_skillbar_auto_fight_effect") {
      if (skill_bar_) skill_bar_->CancelAutoFightRemindEffect();
    } else if (key == "icon_pos") {
      if (icon_bar_) icon_bar_->UpdateIconPos();
      ExpandTopRightIfArrowOff();
    } else if (key == "icon_pos1") {
      if (icon_bar_) icon_bar_->UpdateTop1Icons();
      ExpandTopRightIfArrowOff();
    } else if (key == "icon_pos2") {
      if (icon_bar_) icon_bar_->UpdateTop2Icons();
      ExpandTopRightIfArrowOff();
    } else if (key == "icon_bottom") {
      if (icon_bar_) icon_bar_->UpdateBottomIcons();
    } else if (key == "top_left") {
      if (icon_bar_) icon_bar_->UpdateTopLeftIcons();
    } else if (key == "skillbar_visible") {
      if (!skill_bar_) continue;
      // In this scene the skill bar is kept hidden whatever the caller asks. Elsewhere a value
      // that is no object, or has no "visible" field, also hides it.
      bool in_royale = Scene::Instance && Scene::Instance->GetSceneId() == CrossEatChickenCfg::SceneId();
      bool visible = v.is_object() && v.value("visible", false);
      skill_bar_->SetVisible(in_royale ? false : visible);
    } else if (key == "sbk_act_open") {
      ChangeQuestActivity(ActiveFbType::Gongcheng);
    } else if (key == "sbk_act_close") {
      ChangeQuestActivity(ActiveFbType::Task);
      if (sbk_act_guide_) sbk_act_guide_->CleanData();
    } else if (key == "sbk_act_update") {
      if (sbk_act_guide_ && v.is_object()) sbk_act_guide_->UpdateData(v);
    }
  }
}

// Shows the tracker whose key equals kind and hides the others; a kind without an entry, such as
// -1, hides all three.
void MainuiView::ChangeQuestActivity(int kind) {
  bool simple = MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel();
  // The cast is unchecked and picks the class by key alone, so key and part must come from the
  // same map entry.
  auto set_visible = [](int key, MainuiPart* part, bool flag) {
    if (!part) return;
    if (key == ActiveFbType::Task) static_cast<MainuiTask*>(part)->SetVisible(flag);
    if (key == ActiveFbType::Common) static_cast<MainuiFbActGuide*>(part)->SetVisible(flag);
    if (key == ActiveFbType::Gongcheng) static_cast<MainuiSbkActGuide*>(part)->SetVisible(flag);
  };
  if (simple) {
    // In the simple model the choice is only remembered, for OnChangeModel to show later. The test
    // keeps the -1 passed by OnChangeModel from wiping the remembered kind.
    if (kind > 0) activity_fb_type_ = kind;
    for (auto& [key, part] : quest_activity_fb_list_) set_visible(key, part, false);
    return;
  }
  activity_fb_type_ = kind;
  for (auto& [key, part] : quest_activity_fb_list_) set_visible(key, part, key == kind);
}

// Entering the simple model passes -1, which hides the trackers and leaves activity_fb_type_
// alone; leaving it passes that stored kind, so the tracker last chosen comes back.
void MainuiView::OnChangeModel() {
  bool simple = MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel();
  ChangeQuestActivity(simple ? -1 : activity_fb_type_);
}

void MainuiView::OnRecvMainRoleInfo() { ChangeQuestActivity(ActiveFbType::Task); }

// Needs a non-null record. A TypeTwo record passes through both panel blocks, NotType only through
// the first and TypeOne only through the second, which leaves the tracker and the chat toggle as
// they are.
void MainuiView::OpenFubenGuideView(const std::shared_ptr<ActivityGuidePanelRecord>& shared) {
  const ActivityGuidePanelRecord& record = *shared;
  if (record.panel_type == ActivePanelType::NotType || record.panel_type == ActivePanelType::TypeTwo) {
    // A second opening before the close keeps the state the player had, not the forced "on".
    const bool showing = fb_act_guide_ && fb_act_guide_->GetShowData();
    // The showing flag has to be read before InitShowData hands over the new record.
    // PushChatToggle is matched by the PopChatToggle in CloseFubenGuideView, so a repeated opening
    // must not push again.
    ChangeQuestActivity(ActiveFbType::Common);
    if (fb_act_guide_) fb_act_guide_->InitShowData(shared);
    if (MainuiCtrl::Instance) {
      if (showing) MainuiCtrl::Instance->SetChatToggle(true);
      else MainuiCtrl::Instance->PushChatToggle();
    }
  }
  if (record.panel_type == ActivePanelType::TypeOne || record.panel_type == ActivePanelType::TypeTwo) {
    if (fb_act_guide_) fb_act_guide_->InitBossHomeShowData(record);
  }
  if (record.actId == kSupplyContentionActId) {
    // The probe is told before the null check, so it reports the route even if the part is absent.
    Route("iconbar.SetShowIconbar(false)");
    if (icon_bar_) icon_bar_->SetShowIconbar(false);
    Route("smallparts.SetShowSupplyContention(true)");
    if (small_parts_) small_parts_->SetShowSupplyContention(true);
    SupplyContentionScoreCtrl::SendSupplyContentionState(true);
  }
}

void MainuiView::FlushGuideView(const ActivityGuideUpdateRecord& record) {
  if (fb_act_guide_) fb_act_guide_->FlushContent(record);
}

// Takes no record, so it undoes every kind of opening alike: the icon bar is shown and the
// contention display hidden even if the closed activity had touched neither.
void MainuiView::CloseFubenGuideView() {
  ChangeQuestActivity(ActiveFbType::Task);
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->PopChatToggle();
  if (fb_act_guide_) fb_act_guide_->CleanData();
  Route("iconbar.SetShowIconbar(true)");
  if (icon_bar_) icon_bar_->SetShowIconbar(true);
  Route("smallparts.SetShowSupplyContention(false)");
  if (small_parts_) small_parts_->SetShowSupplyContention(false);
}

// Does nothing if the menu is already shown. ChangeShowState has no such test and would replay the
// transition.
void MainuiView::ShowMenu() {
  if (!show_menu_) ChangeShowState(true);
}

void MainuiView::HideMenu() {
  if (show_menu_) ChangeShowState(false);
}

// show_menu_ changes at once, while is_actioning_ marks the running transition until the timer
// fires after PLAY_TIME.
void MainuiView::ChangeShowState(bool flag) {
  show_menu_ = flag;
  for (auto& part : mainui_part_list_) part->ChangeShowState(flag);
  is_actioning_ = true;
  // A second transition runs its own timer; the first one's end clears the flag early.
  menu_timers_.emplace_back(GlobalTimerQuest::AddDelayTimer([this] { ComopleteAction(); }, PLAY_TIME));
}

// Reports the current show_menu_, not the state its timer was started for. With a show at 0 s and
// a hide at 0.1 s, the timer at 0.3 s already tells the parts "hidden", and the one at 0.4 s tells
// them so again.
void MainuiView::ComopleteAction() {
  is_actioning_ = false;
  for (auto& part : mainui_part_list_) part->ChangeShowStateComoplete(show_menu_);
}

void MainuiView::OnClickHead() {
  if (is_actioning_) return;
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Role);
}

// Passes the change to seven parts in a fixed order. They are used without null checks, which
// relies on BuildParts creating them before it binds the event that leads here.
void MainuiView::RemindGroupChange(const std::string& group, int count) {
  if (!mt_layout_root_) return;
  Route("iconbar");
  icon_bar_->IconbarRemindGroupChange(group, count);
  Route("headbar");
  head_bar_->HeadbarRemindGroupChange(group, count);
  Route("navbtn_right");
  nav_btn_right_->NavBtnRightRemindGroupChange(group, count);
  Route("task");
  task_->RemindGroupChange(group, count);
  Route("skillbar");
  skill_bar_->RemindGroupChange(group, count);
  Route("chat");
  chat_->RemindGroupChange(group, count);
  Route("smallparts");
  small_parts_->RemindGroupChange(group, count);
}

// Refreshes only the display that depends on the changed attribute. The battle keys share one case
// because UpdateBattle takes no value and serves them all.
void MainuiView::RoleDataChangeCallback(int key, std::int64_t value) {
  using namespace OBJ_ATTR;
  switch (key) {
    case ACTOR_BATTLE_POWER:
    case CREATURE_PHYSICAL_ATTACK_MAX:
    case CREATURE_MAGIC_ATTACK_MAX:
    case CREATURE_WIZARD_ATTACK_MAX:
    case CREATURE_ATTACK_MAX:
      if (head_bar_) head_bar_->UpdateBattle();
      break;
    case CREATURE_LEVEL:
      if (head_bar_) head_bar_->SetMainRoleLevel(value);
      break;
    case ACTOR_CIRCLE:
      if (head_bar_) head_bar_->SetMainRoleCircle(value);
      break;
    case ACTOR_VIP_GRADE:
      if (head_bar_) head_bar_->SetMainRoleVip(value);
      break;
    case ACTOR_PROF:
      if (head_bar_) {
        head_bar_->UpdateMainRoleAvatar();
        head_bar_->SetMainRoleProf(value);
      }
      break;
    case ACTOR_EXP_L:
    case ACTOR_EXP_H:
    case ACTOR_MAX_EXP_L:
    case ACTOR_MAX_EXP_H:
      // Four keys feed one bar, and value holds just the one that changed, so both totals are read
      // back from RoleData.
      if (small_parts_ && RoleData::Instance)
        small_parts_->SetExpProgValue(RoleData::Instance->GetExp(), RoleData::Instance->GetMaxExp());
      break;
    case ACTOR_GUILD_ID:
      if (small_parts_) small_parts_->OnOccpuyChange();
      break;
    default:
      break;  // other keys are the parts' own business
  }
}

// The mask is made on the first death in whatever scene, but shown only in the arena scene. Later
// deaths reuse it until the teardown drops it.
void MainuiView::OnMainRoleDead() {
  if (!death_mask_ && mt_layout_root_ && mt_layout_root_->TextLayout()) {
    death_mask_ = engine::Layout::Create();
    death_mask_->SetName("mainui_death_mask");
    death_mask_->SetContentSize({screen_w_, screen_h_});
    // The centred anchor together with the half-screen position makes the full-size mask cover the
    // whole screen.
    death_mask_->SetAnchorPoint({0.5, 0.5});
    death_mask_->SetPosition(screen_w_ / 2, screen_h_ / 2);
    death_mask_->SetBackGroundColor({0, 0, 0});
    death_mask_->SetBackGroundColorOpacity(120);
    death_mask_->SetVisible(false);
    mt_layout_root_->TextLayout()->AddChild(death_mask_, 900);
  }
  if (death_mask_ && Scene::Instance && Scene::Instance->GetSceneId() == CrossMutilArenaCfg::SceneId())
    death_mask_->SetVisible(true);
}

void MainuiView::OnMainRoleRelive() {
  if (death_mask_) death_mask_->SetVisible(false);
}

// Asks the icon bar first and the skill bar only if that finds nothing.
XuiUiNode MainuiView::OnGetUiNode(std::string_view name) {
  XuiUiNode found;
  if (icon_bar_) found = icon_bar_->OnGetUiNode(name);
  if (found) return found;
  if (skill_bar_) found = skill_bar_->OnGetUiNode(name);
  // A bag button that the skill bar has but currently hides is no use to the caller, so the right
  // navigation part's answer is returned instead, even if it is empty.
  if (name == ViewName::Bag && found && !found.node->IsVisible() && nav_btn_right_)
    return nav_btn_right_->OnGetUiNode(name);
  return found;
}

void MainuiView::GatherBarShow(double seconds) {
  if (!gather_bar_) return;
  gather_bar_->Open();
  gather_bar_->SetGatherTime(seconds);
}

void MainuiView::ShowNavRightPartImmediately() {
  if (nav_btn_right_) nav_btn_right_->ShowImmediately();
}

void MainuiView::ShowCrossService3v3RevivePane(double seconds) {
  if (revive_pane_3v3_) revive_pane_3v3_->SetShowRevivePane(seconds);
}

// Compares weekday, hour and minute for equality, so a call has to fall within the configured
// minute; a moment that passes without a call is not made up later.
void MainuiView::FlushTimeOpenTips() {
  TablePtr cfg = NamedTables::Get("TimeOpenViewCfg");
  const auto field = [&cfg](std::string_view name) {
    return cfg && cfg->is_object() ? FieldInt<int>(*cfg, name) : std::nullopt;
  };
  const std::optional<int> weekday = field("weekday"), hour = field("hour"), minute = field("minute"),
                           circle = field("circle");
  // Tests whether the fields are present, not their values, so an hour or minute of 0 is usable.
  // The log line appears once, however often this is called.
  if (!weekday || !hour || !minute || !circle) {
    if (engine::logging::FirstTime("TimeOpenViewCfg")) Log("[MainuiView] no usable TimeOpenViewCfg");
    return;
  }
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  const TimeCtrl::ClockTime clock = TimeCtrl::ClockOf(now);
  if (TimeCtrl::WeekDayOf(now) != *weekday || clock.hour != *hour || clock.minute != *minute) return;
  // Without RoleData the circle counts as 0. Returning here leaves the stamp unset, so a role that
  // reaches the circle later in the same minute still gets the notice on the next call.
  const std::int64_t role_circle = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) : 0;
  if (role_circle < *circle) return;
  // Every call within the moment's minute would otherwise open it again.
  const std::int64_t stamp = now / 60;
  // Integer division gives one stamp per minute: seconds 7260 to 7319 all give 121, and 7320 gives
  // 122.
  if (stamp == time_open_shown_minute_) return;
  time_open_shown_minute_ = stamp;
  if (!time_open_alert_) time_open_alert_ = MakeView<Alert>();
  time_open_alert_->SetLableString(Language::Text("Mainui", "KuaFuTipsDesc"));
  time_open_alert_->Open();
  // One button: the confirmation alone, in the middle.
  engine::Node* ok = time_open_alert_->GetNode("btn_alert_ok");
  engine::Node* cancel = time_open_alert_->GetNode("btn_alert_cancel");
  // With the buttons at x 100 and 300, the confirmation moves to 200. The alert is reused, and the
  // visibility test stops a later notice from moving it on to 250 while the other button is still
  // hidden.
  if (ok && cancel && cancel->IsVisible()) {
    ok->SetPosition((ok->GetPosition().x + cancel->GetPosition().x) / 2, ok->GetPosition().y);
    cancel->SetVisible(false);
  }
}
