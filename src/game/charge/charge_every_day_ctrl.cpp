/*
 * Links the daily charge data to the server protocol, the unlock rules and the reminder system.
 * The constructor creates the data object and makes the registrations; from then on a pushed
 * message is stored, announced as an event and followed by a reminder check. The requests leave
 * local state alone, so progress changes only when the server sends a record.
 */
#include "game/charge/charge_every_day_ctrl.h"

#include "charge.pb.h"
#include "core/login_event_type.h"
#include "game/charge/charge_every_day_event.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/guide/fun_open.h"
#include "runtime/fun_open_rules.h"

namespace {
bool EntryOpen() { return ChargeEveryDayData::Instance && ChargeEveryDayData::Instance->GetChargeEveryDayIconOpen(); }
}  // namespace

ChargeEveryDayCtrl::ChargeEveryDayCtrl() {
  // An object that did not become the singleton registers nothing, and its data_ stays null.
  if (Instance != this) return;
  data_ = std::make_unique<ChargeEveryDayData>();
  REGISTER_PROTOCOL(SCOpSerLimitDailyChargeDataIss, OnDailyChargeData);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  FunOpen::RegisterClietShowUpWndIconCheckFunc(ViewName::ChargeEveryDay, EntryOpen);
  FunOpenRules::Set(ViewName::ChargeEveryDay, EntryOpen);
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind(
        [](std::string_view name) {
          // Looks up Instance on each call instead of capturing this, so a check made without a
          // controller yields 0.
          return ChargeEveryDayCtrl::Instance ? ChargeEveryDayCtrl::Instance->GetRemindNum(name) : 0;
        },
        RemindName::ChargeEveryDay);
}

ChargeEveryDayCtrl::~ChargeEveryDayCtrl() { data_.reset(); }

void ChargeEveryDayCtrl::SendGetDailyChargeData() { SendProtocol(NewProtocol<CSOpSerLimitDailyChargeDataReq>()); }

void ChargeEveryDayCtrl::SendGetDailyChargeGift(int index) {
  auto& req = NewProtocol<CSOpSerLimitDailyChargeFetchAwarReq>();
  req.set_index(index);
  SendProtocol(req);
}

int ChargeEveryDayCtrl::GetRemindNum(std::string_view name) const {
  return name == RemindName::ChargeEveryDay && data_ ? data_->GetRemindNum() : 0;
}

void ChargeEveryDayCtrl::OnDailyChargeData(const SCOpSerLimitDailyChargeDataIss& msg) {
  if (!data_) return;
  // Stored first, because the event's listeners and the reminder check both read the data object.
  data_->UpdataChargeData({msg.day(), msg.goldnum(), msg.index(), msg.state()});
  Fire(ChargeEveryDayEvent::ChargeEveryDayChange);
  if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::ChargeEveryDay);
}
