#include "game/god_gift/god_gift_ctrl.h"

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "game/events/welfare_event_type.h"
#include "god_gift.pb.h"

GodGiftCtrl::GodGiftCtrl() : data_(std::make_unique<GodGiftData>()) {
  REGISTER_PROTOCOL(SCGodGiftInfoBack, OnGodGiftInfoBack);
  REGISTER_PROTOCOL(SCGodGiftResultBack, OnGodGiftResultBack);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
       [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); });
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckGodGift(); },
                                                 RemindName::GodGift);
  // IsShowGodGiftIcon becomes GodGiftView's unlock rule with the draw window: registered before,
  // it would show the HUD icon of a window that does not exist yet.
}

GodGiftCtrl::~GodGiftCtrl() { data_.reset(); }

void GodGiftCtrl::OnRecvMainRoleInfo() { GodGiftOpReq(0); }

void GodGiftCtrl::GodGiftOpReq(int type) {
  auto& req = NewProtocol<CSGodGiftOpReq>();
  req.set_type(type);
  SendProtocol(req);
}

int GodGiftCtrl::CheckGodGift() const {
  return GodGiftData::Instance && GodGiftData::Instance->GetGodGiftRestTime() > 0 ? 1 : 0;
}

void GodGiftCtrl::RoleDataChangeCallback(int key) {
  if (key != OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME && key != OBJ_ATTR::PROP_ACTOR_GIFT_FLAG) return;
  OfferLifecycle::Announce({.event = nullptr, .icon_view = ViewName::GodGiftView, .reminds = {}});
}

void GodGiftCtrl::OnGodGiftInfoBack(const SCGodGiftInfoBack& msg) {
  if (GodGiftData::Instance) GodGiftData::Instance->SetGodGiftRestTime(msg);
  OfferLifecycle::Announce(
      {.event = &WelfareEventType::GOD_GIFT_DATA_CHANGE, .icon_view = {}, .reminds = {RemindName::GodGift}});
}

void GodGiftCtrl::OnGodGiftResultBack(const SCGodGiftResultBack& msg) {
  if (GodGiftData::Instance) GodGiftData::Instance->SetGodGiftResult(msg);
  OfferLifecycle::Announce(
      {.event = &WelfareEventType::GOD_GIFT_DATA_CHANGE, .icon_view = {}, .reminds = {RemindName::GodGift}});
}
