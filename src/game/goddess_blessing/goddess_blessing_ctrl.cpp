#include "game/goddess_blessing/goddess_blessing_ctrl.h"

#include "game/events/other_event_type.h"
#include "game/events/welfare_event_type.h"
#include "goddess_blessing.pb.h"

GoddessBlessingCtrl::GoddessBlessingCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<GoddessBlessingData>();
  REGISTER_PROTOCOL(SCGoddessBlessingDataBack, OnGoddessBlessingDataBack);
  RegisterToDelayReq(this);
  Bind(OtherEventType::PASS_DAY, [this] { SendGoddessBlessingDataReq(); });
}

GoddessBlessingCtrl::~GoddessBlessingCtrl() = default;

void GoddessBlessingCtrl::OnRecvMainRoleInfo() { SendGoddessBlessingDataReq(); }

void GoddessBlessingCtrl::SendGoddessBlessingDataReq() { SendProtocol(NewProtocol<CSGoddessBlessingDataReq>()); }

void GoddessBlessingCtrl::OnGoddessBlessingDataBack(const SCGoddessBlessingDataBack& msg) {
  if (data_) data_->SetGoddessBlessingBuyState(msg.state());
  GlobalEventSystem::Fire(WelfareEventType::GODDESS_BLESSING_DATA_CHANGE);
}
