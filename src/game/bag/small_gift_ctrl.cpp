/*
 * Keeps SmallGiftData in step with the server: requests go out per gift group, each answer is
 * stored, and SmallGiftDataChange then tells listeners to read again. The three triggers all end
 * in SmallGiftInfo. A purchase only sends its request; the stored position changes when an info
 * answer arrives.
 */
#include "game/bag/small_gift_ctrl.h"

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/events/other_event_type.h"
#include "game/role/role_data.h"
#include "smallgift.pb.h"

SmallGiftCtrl::SmallGiftCtrl() {
  // An instance that does not hold the singleton slot gets no data and no bindings, so data can be
  // null in SmallGiftInfoBack.
  if (Instance != this) return;
  data = std::make_unique<SmallGiftData>();
  REGISTER_PROTOCOL(SCGetSmallGiftInfoBack, SmallGiftInfoBack);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { SmallGiftInfo(); });
  Bind(OtherEventType::PASS_DAY, [this] { SmallGiftInfo(); });
  if (RoleData::Instance) {
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      if (key == OBJ_ATTR::ACTOR_CIRCLE) SmallGiftInfo();
    });
  }
}

SmallGiftCtrl::~SmallGiftCtrl() {
  attr_token_.Reset();
  data.reset();
}

void SmallGiftCtrl::SmallGiftInfo() {
  const int groups = SmallGiftData::GetGroupCount();
  for (int type = 1; type <= groups; ++type) SendGetSmallGiftInfo(type);
}

void SmallGiftCtrl::SendGetSmallGiftInfo(int type) {
  auto& req = NewProtocol<CSGetSmallGiftInfoReq>();
  req.set_type(type);
  SendProtocol(req);
}

void SmallGiftCtrl::SendGetSmallGift(int type, int index) {
  // Positions count from 1, so zero or less names no offer and nothing is sent.
  if (index <= 0) return;
  auto& req = NewProtocol<CSGetSmallGiftReq>();
  req.set_type(type);
  req.set_index(index);
  SendProtocol(req);
}

void SmallGiftCtrl::SmallGiftInfoBack(const SCGetSmallGiftInfoBack& msg) {
  if (!data) return;
  data->SetGiftBuyInfo(msg.type(), msg.index());
  Fire(SmallGiftEvent::SmallGiftDataChange);
}
