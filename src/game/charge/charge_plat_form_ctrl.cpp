/*
 * Owns the recharge shop's data and window and carries the shop's messages to and from the server.
 * OnRecvMainRoleInfo asks for the rebate records and the withdrawable count, and the replies are
 * stored in the data object. The reply handlers only store; they do not flush the window.
 */
#include "game/charge/charge_plat_form_ctrl.h"

#include "charge.pb.h"
#include "game/charge/charge_plat_form_data.h"
#include "game/charge/charge_plat_form_view.h"
#include "game/charge/ios/audit_charge_plat_form_view.h"
#include "runtime/script_globals.h"

ChargePlatFormCtrl::ChargePlatFormCtrl() {
  // An object that does not hold the singleton slot stops here, so data_ and view_ stay null and
  // it registers no handlers.
  if (Instance != this) return;
  data_ = std::make_unique<ChargePlatFormData>();
  if (Globals().IS_AUDIT_VERSION) view_ = MakeView<AuditChargePlatFormView>();
  else view_ = MakeView<ChargePlatFormView>();
  REGISTER_PROTOCOL(SCIssuePCanWithdrawIngotNum, OnIssuePCanWithdrawIngotNum);
  REGISTER_PROTOCOL(SCChargePlatformInfo, OnChargeRebateInfo);
  RegisterToDelayReq(this);
}

ChargePlatFormCtrl::~ChargePlatFormCtrl() {
  // The window is released before the data it reads through ChargePlatFormData::Instance.
  view_.reset();
  data_.reset();
}

void ChargePlatFormCtrl::OnRecvMainRoleInfo() {
  OnChargeRebate();
  CanExtractReq();
}

void ChargePlatFormCtrl::OnChargeRebate() { SendProtocol(NewProtocol<CSGetChargePlafromReq>()); }

void ChargePlatFormCtrl::CanExtractReq() { SendProtocol(NewProtocol<CSInquireCanExtractIngot>()); }

void ChargePlatFormCtrl::GetIngotYuanbaoReq(int count) {
  auto& req = NewProtocol<CSWithdrawIngotReq>();
  req.set_withdraw_num(count);
  SendProtocol(req);
}

void ChargePlatFormCtrl::OnChargeRebateInfo(const SCChargePlatformInfo& msg) {
  if (!data_) return;
  std::vector<ChargeRebateRecord> records;
  records.reserve(static_cast<std::size_t>(msg.charge_lengh_size()));
  for (const ChargeRebate& r : msg.charge_lengh())
    records.push_back({r.id(), r.reward_times(), r.limited_time_state()});
  // The new list replaces the old one whole, so a pack absent from this message loses its record.
  data_->GetChangeRebate(std::move(records));
}

void ChargePlatFormCtrl::OnIssuePCanWithdrawIngotNum(const SCIssuePCanWithdrawIngotNum& msg) {
  if (data_) data_->GetCanExtractNum(msg.can_withdraw_num());
}
