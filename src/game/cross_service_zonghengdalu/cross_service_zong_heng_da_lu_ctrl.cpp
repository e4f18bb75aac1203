/*
 * Connects the server, the land-war model and the windows. Requests leave through one Send helper;
 * message handlers write the model first and fire their event afterwards, so a listener that reads
 * the model finds the new values. The constructor creates the model, then the views, then binds
 * the login event, the red-dot checks, the message handlers and the boss tip timer. The destructor
 * drops the views before the model. The scene questions are static and need no controller
 * instance.
 */
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_ctrl.h"

#include <algorithm>
#include <string>

#include "config/named_tables.h"
#include "config/server_tables.h"
#include "core/login_event_type.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/activity/activity_ctrl.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_activity/cross_activity/cross_scene_ids.h"
#include "game/cross_service_activity/cross_service_event.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_activity_view.h"
#include "game/cross_service_zonghengdalu/cross_service_zong_heng_da_lu_rank_view.h"
#include "game/cross_service_zonghengdalu/win/cross_service_endless_train_view.h"
#include "game/cross_service_zonghengdalu/win/cross_service_zong_heng_da_lu_boss_view.h"
#include "game/cross_service_zonghengdalu/win/cross_service_zong_heng_da_lu_help_views.h"
#include "game/cross_service_zonghengdalu/win/cross_zong_heng_da_lu_cong_lin_views.h"
#include "game/cross_service_zonghengdalu/win/cross_zong_heng_da_lu_gong_chen_left_view.h"
#include "game/cross_service_zonghengdalu/win/cross_zong_heng_da_lu_team_left_view.h"
#include "game/cross_service_zonghengdalu/win/zhong_heng_da_lu_boss_refresh_tips_view.h"
#include "game/cross_service_zonghengdalu/win/mainui_cross_zongheng_wa_kuang_btn.h"
#include "game/cross_service_zonghengdalu/win/zhong_heng_da_lu_npc_upload_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/time/time_ctrl.h"

namespace {
// N is deduced from the argument, so the scene lists of 32, 18 and 9 ids share this one search.
template <std::size_t N>
bool In(const std::array<int, N>& set, int id) {
  return std::find(set.begin(), set.end(), id) != set.end();
}

// Without role data every attribute reads as 0, which ends CheckBossRefreshTip at its first test.
std::int64_t Attr(int key) { return RoleData::Instance ? RoleData::Instance->GetAttr(key) : 0; }

// Gives no value when the table is missing, is not an object or has no openDay; the boss tip then
// stays closed instead of treating the day as 0.
std::optional<int> OpenDay() {
  TablePtr cfg = NamedTables::Get("CrossZongHengDaLuActivityOpenCfg");
  if (!cfg || !cfg->is_object() || !cfg->contains("openDay")) return std::nullopt;
  return ReadInt((*cfg)["openDay"]);
}
}  // namespace

// The scene layer is asked first, and its yes holds whatever scene_id is. Inside a land-war scene
// id 1 gives true; elsewhere the list decides, so 1 gives false and 5 gives true.
bool CrossServiceZongHengDaLuCtrl::IsZongHengDaLuMap(int scene_id) {
  if (Scene::Instance && Scene::Instance->IsZongHengDaLuScene()) return true;
  return In(ZongHengDaluCrossMapList, scene_id);
}

// Scene 5 is on the map list and not on the ordinary revive list, so it gives true; 154 is on both
// and gives false.
bool CrossServiceZongHengDaLuCtrl::IsUseZongHengDaLuFuHuo(int scene_id) {
  return IsZongHengDaLuMap(scene_id) && !In(ZongHengDaluCommonlyFuHuo, scene_id);
}

bool CrossServiceZongHengDaLuCtrl::IsHideLeftPanelScene(int scene_id) {
  return In(ZongHengDaluCrossHideLeftPanel, scene_id);
}

bool CrossServiceZongHengDaLuCtrl::IsShowBaoXiang(int scene_id) {
  TablePtr cfg = NamedTables::Get("CrossTreasureCfg");
  if (!cfg || !cfg->is_object() || !cfg->contains("sceneIdList")) return false;
  // A list that cannot be read counts as no chest in any scene.
  const std::optional<std::vector<int>> ids = ReadIntList((*cfg)["sceneIdList"]);
  return ids && std::find(ids->begin(), ids->end(), scene_id) != ids->end();
}

bool CrossServiceZongHengDaLuCtrl::IsCrossEndlessTrainScene(int scene_id) {
  return IsCrossTableScene("CrossEndlessTrialsConfig", scene_id);
}

CrossServiceZongHengDaLuCtrl::CrossServiceZongHengDaLuCtrl() {
  // An object that did not become the singleton stops here, with no model, views, handlers or
  // timer. Its data_ stays null, which is why GetRemindNum tests it.
  if (Instance != this) return;
  // The model must exist before the protocol handlers are registered, because they use data_
  // without a null check.
  data_ = std::make_unique<CrossServiceZongHengDaLuData>();
  strategy_view_ = MakeView<CrossServiceZongHengDaLuView>();
  activity_view_ = MakeView<CrossServiceZongHengDaLuActivityView>();
  awards_view_ = MakeView<CrossServiceZongHengDaLuAwardsView>();
  rank_view_ = MakeView<CrossServiceZongHengDaLuRankView>();
  cong_lin_left_view_ = MakeView<CrossZongHengDaLuCongLinLeftView>();
  cong_lin_view_ = MakeView<CrossZongHengDaLuCongLinView>();
  gong_chen_view_ = MakeView<CrossZongHengDaLuGongChenLeftView>();
  team_left_view_ = MakeView<CrossZongHengDaLuTeamLeftView>();
  boss_view_ = MakeView<CrossServiceZongHengDaLuBossView>();
  help_view_ = MakeView<CrossServiceZongHengDaLuHelpView>();
  boss_tip_view_ = MakeView<ZhongHengDaLuBossRefreshTipsView>();
  upload_view_ = MakeView<ZhongHengDaLuNpcUploadView>();
  wa_kuang_btn_ = MakeView<MainuiCrossZonghengWaKuangBtn>();
  endless_view_ = MakeView<CrossServiceEndlessTrainView>();
  cd_tip_view_ = MakeView<EndlessTrainCdTipView>();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // Both names share one function that branches on the name. If the RemindManager does not exist
  // yet at this point, neither check is registered, so it has to be created before this
  // controller.
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                 RemindName::ZongHengDaLu);
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                 RemindName::ZongHengDaLu_Mineral);
  }
  REGISTER_PROTOCOL(SCCongLinExChangeInfo, OnCongLinExChangeInfo);
  REGISTER_PROTOCOL(SCZongHengDaLuRankInfo, OnZongHengDaLuRankInfo);
  REGISTER_PROTOCOL(SCZongHengDaLuRankGiftInfo, OnZongHengDaLuRankGiftInfo);
  REGISTER_PROTOCOL(SCZongHengDaLuRoleDataInfo, OnZongHengDaLuRoleDataInfo);
  REGISTER_PROTOCOL(SCZongHengDaLuBaoXiangInfo, OnZongHengDaLuBaoXiangInfo);
  REGISTER_PROTOCOL(SCZongHengDaLuCityGateHp, OnZongHengDaLuCityGateHp);
  REGISTER_PROTOCOL(SCZongHengDaLuCityCampInfo, OnZongHengDaLuCityCampInfo);
  REGISTER_PROTOCOL(SCZongHengDaLuSmallMapData, OnSCZongHengDaLuSmallMapData);
  REGISTER_PROTOCOL(SCZongHengDaLuCityCampRankInfo, OnZongHengDaLuCityCampRankInfo);
  REGISTER_PROTOCOL(SCZongHengDaLuMyMineralData, OnSCZongHengDaLuMyMineralData);
  REGISTER_PROTOCOL(SCZongHengDaLuMineralState, OnSCZongHengDaLuMineralState);
  REGISTER_PROTOCOL(SCCrossEndlessTrainInfoIss, OnCrossEndlessTrainInfoIss);
  REGISTER_PROTOCOL(SCCrossEndlessTrainBossStateIss, OnCrossEndlessTrainBossStateIss);
  boss_tip_timer_ = GlobalTimerQuest::AddRunQuest([this] { CheckBossRefreshTip(); }, kBossTipCheck);
}

// The model goes last, so a view that is still being torn down can reach it through GetData.
CrossServiceZongHengDaLuCtrl::~CrossServiceZongHengDaLuCtrl() {
  strategy_view_.reset();
  activity_view_.reset();
  cong_lin_left_view_.reset();
  cong_lin_view_.reset();
  team_left_view_.reset();
  help_view_.reset();
  boss_view_.reset();
  boss_tip_view_.reset();
  awards_view_.reset();
  rank_view_.reset();
  gong_chen_view_.reset();
  upload_view_.reset();
  wa_kuang_btn_.reset();
  endless_view_.reset();
  cd_tip_view_.reset();
  data_.reset();
}

// The two requests with type 0 only query. The answers fill the model and run the two red-dot
// checks, so the dots can be right before any window has been opened.
void CrossServiceZongHengDaLuCtrl::OnRecvMainRoleInfo() {
  GetCongLinExChangeNum();
  SendGetZongHengDaLuCampRankData();
  SendZongHengDaLuRankGift(0);
  SendCSOperZongHengMyMineral(0);
}

// The result is a flag and not a count: with both the personal and the camp gift claimable it is
// still 1.
int CrossServiceZongHengDaLuCtrl::GetRemindNum(std::string_view name) const {
  if (!data_) return 0;
  if (name == RemindName::ZongHengDaLu) {
    const ZongHengDaLuRankGift g = data_->GetZongHengDaLuRankGiftData();
    // A gift needs a positive rank as well as state 1. Rank 3 with state 1 lights the dot; rank 0
    // with state 1 does not.
    return (g.myRankNum > 0 && g.myRankGiftState == 1) || (g.myTeamRankNum > 0 && g.myTeamRankState == 1) ? 1 : 0;
  }
  // The mineral record is empty until the server has sent one, and that counts as nothing to
  // claim.
  if (name == RemindName::ZongHengDaLu_Mineral)
    return data_->myMineralData && data_->myMineralData->getState == 1 ? 1 : 0;
  return 0;
}

void CrossServiceZongHengDaLuCtrl::CheckOpenActivity() {
  const std::optional<ZongHengDaLuActSchedule> running = CrossServiceZongHengDaLuData::GetActOpenStateInfo();
  // The stored id survives a gap with no activity. If 4 runs, ends and runs again, the second run
  // does nothing here; if 5 follows 4, the tips are asked again.
  if (!running || running->id == open_act_id_) return;
  // Stored before the tips are asked, and also when ActivityCtrl is absent, so each change is
  // handled once and not retried on the next call.
  open_act_id_ = running->id;
  // Asked for its side effect on the two-activities notice only.
  if (ActivityCtrl::Instance) (void)ActivityCtrl::Instance->IsCanShowActivityTips();
}

// Passes the cheap player and window tests first, then the day, level and table tests, and last
// compares the current minute with the refresh times.
void CrossServiceZongHengDaLuCtrl::CheckBossRefreshTip() {
  if (Attr(OBJ_ATTR::PROP_ACTOR_CROSS_FLAG) == 0) return;
  if (MainuiCtrl::Instance && MainuiCtrl::Instance->GetSimpleModel()) return;
  const std::int64_t circle = Attr(OBJ_ATTR::ACTOR_CIRCLE);
  const std::int64_t level = Attr(OBJ_ATTR::CREATURE_LEVEL);
  const int open_server_day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  // One clock reading serves both the time of day and the date, so the two cannot fall on
  // different sides of midnight.
  const std::int64_t now = TimeCtrl::ServerNowSeconds();
  const TimeCtrl::ClockTime clock = TimeCtrl::ClockOf(now);
  const std::int64_t day = TimeCtrl::ZeroTimeOf(now);
  // A new midnight empties the list of announced times, so the same refresh minutes can be
  // announced again. This comes before the tests below, so the date is kept up to date even for a
  // player who does not qualify yet.
  if (day != boss_tip_day_) {
    boss_tip_day_ = day;
    boss_tip_told_.clear();
  }
  const std::optional<int> open_day = OpenDay();
  // The limits are inclusive. With openDay 5, server day 4 stops here and day 5 goes on; circle 10
  // with level 300 is just enough.
  if (!open_day || *open_day > open_server_day || circle < 10 || level < 300) return;
  TablePtr rows = NamedTables::Get("CrossServerZongHengDaLuBossCfg");
  if (!rows || !rows->is_array() || rows->empty() || !(*rows)[0].is_object() || !(*rows)[0].contains("refreshTime"))
    return;
  // Only the first row's times are read; refresh times in later rows have no effect on the tip.
  const nlohmann::json& times = (*rows)[0]["refreshTime"];
  if (!times.is_array()) return;
  for (const nlohmann::json& t : times) {
    const std::optional<std::pair<int, int>> hm = ReadIntPair(t);
    // The match is on the whole minute. An entry of 12 and 30 fits from 12:30:00 to 12:30:59, and
    // a player who qualifies only at 12:31 gets no late tip for it. Entries that do not read as a
    // pair are skipped.
    if (!hm || hm->first != clock.hour || hm->second != clock.minute) continue;
    // At one check every 3 seconds a minute is seen about 20 times. The insert succeeds only the
    // first time, so the tip opens once, also when the table lists the same time twice. The time
    // counts as announced even if there is no ViewManager to open the window.
    if (!boss_tip_told_.insert(*hm).second) continue;
    if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::ZhongHengDaLuBossRefreshTipsView);
  }
}

// ---- requests ----

namespace {
// The caller names Msg and passes a lambda that sets its fields; requests without fields pass an
// empty one. Everything must be set inside fill, since the message is sent as soon as it returns.
template <class Msg, class Fill>
void Send(CrossServiceZongHengDaLuCtrl& ctrl, Fill fill) {
  auto& req = ctrl.NewProtocol<Msg>();
  fill(req);
  ctrl.SendProtocol(req);
}
}  // namespace

void CrossServiceZongHengDaLuCtrl::GetCongLinExChangeNum() {
  Send<CSReqGetCongLinExChangeNum>(*this, [](auto&) {});
}
void CrossServiceZongHengDaLuCtrl::SendCongLinExChangeNum(int type) {
  Send<CSReqSendCongLinExChangeNum>(*this, [type](auto& m) { m.set_type(type); });
}
void CrossServiceZongHengDaLuCtrl::GetZongHengDaLuRank(int type) {
  Send<CSReqSendZongHengDaLuRank>(*this, [type](auto& m) { m.set_type(type); });
}
// A claim changes nothing locally. The gift states in the model, and with them the red dot, move
// only when OnZongHengDaLuRankGiftInfo stores a server message.
void CrossServiceZongHengDaLuCtrl::SendZongHengDaLuRankGift(int type) {
  Send<CSReqSendZongHengDaLuRankGift>(*this, [type](auto& m) { m.set_type(type); });
}
void CrossServiceZongHengDaLuCtrl::SendGetZongHengDaLuRoleData() {
  Send<CSReqGetZongHengDaLuRoleData>(*this, [](auto&) {});
}
void CrossServiceZongHengDaLuCtrl::SendGetZongHengDaLuCampData() {
  Send<CSReqGetZongHengDaLuCampData>(*this, [](auto&) {});
}
void CrossServiceZongHengDaLuCtrl::SendGetZongHengSmallMapData() {
  Send<CSReqGetZongHengSmallMapData>(*this, [](auto&) {});
}
void CrossServiceZongHengDaLuCtrl::SendGetZongHengDaLuCampRankData() {
  Send<CSReqGetZongHengDaLuCampRankData>(*this, [](auto&) {});
}
// As with the rank gift, claiming leaves the model alone until OnSCZongHengDaLuMyMineralData
// brings the new state.
void CrossServiceZongHengDaLuCtrl::SendCSOperZongHengMyMineral(int type) {
  Send<CSOperZongHengMyMineral>(*this, [type](auto& m) { m.set_type(type); });
}
void CrossServiceZongHengDaLuCtrl::SendZongHengMineralUpload() {
  Send<CSReqGetZongHengDaLuMineralUpload>(*this, [](auto&) {});
}
void CrossServiceZongHengDaLuCtrl::CrossEndlessTrainInfoReq() {
  Send<CSCrossEndlessTrainInfoReq>(*this, [](auto&) {});
}
void CrossServiceZongHengDaLuCtrl::EnterCrossEndlessTrainReq() {
  Send<CSEnterCrossEndlessTrainReq>(*this, [](auto&) {});
}

// ---- server messages: store, then fire ----

void CrossServiceZongHengDaLuCtrl::OnCongLinExChangeInfo(const SCCongLinExChangeInfo& msg) {
  data_->SetCongLinExchangeNum(msg.exchangenum1(), msg.exchangenum2(), msg.savenum());
  Fire(CrossServiceEvent::CrossServiceCongLinExChangeDataChange);
}

void CrossServiceZongHengDaLuCtrl::OnZongHengDaLuRankInfo(const SCZongHengDaLuRankInfo& msg) {
  // Lists are asked as personal, camp or mineral only; a list of another kind has no reader and
  // is refused like any value out of its range, so no stray list builds up in the model.
  if (msg.type() < 1 || msg.type() > 3) {
    // The key contains the type, so each unknown type is logged once, while every such message is
    // dropped without touching the model or firing the event.
    if (engine::logging::FirstTime("ZongHengDaLu rank type " + std::to_string(msg.type())))
      Log("CrossServiceZongHengDaLuCtrl: rank list of unknown type ", msg.type());
    return;
  }
  // The rows are gathered in a local list and handed over in one move, so the model is not touched
  // while they are being read. A message without entries hands over an empty list and still fires
  // the event.
  std::vector<ZongHengDaLuRankRow> rows;
  rows.reserve(static_cast<std::size_t>(msg.rankarr_size()));
  for (const ZongHengDaLuRankEntry& e : msg.rankarr()) {
    ZongHengDaLuRankRow r;
    // The name is text from outside, so it passes through the UTF-8 check before it is kept; an
    // entry without a name leaves the row's default.
    if (e.has_rolename()) r.roleName = engine::utf8::Valid(e.rolename());
    r.roleId = e.roleid();
    r.teamId = e.teamid();
    r.junGong = e.jungong();
    r.is_simple = e.is_simple();
    r.junShi = e.junshi();
    r.haoYiNum = e.haoyinum();
    r.teamNum = e.teamnum();
    rows.push_back(std::move(r));
  }
  data_->SetZongHengDaLuRank(msg.type(), std::move(rows));
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuRankDataChange);
}

void CrossServiceZongHengDaLuCtrl::OnZongHengDaLuRankGiftInfo(const SCZongHengDaLuRankGiftInfo& msg) {
  const ZongHengDaLuRankGiftData& g = msg.rankgiftdata();
  // The values are matched by position: rank, score and state of the player, then the same three
  // of the camp. Swapping two of the same type would still compile and mix up the standings.
  data_->SetZongHengDaLuRankGiftData(
      {g.myranknum(), g.myscore(), g.myrankgiftstate(), g.myteamranknum(), g.myteamscore(), g.myteamrankstate()});
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuRankGiftDataChange);
  // The check calls GetRemindNum, which reads the gift record, so it has to come after the store
  // above.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ZongHengDaLu);
}

void CrossServiceZongHengDaLuCtrl::OnZongHengDaLuRoleDataInfo(const SCZongHengDaLuRoleDataInfo& msg) {
  const ZongHengDaLuRoleData& r = msg.roledata();
  // Matched by position too: junshi and the three team figures first, then jungong and the
  // player's own three in the same order.
  data_->SetZongHengDaLuRoleData({r.junshi(), r.teamrunknum(), r.teamkill(), r.teammineral(), r.jungong(),
                                  r.myrunknum(), r.mykill(), r.mymineral()});
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuRoleDataChange);
}

void CrossServiceZongHengDaLuCtrl::OnZongHengDaLuBaoXiangInfo(const SCZongHengDaLuBaoXiangInfo& msg) {
  const ZongHengDaLuBaoXiangData& b = msg.baoxianginfo();
  // If the message carries no baoxianginfo, protobuf hands back a default instance, so default
  // values are stored and the event still fires.
  data_->SetBaoXiangInfoData({b.x(), b.y(), b.state()});
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuBaoXiangDataChange);
}

void CrossServiceZongHengDaLuCtrl::OnZongHengDaLuCityGateHp(const SCZongHengDaLuCityGateHp& msg) {
  data_->SetHpInfoData({msg.hpdata().citygatehp(), msg.hpdata().generalhp()});
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuHpDataChange);
}

void CrossServiceZongHengDaLuCtrl::OnZongHengDaLuCityCampInfo(const SCZongHengDaLuCityCampInfo& msg) {
  ZongHengDaLuCampRecord r;
  r.score = msg.campdata().score();
  // The team ids are copied in the order the server sent them.
  r.teamIdArr.assign(msg.campdata().teamidarr().begin(), msg.campdata().teamidarr().end());
  data_->SetCampInfoData(std::move(r));
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuCampDataChange);
}

void CrossServiceZongHengDaLuCtrl::OnSCZongHengDaLuSmallMapData(const SCZongHengDaLuSmallMapData& msg) {
  // This count goes through a static setter and not through data_, unlike the other messages here.
  CrossServiceZongHengDaLuData::SetOpenCampNum(msg.campnum());
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuSmallMapCampNumChange);
}

void CrossServiceZongHengDaLuCtrl::OnZongHengDaLuCityCampRankInfo(const SCZongHengDaLuCityCampRankInfo& msg) {
  // The same entries are stored in two shapes: rankData keeps the message order, campData is
  // looked up by camp id. Rank 1 for camp 4 and rank 2 for camp 7 give two rankData rows, and
  // campData 7 holds rank 2. If a camp came twice, rankData would keep both rows and campData the
  // later one.
  ZongHengDaLuCampRank r;
  for (const ZongHengDaLuCampRankItem& e : msg.campdata().rankdata()) {
    r.rankData.push_back({e.ranknum(), e.campid()});
    r.campData[e.campid()] = {e.ranknum(), e.campid()};
  }
  data_->SetCampRankData(std::move(r));
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuCampRankDataChange);
}

void CrossServiceZongHengDaLuCtrl::OnSCZongHengDaLuMyMineralData(const SCZongHengDaLuMyMineralData& msg) {
  const ZongHengDaLuMyMineralData& m = msg.mymineraldata();
  data_->SetMyMineralData({m.mynum(), m.myteamid(), m.getstate()});
  // The check reads getState from the record stored just above; state 1 lights the mineral dot.
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ZongHengDaLu_Mineral);
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuMyMineralDataBack);
}

void CrossServiceZongHengDaLuCtrl::OnSCZongHengDaLuMineralState(const SCZongHengDaLuMineralState& msg) {
  data_->mineralState = msg.state();
  // The comparison must come before the next line overwrites haveMineral, or a change could no
  // longer be seen. The field is optional: a message without it leaves the stored value alone and
  // counts as no change.
  const bool carrying_changed = msg.has_have_mineral() && msg.have_mineral() != data_->haveMineral;
  if (msg.has_have_mineral()) data_->haveMineral = msg.have_mineral();
  Fire(CrossServiceEvent::CrossServiceZongHengDaLuMineralState);
  // Fired only when the carried state really flipped, so a repeated message with the same value
  // raises just the event above. Both fields are stored by then, so either listener sees the full
  // new state.
  if (carrying_changed) Fire(CrossServiceEvent::CrossServiceZongHengDaLuFindNpc);
}

void CrossServiceZongHengDaLuCtrl::OnCrossEndlessTrainInfoIss(const SCCrossEndlessTrainInfoIss& msg) {
  data_->SetEndlessTrainActState(msg.act_state());
  // The state is stored and also travels with the event, so a listener can use it without asking
  // the model.
  Fire(CrossServiceEvent::EndlessTrainActStateChange, msg.act_state());
}

void CrossServiceZongHengDaLuCtrl::OnCrossEndlessTrainBossStateIss(const SCCrossEndlessTrainBossStateIss& msg) {
  // The setter and the event take the three values in the same order: boss state, drop item, soul
  // body. A change to one call needs the same change in the other and in the listeners.
  data_->SetEndlessTrainBossState(msg.boss_state(), msg.drop_item_i(), msg.soul_body_i());
  Fire(CrossServiceEvent::EndlessTrainBossStateChange, msg.boss_state(), msg.drop_item_i(), msg.soul_body_i());
}
