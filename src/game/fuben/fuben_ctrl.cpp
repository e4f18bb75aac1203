/*
 * Receives the dungeon messages from the server, sends the dungeon requests and owns the dungeon
 * windows. A typical handler writes the message into data_ first and then fires an event, flushes
 * a window or asks for a reminder recount, so that whoever reacts reads the new state. Some values
 * bridge messages: act_id_ and page_ come from the open message and are used by later updates, and
 * sweep_mul_rate_ is kept from the request for its answer. Some windows are made in the
 * constructor, others on first opening, and scene changes open or close those bound to a scene.
 */
#include "game/fuben/fuben_ctrl.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "fuben.pb.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/cross_service_escort/fuben_cross_service_escort_view.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/other_event_type.h"
#include "game/fuben/fuben_event_type.h"
#include "game/fuben/fuben_view/fuben_award_result_views.h"
#include "game/fuben/fuben_view/fuben_inspire_views.h"
#include "game/fuben/fuben_view/fuben_rank_award_views.h"
#include "game/fuben/fuben_view/material_fb_rotate_panel_view.h"
#include "game/fuben/fuben_view/boss_battle_injure_rank_view.h"
#include "game/fuben/fuben_view/xukong_views.h"
#include "game/fuben/fuben_view/story_scene_views.h"
#include "game/fuben/fuben_view/fuben_desc_view.h"
#include "game/fuben/fuben_view/smsz_panel_view.h"
#include "game/fuben/fuben_view/smsz_views.h"
#include "game/fuben/fuben_view/xun_cheng_boss_view.h"
#include "game/activity/activity_event_type.h"
#include "game/boss/boss_ctrl.h"
#include "cross_activity.pb.h"
#include "core/scene_event_type.h"
#include "game/scene/scene_logic.h"
#include "boss.pb.h"
#include "game/fuben/fuben_view/material_fb_list_view.h"
#include "game/guide/guide_hooks.h"
#include "game/magic_city/magic_city_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mount_fuben/mount_fuben_views.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "runtime/status.h"

namespace {

ActivityGuideButton ButtonOf(const ActGuideButton& b) { return {b.btntype(), b.btnparam()}; }

// Turns the open message into one shared record, which goes both to the model and out with the
// event. Texts pass through Valid, so the panel gets well-formed UTF-8.
std::shared_ptr<ActivityGuidePanelRecord> RecordOf(const SCCommonActivityFubenOpen& msg) {
  using engine::utf8::Valid;
  auto r = std::make_shared<ActivityGuidePanelRecord>();
  r->type = msg.type();
  r->actId = msg.id();
  r->title = Valid(msg.title());
  r->remainTitle = Valid(msg.remaintitle());
  r->panel_type = msg.panel_type();
  r->canshu_1 = msg.canshu_1();
  // Seconds left become the client-clock instant the instance ends; a negative count ends now.
  r->remainTime = Status::NowTime + std::max(0, msg.remaintime());
  r->contentTitle = Valid(msg.contenttitle());
  r->contentList.reserve(static_cast<std::size_t>(msg.contentlist_size()));
  for (const std::string& line : msg.contentlist()) r->contentList.push_back(Valid(line));
  r->awardTitle = Valid(msg.awardtitle());
  r->awardList.reserve(static_cast<std::size_t>(msg.awardlist_size()));
  for (const ActGuideAward& a : msg.awardlist()) {
    // A currency or point award shows as the virtual item of its kind.
    const int item_id = a.type() > 0 ? ItemData::GetVirtualItemId(a.type()).value_or(0) : a.id();
    r->awardList.push_back({item_id, a.count(), a.type(), a.id(), a.quality()});
  }
  for (const ActGuideButton& b : msg.btnstypet()) r->btnsTypeT.push_back(ButtonOf(b));
  r->page = msg.subid();
  r->state = msg.state();
  return r;
}

}  // namespace

FubenCtrl::FubenCtrl() {
  // An object that is not the singleton makes no windows and registers nothing; the destructor has
  // the same test.
  if (Instance != this) return;
  // Made before the protocols are registered, because many handlers use data_ without a null
  // check.
  data_ = std::make_unique<FubenData>();
  material_fb_list_view_ = MakeView<MaterialFbListView>();
  fuben_award_result_view1_ = MakeView<FubenAwardResultOneView>();
  fuben_award_result_view2_ = MakeView<FubenAwardResultTwoView>();
  sweep_succ_show_view_ = MakeView<SweepSuccRewardShowView>();
  fuben_cross_service_escort_view_ = MakeView<FubenCrossServiceEscortView>();
  slay_dragon_view_ = MakeView<FubenSlayDragonView>();
  mask_face_view_ = MakeView<FubenMaskFaceView>();
  rotate_panel_view_ = MakeView<MaterialFbRotatePanelView>();
  magic_city_ctrl_ = std::make_unique<MagicCityCtrl>();
  xukong_view_ = MakeView<FuBenXuKongShiLianView>();
  xukong_ranking_view_ = MakeView<XuKongRankingView>();
  injure_rank_view_ = MakeView<BossBattleInjureRankView>();
  smsz_sd_view_ = MakeView<FuBenShiMuSaoZhuSdView>();
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnSceneChangeComplete(); });
  Bind(ActivityEventType::Act_State_Change, [this] {
    // The event carries no state, so it is read from BossCtrl: 1 opens the window, 2 closes it,
    // and an empty or other value does neither.
    const std::optional<int> state = BossCtrl::Instance ? BossCtrl::Instance->Act_State_Change : std::nullopt;
    if (state == 1) OpenXunChengBossView();
    if (state == 2) CloseXunChengBossView();
  });
  // Also the second half of the server's skill message, which OnSCStorySkillInfo turns into this
  // event.
  Bind(OtherEventType::STORY_CAN_USE_SKILL, [this](const std::vector<int>& skills) { OnStoryCanUseSkill(skills); });
  RegisterAllProtocols();
  if (RemindManager* rm = RemindManager::Instance) {
    // One check function serves all three names, and GetRemindNum tells them apart. It goes
    // through Instance instead of capturing this, so a check made when the controller is gone
    // gives 0.
    for (std::string_view name :
         {RemindName::MaterialFbRotate, RemindName::MaterialFbCanEnter, RemindName::RoastPigInTomb})
      rm->RegisterCheckRemind(
          [](std::string_view n) { return FubenCtrl::Instance ? FubenCtrl::Instance->GetRemindNum(n) : 0; }, name);
  }
  RegisterToDelayReq(this);
  // On a new day both data sets are requested again instead of being reset on the client.
  Bind(OtherEventType::PASS_DAY, [this] {
    MaterialFbDataReq();
    TaskSmszTimeReq();
  });
  // The handle is kept so that the destructor can end the subscription, whose callback captures
  // this.
  if (RoleData::Instance)
    role_attr_handle_ = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old) { RoleDataChangeCallback(key, value, old); });
  if (ItemData::Instance)
    bag_handle_ = ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& change) {
      // The entry card matters while runs are left; other item changes do not cause a recount.
      if (data_ && data_->IsMaterialHaveRestCnt() && change.item_id == ConsumeItemIdMap::itFbEnterCard &&
          RemindManager::Instance)
        RemindManager::Instance->DoRemind(RemindName::MaterialFbCanEnter);
    });
  // The guide enters the dungeon with index 1, through the ordinary request.
  AttachGuideAction(kMaterialFbGuide, [this] { EnterMaterialFbReq(1); });
}

FubenCtrl::~FubenCtrl() {
  if (Instance != this) return;
  // The order matters: first the subscriptions, whose callbacks use this and data_, then the
  // windows, and data_ last, so that it still exists while the windows are destroyed.
  role_attr_handle_.Reset();
  bag_handle_.Reset();
  fuben_cross_service_escort_view_.reset();
  // Cancelled before the list is cleared, since its callback works on that same list.
  dying_timer_.Cancel();
  dying_views_.clear();
  smsz_sd_view_.reset();
  xuncheng_boss_view_.reset();
  smsz_view_.reset();
  reward_view_.reset();
  desc_view_.reset();
  story_border_view_.reset();
  story_skill_view_.reset();
  injure_rank_view_.reset();
  xukong_ranking_view_.reset();
  xukong_view_.reset();
  rotate_panel_view_.reset();
  mask_face_view_.reset();
  slay_dragon_view_.reset();
  wu_dao_chang_buff_view_.reset();
  kill_dragon_inspire_view_.reset();
  fuben_mount_fuben_chuansong_view_.reset();
  night_fight_result_view_.reset();
  sweep_succ_show_view_.reset();
  fuben_award_result_view2_.reset();
  fuben_award_result_view1_.reset();
  material_fb_list_view_.reset();
  data_.reset();
}

void FubenCtrl::RegisterAllProtocols() {
  REGISTER_PROTOCOL(SCCommonActivityFubenOpen, OnCommonActivityFubenOpen);
  REGISTER_PROTOCOL(SCCommonActivityFubenClose, OnCommonActivityFubenClose);
  REGISTER_PROTOCOL(SCCommonActivityFubenUpdate, OnCommonActivityFubenUpdate);
  REGISTER_PROTOCOL(SCFinishFuBen, OnFinishFuBen);
  REGISTER_PROTOCOL(SCFubenMonsterNum, OnFubenMonsterNum);
  REGISTER_PROTOCOL(SCRightActivityFubenRestTime, OnRightActivityFubenRestTime);
  REGISTER_PROTOCOL(SCOpenCommonTongGuanData, OnOpenCommonTongGuanData);
  REGISTER_PROTOCOL(SCRemainItems, OnRemainItems);
  REGISTER_PROTOCOL(SCOpenRewardView, OnOpenRewardView);
  REGISTER_PROTOCOL(SCReqSmszSaoDangData, OnReqSmszSaoDangData);
  REGISTER_PROTOCOL(SCSmszSweepResIss, OnSmszSweepResIss);
  REGISTER_PROTOCOL(SCMaterialFbDataIss, OnMaterialFbDataIss);
  REGISTER_PROTOCOL(SCNightFightRankInfoIss, OnNightFightRankInfoIss);
  REGISTER_PROTOCOL(SCSweepFubenSuccIss, OnSweepFubenSucc);
  REGISTER_PROTOCOL(SCMaterialFbRotateDataIss, OnMaterialFbRotateData);
  REGISTER_PROTOCOL(SCMaterialFbRotateResultIss, OnMaterialFbRotateResult);
  REGISTER_PROTOCOL(SCCanBoolEnterNextFloor, OnCanBoolEnterNextFloor);
  REGISTER_PROTOCOL(SCStorySkillInfo, OnSCStorySkillInfo);
  REGISTER_PROTOCOL(SCFubenRankingList, OnFubenRankingList);
}

std::shared_ptr<const ActivityGuidePanelRecord> FubenCtrl::GetFubenInitShowData() const {
  // A null result means there is no model, or that the model holds no record.
  return data_ ? data_->GetFubenInitShowData() : nullptr;
}

// ---- requests ----

void FubenCtrl::MaterialFbDataReq() { SendProtocol(NewProtocol<CSMaterialFbDataReq>()); }

void FubenCtrl::EnterMaterialFbReq(int fb_index) {
  auto& req = NewProtocol<CSEnterOneMaterialFbReq>();
  req.set_fb_index(fb_index);
  SendProtocol(req);
}

void FubenCtrl::SweepMaterialFbReq(int fb_index, int rate) {
  // Kept because OnSweepFubenSucc needs the rate to look up the rewards and takes just the dungeon
  // index from the answer. One rate is held, that of the latest request.
  sweep_mul_rate_ = rate;
  auto& req = NewProtocol<CSSweepMaterialFbReq>();
  req.set_fb_index(fb_index);
  req.set_sweep_mul_rate(rate);
  SendProtocol(req);
}

void FubenCtrl::MaterialFbRotatePanelReq() { SendProtocol(NewProtocol<CSMaterialFbRotatePanelReq>()); }

void FubenCtrl::MaterialFbRotateOperReq(int type) {
  auto& req = NewProtocol<CSMaterialFbRotateOperReq>();
  req.set_type(type);
  SendProtocol(req);
}

void FubenCtrl::TaskSmszTimeReq() { SendProtocol(NewProtocol<CSSmszDayTime>()); }

void FubenCtrl::BuyItem(int buy_type) {
  // This request and those below it, down to SendFubenRankingReq, go through Instance and do
  // nothing without it, so callers need no controller of their own.
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSFubenBuyItem>();
  req.set_buy_type(buy_type);
  Instance->SendProtocol(req);
}

void FubenCtrl::FlushMonster() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSOpenFlushMonster>());
}

void FubenCtrl::GetFubenReward(int reward_pos) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSGetFubenReward>();
  req.set_reward_pos(reward_pos);
  Instance->SendProtocol(req);
}

void FubenCtrl::AddBuyTimes(int type) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSAddBuyTimes>();
  req.set_type(type);
  Instance->SendProtocol(req);
}

void FubenCtrl::KeyPlacement() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSKeyPlacement>());
}

void FubenCtrl::ReqSaoDangSmSz(int oprate_type) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSReqSaoDangSmSz>();
  req.set_oprate_type(oprate_type);
  Instance->SendProtocol(req);
}

void FubenCtrl::OnGuideEnterNextFloor() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSGuideEnterNextFloor>());
}

void FubenCtrl::SendFubenRankingReq(int rankinglist_type) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSFubenRankingReq>();
  // The same type comes back with the list and tells OnFubenRankingList which model to fill.
  req.set_rankinglist_type(rankinglist_type);
  Instance->SendProtocol(req);
}

// Fetches the data behind the three reminders that GetRemindNum answers for: material dungeon
// entries, the rotate panel and the stone tomb.
void FubenCtrl::OnRecvMainRoleInfo() {
  MaterialFbDataReq();
  MaterialFbRotatePanelReq();
  TaskSmszTimeReq();
}

// ---- the activity panel ----

void FubenCtrl::OnCommonActivityFubenOpen(const SCCommonActivityFubenOpen& msg) {
  std::shared_ptr<ActivityGuidePanelRecord> record = RecordOf(msg);
  // Readers of the event may ask the model for the record, so it is stored first.
  data_->SetFubenInitShowData(record);
  Fire(CommonpanelOpenOrCloseEvent::OPEN_PANEL, record);
  // Stays set until the close message arrives.
  is_fuben_opened_ = true;
  const int id = msg.id();
  // The scene is tested before the activity id: in the guild activity scene the notice opens
  // whatever the id is, and the id cases below it are passed over.
  if (Scene::Instance && Scene::Instance->GetSceneId() == kGuildActivitySceneId) {
    if (ViewManager* vm = ViewManager::Instance) {
      vm->Open(ViewName::GongGao);
      vm->FlushView(ViewName::GongGao, 0, "guild_act",
                    nlohmann::json::array({Language::Text("Guild", "GuildActivityDesc")}));
    }
  } else if (id == ACTIVITY_DEFINE_KILLER_DRAGON) {
    OpenKillDragonInspireView();
  } else if (id == ACTIVITY_DEFINE_SECRETTREASURE || id == ACTIVITY_DEFINE_NIFHTFIFHTING) {
    // Folds the target panel away; OnCommonActivityFubenClose sends true to bring it back.
    Fire(MainUIEventType::TARGET_TOGGLE_STATE, false);
    Fire(MainUIEventType::TARGET_CloseWin);
  }
  // Update messages are handled without an activity id of their own, so the id and page are
  // remembered here, in every branch.
  act_id_ = id;
  page_ = msg.subid();
  if (id == ActiveFbID::MountFuben) OpenMountFubenChuanSongView();
}

void FubenCtrl::OnCommonActivityFubenUpdate(const SCCommonActivityFubenUpdate& msg) {
  ActivityGuideUpdateRecord r;
  // The update is first copied into a plain record, which serves both the stored panel record and
  // the event.
  for (const std::string& line : msg.contentlist()) r.contentList.push_back(engine::utf8::Valid(line));
  for (const ActGuideButton& b : msg.btnstypet()) r.btnsTypeT.push_back(ButtonOf(b));
  r.state = msg.state();
  for (const AwardState& s : msg.awardstatet()) r.awardStateT.push_back({s.idx(), s.state()});
  const bool material = act_id_ == ACTIVITY_DEFINE_MATERIAL;
  // When the material dungeon is done, the result window gets the page remembered from the open
  // message.
  if (material && r.state == kMaterialDoneState && fuben_award_result_view1_) fuben_award_result_view1_->SetData(page_);
  // The material dungeon's panel only ever offers the way out.
  if (material) r.btnsTypeT = {ActivityGuideButton{1, 0}};
  // The stored record is changed in place, so a panel that asks for it later starts from the
  // current texts, state and buttons.
  if (const std::shared_ptr<ActivityGuidePanelRecord>& open = data_->GetFubenInitShowData()) {
    // Only lines present in both lists are replaced: with three stored and two sent, the third
    // keeps its text. Surplus new lines and the award states travel in the event alone.
    const std::size_t n = std::min(open->contentList.size(), r.contentList.size());
    for (std::size_t i = 0; i < n; ++i) open->contentList[i] = r.contentList[i];
    open->state = r.state;
    open->btnsTypeT = r.btnsTypeT;
  }
  Fire(CommonpanelOpenOrCloseEvent::FLUSH_PANEL, r);
}

void FubenCtrl::OnCommonActivityFubenClose(const SCCommonActivityFubenClose& /*msg*/) {
  // Closes the windows that an open message may have raised. The close methods accept windows that
  // were never made, so no record of what was opened is needed. The stored panel record, act_id_
  // and page_ are left as they are.
  if (ViewManager* vm = ViewManager::Instance) vm->Close(ViewName::GongGao);
  CloseXukongView();
  CloseKillDragonInspireView();
  CloseMountFubenChuanSongView();
  Fire(CommonpanelOpenOrCloseEvent::CLOSE_PANEL);
  Fire(MainUIEventType::TARGET_TOGGLE_STATE, true);
  is_fuben_opened_ = false;
}

void FubenCtrl::OnFinishFuBen(const SCFinishFuBen& /*msg*/) {}

void FubenCtrl::OnFubenMonsterNum(const SCFubenMonsterNum& /*msg*/) {}

void FubenCtrl::OnRightActivityFubenRestTime(const SCRightActivityFubenRestTime& msg) {
  // Seconds left become an end instant: at NowTime 1000 a value of 90 gives 1090, and -5 gives
  // 1000.
  const double end = Status::NowTime + std::max(0, msg.remaintime());
  const std::shared_ptr<ActivityGuidePanelRecord>& open = data_->GetFubenInitShowData();
  // The stored end moves only if the message is about the activity on the panel. The event goes
  // out either way, with the id for listeners to compare.
  if (open && open->actId == msg.id()) open->remainTime = end;
  Fire(OtherEventType::ACT_FUBEN_REST_TIME, msg.id(), end);
}

void FubenCtrl::OnOpenCommonTongGuanData(const SCOpenCommonTongGuanData& msg) {
  // Just a mount dungeon report with state 1 leads to the result window; the data is stored before
  // the window opens.
  if (msg.activity_id() != ActiveFbID::MountFuben || msg.state() != 1) return;
  data_->SetMountFbData(msg);
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::MountFubenResultView);
}

// ---- stone-tomb dungeon ----

void FubenCtrl::OnRemainItems(const SCRemainItems& msg) {
  data_->SetItemData(msg);
  // The window is made on the first visit to the tomb, so it may still be null here; the stored
  // data waits for its next opening.
  if (smsz_view_ && smsz_view_->IsOpen()) smsz_view_->Flush();
}

void FubenCtrl::OnOpenRewardView(const SCOpenRewardView& msg) {
  // Stored first, because OpenGetRewardView flushes the window at once.
  data_->SetRewardData(msg);
  OpenGetRewardView();
}

void FubenCtrl::OnReqSmszSaoDangData(const SCReqSmszSaoDangData& msg) {
  // The model is updated before the event and the recount, since the reminder's number is worked
  // out from it.
  data_->SetSmszData(msg);
  Fire(FumoEventType::FUBEN_SMSZ_DATA_BACK);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::RoastPigInTomb);
}

void FubenCtrl::OnSmszSweepResIss(const SCSmszSweepResIss& msg) {
  // A result of 0 leads to a fresh request for the tomb data; other results change nothing here.
  if (msg.res() == 0) TaskSmszTimeReq();
}

// ---- material dungeons ----

void FubenCtrl::OnMaterialFbDataIss(const SCMaterialFbDataIss& msg) {
  data_->SetMaterialFbData(msg);
  // The rotate panel's counts come in a message of their own, so they are requested when the model
  // reports that they need refreshing. The event below does not wait for that answer.
  if (data_->IsRotateCntFlush()) MaterialFbRotatePanelReq();
  Fire(MaterialFbEventType::MATERIAL_FB_DATA_CHANGE);
}

void FubenCtrl::OnNightFightRankInfoIss(const SCNightFightRankInfoIss& msg) {
  // Nothing goes into data_ here: the ranking and awards are copied into a record that is handed
  // straight to the result window.
  NightFightResultRecord r;
  r.my_rank = msg.my_rank();
  r.my_score = msg.my_score();
  for (const NightFightRankRow& row : msg.rank_data())
    r.rank_data.push_back({engine::utf8::Valid(row.name()), row.score(), row.lv()});
  for (const ItemAward& a : msg.awards_t()) r.awards_t.push_back({a.id(), a.count(), a.is_bind()});
  OpenNightFightResultV(r);
}

void FubenCtrl::OnSweepFubenSucc(const SCSweepFubenSuccIss& msg) {
  if (fuben_award_result_view2_)
    fuben_award_result_view2_->SetData(data_->GetSweepReward(msg.fb_index(), sweep_mul_rate_));
}

// Shared by the panel data and the spin result, which have the fields used here in common. The
// count is stored before the event and the recount, so both work with the new number.
template <class Msg>
void FubenCtrl::OnRotate(const Msg& msg) {
  data_->SetMaterialFbRotateOwnCnt(msg);
  MaterialRotatePanelData d;
  d.cur_cnt = msg.cur_cnt();
  // Presence counts, not value: the position is copied only if the message has one, so listeners
  // can tell a spin's outcome from plain panel data. In the same way, sent award indexes mean that
  // the displayed pool has changed.
  if (msg.has_awar_pos()) d.awar_pos = msg.awar_pos();
  d.update_show_pool = msg.has_awards_idx();
  Fire(MaterialFbEventType::ROTATE_PANEL_DATA, d);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::MaterialFbRotate);
}

void FubenCtrl::OnMaterialFbRotateData(const SCMaterialFbRotateDataIss& msg) { OnRotate(msg); }

void FubenCtrl::OnMaterialFbRotateResult(const SCMaterialFbRotateResultIss& msg) { OnRotate(msg); }

void FubenCtrl::OnCanBoolEnterNextFloor(const SCCanBoolEnterNextFloor& msg) {
  Fire(OtherEventType::FUBEN_ENTER_CONDITION_BOOL, msg.state());
}

void FubenCtrl::OnSCStorySkillInfo(const SCStorySkillInfo& msg) {
  // Sent on as an event instead of a direct call; the constructor's binding brings it to
  // OnStoryCanUseSkill.
  Fire(OtherEventType::STORY_CAN_USE_SKILL, std::vector<int>(msg.skills().begin(), msg.skills().end()));
}

void FubenCtrl::OnFubenRankingList(const SCFubenRankingList& msg) {
  using engine::utf8::Valid;
  const int type = msg.rankinglist_type();
  // These rows belong to the magic city controller's data, not to data_, and each carries its own
  // award list.
  if (type == FubenRankTypeEnum::XuKong_type) {
    std::vector<MagicCityRankRow> rows;
    for (const FubenRankRow& r : msg.rankinglist_data()) {
      MagicCityRankRow row{r.rank(), Valid(r.player_name()), r.prof(), r.score(), {}};
      // The message's award type differs from AwardRecord, so the fields are copied one by one.
      for (const FbAwardRecord& a : r.awards()) {
        AwardRecord award;
        award.type = a.type();
        award.id = a.id();
        award.count = a.count();
        award.bind = a.bind();
        row.awards.push_back(award);
      }
      rows.push_back(std::move(row));
    }
    // Stored before the flush, so the window redraws from the new list.
    if (magic_city_ctrl_) magic_city_ctrl_->GetData().SetRankingList(std::move(rows), msg.my_rank(), msg.my_score());
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::XukongShiLianRanking);
  } else if (type == FubenRankTypeEnum::Battle_Boss) {
    std::vector<FubenRankRole> rows;
    for (const FubenRankRow& r : msg.rankinglist_data())
      rows.push_back({r.rank(), Valid(r.player_name()), r.score(), r.ranktype()});
    // The list is stored under its type; the player's own rank and score are set separately,
    // before the flush.
    data_->SetRankingData(type, rows);
    data_->SetMyRankingData(msg.my_rank(), msg.my_score());
    if (ViewManager::Instance) ViewManager::Instance->FlushView(ViewName::BossBattleInjureRank);
  } else if (engine::logging::FirstTime("[FubenCtrl] ranking type " + std::to_string(type))) {
    Log("[FubenCtrl] unknown ranking type ", type);
  }
}

int FubenCtrl::GetRemindNum(std::string_view name) const {
  // No data and an unknown name both give 0, which means no reminder.
  if (!data_) return 0;
  if (name == RemindName::MaterialFbRotate) return data_->GetMaterialRotateRemind();
  if (name == RemindName::MaterialFbCanEnter) return data_->GetMaterialEnterRemind();
  if (name == RemindName::RoastPigInTomb) return data_->GetSmszRemind();
  return 0;
}

void FubenCtrl::RoleDataChangeCallback(int key, std::int64_t /*new_value*/, std::int64_t old_value) {
  RemindManager* rm = RemindManager::Instance;
  // A new level or circle may open dungeons, so both reminders are counted again, but just while
  // material runs are left. Without any, the change falls through to the VIP tests, which do not
  // match these keys.
  if (data_ && data_->IsMaterialHaveRestCnt() && (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE)) {
    if (rm) {
      rm->DoRemind(RemindName::MaterialFbCanEnter);
      rm->DoRemind(RemindName::RoastPigInTomb);
    }
  } else if (key == OBJ_ATTR::ACTOR_VIP_FLAG) {
    // A changed VIP flag asks the server for both data sets again instead of adjusting them
    // locally.
    MaterialFbDataReq();
    TaskSmszTimeReq();
  } else if (key == OBJ_ATTR::ACTOR_VIP_GRADE && old_value <= FubenData::GetMaterialRotateNeedVip()) {
    if (rm) rm->DoRemind(RemindName::MaterialFbRotate);
  }
}

// ---- windows ----

void FubenCtrl::OpenMaterialFbListView() {
  if (material_fb_list_view_) material_fb_list_view_->Open();
}

void FubenCtrl::OpenNightFightResultV(const NightFightResultRecord& data) {
  // Made on first use and then kept. The record is set before opening, and the flush makes a
  // window that was already open show the new result.
  if (!night_fight_result_view_) night_fight_result_view_ = MakeView<NightFightResultView>();
  night_fight_result_view_->SetViewData(data);
  night_fight_result_view_->Open();
  night_fight_result_view_->Flush();
}

void FubenCtrl::OpenMountFubenChuanSongView() {
  if (!fuben_mount_fuben_chuansong_view_) fuben_mount_fuben_chuansong_view_ = MakeView<FubenMountFubenChuanSongView>();
  fuben_mount_fuben_chuansong_view_->Open();
}

void FubenCtrl::CloseMountFubenChuanSongView() {
  // The window exists only after a first opening, so closing one that was never made does nothing.
  if (fuben_mount_fuben_chuansong_view_) fuben_mount_fuben_chuansong_view_->Close();
}

void FubenCtrl::OpenCrossServiceEscort() {
  if (fuben_cross_service_escort_view_) fuben_cross_service_escort_view_->Open();
}

void FubenCtrl::CloseCrossServiceEscort() {
  if (fuben_cross_service_escort_view_) fuben_cross_service_escort_view_->Close();
}

void FubenCtrl::OpenKillDragonInspireView() {
  if (!kill_dragon_inspire_view_) kill_dragon_inspire_view_ = MakeView<FubenSlayDragonInspireView>();
  kill_dragon_inspire_view_->Open();
}

void FubenCtrl::CloseKillDragonInspireView() {
  if (kill_dragon_inspire_view_) kill_dragon_inspire_view_->Close();
}

void FubenCtrl::OpenWuDaoChangBuffView() {
  if (!wu_dao_chang_buff_view_) wu_dao_chang_buff_view_ = MakeView<FubenWuDaoChangBuffView>();
  wu_dao_chang_buff_view_->Open();
}

void FubenCtrl::CloseWuDaoChangBuffView() {
  if (wu_dao_chang_buff_view_) wu_dao_chang_buff_view_->Close();
}

void FubenCtrl::OpenShiMuSaoZhuView() {
  // Made first and then opened by name through ViewManager, unlike the windows opened directly
  // through their pointer; without a ViewManager it stays closed.
  if (!smsz_view_) smsz_view_ = MakeView<FuBenShiMuSaoZhuView>();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::SmszView);
}

void FubenCtrl::CloseShiMuSaoZhuView() {
  if (smsz_view_ && smsz_view_->IsOpen()) smsz_view_->Close();
}

void FubenCtrl::OpenXunChengBossView() {
  if (!xuncheng_boss_view_) xuncheng_boss_view_ = MakeView<XunChengBossView>();
  xuncheng_boss_view_->Open();
}

void FubenCtrl::CloseXunChengBossView() {
  if (xuncheng_boss_view_ && xuncheng_boss_view_->IsOpen()) xuncheng_boss_view_->Close();
}

void FubenCtrl::OpenXukongView() {
  if (xukong_view_) xukong_view_->Open();
}

void FubenCtrl::CloseXukongView() {
  if (xukong_view_ && xukong_view_->IsOpen()) xukong_view_->Close();
}

void FubenCtrl::OnSceneChangeComplete() {
  // Every test has a closing branch, so leaving a scene takes its window down without a separate
  // leave event. Closing a window that is not open does nothing.
  if (SceneLogic::GetFubenType() == FubenType::ShiMuSaoZhu) {
    OpenShiMuSaoZhuView();
  } else {
    CloseShiMuSaoZhuView();
  }
  if (SceneLogic::GetFubenType() == FubenType::XuKongShop) {
    OpenXukongView();
  } else {
    CloseXukongView();
  }
  // Chosen by scene id instead of dungeon type, so it is independent of the two windows above.
  if (Scene::Instance && FuBenDescView::HasDesc(Scene::Instance->GetSceneId())) {
    OpenDescShowView();
  } else {
    CloseDescShowView();
  }
}

template <class T>
void FubenCtrl::Destroy(ViewPtr<T>& view) {
  // Closes the view at once but deletes it later, from a timer, so a close that starts inside the
  // view's own code does not delete the object under it. The move leaves the member null, and the
  // next opening builds a new view.
  if (!view) return;
  view->Close();
  dying_views_.push_back(std::move(view));
  // One timer serves every view that is queued before it fires.
  if (!dying_timer_.Active())
    dying_timer_ = TimerHandle(GlobalTimerQuest::AddDelayTimer(
        [this] {
          // Cancelled so that Active() is false again and the next Destroy call can start a new
          // timer.
          dying_timer_.Cancel();
          dying_views_.clear();
        },
        0));
}

StorySceneSkillView* FubenCtrl::OpenStorySceneSkillView() {
  if (!story_skill_view_) story_skill_view_ = MakeView<StorySceneSkillView>();
  story_skill_view_->Open();
  // The pointer stays owned by story_skill_view_. Callers must not keep it past
  // CloseStorySceneSkillView, which queues the view for deletion.
  return story_skill_view_.get();
}

void FubenCtrl::CloseStorySceneSkillView() { Destroy(story_skill_view_); }

void FubenCtrl::OpenStorySceneBorderView() {
  if (!story_border_view_) story_border_view_ = MakeView<StorySceneBorderView>();
  story_border_view_->Open();
}

void FubenCtrl::CloseStorySceneBorderView() { Destroy(story_border_view_); }

void FubenCtrl::OnStoryCanUseSkill(const std::vector<int>& skills) {
  // An empty list opens nothing, and it does not close a skill window that is already open.
  if (skills.empty()) return;
  OpenStorySceneBorderView();
  // The skills and the tip travel as flush parameters, so a repeated event updates the same window
  // instead of making another.
  if (StorySceneSkillView* v = OpenStorySceneSkillView())
    v->Flush(0, "skill", nlohmann::json{{"skills", skills}, {"tip", Language::Text("Fuben", "StorySkillTip")}});
}

void FubenCtrl::OpenGetRewardView() {
  if (!reward_view_) reward_view_ = MakeView<FubenRewardView>();
  reward_view_->Open();
  // Needed for a window that is already open, so that the newly stored rewards appear.
  reward_view_->Flush();
}

void FubenCtrl::OpenDescShowView() {
  // CloseDescShowView leaves the pointer null, so a set pointer means the window has been opened
  // and not closed through here. Going from one described scene to another therefore keeps the
  // same window.
  if (desc_view_) return;
  desc_view_ = MakeView<FuBenDescView>();
  desc_view_->Open();
}

void FubenCtrl::CloseDescShowView() { Destroy(desc_view_); }

void FubenCtrl::NotBuilt(std::string_view window) {
  // The key holds the window's name, so each window is logged once, however often it is asked for.
  const std::string key = "[FubenCtrl] not built " + std::string(window);
  if (engine::logging::FirstTime(key)) Log("[FubenCtrl] ", window, " is not part of this client yet");
}
