/*
 * Connects the server's daily activity messages with the activity model, the windows and the red
 * dots. A handler stores the message in data_ first and then flushes or feeds the view that reads
 * it, while button states go through ApplyBtnState to open or close festival icons. Login data, a
 * day change and level changes also refresh the model and its views. Going to an activity follows
 * its teleport entry: either a linked window opens through OpenOneActView, or a request goes to
 * the server or the scene. The controller owns the model and its views, and the reward tip is
 * created on first use.
 */
#include "game/activity/activity_ctrl.h"

#include <algorithm>
#include <climits>

#include "activity.pb.h"
#include "engine/log.h"
#include "game/activity/activity_event_type.h"
#include "game/activity/activity_icon_view/activity_icon_views.h"
#include "game/activity/activity_open_views.h"
#include "game/activity/activity_reward_tip.h"
#include "game/activity/activity_tips.h"
#include "game/activity/activity_view.h"
#include "game/activity/minesoldier_shop_view.h"
#include "game/bag/compose/compose_item_ctrl.h"
#include "game/boss/boss_data.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_activity_data.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_data.h"
#include "game/events/other_event_type.h"
#include "game/guide/guide_ctrl.h"
#include "game/guide/movie_guide_ctrl.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"

namespace {

// The attribute is 64-bit, so it is clamped to the int range before the cast instead of being cut
// off. Without role data the level is 0, which fails the level test for the tips.
int RoleLevel() {
  if (!RoleData::Instance) return 0;
  return static_cast<int>(
      std::clamp<std::int64_t>(RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL), INT_MIN, INT_MAX));
}

void CloseIfOpen(std::string_view view) {
  if (ViewManager::Instance && ViewManager::Instance->IsOpen(view)) ViewManager::Instance->Close(view);
}

}  // namespace

ActivityCtrl::ActivityCtrl() {
  // Only the first controller becomes Instance. A second one stops here with no model, views,
  // handlers or remind checks, which is one reason the methods test their pointers.
  if (Instance != this) return;
  data_ = std::make_unique<ActivityData>();
  view_ = MakeView<ActivityView>();
  open_remind_view_ = MakeView<ActivityOpenRemindView>();
  open_common_view_ = MakeView<ActivityOpenCommonView>();
  open_common_view_simple_ = MakeView<ActivityCommonSimpleView>();
  REGISTER_PROTOCOL(SCActiveTimesIss, OnActiveTimesIss);
  REGISTER_PROTOCOL(SCExchangeMiningIss, OnExchangeMiningIss);
  REGISTER_PROTOCOL(SCExchangeMining, OnExchangeMining);
  REGISTER_PROTOCOL(SCVitalityAcitivityInfromation, OnVitalityAcitivityInfromation);
  REGISTER_PROTOCOL(SCCommonProgressBar, OnCommonProgressBar);
  REGISTER_PROTOCOL(SCCommonCloseProgressBar, OnCommonCloseProgressBar);
  REGISTER_PROTOCOL(SCActivityBtnsStateBack, OnSCActivityBtnsStateBack);
  REGISTER_PROTOCOL(SCOneActivityBtnStateBack, OnSCOneActivityBtnStateBack);
  REGISTER_PROTOCOL(SCBossInspireBack, OnSCBossInspireBack);
  two_activity_tips_view_ = MakeView<TwoActivityOpenTipsView>();
  mine_soldier_shop_view_ = MakeView<MinesoldierShopView>();
  cai_shen_icon_view = MakeView<CaiShenBossView>();
  nian_shou_icon_view = MakeView<NianShouBossView>();
  yan_hua_red_pack_icon_view = MakeView<NewYearRedPackView>();
  year_monster_inspire_view = MakeView<YearMonsterInspireView>();
  moon_item_icon_view = MakeView<MoonItemRainIconView>();
  moon_monster_icon_view = MakeView<MoonMonsterRainIconView>();
  RegisterToDelayReq(this);
  // A new day repeats the login sequence, so counts, liveness and button states are requested
  // again.
  Bind(OtherEventType::PASS_DAY, [this] { OnRecvMainRoleInfo(); });
  if (RemindManager* rm = RemindManager::Instance) {
    // The remind checks look the controller up through Instance on each call instead of capturing
    // this, so they give 0 once no controller is registered.
    rm->RegisterCheckRemind(
        [](std::string_view name) { return ActivityCtrl::Instance ? ActivityCtrl::Instance->GetRemindSign(name) : 0; },
        RemindName::ActivityExp, true, 1);
    for (std::string_view name : {RemindName::ActiveDegree, RemindName::DailyLimitedActivity})
      rm->RegisterCheckRemind(
          [](std::string_view n) { return ActivityCtrl::Instance ? ActivityCtrl::Instance->GetRemindNum(n) : 0; },
          name);
  }
  if (RoleData::Instance)
    role_data_change_handler =
        RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t new_value, std::int64_t old_value) {
          RoleDataChangeCallback(key, new_value, old_value);
        });
}

ActivityCtrl::~ActivityCtrl() {
  // The views are released before data_, so the model still exists while they are being destroyed.
  // The reward tip may still be null here, since it is made on demand.
  moon_monster_icon_view.reset();
  moon_item_icon_view.reset();
  year_monster_inspire_view.reset();
  yan_hua_red_pack_icon_view.reset();
  nian_shou_icon_view.reset();
  cai_shen_icon_view.reset();
  mine_soldier_shop_view_.reset();
  reward_tip_.reset();
  two_activity_tips_view_.reset();
  open_common_view_simple_.reset();
  open_common_view_.reset();
  open_remind_view_.reset();
  view_.reset();
  data_.reset();
}

void ActivityCtrl::SendActiveTimesReq() { SendProtocol(NewProtocol<CSActiveTimesReq>()); }

void ActivityCtrl::ActivenessActivityReq(int type, int pos) {
  auto& req = NewProtocol<CSActivenessActivityReq>();
  req.set_type(type);
  req.set_activedegreerewardpos(pos);
  SendProtocol(req);
}

void ActivityCtrl::CheckActivityBtnsState() { SendProtocol(NewProtocol<CSCheckActivityBtnStateReq>()); }

void ActivityCtrl::CheckBossInspireState(int type) {
  auto& req = NewProtocol<CSBossInspireStateReq>();
  req.set_type(type);
  SendProtocol(req);
}

void ActivityCtrl::ExchangeMiningIssReq() { SendProtocol(NewProtocol<CSExchangeMiningIssReq>()); }

void ActivityCtrl::ExchangeMiningReq(int shop_id, int item_pos) {
  auto& req = NewProtocol<CSExchangeMiningReq>();
  req.set_shop_id(shop_id);
  // The request's item_id field carries the caller's item_pos.
  req.set_item_id(item_pos);
  SendProtocol(req);
}

void ActivityCtrl::SendActiveGuidanceReq(int act_id) {
  auto& req = NewProtocol<CSActiveGuidanceReq>();
  req.set_act_id(act_id);
  SendProtocol(req);
}

void ActivityCtrl::DoTelActionByTelId(int tele_id) {
  // An unknown teleport id gives no answer, which counts as false and leads to the scene request.
  // The method is static, so it reaches OpenOneActView through Instance.
  if (ActivityData::IsSwitchToOtherView(tele_id).value_or(false)) {
    if (Instance) Instance->OpenOneActView(ActivityData::GetCommonTeleCfg(tele_id));
    return;
  }
  if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele_id);
}

void ActivityCtrl::OpenOneActView(const std::optional<CommonTeleCfg>& cfg) {
  if (!cfg || !ViewManager::Instance) return;
  // The entry's openWin numbers are read by position: 0 is the open link, 1 the tab, 2 and 3 the
  // sub-indexes, whose meaning depends on the window.
  const std::optional<OpenLinkCfg> link = RichTextUtil::GetOpenLinkCfg(cfg->openWin[0]);
  if (!link || link->view_name.empty()) {
    Log("ActivityCtrl: open link ", cfg->openWin[0], " names no window");
    return;
  }
  const std::string& view = link->view_name;
  const auto& win = cfg->openWin;
  // The compose pages are set before the window opens, so they are in place when it does. A
  // sub-index of 0 or less selects page 1. The test uses the entry's own tab, so a tab that comes
  // only from the link does not reach this branch.
  if (view == ViewName::Bag && (win[1] == 4 || win[1] == 6) && ComposeItemCtrl::Instance) {
    ComposeItemCtrl::Instance->SetPage1Index(win[2] > 0 ? win[2] : 1);
    ComposeItemCtrl::Instance->SetPage2Index(win[3] > 0 ? win[3] : 1);
  }
  // The entry's tab wins over the link's. With win[1] = 0 and a link index of 3 the tab is 3; with
  // both at 0 the window is opened without a tab.
  const int tab = win[1] > 0 ? win[1] : link->view_index;
  ViewManager::Instance->Open(view, tab > 0 ? std::optional<int>(tab) : std::nullopt);
  // A refused window stays shut; the follow-up flushes find no open window.
  if (view == ViewName::Boss && win[2] > 0) {
    const int boss_id = win[2];
    // For these two tabs BossData picks the page from the boss id, so the boss is set first and
    // the window is then opened again at that page.
    if (win[1] == TabIndex::boss_rare || win[1] == TabIndex::boss_rare2) {
      if (BossData::Instance) {
        BossData::Instance->SetOpenBossViewByBossId(boss_id);
        ViewManager::Instance->Open(view, BossData::Instance->GetBossPage(boss_id));
      }
    } else if (win[1] == TabIndex::boss_sprite) {
      // The sprite tab takes a floor index, not a boss id, so the id is translated first. A boss
      // without a floor entry selects index 1.
      const std::optional<SpriteBossFloorCfg> floor = BossData::GetOneSpriteBossCfgByBossId(boss_id);
      ViewManager::Instance->Open(view, TabIndex::boss_sprite);
      ViewManager::Instance->FlushView(view, TabIndex::boss_sprite, "selec_idx",
                                       nlohmann::json::array({floor ? floor->idx : 1}));
    } else {
      ViewManager::Instance->FlushView(view, tab, "sub_index", nlohmann::json::array({boss_id}));
    }
  } else if (view == ViewName::Role && cfg->openWinText[2] == "longdun") {
    ViewManager::Instance->FlushView(view, tab, "longdun", {{"longdun", "longdun"}});
  } else if (view == ViewName::SuperMemberView && win[2] > 0) {
    ViewManager::Instance->FlushView(view, tab, "SelectIndex", {{"index", win[2]}});
  }
}

std::optional<bool> ActivityCtrl::ExeActivityById(int tele_id) {
  // False reports only the refusal during a guide. Afterwards the result is empty whether the role
  // sets off or there is no entry, NPC or role, so callers can't tell those cases apart.
  if ((GuideCtrl::Instance && GuideCtrl::Instance->IsFuncGuideing()) ||
      (MovieGuideCtrl::Instance && MovieGuideCtrl::Instance->IsGuiding()))
    return false;
  const std::optional<CommonTeleCfg> cfg = ActivityData::GetCommonTeleCfg(tele_id);
  if (!cfg || cfg->openNpc <= 0) return std::nullopt;
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) return std::nullopt;
  // The current movement is stopped before the new walk to the NPC begins.
  role->StopMove();
  role->LeaveFor(cfg->sceneId, cfg->x, cfg->y, MoveEndType::NpcTask, cfg->openNpc, 1);
  return std::nullopt;
}

bool ActivityCtrl::GoToActivity(const ActivityOpenRecord& record) {
  // The result tells which way was taken: true for the linked window, false for the guidance
  // request. OpenOneActView returns nothing, so its outcome does not affect the value.
  if (ActivityData::IsSwitchToOtherView(record.act_teleId).value_or(false)) {
    OpenOneActView(ActivityData::GetCommonTeleCfg(record.act_teleId));
    return true;
  }
  SendActiveGuidanceReq(record.act_id);
  return false;
}

void ActivityCtrl::JoinFromNotice(const ActivityOpenRecord& record) {
  if (GoToActivity(record)) CloseIfOpen(ViewName::Activity);
  CloseIfOpen(ViewName::ActivityCalendar);
}

void ActivityCtrl::OpenRewardTip(const ActivityOpenRecord& record) {
  if (!record.is_simple_tip) {
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ActOpenRemind);
    if (open_common_view_) open_common_view_->SetDescData(record);
    return;
  }
  if (!open_common_view_simple_) return;
  open_common_view_simple_->Open();
  open_common_view_simple_->SetDescData(record);
}

void ActivityCtrl::OpenTip(const ActivityOpenRecord& /*record*/) {
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ActivityGuild);
}

void ActivityCtrl::OpenShowRewardView(int chest, double x, double y) {
  // The tip is built once and reused. Chest and position are set before each Open, so it does not
  // start with those of the previous chest.
  if (!reward_tip_) reward_tip_ = MakeView<ActivityActiveDegreeRewardTips>();
  reward_tip_->SetData(chest, x, y);
  reward_tip_->Open();
}

void ActivityCtrl::CloseTip() {
  if (reward_tip_ && reward_tip_->IsOpen()) reward_tip_->Close();
}

void ActivityCtrl::RecvMainInfoCallBack() { ActivenessActivityReq(1, 0); }

bool ActivityCtrl::IsCanShowActivityTips() {
  // In the simple HUD mode the answer is no at once, and the two-activity tip is left as it is.
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) return false;
  const std::optional<CurCrossActivity> cross =
      CrossActivityData::Instance ? CrossActivityData::Instance->GetCurCrossActivity() : std::nullopt;
  const std::optional<ActivityOpenInfo> daily = data_ ? data_->GetActOpenStateInfo() : std::nullopt;
  const std::optional<ZongHengDaLuActSchedule> land = CrossServiceZongHengDaLuData::GetActOpenStateInfo();
  const int open_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // Both limits must be met before the double tip is considered: day 8 at level 300 goes on, while
  // day 7 or level 299 returns true and leaves the tip untouched.
  if (open_day < kTipsOpenDay || RoleLevel() < kTipsLevel) return true;
  const bool daily_open = daily && daily->is_open;
  TwoActivityOpenTipsView* tip = two_activity_tips_view_.get();
  // The double tip needs an open daily activity plus a second event. For the land event a schedule
  // is enough, while the cross event must also be in state 10. The HUD asks repeatedly, so an open
  // tip is not opened again.
  if (daily_open && (land || (cross && cross->state == kCrossRunning))) {
    if (tip && !tip->IsOpen()) tip->Open();
    return false;
  }
  if (tip && tip->IsOpen()) tip->Close();
  return true;
}

int ActivityCtrl::GetRemindSign(std::string_view name) {
  // The calendar check counts nothing: it brings the flags up to the clock between the ticks.
  if (name == RemindName::ActivityExp && data_) data_->UpdateActOpenInfo();
  return 0;
}

int ActivityCtrl::GetRemindNum(std::string_view name) const {
  if (!data_) return 0;
  if (name == RemindName::ActiveDegree) return data_->GetActiveIconRemindNum();
  if (name == RemindName::DailyLimitedActivity) return data_->GetDailyLimitedIconRemindNum();
  return 0;
}

int ActivityCtrl::GetActivityBtnState(int pos) const {
  // Positions start at 1 and the vector at 0. With three entries, position 3 reads index 2, and
  // positions 0 and 4 give 0.
  if (pos < 1 || pos > static_cast<int>(activityBtnStateList.size())) return 0;
  return activityBtnStateList[static_cast<std::size_t>(pos - 1)].state;
}

void ActivityCtrl::OnRecvMainRoleInfo() {
  // The day flag is set in the model before the requests go out, so it already holds when the
  // replies are handled.
  if (data_) data_->SetIsPassDay(true);
  SendActiveTimesReq();
  ActivenessActivityReq(1, 0);
  FlushView(0, "BtnVis");
  CheckActivityBtnsState();
  // The flags the HUD reads each second follow the clock from the first login on.
  if (data_) data_->StartFlagRefresh();
  if (yan_hua_red_pack_icon_view) {
    yan_hua_red_pack_icon_view->SetIsLevelMatch();
    yan_hua_red_pack_icon_view->SetViewOpenState();
  }
}

void ActivityCtrl::FlushView(int tab, std::string_view key) {
  if (view_) view_->Flush(tab, key);
}

void ActivityCtrl::OnActiveTimesIss(const SCActiveTimesIss& msg) {
  // The order matters: the counts are stored, the flags are recomputed from the model, and only
  // then is the window flushed.
  if (data_) data_->SetActivityData(msg);
  if (CrossActivityData::Instance) CrossActivityData::Instance->SetCrossActivityData();
  // Fresh counts and today's flags before the window reads them.
  if (data_) data_->UpdateActOpenInfo();
  FlushView();
}

void ActivityCtrl::OnExchangeMiningIss(const SCExchangeMiningIss& msg) {
  if (data_) data_->SetExchangeMiningIss(msg);
  if (mine_soldier_shop_view_) mine_soldier_shop_view_->SetData();
}

void ActivityCtrl::OnExchangeMining(const SCExchangeMining& msg) {
  if (data_) data_->SetExchangeMining(msg);
  if (mine_soldier_shop_view_) mine_soldier_shop_view_->SetData();
}

void ActivityCtrl::OnVitalityAcitivityInfromation(const SCVitalityAcitivityInfromation& msg) {
  // The model is updated before the remind runs, because the ActiveDegree check reads its count
  // from data_ through GetRemindNum.
  if (data_) data_->SetVitalityAcitivityInfromation(msg);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ActiveDegree);
  FlushView();
}

void ActivityCtrl::OnCommonProgressBar(const SCCommonProgressBar& msg) {
  // Progress bars are not kept here: the message is copied into a plain struct and fired as an
  // event for whoever listens.
  Fire(ActivityEventType::Act_ProgressBar_Change,
       ActProgressBar{msg.act_id(), msg.data1(), msg.data2(), msg.countdown(), msg.time()});
}

void ActivityCtrl::OnCommonCloseProgressBar(const SCCommonCloseProgressBar& msg) {
  Fire(ActivityEventType::Act_ProgressBar_Close, ActProgressBarClose{msg.act_id()});
}

void ActivityCtrl::OnSCActivityBtnsStateBack(const SCActivityBtnsStateBack& msg) {
  // The full message replaces the list, and its order defines the positions that
  // GetActivityBtnState takes.
  activityBtnStateList.clear();
  for (const ActivityBtnState& s : msg.activitybtnstatelist())
    activityBtnStateList.push_back({s.activityid(), s.state()});
  // The loop runs over a copy because ApplyBtnState calls into windows and the role; a change to
  // the member list during such a call would otherwise invalidate the iteration. The whole list is
  // stored before the first state takes effect.
  const std::vector<ActivityBtnStateEntry> applied = activityBtnStateList;
  for (const ActivityBtnStateEntry& e : applied) ApplyBtnState(e);
}

void ActivityCtrl::OnSCOneActivityBtnStateBack(const SCOneActivityBtnStateBack& msg) {
  const ActivityBtnStateEntry entry{msg.info().activityid(), msg.info().state()};
  const std::optional<int> pos = ActivityData::GetBtnStatePos(entry.activityId);
  // Positions are the server list's; one beyond a sane list size is refused.
  if (!pos || *pos < 1 || *pos > ActivityData::kMaxBtnStatePos) {
    // The notice is logged once per activity id, so a repeated message does not flood the log.
    if (engine::logging::FirstTime("btn-state:" + std::to_string(entry.activityId)))
      Log("[ActivityCtrl] no button-state position for activity ", entry.activityId);
    return;
  }
  // A single state may arrive before the full list. With two entries and position 5 the list grows
  // to five; positions 3 and 4 hold empty entries with state 0 until they are filled.
  if (static_cast<int>(activityBtnStateList.size()) < *pos) activityBtnStateList.resize(static_cast<std::size_t>(*pos));
  activityBtnStateList[static_cast<std::size_t>(*pos - 1)] = entry;
  ApplyBtnState(entry);
}

void ActivityCtrl::ApplyBtnState(const ActivityBtnStateEntry& entry) {
  // State 1 opens the icon, and any other value closes it if it is open.
  auto follow = [&entry](XuiBaseView* icon) {
    if (!icon) return;
    if (entry.state == 1) {
      icon->Open();
    } else if (icon->IsOpen()) {
      icon->Close();
    }
  };
  switch (entry.activityId) {
    case ACTIVITY_DEFINE_SPRING_MONEY_BOSS:
      follow(cai_shen_icon_view.get());
      break;
    case ACTIVITY_DEFINE_BOSSBATTLEFIELD:
      follow(nian_shou_icon_view.get());
      // The raw state is stored before the role is called, so GetNianShouIsOpen already returns
      // the new value during that call.
      nianShouIsOpen = entry.state;
      if (MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr) role->checkIsYearMonsterOpen();
      break;
    case ACTIVITY_DEFINE_MOON_ITEM_RAIN:
      follow(moon_item_icon_view.get());
      break;
    case ACTIVITY_DEFINE_MOON_MONSTER_RAIN:
      follow(moon_monster_icon_view.get());
      break;
    default:
      break;
  }
  // This activity has no icon in the switch above. Its red dot is checked again on every state,
  // whether it starts or ends.
  if (entry.activityId == ACTIVITY_DEFINE_TIMING_ACTIVITY_25 && RemindManager::Instance)
    RemindManager::Instance->DoRemind(RemindName::OpActTreasureBoss);
}

void ActivityCtrl::OnSCBossInspireBack(const SCBossInspireBack& msg) {
  if (!year_monster_inspire_view) return;
  BossInspireState info;
  info.leftTime = msg.info().lefttime();
  // An absent count leaves the struct's default in place, so the view can tell a missing field
  // from a sent one only as far as that default allows.
  if (msg.info().has_curtimes()) info.curTimes = msg.info().curtimes();
  year_monster_inspire_view->SetData(info);
}

void ActivityCtrl::RoleDataChangeCallback(int key, std::int64_t new_value, std::int64_t old_value) {
  // This fires only when the level crosses 200: 199 to 200 and 150 to 210 do, 200 to 201 does not.
  // It is a separate if, so the same level change also reaches the refresh below.
  if (key == OBJ_ATTR::CREATURE_LEVEL && old_value < kRedPackLevel && new_value >= kRedPackLevel &&
      yan_hua_red_pack_icon_view)
    yan_hua_red_pack_icon_view->SetIsLevelMatch();
  if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) {
    // The level limits decide the flags the window draws.
    if (data_) data_->UpdateActOpenInfo();
    FlushView();
    if (RemindManager::Instance) {
      RemindManager::Instance->DoRemind(RemindName::ActivityExp);
      RemindManager::Instance->DoRemind(RemindName::ActivityEquip);
    }
  } else if (key == OBJ_ATTR::ACTOR_CYCLE_LEVEL || key == OBJ_ATTR::ACTOR_CYCLE_SOUL ||
             key == OBJ_ATTR::ACTOR_DRAW_GOLD_COUNT || key == OBJ_ATTR::ACTOR_CARD_DRAW_GOLD_COUNT) {
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ActiveDegree);
  }
}
