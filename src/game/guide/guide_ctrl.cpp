/*
 * Selects, runs and ends the scripted tutorials. Role, task, bag, window and achievement events go
 * to CheckCurGuide, which merges them into one delayed check; DelayCheckCurGuide then starts the
 * first record whose conditions pass, or ends the running one. DoStep frames the target node, a
 * click passes through OnClick and OnDelayClick to the next step, and EndGuide records the run and
 * clears the state. cur_guide_, step_index_ and the timers carry the run, while the rec_ fields
 * hold the previous check's values so that conditions can notice a change.
 */
#include "game/guide/guide_ctrl.h"

#include <cmath>
#include <string>

#include "core/draw_obj_layers.h"
#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "core/setting_event_type.h"
#include "game/achieve/achieve_data.h"
#include "game/events/achievement_event_type.h"
#include "game/bag/item_data.h"
#include "game/common/client_common_button_dic.h"
#include "game/common/obj_attr.h"
#include "game/common/view_manager.h"
#include "game/common/xui_base_view.h"
#include "game/compose/compose_data.h"
#include "game/equip/equip_data.h"
#include "game/events/other_event_type.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"
#include "game/guide/special_ring_view.h"
#include "game/guide/fun_open.h"
#include "game/guide/func_note_trigger.h"
#include "game/guide/guide_hooks.h"
#include "game/guide/key_equip_view.h"
#include "game/guide/key_item_view.h"
#include "game/guide/key_mo_hun_mi_bao_view.h"
#include "game/guide/story.h"
#include "game/guide/welcome_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_team.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/setting/setting_data.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_data.h"
#include "game/zhanjiang/zhanjiang_data.h"
#include "login.pb.h"
#include "runtime/script_globals.h"

namespace {
const std::int64_t* Number(const ClientGuideCondition& c) { return std::get_if<std::int64_t>(&c.value); }

// 1 when an item of the type is worn in the type's first slot.
std::int64_t Worn(int item_type) {
  return EquipData::Instance && EquipData::Instance->GetEquipByType(item_type) ? 1 : 0;
}

std::int64_t WornStrength(int item_type) {
  if (!EquipData::Instance) return 0;
  ItemPtr item = EquipData::Instance->GetEquipByType(item_type);
  return item ? item->strengthen_level : 0;
}

// Missing state gives no value instead of 0, so a star condition fails outright and is not
// compared against zero.
std::optional<std::int64_t> TrackStar(int track) {
  if (!ComposeData::Instance) return std::nullopt;
  std::optional<ComposeTrackState> s = ComposeData::Instance->GetComposeDataByType(track);
  if (!s) return std::nullopt;
  return s->star;
}

int OpenServerDay() { return OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0; }

}  // namespace

GuideCtrl::GuideCtrl() {
  // Only the object registered as Instance builds anything; the destructor makes the same test.
  if (Instance != this) return;
  story_ = std::make_unique<Story>();
  data_ = std::make_unique<GuideData>();
  guide_view_ = std::make_unique<GuideView>();
  guide_view_->SetOnCenter([this] { OnClick(); });
  guide_view2_ = std::make_unique<GuideView2>();
  welcome_view_ = MakeView<WelcomeView>();
  special_ring_view_ = MakeView<SpecialRingView>();
  task_wnd_view_ = std::make_unique<GuideTaskWndView>();
  RegisterCheckFun();

  XuiBaseView::SetGuideArrowCloser([this] { CloseGuideTaskWndView(); });
  // Scene objects hide their names with their bodies while a story plays.
  Globals().Slot<DrawObjGlobals>().is_story_playing = &IsStoryPlaying;

  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old) { OnRoleAttrChange(key, value, old); });
  if (TaskData::Instance)
    task_token_ = TaskData::Instance->ListenerTaskChange([this](TaskChangeReason, int) { OnTaskChange(); });
  if (ItemData::Instance)
    bag_token_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange&) { CheckCurGuide(); });
  Bind(OtherEventType::VIEW_VISIBLE_CHANGE, [this] { CheckCurGuide(); });
  Bind(OtherEventType::PASS_DAY, [this] { CheckPassDay(); });
  Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [this] { CheckCurGuide(); });
  // Kept as a plain handle because OnChangMap drops it after the first event, while the destructor
  // may still find it set.
  change_map_handle_ =
      GlobalEventSystem::Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnChangMap(); });
  fun_open_ = std::make_unique<FunOpen>();
  func_note_ = std::make_unique<FuncNoteTrigger>();
  InitQuickCards();
}

GuideCtrl::~GuideCtrl() {
  if (Instance != this) return;
  fun_open_.reset();
  XuiBaseView::SetGuideArrowCloser({});
  if (change_map_handle_) GlobalEventSystem::UnBind(std::exchange(change_map_handle_, 0));
  check_timer_.Cancel();
  step_timer_.Cancel();
  auto_end_timer_.Cancel();
  build_timer_.Cancel();
}

std::optional<int> GuideCtrl::GetCurGuideId() const {
  if (!cur_guide_) return std::nullopt;
  return cur_guide_->id;
}

int GuideCtrl::GetGuideCount(int id) const {
  auto it = counts_.find(id);
  return it == counts_.end() ? 0 : it->second;
}

std::int64_t GuideCtrl::RoleAttr(int key) const { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

bool GuideCtrl::CheckMaxCount(std::optional<int> op, std::int64_t quantity, std::int64_t value) {
  return GuideConditions::CheckMaxCount(op, quantity, value);
}

void GuideCtrl::RegisterCheckFun() {
  namespace T = ClientGuideConditionType;
  using C = const ClientGuideCondition&;
  // These helpers return closures that read the model when a condition is tested, not now, so
  // registration needs no loaded data.
  auto attr = [this](int key) { return [this, key](C c) { return GuideConditions::Compared(c, RoleAttr(key)); }; };
  auto worn = [](int type) { return [type](C c) { return GuideConditions::Compared(c, Worn(type)); }; };
  auto strength = [](int type) { return [type](C c) { return GuideConditions::Compared(c, WornStrength(type)); }; };
  auto star = [](int track) {
    return [track](C c) {
      std::optional<std::int64_t> s = TrackStar(track);
      return s && GuideConditions::Compared(c, *s);
    };
  };
  // Kinds whose model belongs to another feature: its owner registers the test.
  auto provided = [](int type) {
    // The owner's test is looked up at every check, so it may be registered after this table is
    // built; until then the condition fails.
    return [type](C c) {
      const GuideConditions::Test* test = GuideConditions::Get(type);
      return test && (*test)(c);
    };
  };
  auto& m = conditions_;
  // Passes only around the change: with value 30, it holds when the level is 30 and the last
  // recorded one was 29. DelayCheckCurGuide then records 30 and the next check fails.
  m[T::UpLevel] = [this](C c) {
    const std::int64_t* v = Number(c);
    return v && RoleAttr(OBJ_ATTR::CREATURE_LEVEL) == *v && rec_level_ != *v;
  };
  m[T::EquipXf] = worn(ItemType::itStoveBloodRune);
  m[T::HasTask] = [](C c) { return c.id && TaskData::Instance && TaskData::Instance->GetTaskInfo(*c.id); };
  m[T::HeroFight] = [](C c) { return GuideConditions::Compared(c, ZhanjiangData::GetFightStateCount()); };
  m[T::EquipSd] = worn(ItemType::itStoveShield);
  m[T::BindYB] = attr(OBJ_ATTR::ACTOR_BIND_COIN);
  m[T::BagEquipCount] = [](C c) {
    // Without ItemData the quantity is 0, which still satisfies a condition such as fewer than 5.
    const std::int64_t n =
        ItemData::Instance ? static_cast<std::int64_t>(ItemData::Instance->GetBagEquipList().size()) : 0;
    return GuideConditions::Compared(c, n);
  };
  m[T::HasWeapon] = worn(ItemType::itWeapon);
  m[T::WeaponStrength] = strength(ItemType::itWeapon);
  m[T::GoldCoin] = attr(OBJ_ATTR::ACTOR_BIND_COIN);
  auto empty_cells = [](C c) {
    return GuideConditions::Compared(c, ItemData::Instance ? ItemData::Instance->GetEmptyNum() : 0);
  };
  m[T::BagNilCount] = empty_cells;
  m[T::HasDress] = worn(ItemType::itDress);
  m[T::DressStrength] = strength(ItemType::itDress);
  m[T::EquipHz] = worn(ItemType::itStoveSealBead);
  m[T::BagItemCount] = [](C c) {
    return c.id &&
           GuideConditions::Compared(c, ItemData::Instance ? ItemData::Instance->GetItemNumInBagById(*c.id) : 0);
  };
  m[T::CurScene] = [](C c) { return c.id && Scene::Instance && Scene::Instance->GetSceneId() == *c.id; };
  m[T::PrevScene] = [](C c) { return c.id && Scene::Instance && Scene::Instance->GetPrevSceneId() == *c.id; };
  m[T::EquipBs] = worn(ItemType::itStoveDiamond);
  // Takes a pair instead of a number, and both ends count: 10 to 20 accepts 10 and 20 but not 21.
  m[T::RoleLevel] = [this](C c) {
    const auto* range = std::get_if<std::pair<int, int>>(&c.value);
    const std::int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
    return range && range->first <= level && level <= range->second;
  };
  // Looks at the guide that ended last, however it ended, so chained guides depend on EndGuide
  // having set this id.
  m[T::PreGuideID] = [this](C c) { return c.id && prev_guide_id_ == *c.id; };
  m[T::ModuleVisible] = [](C c) {
    const auto* view = std::get_if<std::string>(&c.value);
    return view && ViewManager::Instance && ViewManager::Instance->IsOpen(*view);
  };
  m[T::SettingCheckHp] = [](C c) {
    const std::int64_t* v = Number(c);
    if (!v || !SettingData::Instance) return false;
    std::optional<bool> on = SettingData::Instance->GetOneGuajiSetting(GUAJI_SETTING_TYPE::HP_AUTO);
    return on && static_cast<std::int64_t>(*on) == *v;
  };
  m[T::RoleCircle] = attr(OBJ_ATTR::ACTOR_CIRCLE);
  m[T::OpenServerDay] = [](C c) { return GuideConditions::Compared(c, OpenServerDay()); };
  // Unlike UpLevel, this requires a rise: recorded 1 and now 2 passes for value 2, recorded 3 and
  // now 2 does not.
  m[T::UpCircle] = [this](C c) {
    const std::int64_t* v = Number(c);
    return v && RoleAttr(OBJ_ATTR::ACTOR_CIRCLE) == *v && rec_circle_ < *v;
  };
  m[T::UpServerDay] = [this](C c) {
    const std::int64_t* v = Number(c);
    return v && OpenServerDay() == *v && rec_open_day_ < *v;
  };
  m[T::CircleSoul] = attr(OBJ_ATTR::ACTOR_CIRCLE_SOUL);
  m[T::CircleSoulTick] = provided(T::CircleSoulTick);
  m[T::GuideSelfExeCount] = [this](C c) { return c.id && GuideConditions::Compared(c, GetGuideCount(*c.id)); };
  m[T::WingLevel] = attr(OBJ_ATTR::ACTOR_SWING_ID);
  m[T::WingExp] = attr(OBJ_ATTR::ACTOR_SWING_EXP);
  m[T::BagEmptyCnt] = empty_cells;
  m[T::YBCnt] = attr(OBJ_ATTR::ACTOR_COIN);
  m[T::MadAtkLev] = star(1);
  m[T::CutLev] = star(2);
  m[T::AchieveFetch] = [](C c) {
    if (!c.id || !AchieveData::Instance) return false;
    const AchieveAwardState s = AchieveData::Instance->GetAwardState(*c.id);
    return s.finish == 1 && s.reward == 0;
  };
  m[T::VipLev] = attr(OBJ_ATTR::ACTOR_VIP_GRADE);
  m[T::DiamondCnt] = attr(OBJ_ATTR::ACTOR_GOLD);
  m[T::VipNotFetched] = provided(T::VipNotFetched);
  m[T::StarDrillDiamondCnt] = provided(T::StarDrillDiamondCnt);
  m[T::PetLev] = provided(T::PetLev);
  m[T::AllStrengthenLv] = [](C c) {
    return GuideConditions::Compared(c, EquipData::Instance ? EquipData::Instance->GetAllStrengthenLv() : 0);
  };
  m[T::TurnTableCnt] = provided(T::TurnTableCnt);
  m[T::WelfareLoginFetch] = provided(T::WelfareLoginFetch);
  m[T::YBAwardFetch] = provided(T::YBAwardFetch);
  m[T::KillDevilFloor] = provided(T::KillDevilFloor);
  m[T::JueWeiJie] = attr(OBJ_ATTR::ACTOR_MERITORIOUS_LEVEL);
  m[T::DragonGold] = attr(OBJ_ATTR::ACTOR_BIND_GOLD);
  m[T::XFLv] = star(5);
  m[T::TaskCanCommit] = [](C c) {
    const TaskInfo* t = c.id && TaskData::Instance ? TaskData::Instance->GetTaskInfo(*c.id) : nullptr;
    return t && t->task_state == TaskState::Complete;
  };
  m[T::LegendaryZhanlingAward] = provided(T::LegendaryZhanlingAward);
}

// A kind with no entry in the table fails, so the automatic check does not start a record with an
// unknown condition.
bool GuideCtrl::CheckCondition(const ClientGuideCondition& c) const {
  auto it = conditions_.find(c.type);
  return it != conditions_.end() && it->second(c);
}

bool GuideCtrl::CheckTriggers(const std::vector<ClientGuideCondition>& list) const {
  // An empty list passes, as 0 of 0 conditions hold. Conditions after a failed one are still
  // tested.
  std::size_t passed = 0;
  for (const ClientGuideCondition& c : list) passed += CheckCondition(c) ? 1 : 0;
  return passed >= list.size();
}

// --- checks ----------------------------------------------------------------------------------

void GuideCtrl::CheckCurGuide() {
  if (Globals().IS_ON_CROSSSERVER) return;
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) return;
  // The first check keeps its running timer, so a burst of early events cannot push it back. Later
  // events cancel and restart the timer, which puts one check kCheckDelay after the last of them.
  if (!first_check_) check_timer_.Cancel();
  // Until OnRecvMainRoleInfo has run, no check is scheduled and the event is not remembered.
  if (check_timer_.Active() || !has_role_data_) return;
  check_timer_ =
      GlobalTimerQuest::AddDelayTimer([this] { DelayCheckCurGuide(); }, first_check_ ? kFirstCheckDelay : kCheckDelay);
}

void GuideCtrl::DelayCheckCurGuide() {
  check_timer_.Cancel();
  first_check_ = false;
  const std::int64_t level = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  const std::int64_t circle = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  // The limits differ at the edge: max_level 30 lets a guide run at level 30 and ends it at 31,
  // while max_circle 2 ends it once circle 2 is reached.
  if (!cur_guide_) {
    for (const ClientGuideRecord& r : data_->GetGuideCfg()) {
      if (r.max_level < rec_level_ || data_->GetRecoredGuideFinishByID(r.id) || !CheckTriggers(r.check_conditions))
        continue;
      // The first match in config order wins. StartGuide may end the guide again within the same
      // call when its first step has no target; EndGuide then schedules another check.
      cur_guide_ = r;
      step_index_ = 1;
      StartGuide();
      break;
    }
  } else if (level > cur_guide_->max_level) {
    EndGuide();
  } else if (cur_guide_->max_circle && circle >= *cur_guide_->max_circle) {
    EndGuide();
  } else if (cur_guide_->ignore_close_module && ViewManager::Instance &&
             !ViewManager::Instance->IsOpen(*cur_guide_->ignore_close_module)) {
    EndGuide();
  }
  // Recorded after the conditions have run; done earlier, UpLevel, UpCircle and UpServerDay would
  // see no difference and fail.
  rec_level_ = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  rec_circle_ = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  rec_open_day_ = OpenServerDay();
}

// --- running a guide -------------------------------------------------------------------------

void GuideCtrl::StartGuide(bool is_switch_main, bool nav_wish) {
  // Sets only the flag and the screen layout: cur_guide_ stays as it is and no step is started.
  // EndGuide clears the flag even when there is no current guide.
  is_guiding_ = true;
  if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
  if (!is_switch_main || !MainuiCtrl::Instance) return;
  MainuiCtrl::Instance->ShowNavRightPartImmediately();
  MainuiCtrl::Instance->PushMainuiNavBtnToggle(nav_wish);
  MainuiCtrl::Instance->PushTopRightToggle();
}

void GuideCtrl::StartGuide() {
  if (!cur_guide_) return;
  is_guiding_ = true;
  Log("GuideCtrl: StartGuide ", cur_guide_->id);
  if (ViewManager::Instance) {
    if (cur_guide_->ignore_close_modules)
      ViewManager::Instance->CloseAllViewIgnoreViews(*cur_guide_->ignore_close_modules);
    else ViewManager::Instance->CloseAllView(cur_guide_->ignore_close_module.value_or(""));
  }
  LetQuickCardsCheck();
  if (MainuiCtrl::Instance) {
    if (cur_guide_->is_switch_main) MainuiCtrl::Instance->ShowNavRightPartImmediately();
    MainuiCtrl::Instance->PushMainuiNavBtnToggle(cur_guide_->is_switch_main);
    MainuiCtrl::Instance->PushTopRightToggle();
  }
  // The screen is arranged first, because DoStep looks up its target and measures it right away.
  DoStep(step_index_);
}

// Resolves a step to a node, or to null when it is not there yet, which DoStep treats as a reason
// to wait or give up. List, grid and table steps go through the registered element, because their
// cells are addressed by data instead of by name.
engine::Node* GuideCtrl::FindStepTarget(const ClientGuideStep& s) const {
  namespace S = ClientGuideStepType;
  auto ui_node = [&s]() -> engine::Node* {
    return ViewManager::Instance ? ViewManager::Instance->GetUiNode(s.view_name, s.node_name).node : nullptr;
  };
  const ClientCommonButtonDic::Entry* entry = nullptr;
  engine::Node* node = nullptr;
  switch (s.type) {
    case S::CommonButton:
      node = ClientCommonButtonDic::GetNode(s.node_name);
      return node ? node : ui_node();
    case S::TabButton:
      return ui_node();
    case S::ListView:
    case S::Grid:
    case S::RenderTable:
      entry = ClientCommonButtonDic::Get(s.node_name);
      if (!entry || !entry->element) return nullptr;
      if (s.type == S::Grid) return entry->element->GetGuideNodeByData(s.data);
      // Lists and tables need an integer index, while a grid takes the data as it is.
      if (!s.data.is_number_integer()) return nullptr;
      if (s.type == S::ListView) return entry->element->GetGuideNodeByIndex(s.data.get<int>());
      return entry->element->GetGuideView(s.data.get<int>());
    default:
      return nullptr;
  }
}

// Waiting makes sense only while the window is open; a closed one fails the step at once. The
// total wait is capped by kBuildWait.
bool GuideCtrl::StepWaitsForBuild(const ClientGuideStep& s) const {
  XuiBaseView* view = ViewManager::Instance ? ViewManager::Instance->GetView(s.view_name) : nullptr;
  return view && view->IsOpen() && build_waited_ < kBuildWait;
}

// Measures the node's box in world space from its origin corner; the node must not be null. Its
// own scale is applied by magnitude, since a mirrored node has a negative one: width 100 at scale
// -0.5 gives 50.
void GuideCtrl::FrameNode(engine::Node* node, GuideView& mask) {
  const engine::Size size = node->GetContentSize();
  const double w = size.width * std::abs(node->GetScaleX());
  const double h = size.height * std::abs(node->GetScaleY());
  const engine::Vec2 corner = node->ConvertToWorldSpace({0, 0});
  mask.SetCenterRect(corner.x, corner.y, w, h);
}

// Starts the given step, or ends the guide if the number lies outside 1 to the step count.
// build_timer_ calls it again with the same number while a window is still building.
void GuideCtrl::DoStep(int step) {
  namespace S = ClientGuideStepType;
  if (!cur_guide_ || step < 1 || step > static_cast<int>(cur_guide_->steps.size())) {
    EndGuide();
    return;
  }
  const ClientGuideStep& s = cur_guide_->steps[static_cast<std::size_t>(step - 1)];
  if (build_waited_ == 0) Log("GuideCtrl: DoStep ", cur_guide_->id, " ", step);
  switch (s.type) {
    // This kind and the next show no mask, so OnClick is called in the player's place to move on.
    case S::AutoClose:
      if (ViewManager::Instance) ViewManager::Instance->Close(s.view_name);
      OnClick(kAutoCloseGap);
      return;
    case S::DelayDoNxt:
      OnClick(s.time.value_or(kDefaultPause));
      return;
    case S::CommonButton:
    case S::TabButton:
    case S::ListView:
    case S::Grid:
    case S::RenderTable:
      break;
    default:
      EndGuide();
      return;
  }
  engine::Node* node = FindStepTarget(s);
  if (!node || !node->GetParent()) {
    // A window still building (or a list not filled yet) gets a moment before the step gives up.
    if (StepWaitsForBuild(s)) {
      // Adds up over the repeated calls, so kBuildWait limits the step as a whole and the step is
      // logged only once.
      build_waited_ += kBuildPoll;
      build_timer_ = GlobalTimerQuest::AddDelayTimer([this, step] { DoStep(step); }, kBuildPoll);
      return;
    }
    build_waited_ = 0;
    Log("GuideCtrl: no target for step ", step, " of guide ", cur_guide_->id);
    EndGuide();
    return;
  }
  build_waited_ = 0;
  guide_view_->Open({s.is_modal, s.arrow});
  FrameNode(node, *guide_view_);
  // Gives the guide an end when the player does nothing at a shown step.
  auto_end_timer_ = GlobalTimerQuest::AddDelayTimer([this] { AutoDoEndGuide(); }, kAutoEndTime);
}

// Schedules the move to the next step instead of making it. The wait is taken from the argument,
// then from the step's time_gap, then from the gap for close buttons, and last from kDefaultGap.
void GuideCtrl::OnClick(std::optional<double> delay) {
  double d = kDefaultGap;
  if (delay) {
    d = *delay;
  } else if (cur_guide_ && step_index_ >= 1 && step_index_ <= static_cast<int>(cur_guide_->steps.size())) {
    const ClientGuideStep& s = cur_guide_->steps[static_cast<std::size_t>(step_index_ - 1)];
    if (s.time_gap) d = *s.time_gap;
    else if (s.node_name == CommonButtonType::COMMON_CLOSE_BTN) d = kCloseBtnGap;
  }
  guide_view_->SetArrowPointVisible(false);
  // A second click during the wait is dropped, so a double click advances one step instead of two.
  if (step_timer_.Active()) return;
  step_timer_ = GlobalTimerQuest::AddDelayTimer([this] { OnDelayClick(); }, d);
}

void GuideCtrl::OnDelayClick() {
  step_timer_.Cancel();
  if (!cur_guide_) return;
  // With 3 steps, the index goes from 3 to 4 after the last click and the guide ends. The other
  // endings do not call AutoTaskNow.
  ++step_index_;
  if (step_index_ <= static_cast<int>(cur_guide_->steps.size())) {
    DoStep(step_index_);
    return;
  }
  EndGuide();
  AutoTaskNow();
}

// Endings by completion, timeout, limit or missing target all come through here, and each stores
// the guide as finished, so the automatic check will not pick it again. Without a current guide,
// only the state is cleared and the follow-up checks run.
void GuideCtrl::EndGuide() {
  auto_end_timer_.Cancel();
  build_timer_.Cancel();
  step_timer_.Cancel();
  build_waited_ = 0;
  if (cur_guide_) {
    const int id = cur_guide_->id;
    Log("GuideCtrl: EndGuide ", id);
    prev_guide_id_ = id;
    ++counts_[id];
    data_->RecordGuideFinishById(id, true);
  }
  cur_guide_.reset();
  is_guiding_ = false;
  step_index_ = 1;
  if (guide_view_) guide_view_->Close();
  // This only schedules a check, so the next guide does not start inside this call.
  CheckCurGuide();
  LetQuickCardsCheck();
  // Notices are held back during a guide, so the trigger is asked again once the state is cleared.
  CheckFuncNoteTip();
}

void GuideCtrl::CheckFuncNoteTip() {
  if (func_note_) func_note_->CheckFuncNoteTip();
}

const std::map<int, FuncNoteCfg>& GuideCtrl::GetFuncNodeData() const {
  // A reference is returned, so the empty case needs a map that outlives the call.
  static const std::map<int, FuncNoteCfg> kNone;
  return func_note_ ? func_note_->GetFuncNodeData() : kNone;
}

void GuideCtrl::DeleteFuncNodeData(int id) {
  if (func_note_) func_note_->DeleteFuncNodeData(id);
}

int GuideCtrl::GetInfoRemind(std::string_view remind_name) const {
  return func_note_ ? func_note_->GetInfoRemind(remind_name) : 0;
}

void GuideCtrl::ShowFuncNoteTipView(const FuncNoteTipRecord& record) {
  if (func_note_) func_note_->ShowFuncNoteTipView(record);
}

void GuideCtrl::AutoDoEndGuide() {
  auto_end_timer_.Cancel();
  if (!cur_guide_) return;
  // The owner's action does the guide's work for an idle player, as often as the guide asks.
  const int times = cur_guide_->auto_do_cnt.value_or(0);
  // Looked up before EndGuide, which resets cur_guide_. With auto_do_cnt 3 the action runs three
  // times, after the guide has ended; a count of 0 leaves it empty.
  GuideHooks::Func action = times > 0 ? GuideHooks::Lookup(cur_guide_->id) : GuideHooks::Func();
  EndGuide();
  for (int i = 0; action && i < times; ++i) action();
}

void GuideCtrl::AutoTaskNow() {
  if (!TaskData::Instance) return;
  const TaskInfo* pick = nullptr;
  // Prefers the first main task and otherwise falls back to the first task in the list: side,
  // side, main picks the third.
  for (const auto& [id, task] : TaskData::Instance->GetTaskList()) {
    if (task.std_task && task.std_task->type == TaskType::Main) {
      pick = &task;
      break;
    }
    if (!pick) pick = &task;
  }
  if (pick) TaskCtrl::ExeTask(*pick, true);
}

// Starts a guide by id whatever its conditions or finished mark say. A running guide is replaced
// without EndGuide, so it is neither counted nor stored as finished, and its timers have to be
// stopped here.
void GuideCtrl::TestGuide(int guide_id) {
  const ClientGuideRecord* r = data_ ? data_->GetGuideCfgById(guide_id) : nullptr;
  if (!r) return;
  auto_end_timer_.Cancel();
  step_timer_.Cancel();
  build_timer_.Cancel();
  build_waited_ = 0;
  cur_guide_ = *r;
  step_index_ = 1;
  StartGuide();
}

// Frames one node with the second mask, outside the step sequence: cur_guide_ is not involved.
void GuideCtrl::SetGuideBy2(engine::Node* node) {
  if (!node || !node->GetParent() || !guide_view2_) return;
  if (ViewManager::Instance) ViewManager::Instance->CloseAllView();
  guide_view2_->Open({true, "down"});
  engine::Node* target = node;
  if (node == ClientCommonButtonDic::GetNode(CommonButtonType::NAV_TIMEFREEAWARD_BTN)) {
    // The free-award button of the last visible team pane of the HUD.
    const MainuiTeamLists& lists = Globals().Slot<MainuiTeamLists>();
    // The loop runs to the end, so the last visible pane wins: with panes 0 and 2 visible, button
    // 2 is framed. If none qualifies, the node passed in stays the target.
    for (std::size_t i = 0; i < lists.PaneArr.size() && i < lists.BtnArr.size(); ++i) {
      engine::Node* pane = lists.PaneArr[i].Get();
      engine::Node* btn = lists.BtnArr[i].Get();
      if (pane && btn && pane->IsVisible()) target = btn;
    }
  }
  guide2_node_ = engine::WeakRef<engine::Node>(target);
  FrameNode(target, *guide_view2_);
}

void GuideCtrl::OpenGuideTaskWndView(engine::Node* node) {
  if (task_wnd_view_) task_wnd_view_->Open(node);
}

void GuideCtrl::SetGuideTaskWndViewVis(bool flag) {
  if (task_wnd_view_) task_wnd_view_->SetVisible(flag);
}

void GuideCtrl::SetGuideTaskWndArrowPosY(double offset) {
  if (task_wnd_view_) task_wnd_view_->SetArrowPosY(offset);
}

// Also called by XuiBaseView through the closer set in the constructor, so it must accept a window
// that is not open.
void GuideCtrl::CloseGuideTaskWndView() {
  if (task_wnd_view_ && task_wnd_view_->IsOpen()) task_wnd_view_->Close();
}

// --- handlers --------------------------------------------------------------------------------

void GuideCtrl::OnRecvMainRoleInfo() {
  // Taking the present level and circle as already seen keeps UpLevel and UpCircle from passing
  // for values the role had when its info arrived.
  rec_level_ = RoleAttr(OBJ_ATTR::CREATURE_LEVEL);
  rec_circle_ = RoleAttr(OBJ_ATTR::ACTOR_CIRCLE);
  if (data_) data_->InitLocalData();
  has_role_data_ = true;
}

void GuideCtrl::OnRoleAttrChange(int /*key*/, std::int64_t /*value*/, std::int64_t /*old_value*/) { CheckCurGuide(); }

void GuideCtrl::OnTaskChange() { CheckCurGuide(); }

void GuideCtrl::CheckPassDay() {
  // The first day event records the day at once, so UpServerDay fails for it. Later events leave
  // the old value in place: recorded 3 and now 4 passes for value 4.
  if (!day_recorded_on_change_) {
    rec_open_day_ = OpenServerDay();
    day_recorded_on_change_ = true;
  }
  CheckCurGuide();
}

void GuideCtrl::OnChangMap() {
  // Only the first completed scene change after start-up offers the welcome.
  if (change_map_handle_) GlobalEventSystem::UnBind(std::exchange(change_map_handle_, 0));
  if (Globals().IS_AUDIT_VERSION || welcome_opened_ || !welcome_view_) return;
  // Without role data the level reads as 0, so nothing opens then either.
  if (RoleAttr(OBJ_ATTR::CREATURE_LEVEL) != 1 || welcome_view_->IsOpen()) return;
  welcome_view_->SetClickCallBack([this] { AutoTaskNow(); });
  welcome_view_->Open();
  welcome_opened_ = true;
}

void GuideCtrl::SendWelcomeStart() {
  auto& msg = NewProtocol<CSBoolUseLanderLoadingReq>();
  msg.set_bool_use(3);
  SendProtocol(msg);
}

void GuideCtrl::OnGuideButtonPressed(std::string_view key) {
  if (!cur_guide_ || !guide_view_ || !guide_view_->IsOpen()) return;
  if (step_index_ < 1 || step_index_ > static_cast<int>(cur_guide_->steps.size())) return;
  // Only the button of the current step advances the guide; other presses are ignored. If the mask
  // reports the same press too, the timer test in OnClick makes it count once.
  if (cur_guide_->steps[static_cast<std::size_t>(step_index_ - 1)].node_name != key) return;
  OnClick();
}
