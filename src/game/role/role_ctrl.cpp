#include "game/role/role_ctrl.h"

#include "engine/log.h"
#include "equip.pb.h"
#include "game/common/view_name.h"
#include "game/role/role_card_change_event.h"
#include "runtime/fun_open_rules.h"

RoleCtrl::RoleCtrl() {
  if (Instance != this) return;
  REGISTER_PROTOCOL(SCMainRoleAttrChange, OnMainRoleAttrChange);
  REGISTER_PROTOCOL(SCRoleChargeInfo, OnRoleChargeInfo);
  REGISTER_PROTOCOL(SCSimpleProperty, OnSimpleProperty);
  FunOpenRules::Set(ViewName::FirstChangeJobView,
                    [] { return RoleData::Instance && RoleData::Instance->IsShowRoleFirstJobChangeIcon(); });
  FunOpenRules::Set(ViewName::ChangeJobGiftView,
                    [] { return RoleData::Instance && RoleData::Instance->IsJobChangeGiftShow(); });
  FunOpenRules::Set(ViewName::RoleJobBackView,
                    [] { return RoleCtrl::Instance && RoleCtrl::Instance->IsShowRoleJobBackBtn(); });
}

void RoleCtrl::SendReqSimplePropertyData(int kind) {
  auto& req = NewProtocol<CSReqSimplePropertyData>();
  req.set_kind(kind);
  SendProtocol(req);
}

void RoleCtrl::RideMountOperateReq(int op, int mount_id, int source) {
  auto& req = NewProtocol<CSRideMount>();
  req.set_op(op);
  req.set_mount_id(mount_id);
  req.set_source(source);
  SendProtocol(req);
}

void RoleCtrl::TakeOnEquip(const ItemDataWrapper& item, int hand_pos) {
  if (!item.series) {
    Log("RoleCtrl: TakeOnEquip without a serial, item ", item.item_id);
    return;
  }
  auto& req = NewProtocol<CSTakeOnEquip>();
  req.mutable_series()->set_date(item.series->date());
  req.mutable_series()->set_code(item.series->code());
  req.set_hand_pos(hand_pos);
  SendProtocol(req);
}

void RoleCtrl::PushServerAction(int type, int id) {
  if (server_actions_.size() >= kMaxServerActions) server_actions_.pop_front();
  server_actions_.push_back({type, id});
}

void RoleCtrl::OnMainRoleAttrChange(const SCMainRoleAttrChange& msg) {
  for (const auto& a : msg.attrs()) role_data_->SetAttr(a.key(), a.value());
}

void RoleCtrl::OnRoleChargeInfo(const SCRoleChargeInfo& msg) {
  role_data_->charge_gold_today = msg.charge_gold_today();
  role_data_->real_charge_gold_today = msg.real_charge_gold_today();
  role_data_->consume_gold_today = msg.consume_gold_today();
  role_data_->charge_day = msg.charge_day();
}

void RoleCtrl::OnSimpleProperty(const SCSimpleProperty& msg) {
  Fire(ROLECARDCHANGEEVENT::ROLE_PROPERTY_CHANGE, msg.kind(), msg.value());
}
