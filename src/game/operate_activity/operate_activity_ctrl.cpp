/*
 * Connects the operated activities' server messages, their stored data, the windows and the HUD
 * icons. Requests leave through the Req methods; answers enter at OnIssueOperateActivity, which
 * writes them to `data` first and only then fires events or flushes a view or the icons, so
 * listeners read the new state. Login, a new day, role attributes and bag changes come in through
 * callbacks bound in the constructor and lead to rebuilt lists, fresh requests or red-dot checks.
 * `data` calls back into this object for requests and red dots, through functions that the
 * constructor installs. An object that is not Instance has no `data`, which is why the methods
 * test it.
 */
#include "game/operate_activity/operate_activity_ctrl.h"

#include "game/operate_activity/boss_draw_pages.h"
#include "game/operate_activity/friend_pin_dan_view.h"

#include <charconv>

#include "engine/log.h"
#include "game/bag/item_data.h"
#include "game/combine_server_sprint/combine_server_sprint_ctrl.h"
#include "game/common/act_request.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/rich_text_util.h"
#include "game/common/tab_index.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/main_ui_event_type.h"
#include "game/events/other_event_type.h"
#include "game/login/login_consts.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/operate_activity/activity_quick_buy_view.h"
#include "game/operate_activity/kinds/boss_treasure_kind.h"
#include "game/operate_activity/kinds/daily_charge_kind.h"
#include "game/operate_activity/kinds/give_gift_kind.h"
#include "game/operate_activity/login_shop_pages.h"
#include "game/operate_activity/operate_activity_data.h"
#include "game/operate_activity/operate_activity_event_type.h"
#include "game/operate_activity/operate_activity_views.h"
#include "game/operate_activity/spendscore_exch_check_view.h"
#include "game/role/role_data.h"
#include "runtime/format_text.h"
#include "runtime/fun_open_rules.h"

namespace ID = OPERATE_ACTIVITY_ID;
namespace OT = OPERATE_ACT_OPERATE_TYPE;

OperateActivityCtrl::OperateActivityCtrl() {
  // Only the registered instance builds views, data and subscriptions; the destructor makes the
  // same test, so another object tears down nothing.
  if (Instance != this) return;
  view = MakeView<OperateActivityView>();
  weekends_act_view = MakeView<OperateWeekendsActView>();
  data = std::make_unique<OperateActivityData>();
  // These callbacks capture `this`, so `data` must not outlive the controller; the destructor
  // releases it explicitly.
  data->req_act_data = [this](int cmd_id, int act_id) { ReqOperateActData(cmd_id, act_id); };
  data->req_act_cfg = [this](int cmd_id, int act_id) { ReqOperateActCfg(cmd_id, act_id); };
  data->do_remind = [this](int act_id) { DoRemindByActID(act_id); };
  // An empty result means the open-day window is closed, which a plain tab number could not
  // express.
  data->open_day_window_tab = [this]() -> std::optional<int> {
    if (!view || !view->IsOpen()) return std::nullopt;
    return view->GetShowIndex();
  };
  friend_pindan_view = MakeView<FriendPinDanView>();
  first_charge_payback_view = MakeView<FirstChargePaybackView>();
  spendscore_exch_check_view = MakeView<SpendscoreExchCheckView>(ViewName::SpendscoreExchCheck);
  my_shopping_cart_view = MakeView<MyShoppingCartView>();
  // The shops' quick buys: one window of ours under both names.
  quick_buy_two_view = MakeView<ActivityQuickBuyView>(ViewName::QuickBuyTwo);
  quick_buy_acient_view = MakeView<ActivityQuickBuyView>(ViewName::QuickBuyAcientShop);
  award_pre_view = MakeView<OperateAwardPreView>();
  // Has to follow the creation of `data`, because RegisterAllRemind returns at once without it and
  // no red dot would be registered.
  RegisterAllRemind();
  REGISTER_PROTOCOL(SCIssueOperateActivity, OnIssueOperateActivity);
  RegisterToDelayReq(this);
  // A day change runs the check twice, at once and again after a delay; see PassDayCheckHandler.
  Bind(OtherEventType::PASS_DAY, [this] { PassDayCheckHandler(); });
  // The open-server day arrives after the main role's information: the lists built at login
  // knew no day yet.
  Bind(OtherEventType::TIME_DAY, [this] { RebuildLists(); });
  // A HUD still loading drops the icon flushes; it lays its icons out again once loaded.
  Bind(MainUIEventType::MAINUI_LOAD_COMPLETE, [this] { FlushMainUiPos(); });
  // Subscribes only if RoleData already exists at this point. Nothing later repeats the attempt,
  // so the role data, and likewise the item data below, must be created before this controller.
  if (RoleData::Instance)
    role_data_change_evt = RoleData::Instance->NotifyAttrChange(
        [this](int key, std::int64_t value, std::int64_t old_value) { RoleDataChangeCallback(key, value, old_value); });
  if (ItemData::Instance)
    item_data_change_back =
        ItemData::Instance->NotifyDataChangeCallBack([this](const BagItemChange& c) { ItemDataChangeCallback(c); });
  // The destructor does not remove these rules, so they go through Instance and not a captured
  // `this`, and report the window as not open once the controller or its data is gone.
  FunOpenRules::Set(ViewName::OperateActivity,
                    [] { return Instance && Instance->data && Instance->data->IsMainuiActivityIconShow(); });
  FunOpenRules::Set(ViewName::WeekendsActivity,
                    [] { return Instance && Instance->data && Instance->data->IsWeekendsIconShow(); });
}

OperateActivityCtrl::~OperateActivityCtrl() {
  if (Instance != this) return;
  // Stops role callbacks before anything they might reach is released. The bag subscription is
  // dropped later, and its callback returns early once `data` is null.
  role_data_change_evt.Reset();
  view.reset();
  weekends_act_view.reset();
  data.reset();
  friend_pindan_view.reset();
  first_charge_payback_view.reset();
  spendscore_exch_check_view.reset();
  my_shopping_cart_view.reset();
  award_pre_view.reset();
  confirm_join_alert.reset();
  item_data_change_back.Reset();
  // Both timers hold callbacks that capture `this`, so they must not fire after destruction.
  dream_dragon_open_timer.Cancel();
  check_pass_day_timer.Cancel();
}

// ---- Requests ----

void OperateActivityCtrl::ReqOperateActCfg(std::optional<int> cmd_id, int act_id) {
  // The three act requests share one message type and differ in the handle type: ACT_CONFIG here,
  // ACT_DATA for an act's state and ACT_HANDLE for an operation on it.
  SendProtocol(ActRequest(NewProtocol<CSOperateActivityReq>(), OT::ACT_CONFIG, cmd_id, act_id));
}

void OperateActivityCtrl::ReqOperateActData(std::optional<int> cmd_id, int act_id) {
  SendProtocol(ActRequest(NewProtocol<CSOperateActivityReq>(), OT::ACT_DATA, cmd_id, act_id));
}

void OperateActivityCtrl::ReqOperateActOpr(std::optional<int> cmd_id, int act_id, std::optional<int> award_index,
                                           std::optional<int> oper_type, std::optional<int> oper_time,
                                           std::optional<std::int64_t> dindan_id, std::optional<std::int64_t> role_id,
                                           std::optional<int> join_type) {
  // Absent arguments become fixed values: award index and operation type 1, order id, role id and
  // join type 0. The operation time is the exception: it is left unset, so no made-up time is
  // sent.
  auto& req = ActRequest(NewProtocol<CSOperateActivityReq>(), OT::ACT_HANDLE, cmd_id, act_id);
  req.set_award_index(award_index.value_or(1));
  req.set_oper_type(oper_type.value_or(1));
  if (oper_time) req.set_oper_time(*oper_time);
  req.set_dindan_id(dindan_id.value_or(0));
  req.set_role_id(role_id.value_or(0));
  req.set_join_type(join_type.value_or(0));
  SendProtocol(req);
}

void OperateActivityCtrl::ReqAllOpenOperateActivity() {
  // Concerns no single act, so it fills in the handle type alone instead of going through
  // ActRequest.
  auto& req = NewProtocol<CSOperateActivityReq>();
  req.set_handle_type(OT::ALL_OPEN_ACTS);
  SendProtocol(req);
}

// ---- Red dots ----

void OperateActivityCtrl::RegisterAllRemind() {
  RemindManager* rm = RemindManager::Instance;
  if (!rm || !data) return;
  // The act that gets checked is the one the name resolves to, not the key of this map entry, so
  // ids that share a name end up with the same check.
  for (const auto& [act_id, name] : data->ActIDRemindNameMap()) {
    // The sets are all registered by now, so the act a name stands for is found once, here.
    const std::optional<int> act = data->RemindNameActID(name);
    // A name that resolves to no act gets no check.
    if (!act) continue;
    // The act and the race flag are captured by value because the check runs long after this loop;
    // it counts 0 when the controller or its data is gone.
    rm->RegisterCheckRemind(
        [act = *act, race = OperateActivityData::IsStandardSprotsRemindName(name)](std::string_view) {
          return Instance && Instance->data ? Instance->data->RemindNumOfAct(act, race) : 0;
        },
        name);
  }
}

std::optional<int> OperateActivityCtrl::GetRemindNum(std::string_view remind_name) {
  // An empty result means there is no data to ask, which differs from a count of 0.
  return data ? data->RemindNum(remind_name) : std::nullopt;
}

// Looks for the act's red-dot name among this controller's own names first, and hands the act to
// the combine-server controller only when it has none or there is no data. The lookup is cached
// per act id in remind_slots_.
void OperateActivityCtrl::DoRemindByActID(int act_id) {
  if (data) {
    RemindManager* rm = RemindManager::Instance;
    // Every data message evaluates its act's red dot: the act's name and entry are found once
    // per manager and per set of registrations.
    const std::uint64_t names_version = data->RemindNamesVersion();
    if (remind_slots_version_ != names_version) {
      // The whole cache goes when the registrations change, since both the names and the answer
      // "no name" may be out of date.
      remind_slots_.clear();
      remind_slots_version_ = names_version;
    }
    auto [it, added] = remind_slots_.try_emplace(act_id);
    ActRemind& r = it->second;
    // Resolves again for a new entry, a missing or replaced manager, or an empty slot. The last
    // case lets an act whose check is registered later get its slot on a following call.
    if (added || !rm || r.manager != rm->Serial() || r.slot.Empty()) {
      const auto& names = data->ActIDRemindNameMap();
      const auto name = names.find(act_id);
      // Kept as a view and not a copy, so the text it points to must stay alive as long as the
      // cached entry.
      r.name = name == names.end() ? std::nullopt : std::optional<std::string_view>(name->second);
      r.manager = rm ? rm->Serial() : 0;
      r.slot = rm && r.name ? rm->FindSlot(*r.name) : RemindManager::Slot{};
    }
    if (r.name) {
      // The slot is the quick route; if the manager does not accept it, the lookup by name is the
      // fallback.
      if (rm && !rm->DoRemind(r.slot)) rm->DoRemind(*r.name);
      // Returns even when there is no manager: an act named here is not passed on to the other
      // controller.
      return;
    }
  }
  if (CombineServerSprintCtrl::Instance) CombineServerSprintCtrl::Instance->DoRemindByActID(act_id);
}

// ---- The answer ----

void OperateActivityCtrl::OnIssueOperateActivity(const SCIssueOperateActivity& msg) {
  // Answers that arrive without a data object are dropped, as there is nowhere to store them.
  if (!data) return;
  using P = SCIssueOperateActivity;
  // Each handle type carries its own payload; any other pairing is the server's error.
  auto payload_is = [&](P::PayloadCase c) {
    // Checked before the payload is read, because reading a protobuf oneof member that is not set
    // gives default values, for example act id 0, which would then be stored as if the server had
    // sent them.
    if (msg.payload_case() == c) return true;
    Log("[OperateActivityCtrl] handle type ", msg.handle_type(), " without its payload");
    return false;
  };
  switch (msg.handle_type()) {
    case OT::ALL_OPEN_ACTS:
      if (!payload_is(P::kOpenActsList)) return;
      // Copies the repeated field into a new container, so the stored list does not depend on the
      // message's lifetime.
      data->SetOpenActsList({msg.open_acts_list().acts().begin(), msg.open_acts_list().acts().end()});
      FlushMainUiPos();
      break;
    case OT::ACT_CONFIG:
      if (!payload_is(P::kActId)) return;
      // The answer carries just an act id; the same call is made for the default acts at login.
      data->SetOperateActCfg(msg.act_id());
      break;
    case OT::ACT_DATA:
      if (!payload_is(P::kActData)) return;
      OnActData(msg.act_data());
      break;
    case OT::ACT_HANDLE:
      if (!payload_is(P::kActOpResultList)) return;
      // Must precede the event, whose listeners receive only the act id and have to read the
      // result from `data`.
      data->UpdateOperateActData(msg.act_op_result_list());
      Fire(OperateActivityEventType::OperateActivity_Updata, msg.act_op_result_list().act_id());
      break;
    case OT::ADD_ACT:
      if (!payload_is(P::kAddActInfo)) return;
      data->AddOpenAct(msg.add_act_info());
      FlushMainUiPos();
      break;
    case OT::DEL_ACT:
      if (!payload_is(P::kDelActInfo)) return;
      data->DeleteAct(msg.del_act_info());
      FlushMainUiPos();
      break;
    case OT::UPDATE_CONFIG:
      if (!payload_is(P::kUpdateConfigInfo)) return;
      data->UpdateActConfig(msg.update_config_info());
      break;
    case OT::INVATE_DATA_SEND:
      // Set before CheckInvate, which passes `time` on to the HUD tip. This case skips the payload
      // check: an invitation without content still raises the tip, with an empty text.
      time = 1;
      CheckInvate(msg.has_send_invate_info() ? msg.send_invate_info().content() : std::string());
      break;
    default:
      Log("[OperateActivityCtrl] unknown handle type ", msg.handle_type());
      break;
  }
}

// Stores the data and announces it for every act, then adds what some acts need. The two money
// ranks get an event of their own, while other sports-rank acts flush the open-day view with their
// act id.
void OperateActivityCtrl::OnActData(const OperateActData& d) {
  const int act_id = d.act_id();
  data->SetOperateActData(d);
  Fire(OperateActivityEventType::OperateActivity_InItdata, act_id);
  if (OperateActivityData::GetOperateActBigType(act_id) == OperateActivityData::OperateActBigType::SPORTS_RANK) {
    if (act_id == ID::RECHARGE_RANK || act_id == ID::SPEND_RANK) {
      Fire(OperateActivityEventType::MONEY_RANK_DATA, act_id);
    } else if (view) {
      view->Flush(0, "flush_sports_rank", nlohmann::json{{"act_id", act_id}});
    }
  } else if (act_id == ID::CHARGE_GIVE_GIFT || act_id == ID::CONSUME_GIVE_GIFT) {
    // The icons are laid out again only from the second opened day on and while the standard is
    // not met: day 3 with flag 0 flushes, day 1 or flag 1 does not.
    if (d.opened_day() > 1 && d.standard_flag() == 0) FlushMainUiPos();
  } else if (act_id == ID::FIRST_CHARGE_PAYBACK) {
    FlushMainUiPos();
  }
}

// ---- Login and day change ----

void OperateActivityCtrl::OnRecvMainRoleInfo() {
  if (!data) return;
  // Ids run from 1 to MaxActId inclusive. The configurations are set before RebuildLists so that
  // the lists are built with them in place.
  for (int act_id = 1; act_id <= OperateActivityData::MaxActId; ++act_id)
    if (!OperateActivityData::IsNotDefTimeShowAct(act_id)) data->SetOperateActCfg(act_id);
  RebuildLists();
  // A delay of 0 leaves the first check to the timer queue instead of running it inside this call.
  dream_dragon_open_timer = GlobalTimerQuest::AddDelayTimer([this] { CheckDreamDragonOpen(); }, 0);
}

// Runs at login and again when the open-server day arrives. Both lists are set before the icons
// are flushed, so the icons are laid out from the new lists.
void OperateActivityCtrl::RebuildLists() {
  if (!data) return;
  data->SetWeekendsActsList();
  data->SetOpenDayActsList();
  FlushMainUiPos();
}

// Rearms itself every second while the act is open, refreshing its red dot each time. Once it
// finds the act closed the chain ends, and in this class only the next main role information
// starts it again.
void OperateActivityCtrl::CheckDreamDragonOpen() {
  dream_dragon_open_timer.Cancel();
  if (!data || !data->CheckActIsOpen(ID::DREAM_DRAGON_BOSS)) return;
  DoRemindByActID(ID::DREAM_DRAGON_BOSS);
  dream_dragon_open_timer = GlobalTimerQuest::AddDelayTimer([this] { CheckDreamDragonOpen(); }, 1);
}

void OperateActivityCtrl::PassDayCheckHandler() {
  // The check cancels any pending rerun first, so a second day change inside the delay restarts
  // the wait instead of leaving two reruns queued.
  CheckPassDayCheckHandler();
  if (!check_pass_day_timer.Active())
    check_pass_day_timer = GlobalTimerQuest::AddDelayTimer([this] { CheckPassDayCheckHandler(); }, kPassDayRerunDelay);
}

void OperateActivityCtrl::CheckPassDayCheckHandler() {
  check_pass_day_timer.Cancel();
  if (!data) return;
  // Sets the lists directly rather than through RebuildLists, which would also flush the icons;
  // here that is done once, near the end.
  data->SetWeekendsActsList();
  data->SetOpenDayActsList();
  for (int act_id : {ID::CHARGE_GIVE_GIFT, ID::CONSUME_GIVE_GIFT}) {
    if (!data->CheckActIsOpen(act_id)) continue;
    GiveGiftOpenInfo& info = act_id == ID::CHARGE_GIVE_GIFT ? data->Kind<OpGiveGiftKind>().GetChargeGiveOpenInfo()
                                                            : data->Kind<OpGiveGiftKind>().GetConsumeGiveOpenInfo();
    if (info.standard_flag == 1) {
      ReqOperateActData(0, act_id);
    } else {
      ++info.opened_day;
    }
  }
  // The daily first-time flag is reset only while the act is open.
  if (data->CheckActIsOpen(ID::DAILY_RECHARGE)) data->Kind<OpDailyChargeKind>().ResetDailyChargeFirstFlag();
  std::vector<int> acts;
  for (int act_id = 1; act_id <= OperateActivityData::MaxActId; ++act_id) acts.push_back(act_id);
  // Acts the server's open list scheduled above the fixed range have a new day's data too.
  for (int act_id : data->ScheduledActIdsAbove(OperateActivityData::MaxActId)) acts.push_back(act_id);
  // Acts that are merely shown are skipped, as are closed ones, so one day change sends a data
  // request per remaining open act.
  for (int act_id : acts)
    if (data->CheckActIsOpen(act_id) && !data->IsJustShowAct(act_id)) ReqOperateActData(0, act_id);
  FlushMainUiPos();
  // Fired last, so listeners that drop closed acts find the lists already rebuilt.
  Fire(OperateActivityEventType::DELETE_CLOSE_ACT);
}

void OperateActivityCtrl::FlushMainUiPos() {
  // Without a HUD the flush is simply lost; the load-complete binding in the constructor makes up
  // for it.
  if (!MainuiCtrl::Instance) return;
  MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::OperateActivity);
  MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::WeekendsActivity);
}

void OperateActivityCtrl::RoleDataChangeCallback(int key, std::int64_t /*value*/, std::int64_t /*old_value*/) {
  if (!data) return;
  // Closed acts are filtered out here, so the branches below can name acts without checking them.
  auto remind_open = [this](int act_id) {
    if (data->CheckActIsOpen(act_id)) DoRemindByActID(act_id);
  };
  if (key == OBJ_ATTR::ACTOR_GOLD || key == OBJ_ATTR::ACTOR_BIND_COIN || key == OBJ_ATTR::ACTOR_COIN ||
      key == OBJ_ATTR::ACTOR_BIND_GOLD) {
    // Gold affects the most acts: a change in it checks these three plus the two below, five in
    // all, while a change in coin, bound coin or bound gold checks only the two below.
    if (key == OBJ_ATTR::ACTOR_GOLD)
      for (int id : {ID::DISCOUNT_LIMIT_BUY, ID::DISCOUNT_TREASURE, ID::HAPPY_SHOPPING_CART}) remind_open(id);
    remind_open(ID::CONVERT_AWARD);
    remind_open(ID::BOSS_TREASURE);
  } else if (key == OBJ_ATTR::ACTOR_VIP_GRADE) {
    // The VIP grade matters because some continuous-login awards depend on it. This call goes
    // straight to the red dot, without the open test used for the money acts.
    DoRemindByActID(ID::CONTINUOUS_LOGIN);
  }
}

void OperateActivityCtrl::ItemDataChangeCallback(const BagItemChange& change) {
  if (!data) return;
  // Any bag change triggers this check, whatever the item.
  if (data->CheckActIsOpen(ID::CONVERT_AWARD)) DoRemindByActID(ID::CONVERT_AWARD);
  // Narrower than the check above: the change must name an item, and that item must be one the
  // boss-treasure kind recognises. The id is tested before it is dereferenced.
  if (data->CheckActIsOpen(ID::BOSS_TREASURE) && change.item_id &&
      data->Kind<OpBossTreasureKind>().IsBosssuipianItem(*change.item_id))
    DoRemindByActID(ID::BOSS_TREASURE);
}

// ---- Group orders and pop-ups ----

void OperateActivityCtrl::CheckInvate(const std::string& content) {
  // Stored even when there is no HUD. The click handler reads this member rather than the
  // argument, so a click uses the latest invitation.
  invate_content = content;
  if (!MainuiCtrl::Instance) return;
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::INVATE_PINGDAN, time, [this](MainUiIcon*) {
    // A local copy keeps the text steady: running the link may change invate_content, and the
    // nested CheckInvate assigns to it and hands the HUD a new handler while this one is still
    // running.
    const std::string link = invate_content;
    RunInvateLink(link);
    // The result of the link is ignored, so the tip is passed on again with time 0 whether or not
    // the link was accepted.
    time = 0;
    CheckInvate(link);
  });
}

// Runs the first link that leads to the group-order page and returns that link's result. Other
// links are logged and passed over, so with a refused link first and a matching one second, the
// second still runs.
bool OperateActivityCtrl::RunInvateLink(std::string_view content) {
  const ParsedRichText parsed = RichTextUtil::Parse(content);
  for (const RichTextLink& link : parsed.links) {
    int id = 0;
    // The conditions are ordered so that args[0] is read only when it exists. from_chars does not
    // throw: "12" gives 12, while "abc" or a number too large for int counts as not numbered.
    const bool numbered =
        (link.tag == "openLink" || link.tag == "openLinkclient") && !link.args.empty() &&
        std::from_chars(link.args[0].data(), link.args[0].data() + link.args[0].size(), id).ec == std::errc{};
    const std::optional<OpenLinkCfg> cfg = numbered ? RichTextUtil::GetOpenLinkCfg(id) : std::nullopt;
    // Window and tab must both match; a link to another tab of the same window is refused.
    if (cfg && cfg->view_name == ViewName::WeekendsActivity && cfg->view_index == TabIndex::operact_pindan_qianggou)
      return RichTextUtil::DoByLinkType(id);
    Log("[OperateActivityCtrl] invitation link refused: ", link.tag);
  }
  // Reached when the text holds no links or none of them qualified.
  return false;
}

void OperateActivityCtrl::OpenConfirmJoinAlert(int oper_type, std::int64_t dindan_id, std::int64_t price, int gift_type,
                                               std::optional<int> join_type) {
  // One member holds the alert, so a new call replaces the previous question together with its
  // captured order.
  confirm_join_alert = MakeView<Alert>();
  Alert* alert = confirm_join_alert.get();
  alert->zorder = ZORDER_MAX;
  // The player has to answer with one of the buttons, as a click outside does not close the alert.
  alert->SetCloseOnOutside(false);
  alert->SetLableString(FormatText(Language::Text("OperateActivity", "PinDanDlgContent"), price));
  alert->SetOkString(Language::Text("Common", "HappyBuy"));
  alert->SetCancelString(Language::Text("Common", "NotHappyBuy"));
  // Everything is captured by value because the button is pressed after this function has
  // returned. The price is only shown in the text and is not part of the request.
  alert->SetOkFunc([this, oper_type, dindan_id, gift_type, join_type] {
    // gift_type travels as the award index. The command id is looked up at the click, not when the
    // alert opens, and a missing join type becomes 2 here instead of the 0 that ReqOperateActOpr
    // would use.
    ReqOperateActOpr(OperateActivityData::GetOneOpenActCmdID(ID::PINGDAN_QIANGGOU), ID::PINGDAN_QIANGGOU, gift_type,
                     oper_type, std::nullopt, dindan_id, std::nullopt, join_type.value_or(2));
  });
  // Opened last, when the texts, the order and the handler are in place.
  alert->Open();
}

void OperateActivityCtrl::OpenAwardPreView(std::vector<ItemDataWrapper> awards) {
  // The awards are moved, not copied, into the view; without a view they are discarded.
  if (award_pre_view) award_pre_view->SetData(std::move(awards));
}

void OperateActivityCtrl::OpenBossHunterRotateView(int group_entry, int group_index) {
  Log("[OperateActivityCtrl] no boss-hunter wheel window for group ", group_entry, " ", group_index);
}
