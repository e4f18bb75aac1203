/*
 * Turns button presses into trade requests, and server notices into stored state and window
 * refreshes. The static senders change no offer themselves; an item, amount or lock is stored when
 * its notice arrives. Handlers that refresh the window write ExchangeData first, because the view
 * reads the state back from there and gets just a key naming what changed. The shared cancel mark
 * links a cancel sent here to the notice that ends the trade, which then knows whether to show a
 * text.
 */
#include "game/exchange/exchange_ctrl.h"

#include <string>

#include "engine/log.h"
#include "engine/platform/utf8.h"
#include "game/bag/item_data.h"
#include "game/common/language.h"
#include "game/common/role_head_cell.h"
#include "game/common/rich_text_util.h"
#include "game/common/ui_instance_mgr.h"
#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/exchange/exchange_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/setting/setting_data.h"
#include "game/society/society_ctrl.h"
#include "game/society/society_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "runtime/format_text.h"
#include "runtime/script_globals.h"

namespace {

ItemSerial ToWire(const ItemSeries& s) {
  ItemSerial out;
  out.set_date(s.date());
  out.set_code(s.code());
  return out;
}

// The mark sits in a global slot, not in a member, so the static sender and the notice handlers
// reach the same value.
bool& CancelFlag() { return Globals().Slot<ExchangeGlobals>().Cancel_Exchange; }

void FloatTopRight(std::string_view key) {
  if (SysMsgCtrl::Instance) SysMsgCtrl::Instance->FloatingTopRightText(Language::Text("Exchange", key));
}

}  // namespace

// An object that is not Instance stops here with no data, view or handlers. Handlers are
// registered after data_ exists and use it unchecked, while the apply-list methods test it.
ExchangeCtrl::ExchangeCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<ExchangeData>();
  view_ = MakeView<ExchangeView>();
  REGISTER_PROTOCOL(SCSendExchangereq, OnExchangereq);
  REGISTER_PROTOCOL(SCExchangeRefuse, OnExchangeRefuse);
  REGISTER_PROTOCOL(SCBeginExchange, OnBeginExchange);
  REGISTER_PROTOCOL(SCSelfInputItemResult, OnSelfInputItemResult);
  REGISTER_PROTOCOL(SCOppositeInputItem, OnOppositeInputItem);
  REGISTER_PROTOCOL(SCMyChangeExchangeMoneyResult, OnMyChangeExchangeMoneyResult);
  REGISTER_PROTOCOL(SCOppositeChangeExchangeMoneyResult, OnOppositeChangeExchangeMoneyResult);
  REGISTER_PROTOCOL(SCExchanLockStateChangeResult, OnExchanLockStateChangeResult);
  REGISTER_PROTOCOL(SCCancleExchange, OnCancleExchange);
  REGISTER_PROTOCOL(SCExchangeNotLock, OnExchangeNotLock);
  REGISTER_PROTOCOL(SCExchangeComplete, OnExchangeComplete);
  REGISTER_PROTOCOL(SCSelfTakeOutExchangeItemInfo, OnSelfTakeOutExchangeItemInfo);
  REGISTER_PROTOCOL(SCOppositeTakeOutExchangeItemInfo, OnOppositeTakeOutExchangeItemInfo);
  // The player menu's trade entry asks the player of the menu's record.
  if (UiInstanceMgr::Instance)
    menu_token_ = UiInstanceMgr::Instance->RegisterCustomMenuAction(kTradeMenuIndex, [](const std::any& record) {
      // The pointer form of any_cast yields null on a type mismatch instead of throwing, so a
      // record that is neither type ends in the log line.
      if (const auto* r = std::any_cast<RoleHeadRecord>(&record)) {
        ApplyExchange(r->name);
      } else if (const auto* name = std::any_cast<std::string>(&record)) {
        ApplyExchange(*name);
      } else {
        Log("ExchangeCtrl: the trade entry's menu has no role name");
      }
    });
}

// The menu action goes first so it cannot start a request during teardown, then the alerts, whose
// callbacks hold this. The data goes last, after the view that reads it.
ExchangeCtrl::~ExchangeCtrl() {
  menu_token_.Reset();
  blacklist_alert_.reset();
  apply_alert_.reset();
  view_.reset();
  data_.reset();
}

// ---- requests ----

void ExchangeCtrl::ApplyExchange(std::string_view role_name) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSExchangeReq>();
  req.set_role_name(std::string(role_name));
  Instance->SendProtocol(req);
}

void ExchangeCtrl::ReplyExchangeReq(std::int64_t role_id, int accept) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSRespondExchangeReq>();
  req.set_role_id(role_id);
  req.set_bool_accept(accept);
  Instance->SendProtocol(req);
}

void ExchangeCtrl::InputItemReq(const ItemSeries& serial) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSAddExchangeItemReq>();
  *req.mutable_serial() = ToWire(serial);
  Instance->SendProtocol(req);
}

void ExchangeCtrl::ChangeExchangeMoneyReq(std::int64_t amount, int money_type) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSChangeExchangeMoneyNumberReq>();
  req.set_money_number(amount);
  req.set_money_type(money_type);
  Instance->SendProtocol(req);
}

void ExchangeCtrl::ExchangeLockReq() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSLockingExchangeReq>());
}

void ExchangeCtrl::CancelExchangReq(int flag) {
  if (!Instance) return;
  // Set before sending, so that the cancel notice finds it. Any other flag leaves the mark as it
  // was.
  if (flag == 0) CancelFlag() = true;
  auto& req = Instance->NewProtocol<CSCancleExchangeReq>();
  req.set_bool_exchange(flag);
  Instance->SendProtocol(req);
}

void ExchangeCtrl::ConfirmExchangeReq() {
  if (Instance) Instance->SendProtocol(Instance->NewProtocol<CSSureExchangeReq>());
}

void ExchangeCtrl::TakeOutItemReq(const ItemSeries& serial) {
  if (!Instance) return;
  auto& req = Instance->NewProtocol<CSTakeOutOneExchangeItemReq>();
  *req.mutable_serial() = ToWire(serial);
  Instance->SendProtocol(req);
}

// ---- apply list ----

bool ExchangeCtrl::IsTrading() const { return data_ && data_->GetTraderId().has_value(); }

// Run after the apply list changes so the HUD count follows it: refusing one of three requests
// passes 2. Pressing the tip opens the question about the oldest.
void ExchangeCtrl::CheckExchangeInfo() {
  if (!MainuiCtrl::Instance || !data_) return;
  const int n = static_cast<int>(data_->GetExchangeApplyList().size());
  MainuiCtrl::Instance->InvateTip(MAINUI_TIP_TYPE::EXCHANGE, n, [this](MainUiIcon*) { CreateTip(); });
}

void ExchangeCtrl::CreateTip() {
  if (!data_ || data_->GetExchangeApplyList().empty()) return;
  // Copied, because the callbacks below run after this method has returned, when the list entry
  // may be gone. The escaped name is for the alert texts; the blacklist request gets the raw one.
  const ExchangeApply oldest = data_->GetExchangeApplyList().front();
  const std::string name = RichTextUtil::Escape(oldest.my_name);
  if (!apply_alert_) apply_alert_ = MakeView<Alert>();
  apply_alert_->SetLableString(FormatText(Language::Text("Exchange", "Desc"), name));
  apply_alert_->SetOkFunc([this] { SendAgreeHandler(); });
  apply_alert_->SetCancelFunc([this] { SendUnAgreeHander(); });
  apply_alert_->SetBtnConsiderVisible(true);
  // Menu index 9 reads label entry 10; a missing label gives an empty button text.
  apply_alert_->SetMidBtnText(Language::Get("Common", "CustomMenuList", kBlacklistMenuIndex + 1).value_or(""));
  // The middle button asks a second question first. Cancelling that one neither blacklists nor
  // answers, so the request stays in the list.
  apply_alert_->SetConsiderFunc([this, oldest, name] {
    if (!blacklist_alert_) blacklist_alert_ = MakeView<Alert>();
    blacklist_alert_->SetLableString(FormatText(Language::Text("Society", "Blacklist_Alert"), name));
    blacklist_alert_->SetOkFunc([this, oldest] {
      if (SocietyCtrl::Instance)
        SocietyCtrl::Instance->AskAddOrDeleteSomeBody(SOCIETY_OPERATE_TYPE::ADD, SOCIETY_RELATION_TYPE::BLACKLIST,
                                                      oldest.role_entity_id, oldest.my_name);
      SendUnAgreeHander();
    });
    blacklist_alert_->SetCancelFunc([] {});
    blacklist_alert_->Open();
  });
  apply_alert_->Open();
}

// The request stays listed after agreeing; SetBeginExchange drops it when the start notice carries
// the same name.
void ExchangeCtrl::SendAgreeHandler() {
  if (!data_ || data_->GetExchangeApplyList().empty()) return;
  ReplyExchangeReq(data_->GetExchangeApplyList().front().role_entity_id, 1);
}

void ExchangeCtrl::SendUnAgreeHander() {
  if (!data_ || data_->GetExchangeApplyList().empty()) return;
  auto& list = data_->GetExchangeApplyList();
  // The id must be read before the erase, since front() is another request afterwards, or there is
  // none.
  ReplyExchangeReq(list.front().role_entity_id, 0);
  list.erase(list.begin());
  CheckExchangeInfo();
}

void ExchangeCtrl::FlushView(std::string_view key, const nlohmann::json& params) {
  if (view_) view_->Flush(0, key, params);
}

// ---- notices ----

void ExchangeCtrl::OnExchangereq(const SCSendExchangereq& msg) {
  const std::optional<bool> refuse =
      SettingData::Instance ? SettingData::Instance->GetOneSysSetting(SETTING_TYPE::TRADE_REQUEST) : std::nullopt;
  // The player's setting answers for them: the request is refused without entering the list or
  // raising the tip. An unset option counts as not refusing.
  if (refuse.value_or(false)) {
    ReplyExchangeReq(msg.role_entity_id(), 0);
    return;
  }
  if (!data_->SetReturnExchange({msg.role_entity_id(), engine::utf8::Valid(msg.my_name())})) {
    Log("ExchangeCtrl: ", ExchangeData::kMaxApplies, " trade requests wait; refused the one of ", msg.role_entity_id());
    ReplyExchangeReq(msg.role_entity_id(), 0);
    return;
  }
  FlushView("all");
  CheckExchangeInfo();
}

void ExchangeCtrl::OnExchangeRefuse(const SCExchangeRefuse& /*msg*/) { data_->SetRefuseExchange(); }

void ExchangeCtrl::OnBeginExchange(const SCBeginExchange& msg) {
  // A new trade: a cancel left over from the last one no longer counts.
  CancelFlag() = false;
  // This can also drop the partner's request from the apply list, hence the tip update below. The
  // partner is stored before the window opens, so its title can name them.
  data_->SetBeginExchange(msg.opposite_role_id(), engine::utf8::Valid(msg.opposite_name()), msg.opposite_lev());
  FlushView("all");
  CheckExchangeInfo();
  if (ViewManager::Instance) ViewManager::Instance->Open(ViewName::Exchange);
}

void ExchangeCtrl::OnSelfInputItemResult(const SCSelfInputItemResult& msg) {
  if (msg.is_add_succe() != 1) return;
  // The notice carries a serial, not the item, so the item is copied from the bag. A failed lookup
  // leaves the offer unchanged, but the window still refreshes.
  if (!data_->SetInputItemResult(ItemData::SeriesFromWire(msg.serial())))
    Log("ExchangeCtrl: the item put in is no longer in the bag");
  FlushView("my_info");
}

void ExchangeCtrl::OnOppositeInputItem(const SCOppositeInputItem& msg) {
  if (!msg.has_item()) return;
  ItemDataWrapper item = ItemData::FromRecord(msg.item());
  item.stdItem = ItemData::Config(item.item_id);
  data_->SetOppositeInputItem(std::move(item));
  FlushView("opposite_info");
}

void ExchangeCtrl::OnMyChangeExchangeMoneyResult(const SCMyChangeExchangeMoneyResult& msg) {
  if (msg.bool_success() == 1) data_->SetMyChangeExchangeMoneyResult(msg.money_number(), msg.money_type());
  FlushView("my_money_exchange_change");
}

void ExchangeCtrl::OnOppositeChangeExchangeMoneyResult(const SCOppositeChangeExchangeMoneyResult& msg) {
  data_->SetOppositeChangeExchangeMoneyResult(msg.money_number(), msg.money_type());
  FlushView("oppo_money_exchange_change");
}

void ExchangeCtrl::OnExchanLockStateChangeResult(const SCExchanLockStateChangeResult& msg) {
  // The partner's lock is stored whatever its value, while the own lock is only raised here: a
  // notice with myself_locking 0 does not clear it.
  data_->SetExchanLockStateChangeResult(msg.opposite_locking());
  if (msg.myself_locking() == 1) {
    data_->SetLockState(1);
    FlushView("locked");
  } else if (msg.opposite_locking() == 1) {
    FlushView("Opposidelocked");
  }
}

void ExchangeCtrl::OnCancleExchange(const SCCancleExchange& /*msg*/) {
  data_->EmptyExchangeInfo();
  // The partner must be cleared before the window closes. CloseCallBack asks IsTrading, and a
  // trader id still present would send another cancel.
  data_->ClearTrader();
  if (!CancelFlag()) FloatTopRight("ExchangeCanceled");
  CancelFlag() = false;
  if (view_) view_->Close();
}

void ExchangeCtrl::OnExchangeNotLock(const SCExchangeNotLock& msg) { data_->SetExchangeNotLock(msg.locking_state()); }

void ExchangeCtrl::OnExchangeComplete(const SCExchangeComplete& /*msg*/) {
  FloatTopRight("ExchangCompleted");
  // Completion clears nothing itself. This call raises the cancel mark, so the cancel notice that
  // follows empties the offers and closes the window without the cancelled text.
  CancelExchangReq(0);
}

void ExchangeCtrl::OnSelfTakeOutExchangeItemInfo(const SCSelfTakeOutExchangeItemInfo& msg) {
  if (msg.is_succ() != 1) return;
  const ItemSeries serial = ItemData::SeriesFromWire(msg.serial());
  if (!data_->TakeOutOneInputItemBySerial(serial)) {
    Log("ExchangeCtrl: no offered item of the serial taken out");
    return;
  }
  // The serial's hash travels along so the view can find the bag cell to ungrey.
  FlushView("my_takeout_info", nlohmann::json{{"serial", ItemSeries::HashCode(serial)}});
}

void ExchangeCtrl::OnOppositeTakeOutExchangeItemInfo(const SCOppositeTakeOutExchangeItemInfo& msg) {
  if (!data_->OppositeTakeOutOneInputItemBySerial(ItemData::SeriesFromWire(msg.serial()))) {
    Log("ExchangeCtrl: no partner item of the serial taken out");
    return;
  }
  FlushView("opposite_info");
}
