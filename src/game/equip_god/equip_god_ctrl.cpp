/*
 * Sends god-equip upgrade requests, passes the results on as an event, and owns the data and two
 * windows.
 */
#include "game/equip_god/equip_god_ctrl.h"

#include "game/bag/item_data.h"
#include "game/equip_god/equip_god_view.h"
#include "game/equip_god/suit_tip.h"
#include "game/events/other_event_type.h"

EquipGodCtrl::EquipGodCtrl() {
  // An object that is not the registered Instance stays empty and handles no messages.
  if (Instance != this) return;
  data_ = std::make_unique<EquipGodData>();
  view_ = MakeView<EquipGodView>();
  suit_tip_ = MakeView<SuitTip>();
  REGISTER_PROTOCOL(SCUplevelGodEquipResult, OnUplevelGodEquipResult);
}

EquipGodCtrl::~EquipGodCtrl() {
  // The windows go in the body, while data_ still exists; members are destroyed after it.
  view_.reset();
  suit_tip_.reset();
}

void EquipGodCtrl::SendUpLevelReq(const ItemSeries& series) {
  auto& req = NewProtocol<CSUpLevelEquipGod>();
  req.mutable_series()->set_date(series.date());
  req.mutable_series()->set_code(series.code());
  SendProtocol(req);
}

void EquipGodCtrl::OnUplevelGodEquipResult(const SCUplevelGodEquipResult& msg) {
  Fire(OtherEventType::EQUIP_UP_STEIP_BOOL, msg.bool_success(), ItemData::SeriesFromWire(msg.new_equip_series()));
}
