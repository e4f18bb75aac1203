/*
 * Carries opening-activity traffic between the server, the model in data_ and the screens. Request
 * methods fill one protocol message and send it; reply handlers typically write into data_, then
 * fire a global event and refresh red dots or menu icons, so listeners read the new state. Login
 * and the daily tick send the bulk requests, the daily one asking for several activities only when
 * their tab is open. A separate path remembers a boss target in xinQuTeHuiTrackBossData, and scene
 * changes and teleports decide whether the tracker window opens, stays or closes. The constructor
 * must have created data_ before replies arrive.
 */
#include "game/openserviceacitivity/open_service_acitivity_ctrl.h"

#include "core/login_event_type.h"
#include "core/scene_event_type.h"
#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/boss_event_type.h"
#include "game/events/other_event_type.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/openserviceacitivity/open_server_activity_event_type.h"
#include "game/openserviceacitivity/open_service_acitivity_view.h"
#include "game/openserviceacitivity/xinqutehui/page/xin_qu_te_hui_page5.h"
#include "game/openserviceacitivity/xinqutehui/xin_qu_te_hui_views.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/obj/main_role.h"
#include "game/scene/scene.h"
#include "openserviceacitivity.pb.h"
#include "runtime/format_text.h"
#include "runtime/fun_open_rules.h"

namespace E = OpenServerActivityEventType;

namespace {
// Notes the step on the controller first, then asks RemindManager to recompute the dot. The two
// checks are independent, so the step is noted even when no RemindManager exists, and the other
// way round.
void Remind(std::string_view name) {
  if (OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->NoteStep("remind", name);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(name);
}

// Works like Remind, but for the main screen icon that belongs to a view name.
void Icon(std::string_view view) {
  if (OpenServiceAcitivityCtrl::Instance) OpenServiceAcitivityCtrl::Instance->NoteStep("icon", view);
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(view);
}

// Maps a race type to the red dot of its tab. A type without a dot gives an empty name, which the
// caller has to test before passing it to Remind.
std::string_view RaceRemind(int type) {
  switch (type) {
    case OPEN_ATHLETICS_TYPE::Pet:
      return RemindName::OpenServerPetAth;
    case OPEN_ATHLETICS_TYPE::Attack:
      return RemindName::OpenServerAtkAth;
    case OPEN_ATHLETICS_TYPE::NobelTitle:
      return RemindName::OpenServerNobelAth;
    case OPEN_ATHLETICS_TYPE::Wing:
      return RemindName::OpenServerWingAth;
    case OPEN_ATHLETICS_TYPE::SoulBead:
      return RemindName::OpenServerSoulBeadAth;
    case OPEN_ATHLETICS_TYPE::FightSoul:
      return RemindName::OpenServerFightSoulAth;
    case OPEN_ATHLETICS_TYPE::GodPlate:
      return RemindName::OpenServerGodPlateAth;
    default:
      return {};
  }
}

// Counts as never merged when the merge day count is zero or negative, and also when OtherData
// does not exist yet. The gift request depends on this at login and on the daily tick.
bool NeverMerged() { return !OtherData::Instance || OtherData::Instance->GetCombindDays() <= 0; }

// The names GetRemindNum answers for through the model. The constructor registers from this same
// list, so a name added here is both registered and accepted, but the model must be able to count
// it.
constexpr std::string_view kModelReminds[] = {
    RemindName::OpenServiceGift,       RemindName::OpenServiceBoss,        RemindName::OpenServerPetAth,
    RemindName::OpenServerWingAth,     RemindName::OpenServerAtkAth,       RemindName::OpenServerNobelAth,
    RemindName::OpenServerGodPlateAth, RemindName::OpenServerFightSoulAth, RemindName::OpenServerSoulBeadAth,
    RemindName::OpenServiceCharge,     RemindName::OpenServiceFashion,     RemindName::OpenServiceAllSerConsume,
    RemindName::OpenServiceJvBaoPen,   RemindName::OpenServiceXunBao,      RemindName::OpenServiceChargeInvest};
// These names are registered and also form the XinQuTeHuiView group. Each one needs its own branch
// in CheckXinQuTeHui, because a name without a branch counts as 0 and its dot stays dark.
constexpr std::string_view kOfferReminds[] = {RemindName::XinQuTeHui,        RemindName::XinQuTeHuiBoss,
                                              RemindName::XinQuTeHuiConsume, RemindName::XinQuTeHuiExchange,
                                              RemindName::XinQuTeHuiRebate,  RemindName::XinQuTeHuiRecharge};
}  // namespace

OpenServiceAcitivityCtrl::OpenServiceAcitivityCtrl() {
  // Only the object held in Instance wires itself up. Any other object stays without data, views
  // and subscriptions, and the destructor uses the same test so that it does not tear down the
  // wiring of the real one.
  if (Instance != this) return;
  xinqutehuiCurPage = 0;
  // Has to exist before the protocol handlers are registered, since they use data_ without testing
  // it.
  data_ = std::make_unique<OpenServiceAcitivityData>();
  // The bag's special shortage tip leads to the next bag of a gift ladder on offer.
  if (BagCtrl::Instance)
    BagCtrl::Instance->SetOpenServerGiftLookup([](int gift_type) -> std::optional<int> {
      // The lookup captures nothing and goes through the data singleton at call time. It gives no
      // answer when there is no data or when the gift type has index 0; otherwise it returns the
      // position of the gift that can be had next.
      const OpenServiceAcitivityData* d = OpenServiceAcitivityData::Instance;
      if (!d || d->GetIndexByType(gift_type) == 0) return std::nullopt;
      return d->GetCanGiftDataByType(gift_type).position;
    });
  view_ = MakeView<OpenServiceAcitivityView>();
  buff_tips_ = MakeView<OpenServiceAcitivityBossRankingBuffTips>();
  xinqutehui_view_ = MakeView<XinQuTeHuiView>();
  track_boss_view_ = MakeView<XinQuTeHuiTrackBossView>();
  quick_exchange_view_ = MakeView<QuickExchange2View>();
  invest_award_tips_ = MakeView<OpenServiceChargeInvestAwardTips>();

  // Ties each server message to its handler. A new message needs both a line here and a handler
  // that follows the order used below: model, then listeners.
  REGISTER_PROTOCOL(SCGetOpenServerGift, OnGetOpenServerGift);
  REGISTER_PROTOCOL(SCOpenServerRaceStandardAwardInfo, OnOpenSerAthleticAwardResultIss);
  REGISTER_PROTOCOL(SCOpenServerRaceStandardGiftBack, OnOpenServerRaceStandardGiftBack);
  REGISTER_PROTOCOL(SCOpenServerDailyAthleticRankIss, OnOpenServerDailyAthleticRankIss);
  REGISTER_PROTOCOL(SCOpenSerAthleticRankChangeIss, OnOpenSerAthleticRankChangeIss);
  REGISTER_PROTOCOL(SCSbkFirstWinGuildIss, OnSbkFirstWinGuildIss);
  REGISTER_PROTOCOL(SCOpenServerGuildRedPack, OnSCOpenServerGuildRedPack);
  REGISTER_PROTOCOL(SCOpenServiceChargeInvestDataBack, OnOpenServiceChargeInvestDataBack);
  REGISTER_PROTOCOL(SCOpenSerFashionDataIss, OnOpenSerFashionDataIss);
  REGISTER_PROTOCOL(SCOpenServerXunBaoReward, OnOpenServerXunBaoReward);
  REGISTER_PROTOCOL(SCGetOpenServerXunBaoReward, OnGetOpenServerXunBaoReward);
  REGISTER_PROTOCOL(SCOpenServerJvBaoPen, OnOpenSerJvBaoPenData);
  REGISTER_PROTOCOL(SCOpenSerBossScoreExchData, OnOpenSerBossScoreExchData);
  REGISTER_PROTOCOL(SCOpenSerAllSerConsumeDataIss, OnOpenSerAllSerConsumeDataIss);
  REGISTER_PROTOCOL(SCOpenSerAllSerConsumeGetAwardIss, OnOpenSerAllSerConsumeGetAwardIss);
  REGISTER_PROTOCOL(SCOpenSerCharSpendDataIss, OnOpenSerCharSpendDataIss);
  REGISTER_PROTOCOL(SCOpenSerSpendRandkDataIss, OnOpenSerSpendRandkData);
  REGISTER_PROTOCOL(SCGetBossMsg, OnGetBossMsg);
  REGISTER_PROTOCOL(SCXQTHBossDetail, OnSCXQTHBossDetail);
  REGISTER_PROTOCOL(SCTrackBoss, OnTrackBoss);
  REGISTER_PROTOCOL(SCOpenServerChargeReward, OnOpenServerChargeReward);
  REGISTER_PROTOCOL(SCGetOpenServerChargeReward, OnGetOpenServerChargeReward);
  REGISTER_PROTOCOL(SCOpenSerConsumeData, OnOpenSerConsumeData);
  REGISTER_PROTOCOL(SCOpenSerUpdataConsumeData, OnOpenSerUpdataConsumeData);
  REGISTER_PROTOCOL(SCOpenSerBuyItemData, OnOpenSerBuyItemData);
  REGISTER_PROTOCOL(SCOpenSerBuyItemOneData, OnOpenSerBuyItemOneData);
  REGISTER_PROTOCOL(SCOpenSerItemExchangeData, OnOpenSerItemExchangeData);
  REGISTER_PROTOCOL(SCOpenSerItemExchange, OnOpenSerItemExchange);
  REGISTER_PROTOCOL(SCOpenSerRebateData, OnOpenSerRebateData);
  REGISTER_PROTOCOL(SCOpenSerRebateDataChange, OnOpenSerRebateDataChange);
  REGISTER_PROTOCOL(SCXQTHGiftBagDataIss, OnXQTHGiftBagDataIss);
  REGISTER_PROTOCOL(SCXQTHBuyGiftBagBackIss, OnXQTHBuyGiftBagBackIss);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  // The day tick reruns the whole round of requests, because which tabs are open can differ from
  // one day to the next.
  Bind(OtherEventType::TIME_DAY, [this] { GetAthleticAwarInfo(); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int scene_id, int) { OnSceneChangeComplete(scene_id); });

  if (RemindManager::Instance) {
    // The check functions look up Instance when they are called instead of capturing this, so they
    // return 0 once the controller is gone. A nullopt from GetRemindNum also becomes 0.
    // OpenServiceBoss is the one name registered with the last argument set to true.
    for (std::string_view name : kModelReminds)
      RemindManager::Instance->RegisterCheckRemind(
          [](std::string_view n) { return Instance ? Instance->GetRemindNum(n).value_or(0) : 0; }, name,
          name == RemindName::OpenServiceBoss);
    for (std::string_view name : kOfferReminds)
      RemindManager::Instance->RegisterCheckRemind(
          [](std::string_view n) { return Instance ? Instance->CheckXinQuTeHui(n) : 0; }, name);
    // The group is built from the model's tab table and not from kModelReminds, so a new tab dot
    // has to be entered in both places to be counted and to light the group.
    std::vector<std::string> group;
    for (const auto& r : OpenServiceAcitivityData::TabIndexToRemindName) group.emplace_back(r.remind);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::OpenServiceAcitivityView, std::move(group));
    std::vector<std::string> offers(std::begin(kOfferReminds), std::end(kOfferReminds));
    RemindManager::Instance->SetRemindGroup(RemindGroupName::XinQuTeHuiView, std::move(offers));
  }
  // The callback captures this, so its handle is kept in a member and reset in the destructor. The
  // same holds for the bag callback below.
  if (RoleData::Instance)
    role_attr_change_callback = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old) { RoleDataChangeCallback(key, value, old); });
  if (ItemData::Instance)
    item_data_change_callback =
        ItemData::Instance->NotifyDataChangeCallBack([this](const auto&) { ItemDataChangeCallback(); });
  // Both events carry a number that is ignored here; either one just refreshes the XinQuTeHuiView
  // icon.
  Bind(OperateActivityEventType::OperateActivity_InItdata, [this](int) { UpdataOperateActivity(); });
  Bind(OperateActivityEventType::OperateActivity_Updata, [this](int) { UpdataOperateActivity(); });

  // The unlock row negates the flag: the entry shows while some tab is open.
  FunOpenRules::Set(ViewName::OpenServiceAcitivity, [] {
    // Without data this reports that no tab is visible, which after the negation keeps the entry
    // hidden.
    return !OpenServiceAcitivityData::Instance || OpenServiceAcitivityData::Instance->GetIsAllTabNoVisible();
  });
  FunOpenRules::Set(ViewName::XinQuTeHuiView, [] {
    // This rule is read directly, without negation, so missing data has to give false here to hide
    // the entry, the opposite of the rule above.
    return OpenServiceAcitivityData::Instance && OpenServiceAcitivityData::Instance->CheckXQTHBtn();
  });
  GuideConditions::Set(ClientGuideConditionType::YBAwardFetch, [](const ClientGuideCondition& c) {
    // The condition value can hold several types. Only a 64-bit integer is accepted, as the page
    // number; with any other type the pointer is null and the condition fails.
    const std::int64_t* v = std::get_if<std::int64_t>(&c.value);
    return v && OpenServiceAcitivityData::Instance &&
           OpenServiceAcitivityData::Instance->GetXQTeHuiPageAwardState(static_cast<int>(*v));
  });
  is_openser_athletic_rank_remind = false;
}

OpenServiceAcitivityCtrl::~OpenServiceAcitivityCtrl() {
  // Mirrors the constructor's guard: an object that never became Instance must not clear the rules
  // and conditions registered by the one that did.
  if (Instance != this) return;
  // view_ and invest_award_tips_ are destroyed while data_ still exists; the other views go after
  // it, so their teardown runs without the model. Keep this in mind when moving a line here.
  view_.reset();
  invest_award_tips_.reset();
  data_.reset();
  buff_tips_.reset();
  xinqutehui_view_.reset();
  track_boss_view_.reset();
  quick_exchange_view_.reset();
  role_attr_change_callback.Reset();
  item_data_change_callback.Reset();
  // Pending rank timers captured this in their callbacks. Cancelling them keeps a late one from
  // reaching into a destroyed controller.
  for (QuestHandle h : rank_change_timers_) GlobalTimerQuest::CancelQuest(h);
  rank_change_timers_.clear();
  // These rules and the guide condition live in global tables, so they outlast the controller
  // unless they are removed by hand.
  FunOpenRules::Clear(ViewName::OpenServiceAcitivity);
  FunOpenRules::Clear(ViewName::XinQuTeHuiView);
  GuideConditions::Clear(ClientGuideConditionType::YBAwardFetch);
  // The confirm callback stored in the alert also holds this, so the alert goes down together with
  // the controller.
  alert_.reset();
}

// ======== requests ========

void OpenServiceAcitivityCtrl::GetOpenSerAthleticAwardInfoReq(int act_type) {
  auto& req = NewProtocol<CSGetOpenServerAthleticAwardInfoReq>();
  req.set_act_type(act_type);
  SendProtocol(req);
}

// The reward is chosen by activity type plus index. Nothing is changed locally; the model moves
// only when a server message comes back through a handler.
void OpenServiceAcitivityCtrl::SendGetOpenServerAcitivityRewardReq(int act_type, int reward_index) {
  auto& req = NewProtocol<CSGetOpenServerAcitivityRewardReq>();
  req.set_act_type(act_type);
  req.set_reward_index(reward_index);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::ReqOpenSerRaceStandardReq(int act_type) {
  auto& req = NewProtocol<CSOpenSerRaceStandardReq>();
  req.set_act_type(act_type);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::ReqSingleGetData(int act_type, int index) {
  auto& req = NewProtocol<CSOpenSerRaceStandardAwardReq>();
  req.set_act_type(act_type);
  req.set_index(index);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::BuyOpenSerRaceStandardGiftReq(int act_id, int pos) {
  auto& req = NewProtocol<CSBuyOpenSerRaceStandardGiftReq>();
  req.set_act_id(act_id);
  req.set_pos(pos);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::SendMyRankingListDataReq(int act_type) {
  auto& req = NewProtocol<CSOpenSerDailyAthleticRankReq>();
  req.set_act_type(act_type);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::SendGetOpenServerGiftReq() { SendProtocol(NewProtocol<::CSGetOpenServerGiftReq>()); }

void OpenServiceAcitivityCtrl::SendBuyOpenServerGiftReq(int type, int index) {
  auto& req = NewProtocol<CSBuyOpenServerGiftReq>();
  req.set_type(type);
  req.set_index(index);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::SbkFirstWinGuildReq() { SendProtocol(NewProtocol<CSSbkFirstWinGuildReq>()); }

// Sends a request, although the SC prefix elsewhere marks messages coming from the server.
void OpenServiceAcitivityCtrl::SCGuildRedPack() { SendProtocol(NewProtocol<CSReqGetOpenServerGuildRedPack>()); }

void OpenServiceAcitivityCtrl::OpenServiceChargeInvestReq(int type) {
  auto& req = NewProtocol<CSGetOpenServiceChargeInvestReq>();
  req.set_type(type);
  SendProtocol(req);
}

// One message serves both loading and claiming. The daily tick passes oper_type 0 with no
// position, while BuyFashion passes an operation and a position.
void OpenServiceAcitivityCtrl::GetOpenServerFashionData(int oper_type, std::optional<int> awar_pos) {
  auto& req = NewProtocol<CSGetOpenServerFashionData>();
  req.set_oper_type(oper_type);
  // The field is cleared explicitly when no position is given, so a value from an earlier use
  // cannot go along should NewProtocol hand back a message that was already filled.
  if (awar_pos) req.set_awar_pos(*awar_pos);
  else req.clear_awar_pos();
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::ReqXunBaoInfo() { SendProtocol(NewProtocol<CSReqOpenServerXunBao>()); }

void OpenServiceAcitivityCtrl::GetXunBaoReward(int reward_pos) {
  auto& req = NewProtocol<CSGetOpenServerXunBaoReWard>();
  req.set_reward_pos(reward_pos);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::ReqOpenSerJvBaoPenData() { SendProtocol(NewProtocol<CSOpenSerJvBaoPenReqData>()); }
void OpenServiceAcitivityCtrl::ReqOpenSerJvBaoPenGetAward() { SendProtocol(NewProtocol<CSOpenSerJvBaoPenGetAward>()); }
void OpenServiceAcitivityCtrl::ReqOpenServerBossScoreExc() { SendProtocol(NewProtocol<CSReqOpenServerBossScoreExc>()); }
void OpenServiceAcitivityCtrl::GetOpenServerAllSerConsumeData() {
  SendProtocol(NewProtocol<CSGetOpenServerAllSerConsumeData>());
}

void OpenServiceAcitivityCtrl::GetOpenServerAllSerConsumeAward(int awar_pos) {
  auto& req = NewProtocol<CSGetOpenServerAllSerConsumeAward>();
  req.set_awar_pos(awar_pos);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::SendGetChargeConsumeRankReq(int type) {
  auto& req = NewProtocol<CSOpenSerCharSpendRankDataReq>();
  req.set_type(type);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::GetSpendRankDataReq(int type) {
  auto& req = NewProtocol<CSOpenSerSpendRankReq>();
  req.set_type(type);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::SendGetBossMsgReq() { SendProtocol(NewProtocol<CSGetBossMsgReq>()); }

void OpenServiceAcitivityCtrl::SendGetBossRewardReq(int reward_id, int reward_type) {
  auto& req = NewProtocol<CSGetBossRewardReq>();
  req.set_reward_id(reward_id);
  req.set_reward_type(reward_type);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::GetXQTHBossDetail(int groupIndex, int monsterIndex) {
  auto& req = NewProtocol<CSXQTHBossDetail>();
  req.set_groupindex(groupIndex);
  req.set_monsterindex(monsterIndex);
  SendProtocol(req);
}

// Both callers in this file pass type 0, which is also the one type OnTrackBoss acts on.
void OpenServiceAcitivityCtrl::SendTrackBossReq(int type, int sceneId, int monsterId) {
  auto& req = NewProtocol<CSTrackBossReq>();
  req.set_type(type);
  req.set_sceneid(sceneId);
  req.set_monsterid(monsterId);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::ReqChargeInfo() { SendProtocol(NewProtocol<CSReqOpenServerCharge>()); }

void OpenServiceAcitivityCtrl::GetChargeReward(int reward_pos) {
  auto& req = NewProtocol<CSGetOpenServerChargeReWard>();
  req.set_reward_pos(reward_pos);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::ReqOpenServerConsumeInfo() { SendProtocol(NewProtocol<CSReqOpenServerConsumeInfo>()); }

void OpenServiceAcitivityCtrl::ReqGetOpenServerConsumeGift(int index) {
  auto& req = NewProtocol<CSReqGetOpenServerConsumeGift>();
  req.set_index(index);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::ReqGetOpenServerBuyItemInfo() {
  SendProtocol(NewProtocol<CSReqGetOpenServerBuyItemInfo>());
}

void OpenServiceAcitivityCtrl::ReqGetOpenServerBuyItem(int index, int num) {
  auto& req = NewProtocol<CSReqGetOpenServerBuyItem>();
  req.set_index(index);
  req.set_num(num);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::ReqOpenSerItemExchangeDataReq() {
  SendProtocol(NewProtocol<CSOpenSerItemExchangeDataReq>());
}

void OpenServiceAcitivityCtrl::ReqOpenSerItemExchangeReq(int index, int num) {
  auto& req = NewProtocol<CSOpenSerItemExchangeReq>();
  req.set_index(index);
  req.set_num(num);
  SendProtocol(req);
}

void OpenServiceAcitivityCtrl::ReqGetOpenServerRebate() { SendProtocol(NewProtocol<CSReqGetOpenServerRebate>()); }

void OpenServiceAcitivityCtrl::ReqGetOpenServerRebateGift(int index, int pos) {
  auto& req = NewProtocol<CSReqGetOpenServerRebateGift>();
  req.set_index(index);
  req.set_pos(pos);
  SendProtocol(req);
}

// The leading :: is needed because inside the class the plain name means this method, which hides
// the message type of the same name. CSBuyXQTHGiftReq below needs it for the same reason.
void OpenServiceAcitivityCtrl::CSXQTHGiftDataReq() { SendProtocol(NewProtocol<::CSXQTHGiftDataReq>()); }

void OpenServiceAcitivityCtrl::CSBuyXQTHGiftReq(int idx, int index) {
  auto& req = NewProtocol<::CSBuyXQTHGiftReq>();
  req.set_idx(idx);
  req.set_index(index);
  SendProtocol(req);
}

// ======== handlers: the model first, then the event, the red dots, the icon ========

void OpenServiceAcitivityCtrl::OnGetOpenServerGift(const SCGetOpenServerGift& msg) {
  // The tab state is decided again after the model is filled and before the event, so listeners of
  // the event see both the new gifts and the new visibility. The icon comes last, as its unlock
  // rule depends on which tabs are visible.
  data_->SetOpenServerGiftMsg(msg);
  ReDecideTab(TabIndex::openserviceacitivity_gift);
  GlobalEventSystem::Fire(E::OPENSERVER_GIFT_GIRD_BACK);
  CheckIconOpen();
}

void OpenServiceAcitivityCtrl::OnOpenSerAthleticAwardResultIss(const SCOpenServerRaceStandardAwardInfo& msg) {
  const int type = msg.act_id();
  // The type comes from the server and is checked against the race range before it touches the
  // model. An unknown type is logged and dropped, with no event fired.
  if (type < OPEN_ATHLETICS_TYPE::Pet || type > OPEN_ATHLETICS_TYPE::GodPlate) {
    ErrorLog("[OpenServiceAcitivityCtrl] race result of unknown type ", type);
    return;
  }
  data_->SetOpenServerAcitivityRewardResult(msg);
  // A type can pass the range check and still have no dot of its own; then only the event goes
  // out.
  if (std::string_view name = RaceRemind(type); !name.empty()) Remind(name);
  GlobalEventSystem::Fire(E::OPENSERVER_LEVEL_ATHLETIC, type);
}

void OpenServiceAcitivityCtrl::OnOpenServerRaceStandardGiftBack(const SCOpenServerRaceStandardGiftBack& msg) {
  if (msg.act_id() < OPEN_ATHLETICS_TYPE::Pet || msg.act_id() > OPEN_ATHLETICS_TYPE::GodPlate) {
    ErrorLog("[OpenServiceAcitivityCtrl] race gift of unknown type ", msg.act_id());
    return;
  }
  data_->SetOpenServerRaceGiftData(msg);
  // This event is shared with the gift bag handlers further down. Races pass their act_id and the
  // gift bags pass 0, so a listener can tell the two apart by the argument.
  GlobalEventSystem::Fire(E::OPENSERVER_XQTH_GIFT_BAG_DATA, msg.act_id());
}

void OpenServiceAcitivityCtrl::OnOpenServerDailyAthleticRankIss(const SCOpenServerDailyAthleticRankIss& msg) {
  data_->SetAthleticRankData(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_ATHLETIC_RANK_DATA);
}

void OpenServiceAcitivityCtrl::OnOpenSerAthleticRankChangeIss(const SCOpenSerAthleticRankChangeIss& msg) {
  const int ty = msg.ty();
  // Zero and negative types are logged and dropped before the flag is set, so they leave no trace
  // for the views.
  if (ty <= 0) {
    Log("[OpenServiceAcitivityCtrl] rank change of type ", ty, " ignored");
    return;
  }
  // The flag is raised at once, while the event waits for kRankChangeDelay. Code that reads the
  // flag can therefore see the change before listeners hear of it.
  is_openser_athletic_rank_remind = true;
  // The callback needs its own timer handle, but AddDelayTimer returns it only after the callback
  // has been built. The shared holder bridges that gap: it starts at 0 and is filled when the
  // timer is created.
  auto handle = std::make_shared<QuestHandle>(0);
  *handle = GlobalTimerQuest::AddDelayTimer(
      [this, ty, handle] {
        // The handle leaves the set before the event fires, so rank_change_timers_ holds just the
        // timers still waiting and the destructor cancels no finished one. Several messages in a
        // row each get their own timer and their own event.
        rank_change_timers_.erase(*handle);
        GlobalEventSystem::Fire(E::OPENSERVER_ATHLETIC_RANK_CHANGE, ty);
      },
      kRankChangeDelay);
  rank_change_timers_.insert(*handle);
}

void OpenServiceAcitivityCtrl::OnSbkFirstWinGuildIss(const SCSbkFirstWinGuildIss& msg) {
  // Only the model and the tab state change here. No event is fired, so views that show the winner
  // do not hear of it from this handler.
  data_->SetSbkFirstWinGuild(msg);
  ReDecideTab(TabIndex::openserviceacitivity_lc_zb);
}

void OpenServiceAcitivityCtrl::OnSCOpenServerGuildRedPack(const SCOpenServerGuildRedPack& msg) {
  // The names are collected in a fresh map that then replaces the old one whole, so positions
  // missing from the message disappear and an empty list clears everything. If a position comes
  // twice, the later name wins. Names pass through the UTF-8 helper before they are stored.
  std::map<int, std::string> names;
  for (const OpenServerGuildRedPackEntry& e : msg.datalist()) names[e.pos()] = engine::utf8::Valid(e.guild_name());
  openServerGuildRedPack = std::move(names);
  GlobalEventSystem::Fire(E::OPENSERVER_GUILD_RED_PACK);
}

void OpenServiceAcitivityCtrl::OnOpenServiceChargeInvestDataBack(const SCOpenServiceChargeInvestDataBack& msg) {
  data_->SetOpenServerChargeInvestData(msg);
  Remind(RemindName::OpenServiceChargeInvest);
  GlobalEventSystem::Fire(E::OPENSERVER_CHARGE_INVEST_CHANGE);
}

void OpenServiceAcitivityCtrl::OnOpenSerFashionDataIss(const SCOpenSerFashionDataIss& msg) {
  data_->SetOpenSerFashionData(msg);
  // The step is noted even when there is no view to flush. The fashion tab is refreshed by this
  // direct call and not by a global event.
  NoteStep("flush", std::to_string(TabIndex::openserviceacitivity_fashion));
  if (view_) view_->Flush(TabIndex::openserviceacitivity_fashion);
  Remind(RemindName::OpenServiceFashion);
  ReDecideTab(TabIndex::openserviceacitivity_fashion);
}

void OpenServiceAcitivityCtrl::OnOpenServerXunBaoReward(const SCOpenServerXunBaoReward& msg) {
  data_->SetAllXunBaoRewardState(msg);
  // The full list and the single reward reply below fire the same event, so listeners need just
  // one refresh path and should read the state from the model.
  GlobalEventSystem::Fire(E::OPENSERVER_XUNBAO_CHARGE);
  Remind(RemindName::OpenServiceXunBao);
}

void OpenServiceAcitivityCtrl::OnGetOpenServerXunBaoReward(const SCGetOpenServerXunBaoReward& msg) {
  data_->SetSingleXunBaoRewardState(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_XUNBAO_CHARGE);
  Remind(RemindName::OpenServiceXunBao);
}

void OpenServiceAcitivityCtrl::OnOpenSerJvBaoPenData(const SCOpenServerJvBaoPen& msg) {
  data_->SetJvBaoPenData(msg);
  ReDecideTab(TabIndex::openserviceacitivity_jvbao_pen);
  GlobalEventSystem::Fire(E::OPENSERVER_JVBAOPEN);
  Remind(RemindName::OpenServiceJvBaoPen);
}

void OpenServiceAcitivityCtrl::OnOpenSerBossScoreExchData(const SCOpenSerBossScoreExchData& msg) {
  data_->SetBossScoreData(msg);
  GlobalEventSystem::Fire(E::BossScoreExchData);
}

void OpenServiceAcitivityCtrl::OnOpenSerAllSerConsumeDataIss(const SCOpenSerAllSerConsumeDataIss& msg) {
  data_->SetOpenSerAllSerConsumeData(msg);
  GlobalEventSystem::Fire(E::ALL_SER_CONSUME_GIFT_DATA);
  Remind(RemindName::OpenServiceAllSerConsume);
}

void OpenServiceAcitivityCtrl::OnOpenSerAllSerConsumeGetAwardIss(const SCOpenSerAllSerConsumeGetAwardIss& msg) {
  data_->SetGetOpenSerAllSerConsumeAwardData(msg);
  GlobalEventSystem::Fire(E::ALL_SER_CONSUME_GIFT_DATA);
  Remind(RemindName::OpenServiceAllSerConsume);
}

void OpenServiceAcitivityCtrl::OnOpenSerCharSpendDataIss(const SCOpenSerCharSpendDataIss& msg) {
  data_->SetChargeConsumeRank(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_CHARGE_RANK);
}

void OpenServiceAcitivityCtrl::OnOpenSerSpendRandkData(const SCOpenSerSpendRandkDataIss& msg) {
  data_->SetSpendRankData(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_CONSUME_RANK);
}

void OpenServiceAcitivityCtrl::OnGetBossMsg(const SCGetBossMsg& msg) {
  data_->SetBossMsg(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_NATIONAL_BOSS_DATA);
  Remind(RemindName::XinQuTeHuiBoss);
  // The icon is refreshed as well because the unlock rule for this view asks the model through
  // CheckXQTHBtn, and that answer may change with new data.
  Icon(ViewName::XinQuTeHuiView);
}

void OpenServiceAcitivityCtrl::OnSCXQTHBossDetail(const SCXQTHBossDetail& msg) {
  // Built in a local object so that num_list starts empty; counts of a boss looked at earlier
  // cannot mix with the new ones. Listeners see the finished detail, since it is moved in before
  // the event.
  XinQuTeHuiBossDetail d;
  d.groupIndex = msg.bossdetail().groupindex();
  d.monsterIndex = msg.bossdetail().monsterindex();
  for (const OpenServerNumList& n : msg.bossdetail().num_list()) d.num_list[n.pos()] = n.count();
  xinqutehuiBossDetail = std::move(d);
  GlobalEventSystem::Fire(E::OPENSERVER_XQTH_BOSS_DETAIL);
}

void OpenServiceAcitivityCtrl::OnTrackBoss(const SCTrackBoss& msg) {
  const OpenServerBossTrack& b = msg.bossdata();
  // Only type 0 leads to movement; other types end here without a log line.
  if (b.type() != 0) return;
  MainRole* role = Scene::Instance ? Scene::Instance->GetMainRole() : nullptr;
  if (!role) {
    Log("[OpenServiceAcitivityCtrl] boss track without a main role");
    return;
  }
  // Automatic fighting is switched off before the walk starts. The move end type and the monster
  // id handed to LeaveFor tell it what to fight on arrival.
  role->SetIsAutoFight(false);
  role->LeaveFor(b.sceneid(), b.bossx(), b.bossy(), MoveEndType::FightByMonsterIdAutoFight, b.monsterid());
}

void OpenServiceAcitivityCtrl::OnOpenServerChargeReward(const SCOpenServerChargeReward& msg) {
  data_->SetAllChargeRewardState(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_ADDUP_CHARGE);
  Remind(RemindName::XinQuTeHuiRecharge);
  Icon(ViewName::XinQuTeHuiView);
}

void OpenServiceAcitivityCtrl::OnGetOpenServerChargeReward(const SCGetOpenServerChargeReward& msg) {
  data_->SetSingleChargeRewardState(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_ADDUP_CHARGE);
  Remind(RemindName::XinQuTeHuiRecharge);
  Icon(ViewName::XinQuTeHuiView);
}

void OpenServiceAcitivityCtrl::OnOpenSerConsumeData(const SCOpenSerConsumeData& msg) {
  // Writes one position at a time, so positions the message does not list are not touched by this
  // loop. The spent total is stored before the event, which lets listeners read states and total
  // together.
  for (const OpenServerPosState& s : msg.state_list()) data_->SetConsumeState(s.pos(), s.state());
  data_->SetConsumeNum(msg.gold());
  GlobalEventSystem::Fire(E::OPENSERVER_CONSUME_CHARGE);
  Remind(RemindName::XinQuTeHuiConsume);
}

void OpenServiceAcitivityCtrl::OnOpenSerUpdataConsumeData(const SCOpenSerUpdataConsumeData& msg) {
  data_->SetConsumeState(msg.index(), msg.state());
  GlobalEventSystem::Fire(E::OPENSERVER_CONSUME_CHARGE);
  Remind(RemindName::XinQuTeHuiConsume);
}

void OpenServiceAcitivityCtrl::OnOpenSerBuyItemData(const SCOpenSerBuyItemData& msg) {
  // Only the event follows; buying items refreshes neither a red dot nor an icon here.
  for (const OpenServerNumList& n : msg.num_list()) data_->SetBuyItem(n.pos(), n.count());
  GlobalEventSystem::Fire(E::OPENSERVER_BUYITEM_CHARGE);
}

void OpenServiceAcitivityCtrl::OnOpenSerBuyItemOneData(const SCOpenSerBuyItemOneData& msg) {
  data_->SetBuyItem(msg.index(), msg.num());
  GlobalEventSystem::Fire(E::OPENSERVER_BUYITEM_CHARGE);
}

void OpenServiceAcitivityCtrl::OnOpenSerItemExchangeData(const SCOpenSerItemExchangeData& msg) {
  // Stores the count for each listed position and then hands the whole block to
  // UpdateExchangeData. The event and the dot come after both, so neither works from a
  // half-updated model.
  for (const OpenServerNumList& n : msg.exchangedata().itemexchange_info_t())
    data_->SetExchangeData(n.pos(), n.count());
  data_->UpdateExchangeData(msg.exchangedata());
  GlobalEventSystem::Fire(E::OPENSERVER_EXCHANGE_CHARGE);
  Remind(RemindName::XinQuTeHuiExchange);
}

void OpenServiceAcitivityCtrl::OnOpenSerItemExchange(const SCOpenSerItemExchange& msg) {
  data_->UpdateExchangeData(msg.exchangedata());
  data_->SetExchangeData(msg.item_idx(), msg.item_num());
  GlobalEventSystem::Fire(E::OPENSERVER_EXCHANGE_CHARGE);
  Remind(RemindName::XinQuTeHuiExchange);
}

void OpenServiceAcitivityCtrl::OnOpenSerRebateData(const SCOpenSerRebateData& msg) {
  data_->SetRebateData(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_REBATE_CHARGE);
  Remind(RemindName::XinQuTeHuiRebate);
}

void OpenServiceAcitivityCtrl::OnOpenSerRebateDataChange(const SCOpenSerRebateDataChange& msg) {
  // Changes a single entry, addressed by two indexes, where OnOpenSerRebateData hands over the
  // full message.
  data_->UpdataRebateData(msg.index1(), msg.index2(), msg.state());
  GlobalEventSystem::Fire(E::OPENSERVER_REBATE_CHARGE);
  Remind(RemindName::XinQuTeHuiRebate);
}

void OpenServiceAcitivityCtrl::OnXQTHGiftBagDataIss(const SCXQTHGiftBagDataIss& msg) {
  data_->SetXQTHGiftBagData(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_XQTH_GIFT_BAG_DATA, 0);
}

void OpenServiceAcitivityCtrl::OnXQTHBuyGiftBagBackIss(const SCXQTHBuyGiftBagBackIss& msg) {
  data_->SetXQTHGiftBagData(msg);
  GlobalEventSystem::Fire(E::OPENSERVER_XQTH_GIFT_BAG_DATA, 0);
}

// ======== life ========

std::optional<bool> OpenServiceAcitivityCtrl::IsActOpenByTabIndex(int tab) const {
  // Has three outcomes: open, closed, or no answer when the data is missing or does not know the
  // tab. Callers compare with true, so no answer counts as closed and no request is sent.
  return data_ ? data_->GetOneActOpenState(tab) : std::nullopt;
}

// Recomputes the open state of one tab, for replies whose content can show or hide it.
// SetAllActsOpenStateInfo does this for the whole set on the daily tick.
void OpenServiceAcitivityCtrl::ReDecideTab(int tab) {
  NoteStep("tab", std::to_string(tab));
  data_->SetOneActOpenStateByTabIndex(tab);
}

void OpenServiceAcitivityCtrl::CheckIconOpen() { Icon(ViewName::OpenServiceAcitivity); }

void OpenServiceAcitivityCtrl::UpdataOperateActivity() { Icon(ViewName::XinQuTeHuiView); }

// No value means the name does not belong to this group, while 0 means it does but nothing is
// waiting or the data is missing. Only the registered check function folds both into 0.
std::optional<int> OpenServiceAcitivityCtrl::GetRemindNum(std::string_view name) const {
  for (std::string_view n : kModelReminds)
    if (n == name) return data_ ? data_->GetRemindNumByType(name) : 0;
  return std::nullopt;
}

// Needs one branch for each name in kOfferReminds. Missing data and an unlisted name both give 0.
int OpenServiceAcitivityCtrl::CheckXinQuTeHui(std::string_view name) const {
  if (!data_) return 0;
  if (name == RemindName::XinQuTeHui) return data_->GetXinQuTeHuiTips();
  if (name == RemindName::XinQuTeHuiBoss) return data_->CheckXQTHBoss();
  if (name == RemindName::XinQuTeHuiConsume) return data_->CheckXQTHConsume();
  if (name == RemindName::XinQuTeHuiExchange) return data_->CheckXQTHExchange();
  if (name == RemindName::XinQuTeHuiRebate) return data_->CheckXQTHRebate();
  if (name == RemindName::XinQuTeHuiRecharge) return data_->CheckXQTHRecharge();
  return 0;
}

// Covers only a part of the dots; the others are refreshed by their reply handlers or by attribute
// and bag changes. OpenServiceBoss is in the list because no handler in this file refreshes it.
void OpenServiceAcitivityCtrl::DoAllRemind() {
  for (std::string_view name :
       {RemindName::OpenServiceBoss, RemindName::OpenServerPetAth, RemindName::OpenServiceCharge,
        RemindName::OpenServiceJvBaoPen, RemindName::OpenServiceXunBao, RemindName::OpenServiceFashion})
    Remind(name);
}

void OpenServiceAcitivityCtrl::RoleDataChangeCallback(int key, std::int64_t, std::int64_t) {
  // Each attribute wakes only the dots tied to it: level or circle the pet race, wing experience
  // the wing race, gold the charge and JvBaoPen dots. The old and new values are not looked at, as
  // the model works out the count itself.
  if (key == OBJ_ATTR::CREATURE_LEVEL || key == OBJ_ATTR::ACTOR_CIRCLE) {
    Remind(RemindName::OpenServerPetAth);
  } else if (key == OBJ_ATTR::ACTOR_SWING_EXP) {
    Remind(RemindName::OpenServerWingAth);
  } else if (key == OBJ_ATTR::ACTOR_GOLD) {
    Remind(RemindName::OpenServiceCharge);
    Remind(RemindName::OpenServiceJvBaoPen);
  }
}

void OpenServiceAcitivityCtrl::ItemDataChangeCallback() {
  // Bag changes come often, so the exchange dot is recomputed only while CheckOpenXQTH says the
  // offers are open.
  if (OpenServiceAcitivityData::CheckOpenXQTH()) Remind(RemindName::XinQuTeHuiExchange);
}

void OpenServiceAcitivityCtrl::OnRecvMainRoleInfo() {
  Remind(RemindName::XinQuTeHui);
  SendGetBossMsgReq();
  SbkFirstWinGuildReq();
  ReqOpenServerConsumeInfo();
  ReqGetOpenServerRebate();
  ReqChargeInfo();
  OpenServiceChargeInvestReq(0);
  // The gift data is set up before the gift request is sent, so that the reply is stored into
  // prepared data. Keep the two in this order.
  data_->InitGiftData();
  if (NeverMerged()) SendGetOpenServerGiftReq();
}

void OpenServiceAcitivityCtrl::GetAthleticAwarInfo() {
  namespace T = TabIndex;
  // Must come first: the checks below read the tab states that this call works out. Moved further
  // down, they would decide by the states of the day before.
  data_->SetAllActsOpenStateInfo();
  if (NeverMerged()) SendGetOpenServerGiftReq();
  // Walks the race types by number, so each value from Pet to SoulBead is tried in turn.
  // RaceTabOfType gives the tab of the type, and only races whose tab is open are asked for.
  for (int type = OPEN_ATHLETICS_TYPE::Pet; type <= OPEN_ATHLETICS_TYPE::SoulBead; ++type)
    if (IsActOpenByTabIndex(OpenServiceAcitivityData::RaceTabOfType(type)) == true) ReqOpenSerRaceStandardReq(type);
  GetOpenServerFashionData(0);
  if (IsActOpenByTabIndex(T::openserviceacitivity_charge) == true) ReqChargeInfo();
  SendGetBossMsgReq();
  if (IsActOpenByTabIndex(T::openserviceacitivity_allsrv_consume) == true) GetOpenServerAllSerConsumeData();
  if (IsActOpenByTabIndex(T::openserviceacitivity_jvbao_pen) == true) ReqOpenSerJvBaoPenData();
  if (IsActOpenByTabIndex(T::openserviceacitivity_xunbao) == true) ReqXunBaoInfo();
  CSXQTHGiftDataReq();
  ReqOpenSerItemExchangeDataReq();
  // Rank types count from 1 up to and including MaxCnt. With a MaxCnt of 3, for example, the
  // requests would go out for 1, 2 and 3.
  if (IsActOpenByTabIndex(T::openserviceacitivity_athletic_rank) == true)
    for (int type = 1; type <= OPENSERVER_DAILY_RANK_TYPE::MaxCnt; ++type) SendMyRankingListDataReq(type);
  // Uses what the model holds at this moment, since the requests above are only on their way. Many
  // of the replies refresh their own dots when they arrive.
  DoAllRemind();
}

// Positions count from 1, so group 2 and boss 1 read groups[1].boss_info[0]. Missing data and
// positions out of range return 0, the same value as a boss not marked killed, so callers that
// need the difference must check the range themselves.
int OpenServiceAcitivityCtrl::CheckBossState(int group_position, int boss_position) const {
  if (!data_) return 0;
  const std::vector<OpenServerBossGroup>& groups = data_->GetBossInfo();
  if (group_position < 1 || group_position > static_cast<int>(groups.size())) return 0;
  const std::vector<XQTHBoss>& bosses = groups[static_cast<std::size_t>(group_position - 1)].boss_info;
  if (boss_position < 1 || boss_position > static_cast<int>(bosses.size())) return 0;
  return bosses[static_cast<std::size_t>(boss_position - 1)].is_kill;
}

void OpenServiceAcitivityCtrl::OpenTracker() {
  if (!track_boss_view_) return;
  // The window is opened first and flushed after, then the event tells the others. Without a
  // window nothing is announced. Calling this on an open window repeats all three steps.
  track_boss_view_->Open();
  track_boss_view_->Flush();
  GlobalEventSystem::Fire(BossEventType::OpenTrackBossView);
}

void OpenServiceAcitivityCtrl::OnSceneChangeComplete(int scene_id) {
  // Closes a tracker whose remembered target lies in another scene. This stands before the test
  // for an unchanged scene, so it runs on every completed change, even into the same scene.
  if (xinQuTeHuiTrackBossData && xinQuTeHuiTrackBossData->sceneId != scene_id && track_boss_view_ &&
      track_boss_view_->IsOpen())
    CloseXinQuTeHuiTrackBoss();
  // Entering the same scene again stops here, so a tracker the player has closed is not opened a
  // second time by the search below.
  if (old_scene_id == scene_id) return;
  old_scene_id = scene_id;
  bool opened = false;
  const bool can_show = ViewManager::Instance && ViewManager::Instance->CanShowUi(ViewName::XinQuTeHuiView);
  // Without role data the level is 0, which fails the test below, so no tracker opens before the
  // attributes are there.
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  if (can_show && level >= 1 && data_) {
    const std::vector<OpenServerBossGroup>& groups = data_->GetBossInfo();
    for (std::size_t g = 0; g < groups.size(); ++g) {
      for (std::size_t b = 0; b < groups[g].boss_info.size(); ++b) {
        const XQTHBoss& boss = groups[g].boss_info[b];
        const bool here = std::any_of(boss.links.begin(), boss.links.end(),
                                      [scene_id](const BossLink& l) { return l.sceneId == scene_id; });
        // The loop counts from 0 and CheckBossState from 1: g = 0 and b = 2 become group 1, boss
        // 3. Bosses already killed or not linked to this scene are skipped.
        if (!here || CheckBossState(static_cast<int>(g) + 1, static_cast<int>(b) + 1) != 0) continue;
        // Passes a link that holds only the scene, the other fields being blank, because the
        // window is opened for the place and not for one chosen boss. The search does not stop at
        // a hit, so two living bosses here open the tracker twice with the same data.
        if (track_boss_view_) track_boss_view_->UpdataBossData({"", 0, 0, scene_id});
        OpenTracker();
        opened = true;
      }
    }
  }
  // Reached with no living boss in the scene: a window left over from the last scene is closed,
  // unless a target is still remembered, in which case the first check has already judged it.
  if (!opened && !xinQuTeHuiTrackBossData && track_boss_view_ && track_boss_view_->IsOpen()) CloseXinQuTeHuiTrackBoss();
}

void OpenServiceAcitivityCtrl::SetXinQuTeHuiTrackBoss(const XinQuTeHuiTrackLink& link) {
  // The target is remembered before the scene is compared, so that it survives the teleport. In
  // another scene the method ends after updating the window, and CheackIsOpenXinQuTeHuiTrackBoss
  // takes over.
  xinQuTeHuiTrackBossData = link;
  if (track_boss_view_) track_boss_view_->UpdataBossData(link);
  const int scene = Scene::Instance ? Scene::Instance->GetSceneId() : 0;
  if (link.sceneId != scene) return;
  OpenTracker();
  SendTrackBossReq(0, link.sceneId, link.monsterId);
  // In the right scene the request is already sent, so the target is forgotten; otherwise the next
  // teleport would be checked against it.
  xinQuTeHuiTrackBossData.reset();
}

void OpenServiceAcitivityCtrl::CheackIsOpenXinQuTeHuiTrackBoss(int teleId) {
  if (!xinQuTeHuiTrackBossData) return;
  // A teleport with another id means the player went elsewhere, so the target is dropped. With 7
  // stored, a call with 5 forgets it, while a call with 7 opens the tracker and asks for the boss.
  if (xinQuTeHuiTrackBossData->teleId != teleId) {
    xinQuTeHuiTrackBossData.reset();
    return;
  }
  OpenTracker();
  // The target is kept after this request, unlike in SetXinQuTeHuiTrackBoss, so
  // OnSceneChangeComplete can still compare its scene and close the window when the player leaves.
  SendTrackBossReq(0, xinQuTeHuiTrackBossData->sceneId, xinQuTeHuiTrackBossData->monsterId);
}

void OpenServiceAcitivityCtrl::CloseXinQuTeHuiTrackBoss() {
  // Only hides the window; a remembered target stays in xinQuTeHuiTrackBossData and is cleared
  // elsewhere.
  if (track_boss_view_) track_boss_view_->Close();
}

void OpenServiceAcitivityCtrl::BuyFashion(std::int64_t cost, int oper_type, int awar_pos) {
  // The alert is created on first use and then reused. Text and confirm action are both set again
  // on each call, so a confirm always belongs to the purchase shown last.
  if (!alert_) alert_ = std::make_unique<Alert>();
  alert_->SetLableString(FormatText(Language::Get("OpenServiceAcitivity", "FashionTxt", 4).value_or(""), cost));
  // The operation and position are copied into the callback, as it runs after this method has
  // returned. The request goes out only when the player confirms; the cost is used for the text
  // alone and is not sent.
  alert_->SetOkFunc([this, oper_type, awar_pos] { GetOpenServerFashionData(oper_type, awar_pos); });
  alert_->Open();
}
