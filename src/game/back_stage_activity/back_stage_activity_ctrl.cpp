#include "game/back_stage_activity/back_stage_activity_ctrl.h"

#include <array>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/back_stage_activity/back_stage_activity_view.h"
#include "game/back_stage_activity/festival_sets/back_stage_set_window.h"
#include "game/back_stage_activity/festival_sets/spring_firework.h"
#include "game/back_stage_activity/kinds/boss_treasure_kind.h"
#include "game/back_stage_activity/olduser_back_acts/olduser_back_view.h"
#include "game/back_stage_activity/back_stage_shopping_cart.h"
#include "game/common/act_request.h"
#include "game/bag/item_data.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/back_stage_activity/back_stage_first_charge_payback.h"
#include "game/back_stage_activity/back_stage_group_order_pages.h"
#include "game/back_stage_activity/back_stage_spend_score_pages.h"
#include "game/back_stage_activity/quick_buy_rich_man.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/other_event_type.h"
#include "game/login/login_consts.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/role/role_data.h"
#include "game/back_stage_activity/back_stage_customized_gift.h"
#include "game/back_stage_activity/back_stage_golden_antithetic_page.h"
#include "game/back_stage_activity/back_stage_worship_tree.h"
#include "game/back_stage_activity/recharge_rebate_view.h"
#include "game/back_stage_activity/national_day_acts/dragon_haul.h"
#include "game/back_stage_activity/national_day_acts/wish_explore_view.h"
#include "game/back_stage_activity/national_day_acts/quick_buy_rocket_material.h"
#include "game/back_stage_activity/kinds/give_gift_kind.h"
#include "runtime/format_text.h"
#include "runtime/fun_open_rules.h"

namespace ID = BACK_STAGE_ACT_ID;
namespace OT = BACK_STAGE_OPERATE_TYPE;

const std::array<std::string_view, 9> BackStageActivityCtrl::kSetIcons{
    ViewName::BackStageActivity, ViewName::SpringFestival,     ViewName::LaberFestivalView,
    ViewName::OldUserBackView,   ViewName::OldUserActiveView,  ViewName::BackStageWorshipTree,
    ViewName::NationalDayActs,   ViewName::RechargeRebateView, ViewName::BackStageWishExplore};

namespace {

// The one link an invitation may follow: the group-order tab of the hub (or of the operated
// week-day window, where the operated framework runs the same group orders).
constexpr std::array<AllowedLink, 4> kInvateLinks{{
    {"openLink", ViewName::BackStageActivity, TabIndex::backstageact_pindan_qianggou},
    {"openLinkclient", ViewName::BackStageActivity, TabIndex::backstageact_pindan_qianggou},
    {"openLink", ViewName::WeekendsActivity, TabIndex::operact_pindan_qianggou},
    {"openLinkclient", ViewName::WeekendsActivity, TabIndex::operact_pindan_qianggou},
}};

}  // namespace

BackStageActivityCtrl::BackStageActivityCtrl() {
  if (Instance != this) return;
  view = MakeView<BackStageActivityView>();
  data = std::make_unique<BackStageActivityData>();
  data->req_act_cfg = [this](int cmd_id, int act_id) { ReqBackStageActCfg(cmd_id, act_id); };
  data->req_act_data = [this](int cmd_id, int act_id) { ReqBackStageActData(cmd_id, act_id); };
  data->do_remind = [this](int act_id) { DoRemindByActID(act_id); };
  update_icon = [](std::string_view name) {
    if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(name);
  };
  data->flush_hub_icon = [this] { update_icon(ViewName::BackStageActivity); };
  shopping_cart_view = MakeView<BackStageShoppingCartView>();
  first_charge_view = MakeView<BackStageFirstChargePaybackView>();
  // The spend-score exchange's and the group orders' windows.
  spendscore_check_view = MakeView<BackStageSpendscoreExchCheckView>();
  friend_pin_dan_view = MakeView<BackStageFriendPinDanView>();
  quick_buy_rich_man_view = MakeView<QuickBuyRichMan>();
  // The gift sets' own windows.
  customized_gift_oper_view = MakeView<CustomizedGiftOperateView>();
  golden_choice_view = MakeView<SelectGoldenAntitheticGiftView>();
  worship_tree_view = MakeView<BackStageWorshipTreeView>();
  recharge_rebate_view = MakeView<RechargeRebateView>();
  spring_festival_view = MakeView<SpringFestivalActView>();
  national_day_view = MakeView<NationalDayActsView>();
  laber_festival_view = MakeView<BackStageLaberFestivalActView>();
  firework_rob_view = MakeView<RobFireworkRedEnvelopView>();
  firework_send_view = MakeView<SendFireworkRedEnvelopView>();
  wish_explore_view = MakeView<WishExploreView>();
  dragon_haul_npc_view = MakeView<DragonHaulNpcView>();
  dragon_haul_rank_view = MakeView<DrgonHaulRankView>();
  quick_buy_rocket_view = MakeView<QuickBuyRocketMaterial>();
  olduser_back_view = MakeView<BackStageOldUserBackView>();
  olduser_active_view = MakeView<BackStageOldUserActiveView>();
  RegisterAllRemind();
  RegisterAllProtocols();
  dragon_haul_info = {};
  FunOpenRules::Set(ViewName::BackStageActivity,
                    [] { return Instance && Instance->data && Instance->data->IsMainuiActivityIconShow(); });
  FunOpenRules::Set(ViewName::BackStageFestivalActivityView,
                    [] { return Instance && Instance->data && Instance->data->IsShowFestivalActIcon(); });
  FunOpenRules::Set(ViewName::SpringFestival,
                    [] { return Instance && Instance->data && Instance->data->IsShowSpringFestival(); });
  FunOpenRules::Set(ViewName::LaberFestivalView,
                    [] { return Instance && Instance->data && Instance->data->IsShowLaberFestivalActIcon(); });
  FunOpenRules::Set(ViewName::OldUserBackView,
                    [] { return Instance && Instance->data && Instance->data->IsShowOldUserBackActIcon(); });
  FunOpenRules::Set(ViewName::OldUserActiveView,
                    [] { return Instance && Instance->data && Instance->data->IsShowOldUserActiveActIcon(); });
  FunOpenRules::Set(ViewName::BackStageWorshipTree,
                    [] { return Instance && Instance->data && Instance->data->IsShowWorshipTreeActIcon(); });
  FunOpenRules::Set(ViewName::NationalDayActs,
                    [] { return Instance && Instance->data && Instance->data->IsShowNationalDayActIcon(); });
  FunOpenRules::Set(ViewName::BackStageWishExplore,
                    [] { return Instance && Instance->data && Instance->data->IsShowWishExploreActIcon(); });
}

BackStageActivityCtrl::~BackStageActivityCtrl() {
  if (Instance != this) return;
  role_data_change_evt.Reset();
  item_data_change_back.Reset();
  data.reset();
  view.reset();
  shopping_cart_view.reset();
  first_charge_view.reset();
  spendscore_check_view.reset();
  friend_pin_dan_view.reset();
  customized_gift_oper_view.reset();
  golden_choice_view.reset();
  worship_tree_view.reset();
  recharge_rebate_view.reset();
  spring_festival_view.reset();
  national_day_view.reset();
  laber_festival_view.reset();
  firework_rob_view.reset();
  firework_send_view.reset();
  wish_explore_view.reset();
  dragon_haul_npc_view.reset();
  dragon_haul_rank_view.reset();
  olduser_back_view.reset();
  olduser_active_view.reset();
  labaer_active_reward_tip.reset();
  confirm_join_alert.reset();
}

void BackStageActivityCtrl::RegisterAllProtocols() {
  REGISTER_PROTOCOL(SCIssueBackStageActivity, OnIssueBackStageActivity);
  RegisterToDelayReq(this);
  Bind(OtherEventType::PASS_DAY, [this] { PassDayCheckHandler(); });
  if (RoleData::Instance)
    role_data_change_evt = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
  if (ItemData::Instance)
    item_data_change_back =
        ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) { ItemDataChangeCallback(c); });
  REGISTER_PROTOCOL(SCCrossDragonHaulRankInfo, OnCrossDragonHaulRankInfo);
  REGISTER_PROTOCOL(SCCrossDragonHaulMyAwardInfo, OnCrossDragonHaulMyAwardInfo);
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view n) { return Instance ? Instance->GetDragonHaulRemindNum(n) : 0; },
        RemindName::CrossDragonHaul);
}

// ---- Requests ----

void BackStageActivityCtrl::ReqAllOpenBackStageActivity() {
  auto& req = NewProtocol<CSBackStageActivityReq>();
  req.set_handle_type(OT::ALL_OPEN_ACTS);
  SendProtocol(req);
}

void BackStageActivityCtrl::ReqBackStageActCfg(std::optional<int> cmd_id, int act_id) {
  SendProtocol(ActRequest(NewProtocol<CSBackStageActivityReq>(), OT::ACT_CONFIG, cmd_id, act_id));
}

void BackStageActivityCtrl::ReqBackStageActData(std::optional<int> cmd_id, int act_id) {
  SendProtocol(ActRequest(NewProtocol<CSBackStageActivityReq>(), OT::ACT_DATA, cmd_id, act_id));
}

void BackStageActivityCtrl::ReqBackStageActOpr(std::optional<int> cmd_id, int act_id, int award_index,
                                               std::optional<int> oper_type, int oper_time, std::int64_t dindan_id,
                                               std::int64_t role_id, int join_type,
                                               const std::vector<std::pair<int, int>>& params_t) {
  auto& req = ActRequest(NewProtocol<CSBackStageActivityReq>(), OT::ACT_HANDLE, cmd_id, act_id);
  req.set_award_index(award_index);
  if (oper_type) req.set_oper_type(*oper_type);
  req.set_oper_time(oper_time);
  req.set_dindan_id(dindan_id);
  req.set_role_id(role_id);
  req.set_join_type(join_type);
  for (const auto& [k, v] : params_t) {
    BsParam* p = req.add_params_t();
    p->set_key(k);
    p->set_value(v);
  }
  SendProtocol(req);
}

void BackStageActivityCtrl::CrossServerDragonHaulEnterReq() {
  SendProtocol(NewProtocol<CSCrossServerDragonHaulEnterReq>());
}
void BackStageActivityCtrl::CrossServerDragonHaulRankReq() {
  SendProtocol(NewProtocol<CSCrossServerDragonHaulRankReq>());
}
void BackStageActivityCtrl::CrossServerDragonHaulFetchReq(int type) {
  auto& req = NewProtocol<CSCrossServerDragonHaulFetchReq>();
  req.set_type(type);
  SendProtocol(req);
}

// ---- Red dots ----

void BackStageActivityCtrl::RegisterAllRemind() {
  RemindManager* rm = RemindManager::Instance;
  if (!rm || !data) return;
  for (const auto& [act_id, name] : data->ActIDRemindNameMap())
    rm->RegisterCheckRemind([](std::string_view n) { return Instance ? Instance->GetRemindNum(n).value_or(0) : 0; },
                            name);
  std::vector<std::string> group = data->GetCommonRemindNames();
  rm->SetRemindGroup(RemindGroupName::BackStageActivity, std::move(group));
  rm->SetRemindGroup(RemindGroupName::SpringFestival,
                     data->GetSetRemindNames(&BackStageActivityData::IsSpringFestival));
  rm->SetRemindGroup(RemindGroupName::NationalDayActs,
                     data->GetSetRemindNames(&BackStageActivityData::IsNationalDayAct));
  rm->SetRemindGroup(RemindGroupName::LaberFestivalView,
                     data->GetSetRemindNames(&BackStageActivityData::IsLaberFestivalShowAct));
}

std::optional<int> BackStageActivityCtrl::GetRemindNum(std::string_view remind_name) {
  if (!data || !data->RemindNameActID(remind_name)) return std::nullopt;
  return data->GetRemindNumByRemindName(remind_name);
}

void BackStageActivityCtrl::DoRemindByActID(int act_id) {
  if (!data || !RemindManager::Instance) return;
  const auto& names = data->ActIDRemindNameMap();
  if (auto it = names.find(act_id); it != names.end()) RemindManager::Instance->DoRemind(it->second);
}

int BackStageActivityCtrl::GetDragonHaulRemindNum(std::string_view remind_name) const {
  if (remind_name != RemindName::CrossDragonHaul) return 0;
  return dragon_haul_info.my_info.giftState == 1 ? 1 : 0;
}

// ---- Messages ----

void BackStageActivityCtrl::OnIssueBackStageActivity(const SCIssueBackStageActivity& msg) {
  if (!data) return;
  switch (msg.handle_type()) {
    case OT::ALL_OPEN_ACTS:
      data->SetOpenActsList(msg);
      FlushMainUiPos();
      break;
    case OT::ACT_CONFIG:
      data->SetBackStageActCfg(msg);
      break;
    case OT::ACT_DATA:
      OnActData(msg.act_data());
      break;
    case OT::ACT_HANDLE:
      data->UpdateBackStageActData(msg.act_op_result_list());
      DoRemindByActID(msg.act_op_result_list().act_id());
      break;
    case OT::ADD_ACT:
      data->AddOpenAct(msg.add_act_info());
      FlushMainUiPos();
      break;
    case OT::DEL_ACT:
      data->DeleteAct(msg.del_act_info());
      FlushMainUiPos();
      break;
    case OT::UPDATE_CONFIG:
      data->UpdateActConfig(msg.update_config_info());
      break;
    case OT::INVATE_DATA_SEND:
      time = 1;
      CheckInvate(msg);
      break;
    default:
      if (engine::logging::FirstTime("BackStageActivityCtrl handle type " + std::to_string(msg.handle_type())))
        Log("[BackStageActivityCtrl] unknown handle type ", msg.handle_type());
      break;
  }
}

void BackStageActivityCtrl::OnActData(const BsActData& d) {
  const int act_id = d.act_id();
  data->SetBackStageActData(d);
  // The rest runs also when the act was closed and its data dropped.
  if (BackStageActivityData::GetBackStageActBigType(act_id) ==
          BackStageActivityData::BackStageActBigType::SPORTS_RANK &&
      view)
    view->Flush(0, "flush_sports_rank", nlohmann::json{{"act_id", act_id}});
  if (act_id == ID::CHARGE_GIVE_GIFT || act_id == ID::CONSUME_GIVE_GIFT) {
    if (d.give_gift().opened_day() > 1 && d.give_gift().standard_flag() == 0) FlushMainUiPos();
  } else if (act_id == ID::FIRST_CHARGE_PAYBACK) {
    FlushMainUiPos();
  }
  if (BackStageActivityData::IsOldUserBackShowAct(act_id)) update_icon(ViewName::OldUserBackView);
  if (BackStageActivityData::IsOldUserActiveShowAct(act_id)) update_icon(ViewName::OldUserActiveView);
  DoRemindByActID(act_id);
}

void BackStageActivityCtrl::OnCrossDragonHaulRankInfo(const SCCrossDragonHaulRankInfo& msg) {
  dragon_haul_info.rank_info.clear();
  for (const BsDragonHaulRank& r : msg.rankarr())
    dragon_haul_info.rank_info.push_back({engine::utf8::Valid(r.name()), r.hurt()});
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossDragonHaul);
  Fire(BackStageActivityEventType::CROSS_DRAGONHAUL_DATABACK, dragon_haul_info);
}

void BackStageActivityCtrl::OnCrossDragonHaulMyAwardInfo(const SCCrossDragonHaulMyAwardInfo& msg) {
  dragon_haul_info.my_info = {msg.myinfo().giftstate(), msg.myinfo().myrank(), msg.myinfo().myhurt()};
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::CrossDragonHaul);
  Fire(BackStageActivityEventType::CROSS_DRAGONHAUL_DATABACK, dragon_haul_info);
}

// ---- Login, day change, watched values ----

void BackStageActivityCtrl::OnRecvMainRoleInfo() {
  ReqAllOpenBackStageActivity();
  CrossServerDragonHaulFetchReq(0);
}

void BackStageActivityCtrl::FlushMainUiPos() {
  for (std::string_view name : kSetIcons) update_icon(name);
}

void BackStageActivityCtrl::ReqDataIfOpen(int act_id) {
  if (const std::optional<int> cmd = data->GetOneOpenActCmdID(act_id)) ReqBackStageActData(*cmd, act_id);
}

void BackStageActivityCtrl::PassDayCheckHandler() {
  if (!data) return;
  auto closed_list = [this] { Fire(BackStageActivityEventType::DELETE_CLOSE_ACT); };
  for (int act_id : {ID::CHARGE_GIVE_GIFT, ID::CONSUME_GIVE_GIFT}) {
    if (!data->CheckActIsOpen(act_id)) continue;
    BsGiveGiftProgress& p = act_id == ID::CHARGE_GIVE_GIFT ? data->Kind<BsGiveGiftKind>().GetChargeGiveOpenInfo()
                                                           : data->Kind<BsGiveGiftKind>().GetConsumeGiveOpenInfo();
    if (p.standard_flag == 1) {
      ReqDataIfOpen(act_id);
    } else {
      p.opened_day = p.opened_day < std::numeric_limits<int>::max() ? p.opened_day + 1 : p.opened_day;
      closed_list();
    }
  }
  for (int act_id : {ID::TIME_LIMIT_ONCE_CHARGE, ID::LOGIN_SEND_GIFT, ID::HAPPY_SHOPPING_CART}) {
    if (data->CheckActIsOpen(act_id)) {
      ReqDataIfOpen(act_id);
    } else {
      closed_list();
    }
  }
  for (int act_id : {ID::FESTIVAL_SPECIAL_BOUNTY, ID::FESTIVAL_LIMIT_BUY, ID::FESTIVAL_LOGIN, ID::FESTIVAL_CHARGE,
                     ID::PROSPERY_RED_EVEV, ID::ADDUP_LOGIN_GET_GIFT2, ID::DAY_NUM_SPEND, ID::DAY_NUM_CHARGE,
                     ID::LABER_DAILY_SIGNUP})
    ReqDataIfOpen(act_id);
  if (data->CheckActIsOpen(ID::RECHARGE_REBATE) && ViewManager::Instance)
    ViewManager::Instance->FlushView(ViewName::RechargeRebateView);
  FlushMainUiPos();
}

void BackStageActivityCtrl::RoleDataChangeCallback(int key, std::int64_t /*new_value*/, std::int64_t /*old_value*/) {
  if (!data) return;
  auto remind_open = [this](int act_id) {
    if (data->CheckActIsOpen(act_id)) DoRemindByActID(act_id);
  };
  if (key == OBJ_ATTR::ACTOR_GOLD || key == OBJ_ATTR::ACTOR_BIND_COIN || key == OBJ_ATTR::ACTOR_COIN ||
      key == OBJ_ATTR::ACTOR_BIND_GOLD) {
    if (key == OBJ_ATTR::ACTOR_GOLD)
      for (int id : {ID::DISCOUNT_LIMIT_BUY, ID::DISCOUNT_TREASURE, ID::HAPPY_SHOPPING_CART}) remind_open(id);
    remind_open(ID::CONVERT_AWARD);
    remind_open(ID::BOSS_TREASURE);
  } else if (key == OBJ_ATTR::ACTOR_VIP_GRADE || key == OBJ_ATTR::ACTOR_SVIP_GRADE) {
    if (key == OBJ_ATTR::ACTOR_VIP_GRADE) DoRemindByActID(ID::CONTINUOUS_LOGIN);
    ReqDataIfOpen(ID::PROSPERY_RED_EVEV);
  }
}

bool BackStageActivityCtrl::IsBosssuipianItem(int item_id) const {
  return data && data->Kind<BsBossTreasureKind>().IsBosssuipianItem(item_id);
}

void BackStageActivityCtrl::ItemDataChangeCallback(const BagItemChange& change) {
  if (!data) return;
  if (data->CheckActIsOpen(ID::CONVERT_AWARD)) DoRemindByActID(ID::CONVERT_AWARD);
  if (data->CheckActIsOpen(ID::BOSS_TREASURE) && change.item_id && IsBosssuipianItem(*change.item_id))
    DoRemindByActID(ID::BOSS_TREASURE);
}

// ---- Group orders and tips ----

void BackStageActivityCtrl::CheckInvate(const SCIssueBackStageActivity& msg) {
  if (!MainuiCtrl::Instance) return;
  // The tip keeps its own copy: the message is the net layer's and goes after this call.
  std::string content = msg.has_send_invate_info() ? msg.send_invate_info().content() : std::string();
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::INVATE_PINGDAN, time, [this, content](MainUiIcon*) {
    RichTextUtil::ParseExe(content, kInvateLinks);
    time = 0;
    CheckInvate(SCIssueBackStageActivity());
  });
}

void BackStageActivityCtrl::OpenConfirmJoinAlert(int oper_type, std::int64_t dindan_id, std::int64_t cost,
                                                 int gift_type, std::optional<int> join_type) {
  confirm_join_alert = MakeView<Alert>();
  Alert* alert = confirm_join_alert.get();
  alert->zorder = ZORDER_MAX;
  alert->SetCloseOnOutside(false);
  alert->SetLableString(FormatText(Language::Text("BackStageActivity", "PinDanDlgContent"), cost));
  alert->SetOkString(Language::Text("Common", "HappyBuy"));
  alert->SetCancelString(Language::Text("Common", "NotHappyBuy"));
  alert->SetOkFunc([this, oper_type, dindan_id, gift_type, join_type] {
    if (!data) return;
    if (const std::optional<int> cmd = data->GetOneOpenActCmdID(ID::PINGDAN_QIANGGOU))
      ReqBackStageActOpr(*cmd, ID::PINGDAN_QIANGGOU, gift_type, oper_type, 1, dindan_id, 0, join_type.value_or(2));
  });
  alert->Open();
}

void BackStageActivityCtrl::OpenShowRewardView(const LaberRewardRow& row, double x, double y) {
  if (!labaer_active_reward_tip) labaer_active_reward_tip = MakeView<LaberRewardTips>();
  labaer_active_reward_tip->SetData(row, x, y);
  labaer_active_reward_tip->Open();
}
