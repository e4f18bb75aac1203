/*
 * Receives the server's boss messages, copies them into plain records in BossData, and then
 * announces the change through events, reminders and window flushes; it also sends the client's
 * boss requests. The constructor creates the model and windows before it registers the handlers,
 * and OnRecvMainRoleInfo later asks for the starting data and begins the periodic revival check.
 * Storing comes before announcing because the events carry a few ids or counts at most, and their
 * readers go back to the model for the rest. Reminder counts are computed on demand from that same
 * model.
 */
#include "game/boss/boss_ctrl.h"

#include <algorithm>
#include <limits>

#include "boss.pb.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/boss/boss_view.h"
#include "game/boss/boss_entrance_view.h"
#include "game/boss/boss_guide_view.h"
#include "game/boss/boss_refresh_tips_view.h"
#include "game/boss/gonggao_view.h"
#include "game/common/alert.h"
#include "game/boss/boss_palace_view.h"
#include "game/boss/boss_soul_view.h"
#include "game/boss/boss_welkin_view.h"
#include "game/boss/boss_zhumo_view.h"
#include "game/boss/boss_shenmo_view.h"
#include "game/boss/boss_world_view.h"
#include "game/activity/activity_event_type.h"
#include "game/chat/chat_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/escort/escort_data.h"
#include "game/events/boss_event_type.h"
#include "game/events/guild_event_type.h"
#include "game/events/object_event_type.h"
#include "game/events/other_event_type.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tips/tips_ctrl.h"

BossCtrl::BossCtrl() {
  // An object that is not the registered Instance stays an empty shell: no model, no windows, no
  // handlers and no reminders.
  if (Instance != this) return;
  // The model comes first, since the message handlers use data_ without a null check.
  data_ = std::make_unique<BossData>();
  view_ = MakeView<BossView>();
  guide_boss_view = MakeView<BossGuideView>();
  boss_enter_view = MakeView<BossEntranceView>();
  boss_temple_view = MakeView<BossTempleView>();
  boss_refresh_tips_view = MakeView<BossRefreshTipsView>();
  // The loop variable is just a counter: five like windows are made, and type n sits at index n -
  // 1.
  for (int type = 1; type <= 5; ++type) gonggaoList.push_back(MakeView<GongGaoView>());
  // The dungeon opens a bulletin window by name; its own keeps its close away from the server's.
  gonggao_named_view = MakeView<GongGaoView>(ViewName::GongGao);
  welkin_view_ = MakeView<WeKinView>();
  shouhun_view_ = MakeView<ShouHunView>();
  zhuMoBoss_View_ = MakeView<ZhuMoBossView>();
  shenmo_dian_view_ = MakeView<BossShenMoDian>();
  world_boss_view_ = MakeView<WorldBossView>();
  world_boss_kill_history_view_ = MakeView<WorldBossKillHistoryView>();
  huanMie_view_ = MakeView<HuanMieMoGongView>();
  cross_huanMie_view_ = MakeView<CrossHuanMieMoGongView>();
  boss_preview_tip = MakeView<BossPreviewTip>();
  // Registration waits until the model and the windows exist, so a message cannot reach a
  // half-built controller.
  RegisterAllProtocols();
  RegisterToDelayReq(this);
  if (RemindManager* rm = RemindManager::Instance) {
    // The check goes through Instance rather than capturing this, so it answers 0 when there is no
    // controller. value_or turns the "not my name" answer into 0 as well.
    for (std::string_view name : {RemindName::SpriteBoss, RemindName::SealBoss})
      rm->RegisterCheckRemind(
          [](std::string_view n) { return BossCtrl::Instance ? BossCtrl::Instance->GetRemindNum(n).value_or(0) : 0; },
          name);
  }
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
       [this](int key, std::int64_t value, std::int64_t old) { RoleDataChangeCallback(key, value, old); });
  Bind(OtherEventType::PASS_DAY, [this] { OnPassDay(); });
}

BossCtrl::~BossCtrl() {
  // The window goes first (its pages read the model), then the model before the quests stop;
  // nothing the model holds calls back into here.
  view_.reset();
  data_.reset();
  guide_boss_view.reset();
  boss_enter_view.reset();
  boss_temple_view.reset();
  gonggaoList.clear();
  gonggao_named_view.reset();
  welkin_view_.reset();
  world_boss_view_.reset();
  boss_soul_tips_.reset();
  boss_shouhun_tip_.reset();
  shouhun_view_.reset();
  zhuMoBoss_View_.reset();
  alert_view.reset();
  boss_preview_tip.reset();
  // The timer's callback returns at once when data_ is gone, so cancelling it after the model is
  // harmless.
  timer.Cancel();
  shenmo_dian_view_.reset();
  boss_refresh_tips_view.reset();
  world_boss_kill_history_view_.reset();
  huanMie_view_.reset();
  cross_huanMie_view_.reset();
}

void BossCtrl::RegisterAllProtocols() {
  REGISTER_PROTOCOL(SCBossInfo, OnBossInfo);
  REGISTER_PROTOCOL(SCSoulInfo, OnSoulInfo);
  REGISTER_PROTOCOL(SCActSoulResult, OnActSoulResult);
  REGISTER_PROTOCOL(SCAllCankillBoosInfo, OnAllCankillBossInfo);
  REGISTER_PROTOCOL(SCOpenCommonActivityFuben, OnOpenCommonActivityFuben);
  REGISTER_PROTOCOL(SCUpdateCommonActivityFuben, OnUpdateCommonActivityFuben);
  REGISTER_PROTOCOL(SCCloseCommonActivityFuben, OnCloseCommonActivityFuben);
  REGISTER_PROTOCOL(SCPersonalBossData, OnPersonalBossData);
  REGISTER_PROTOCOL(SCOpenBulletin, OnOpenBulletin);
  REGISTER_PROTOCOL(SCCloseBulletin, OnCloseBulletin);
  REGISTER_PROTOCOL(SCShouHunData, OnShouHunData);
  REGISTER_PROTOCOL(SCGetShouHunData, OnGetShouHunData);
  REGISTER_PROTOCOL(SCDailyTimeIss, OnDailyTimeIss);
  REGISTER_PROTOCOL(SCSealBossData, OnSealBossData);
  REGISTER_PROTOCOL(SCEquipBossDataIss, OnEquipBossDataIss);
  REGISTER_PROTOCOL(SCHuanMieBossDataBack, OnSCHuanMieBossDataBack);
  REGISTER_PROTOCOL(SCReturnBossRankingInfo, OnReturnBossRankingInfo);
  REGISTER_PROTOCOL(SCRoleBuffStateBoss, OnRoleBuffStateBoss);
  REGISTER_PROTOCOL(SCBossRemainTime, OnBossRemainTime);
  REGISTER_PROTOCOL(SCSingleBossRemainTime, OnSingleBossRemainTime);
  REGISTER_PROTOCOL(SCBossCircleRemain, OnBossCircleRemain);
  REGISTER_PROTOCOL(SCCrossShenMoDian, OnCrossShenMoDian);
  REGISTER_PROTOCOL(SCFightBossInfoIss, OnFightBossInfoIss);
  REGISTER_PROTOCOL(SCWorldBossInfoIss, OnWorldBossInfoIss);
  REGISTER_PROTOCOL(SCBossRefreshData, OnBossRefreshDataChange);
  REGISTER_PROTOCOL(SCCdTime, OnUpDataCdTime);
  REGISTER_PROTOCOL(SCBossDropLog, OnBossDropDataLog);
  REGISTER_PROTOCOL(SCUpDataBossDropLog, OnUpDataBossDropData);
  REGISTER_PROTOCOL(SCGetZhuMoBossInfo, OnGetZhuMoBossInfo);
  REGISTER_PROTOCOL(SCLuckyRateItem, OnLuckyRateItem);
  REGISTER_PROTOCOL(SCSpriteBossInfoIss, OnSpriteBossInfoIss);
  REGISTER_PROTOCOL(SCShowWaBaoItem, OnShowWaBaoItem);
  REGISTER_PROTOCOL(SCActivityStateInfo, OnSCActivityStateInfo);
  REGISTER_PROTOCOL(SCAllActivityBossStateIss, OnAllActivityBossStateIss);
  REGISTER_PROTOCOL(SCOneActivityBossStateIss, OnOneActivityBossStateIss);
  REGISTER_PROTOCOL(SCSealBossProgDataBack, OnSealBossProgDataBack);
  REGISTER_PROTOCOL(SCVariationBossNumDataBack, OnVariationBossNumDataBack);
  REGISTER_PROTOCOL(SCBossAsk4HelpBack, OnSCBossAsk4HelpBack);
  REGISTER_PROTOCOL(SCSuoYaoTaTime, OnGetSuoYaoTaTime);
  REGISTER_PROTOCOL(SCWorldBossKillHistory, OnWorldBossKillHistory);
  REGISTER_PROTOCOL(SCRotateBossInfoIss, OnRotateBossInfoIss);
  REGISTER_PROTOCOL(SCRotateBossRotateResIss, OnRotateBossRotateResIss);
}

// Asks for the starting data once the main role is known. The requests go out again if this runs a
// second time; the replies then overwrite what the model holds.
void BossCtrl::OnRecvMainRoleInfo() {
  data_->SetHuntBossConfig();
  for (int index = 1; index <= BossData::kWorldBossTiers; ++index) {
    std::optional<WorldBossTierCfg> cfg = data_->GetWorldBossCfg(index);
    // A tier without a config or a title is skipped, and the request carries the tier number from
    // the config rather than the loop index.
    if (cfg && cfg->title) ReqWorldBossInfo(cfg->tier);
  }
  ReqGetBossDropLog();
  ReqBossRefreshTime(1);
  SpriteBossOperReq(0);
  ReqMaoXianBossRefreshTime();
  // The Active check keeps a second call from replacing a check that is already running.
  if (!timer.Active()) timer = GlobalTimerQuest::AddRunQuest([this] { FlushBossTimeOpenTips(); }, kReliveCheckInterval);
  CheckActivityBossStateReq();
  CSReqActivityStateInfo();
  // The progress request names a single boss, so one goes out for each seal boss id.
  for (int boss_id : BossData::GetSealBossIds()) CSGetSealBossProgReq(boss_id);
  CSGetVariationBossDataReq();
  data_->InitFightBossRewards();
}

// Asks again for the sprite, personal and equipment boss data when the day changes. Nothing is
// reset locally; the numbers change when the replies are stored.
void BossCtrl::OnPassDay() {
  SpriteBossOperReq(0);
  SendPersonalBossDataReq();
  EquipBossReq(1);
}

// Announces bosses whose waiting time has run out. It runs on the timer and does nothing until the
// role's circle attribute is above 0 and the model has revival times.
void BossCtrl::FlushBossTimeOpenTips() {
  if (!data_ || !RoleData::Instance || RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_CIRCLE) <= 0) return;
  const auto& list = data_->GetFightBossReliveCdList();
  if (list.empty()) return;
  const double now = TimeCtrl::ServerNow();
  for (const auto& [boss_id, entry] : list) {
    // boss_had_open marks bosses already announced; without it an expired time would fire again on
    // every tick. OnSingleBossRemainTime clears the mark when a new time arrives.
    if (boss_had_open.count(boss_id)) continue;
    std::optional<SpriteBossFloorCfg> floor = BossData::GetOneSpriteBossCfgByBossId(boss_id);
    if (!floor) continue;
    // The player's setting is stored by floor index, not boss id, hence the config lookup first. A
    // setting that was not made counts as off.
    if (!SettingCtrl::Instance || !SettingCtrl::Instance->GetSpriteBossRevive(floor->idx).value_or(false)) continue;
    // remain_time is a point in server time, not a duration: with 1000 stored, 990 leaves 10 and
    // the boss is skipped, while at 1000 the difference is 0 and it is announced.
    if (entry.remain_time - now > 0) continue;
    boss_had_open[boss_id] = true;
    Fire(BossEventType::BossReliveChange, boss_id);
    // One announcement per tick: if two bosses are due together, the second follows on the next
    // tick. Returning here also means the list is not walked further after listeners have run and
    // perhaps changed it.
    return;
  }
}

// Two kinds of "nothing" are kept apart: 0 means the reminder belongs here but has nothing to
// show, or the model is missing, and nullopt means the name is not handled by this controller.
std::optional<int> BossCtrl::GetRemindNum(std::string_view name) {
  if (name == RemindName::BossShouhun) return data_ ? data_->CheckShouHunCanAct() : 0;
  if (name == RemindName::BossPersonal) return data_ ? data_->GetCankillPersonalBoss().value_or(0) : 0;
  if (name == RemindName::BossSeal) return data_ ? data_->GetRefreshNum() : 0;
  if (name == RemindName::EquipBoss) {
    if (!data_) return 0;
    // The check may ask for the point state again before the count is read.
    data_->CheckReqEqBossData();
    return data_->GetEquipBossRemind();
  }
  if (name == RemindName::AllServerBoss) return data_ ? data_->GetAllServerRemindData() : 0;
  if (name == RemindName::BossChallenge) return data_ ? data_->GetChallengeBossRemind() : 0;
  if (name == RemindName::SpriteBoss) return data_ ? data_->GetSpriteBossRemind() : 0;
  if (name == RemindName::SealBoss) return data_ ? data_->GetSealBossRemindData() : 0;
  return std::nullopt;
}

// The old and new values are ignored; the key alone decides which reminders are counted again, and
// those counts come from GetRemindNum.
void BossCtrl::RoleDataChangeCallback(int key, std::int64_t, std::int64_t) {
  RemindManager* rm = RemindManager::Instance;
  if (key == OBJ_ATTR::ACTOR_BOSS_VALUE) {
    if (rm) rm->DoRemind(RemindName::BossShouhun);
  } else if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) {
    // Level and circle share a branch: a change of either refreshes the personal boss tab and
    // recounts both the personal and the challenge reminder.
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Boss, TabIndex::boss_personal);
    if (rm) {
      rm->DoRemind(RemindName::BossPersonal);
      rm->DoRemind(RemindName::BossChallenge);
    }
  }
}

// The event carries no arguments, so both fields must be set before it fires. It goes through the
// global event system, not through this controller's own Fire.
void BossCtrl::SetActivityState(int boss_state, int boss_comming_state) {
  Act_State_Change = boss_state;
  Act_BOSS_COMMING_STATE = boss_comming_state;
  GlobalEventSystem::Fire(ActivityEventType::Act_State_Change);
}

// One message type serves many daily counters, and msg.type() picks the setter. Some counters also
// fire an event, with or without the two numbers; a type not listed here is ignored.
void BossCtrl::OnDailyTimeIss(const SCDailyTimeIss& msg) {
  const int maxnum = msg.maxnum();
  const int sy_num = msg.sy_num();
  // Each counter is stored before its event, whose readers ask the getters.
  switch (msg.type()) {
    case LimitTime::ShouHun:
      data_->SetLimitTime(maxnum, sy_num);
      if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BossShouhun);
      if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::BossShouHunView, 0, "recycle_view");
      break;
    case LimitTime::Fuhuo:
      data_->SetFuHuoLimitTime(maxnum, sy_num);
      break;
    case LimitTime::GuildStorage:
      data_->SetGuildTime(maxnum, sy_num);
      Fire(GuildEventType::LimitTime_Storage, maxnum, sy_num);
      break;
    case LimitTime::GuildNSCallNum:
      data_->SetGuildNSCallTime(maxnum, sy_num);
      Fire(GuildEventType::Guild_NS_Call_Time, maxnum, sy_num);
      break;
    case LimitTime::EscortNum:
      // This counter is kept in EscortData instead of the boss model, and is dropped if that does
      // not exist yet.
      if (EscortData::Instance) EscortData::Instance->SetEscortNum(maxnum, sy_num);
      break;
    case LimitTime::HuanHun_normal:
      data_->SetHuanHunTimes(maxnum, sy_num);
      break;
    case LimitTime::RecycleGetRewardNum:
      data_->SetRecycleGetRewardTime(maxnum, sy_num);
      Fire(OtherEventType::RECYCLE_GETREWARD_NUM, maxnum, sy_num);
      break;
    case LimitTime::EnterMountFubenNum:
      data_->SetEnterMountFubenNum(maxnum, sy_num);
      // The same event serves the enter count here and the buy count below, and has no arguments,
      // so a listener has to read both counters again.
      Fire(OtherEventType::MOUNT_FUBEN_NUM);
      break;
    case LimitTime::BuyMountFubenNum:
      data_->SetBuyMountFubenNum(maxnum, sy_num);
      Fire(OtherEventType::MOUNT_FUBEN_NUM);
      break;
    case LimitTime::GoToGuildBossNum:
      data_->SetGoToGuildBossNum(maxnum, sy_num);
      Fire(GuildEventType::Guild_Boss_Goto_Num_BACK);
      break;
    case LimitTime::EnterWuDaoChangNum:
      // This setter takes sy_num alone; the maximum in the message is not kept.
      data_->SetEnterWuDaoChangNum(sy_num);
      Fire(OtherEventType::WUDAOCHANG_NUM);
      break;
    default:
      break;
  }
}

// Replaces the whole list of bosses that can be killed, then refreshes the two boss tabs and the
// map. An empty message stores an empty list.
void BossCtrl::OnAllCankillBossInfo(const SCAllCankillBoosInfo& msg) {
  std::vector<CanKillBossRow> rows;
  for (const CanKillBoss& b : msg.can_kill_boss()) rows.push_back({b.scene_id(), b.boss_id()});
  data_->SetAllCankillBossInfoData(std::move(rows));
  if (ViewManager* vm = ViewManager::Instance) {
    if (XuiBaseView* boss = vm->GetView(ViewName::Boss)) boss->Flush({TabIndex::boss_can_kill, TabIndex::boss_wild});
    vm->FlushView(ViewName::Map, 0, "open");
  }
}

void BossCtrl::OnOpenCommonActivityFuben(const SCOpenCommonActivityFuben& msg) {
  std::vector<ActivityBossRow> rows;
  for (const ActivityBossEntry& e : msg.activity_list()) {
    ActivityBossRow row;
    row.boss_id = e.boss_id();
    row.pos = e.pos();
    // Server text passes through utf8::Valid before it reaches the model, here as in the title and
    // the later content updates.
    row.content = engine::utf8::Valid(e.content());
    row.time = e.remaintime();
    rows.push_back(std::move(row));
  }
  // The window opens before the new data is stored, so the flush at the end is needed for it to
  // show this activity and not what the model held at opening.
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::GuideBoss);
  data_->SetOpenCommonActivityData(msg.activity_id(), engine::utf8::Valid(msg.title()), msg.activity_time(),
                                   std::move(rows));
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::GuideBoss);
}

// Changes a single entry, addressed by position and boss id, and refreshes the window without
// opening it.
void BossCtrl::OnUpdateCommonActivityFuben(const SCUpdateCommonActivityFuben& msg) {
  data_->SetUpdateContent(msg.pos(), msg.boss_id(), engine::utf8::Valid(msg.content()), msg.remaintime());
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::GuideBoss);
}

void BossCtrl::OnPersonalBossData(const SCPersonalBossData& msg) {
  std::vector<BossData::PersonalRecord> records;
  for (const PersonalBossRecord& r : msg.boss_list()) records.push_back({r.boss_pos(), r.enter_time(), r.had_kill()});
  // The records are stored before the reminder runs, because its count is taken from the model.
  data_->SetBossInfoData(records);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::BossPersonal);
  if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::Boss, TabIndex::boss_personal);
}

void BossCtrl::OnBossRemainTime(const SCBossRemainTime& msg) {
  std::vector<BossData::RemainRecord> records;
  for (const BossRemainRecord& r : msg.boss_remian_time_t()) records.push_back({r.boss_id(), r.remain_time()});
  data_->SetAllBossFreshTime(records);
  // The 0 stands where the single-boss handler below passes its boss id, as this message covers
  // many bosses at once.
  Fire(BossEventType::MaoXianBossDataRefreshTime, 0);
}

void BossCtrl::OnSingleBossRemainTime(const SCSingleBossRemainTime& msg) {
  data_->SetCurBossFreshTime(msg.boss_id(), msg.remain_time());
  // A new time starts a new wait, so the mark is removed and the next revival can be announced. If
  // the mark stayed, FlushBossTimeOpenTips would skip this boss from then on.
  boss_had_open.erase(msg.boss_id());
  // The config lookup serves as a test for sprite bosses; for other bosses the reminder count is
  // not touched.
  if (BossData::GetOneSpriteBossCfgByBossId(msg.boss_id()) && RemindManager::Instance)
    RemindManager::Instance->DoRemind(RemindName::SpriteBoss);
  Fire(BossEventType::MaoXianBossDataRefreshTime, msg.boss_id());
}

void BossCtrl::OnWorldBossInfoIss(const SCWorldBossInfoIss& msg) {
  std::vector<WorldBossScene> list;
  for (const WorldBossSceneEntry& e : msg.bossdata()) {
    // A negative count drops this scene alone; the other scenes in the message are still stored.
    if (e.bossnum() < 0) {
      Log("[BossCtrl] world boss scene ", e.sceneid(), " with ", e.bossnum(), " bosses refused");
      continue;
    }
    WorldBossScene s;
    const WorldBossSceneCfg& c = e.config();
    // An absent opening day means day 1, where protobuf's own default would read 0, so presence
    // has to be tested.
    s.openday = c.has_openday() ? c.openday() : 1;
    s.combindDay = c.has_combindday() ? c.combindday() : 0;
    // The two conditions stay empty when they were not sent, which keeps "no condition" apart from
    // a pair of zeros.
    if (c.has_circleorvip()) s.circleOrVip = std::pair{c.circleorvip().first(), c.circleorvip().second()};
    if (c.has_levelorvip()) s.levelOrVip = std::pair{c.levelorvip().first(), c.levelorvip().second()};
    s.teleId = c.teleid();
    s.bossNum = e.bossnum();
    s.configIndex = e.configindex();
    s.sceneId = e.sceneid();
    list.push_back(s);
  }
  // The list replaces the one kept for this boss type, and the event names the type so that
  // listeners can ignore the others.
  data_->SetWorldBossList(msg.bosstype(), std::move(list));
  Fire(BossEventType::WorldBossDataChange, msg.bosstype());
}

void BossCtrl::OnBossRefreshDataChange(const SCBossRefreshData& msg) {
  // Keyed by monster id, so one message's events come in ascending id order.
  std::map<int, BossRefreshRecord> list;
  // A boss id of 0 falls back to the map key: key 205 with id 0 gives 205, while key 205 with id
  // 31 gives a record for 31, still filed under 205.
  for (const auto& [id, e] : msg.bossdata())
    list[id] = BossRefreshRecord{e.bossid() != 0 ? e.bossid() : id, e.refreshtime(), e.cdtime(), e.wabaotime(),
                                 e.wabaocdtime()};
  data_->setBossRefreshTime(msg.bosstype(), list);
  Fire(BossEventType::BossDataRefreshTime, msg.bosstype());
}

// The event passes the type and number that identify the cooldown but not the times, which a
// listener reads back from the model.
void BossCtrl::OnUpDataCdTime(const SCCdTime& msg) {
  data_->setCdTimeByTypeAndId(msg.type(), msg.num(), msg.cdtime(), msg.oldtime());
  Fire(BossEventType::BossCdTimeChange, msg.type(), msg.num());
}

void BossCtrl::OnLuckyRateItem(const SCLuckyRateItem& msg) {
  // Types other than 1 and 2 are dropped before anything is stored, so they neither overwrite the
  // last item nor open the pane.
  if (msg.type() != 1 && msg.type() != 2) return;
  data_->SetLuckyRateInfo({msg.type(), msg.item_id()});
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenLuckyRatePane();
}

void BossCtrl::OnSpriteBossInfoIss(const SCSpriteBossInfoIss& msg) {
  const SpriteBossInfo& i = msg.sprite_boss_info();
  SpriteBossInfoRecord info{i.bought_cnt(), i.rest_cnt(), i.rest_max_cnt(), std::nullopt};
  // The message holds a duration and the model a point in time: with NowTime at 5000 and 120 left,
  // 5120 is stored. An absent value stays nullopt, which differs from a cooldown that ends now.
  if (i.has_real_cd()) info.real_cd = Status::NowTime + i.real_cd();
  data_->SetSpriteBossInfo(info);
  Fire(BossEventType::SpriteBossCntChange);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::SpriteBoss);
}

void BossCtrl::OnShowWaBaoItem(const SCShowWaBaoItem& msg) {
  std::vector<ServerAward> items;
  for (const WaBaoItem& w : msg.wabaodata()) {
    ServerAward a;
    a.type = w.type();
    a.id = w.id();
    a.count = w.count();
    items.push_back(a);
  }
  // The pane is opened without arguments, so the items have to be in the model first.
  data_->SetBossWaBaoItemData(std::move(items));
  if (TipsCtrl::Instance) TipsCtrl::Instance->OpenWaBaoItemPane();
}

void BossCtrl::SendBossDataReq() { SendProtocol(NewProtocol<CSGetAllBossInfoRefesh>()); }

void BossCtrl::SendEnterBossSceneReq(int boss_pos) {
  // The requests with fields follow this pattern: take the message by reference, fill it, and send
  // it before another one is created.
  auto& req = NewProtocol<CSEnterPersonalBossCarbon>();
  req.set_boss_pos(boss_pos);
  SendProtocol(req);
}

void BossCtrl::SendPersonalBossDataReq() { SendProtocol(NewProtocol<CSReqPersonalBossData>()); }

void BossCtrl::EquipBossReq(int oper_type, int fb_idx) {
  auto& req = NewProtocol<::CSEquipBossReq>();
  req.set_oper_type(oper_type);
  req.set_fb_idx(fb_idx);
  SendProtocol(req);
}

void BossCtrl::ReqWaBoss(int monster_model) {
  auto& req = NewProtocol<CSReqDugBoss>();
  req.set_monster_model(monster_model);
  SendProtocol(req);
}

void BossCtrl::ReqMaoXianBossRefreshTime() { SendProtocol(NewProtocol<CSReqBossRefreshTime>()); }

void BossCtrl::ReqWorldBossEnter(int boss_type, int scene_index) {
  auto& req = NewProtocol<CSReqWorldBossEnter>();
  req.set_bosstype(boss_type);
  req.set_sceneindex(scene_index);
  SendProtocol(req);
}

void BossCtrl::ReqWorldBossInfo(int boss_type) {
  auto& req = NewProtocol<CSReqWorldBossInfo>();
  req.set_bosstype(boss_type);
  SendProtocol(req);
}

void BossCtrl::ReqBossRefreshTime(int boss_type) {
  auto& req = NewProtocol<CSBossRefreshTimeReq>();
  req.set_bosstype(boss_type);
  SendProtocol(req);
}

void BossCtrl::SpriteBossOperReq(int type) {
  // Goes through Instance instead of this object, and sends nothing while there is no controller.
  // SpriteBossEnterReq works the same way.
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSSpriteBossOperReq>();
  req.set_type(type);
  Instance->SendProtocol(req);
}

void BossCtrl::SpriteBossEnterReq(int idx) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSSpriteBossEnterReq>();
  req.set_idx(idx);
  Instance->SendProtocol(req);
}

void BossCtrl::ReqGetBossDropLog(int type) {
  auto& req = NewProtocol<CSGetBossDropLogReq>();
  req.set_type(type);
  SendProtocol(req);
}

void BossCtrl::SendGetTeleportText(int tele_id) {
  auto& req = NewProtocol<CSGetTeleportText>();
  req.set_id(tele_id);
  SendProtocol(req);
}

void BossCtrl::SendDigBoss(int type, int boss_index) {
  auto& req = NewProtocol<CSReqDigBoss>();
  req.set_type(type);
  req.set_bossindex(boss_index);
  SendProtocol(req);
}

void BossCtrl::CSReqActivityStateInfo() { SendProtocol(NewProtocol<CSReqActivityState>()); }

void BossCtrl::CheckActivityBossStateReq() { SendProtocol(NewProtocol<CSCheckActivityBossStateReq>()); }

void BossCtrl::CSGetSealBossProgReq(int boss_id) {
  auto& req = NewProtocol<CSGetSealBossProgData>();
  req.set_bossid(boss_id);
  SendProtocol(req);
}

void BossCtrl::CSGetBossRefreshTimeReq(int boss_id) {
  // The leading :: is required, since inside the class the bare name finds this method and not the
  // message type.
  auto& req = NewProtocol<::CSGetBossRefreshTimeReq>();
  req.set_bossid(boss_id);
  SendProtocol(req);
}

void BossCtrl::CSGetVariationBossDataReq() { SendProtocol(NewProtocol<CSGetVariationBossData>()); }

void BossCtrl::BossAsk4HelpReq(int channel) {
  auto& req = NewProtocol<CSBossAsk4HelpReq>();
  req.set_channel_type(channel);
  SendProtocol(req);
}

void BossCtrl::BossGoToHelpReq(int help_idx) {
  auto& req = NewProtocol<CSBossGoToHelpReq>();
  req.set_helpidx(help_idx);
  SendProtocol(req);
}

// Repacks a call for help for the chat, which shows it; the boss model is not involved. Without a
// chat controller the call is dropped.
void BossCtrl::OnSCBossAsk4HelpBack(const SCBossAsk4HelpBack& msg) {
  const BossHelpData& d = msg.data();
  ChatHelpRequest help;
  help.scene_id = d.scene_id();
  help.posX = d.posx();
  help.posY = d.posy();
  help.helpIdx = d.helpidx();
  help.send_time = d.send_time();
  help.channel_type = d.channel_type();
  help.role_id = d.role_id();
  help.name = engine::utf8::Valid(d.name());
  help.sex = d.sex();
  help.vip_lv = d.vip_lv();
  help.super_vip_lv = d.super_vip_lv();
  // The two personalization fields are copied when they were sent; otherwise they keep their
  // defaults, so an absent choice is not mistaken for a sent 0.
  if (d.has_personalization_qipao()) help.personalization_qipao = d.personalization_qipao();
  if (d.has_personalization_head()) help.personalization_head = d.personalization_head();
  if (ChatCtrl::Instance) ChatCtrl::Instance->AddHelpBtnInfo(help);
}
