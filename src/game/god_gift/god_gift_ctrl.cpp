/*
 * Links the server's gift messages to the data object, the two windows, the red dot and the HUD
 * icon. Each reply is stored in GodGiftData first and announced afterwards, because the draw
 * window reacts to the event by reading the values back from there. The first request goes out by
 * itself when the main role's information arrives.
 */
#include "game/god_gift/god_gift_ctrl.h"

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/offer_lifecycle.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/object_event_type.h"
#include "game/events/welfare_event_type.h"
#include "game/god_gift/god_gift_browse_view.h"
#include "game/god_gift/god_gift_view.h"
#include "god_gift.pb.h"
#include "runtime/fun_open_rules.h"

GodGiftCtrl::GodGiftCtrl()
    : data_(std::make_unique<GodGiftData>()),
      view_(MakeView<GodGiftView>()),
      browse_view_(MakeView<GodGiftBrowseView>()) {
  REGISTER_PROTOCOL(SCGodGiftInfoBack, OnGodGiftInfoBack);
  REGISTER_PROTOCOL(SCGodGiftResultBack, OnGodGiftResultBack);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(ObjectEventType::MAIN_ROLE_ATTR_CHANGE,
       [this](int key, std::int64_t, std::int64_t) { RoleDataChangeCallback(key); });
  if (RemindManager::Instance)
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view) { return CheckGodGift(); },
                                                 RemindName::GodGift);
  // The rule captures nothing and looks up the data instance at each call, so it answers false
  // when there is none.
  FunOpenRules::Set(ViewName::GodGiftView,
                    [] { return GodGiftData::Instance && GodGiftData::Instance->IsShowGodGiftIcon(); });
}

GodGiftCtrl::~GodGiftCtrl() {
  // Only the controller held in Instance removes the rule; destroying any other leaves it in
  // place.
  if (Instance == this) FunOpenRules::Clear(ViewName::GodGiftView);
  // The windows go before the data they read.
  view_.reset();
  browse_view_.reset();
  data_.reset();
}

void GodGiftCtrl::OpenGodGiftBrowseView(const RoleVo* record) {
  if (browse_view_) browse_view_->SetRoleVoData(record);
}

void GodGiftCtrl::OnRecvMainRoleInfo() { GodGiftOpReq(0); }

void GodGiftCtrl::GodGiftOpReq(int type) {
  auto& req = NewProtocol<CSGodGiftOpReq>();
  req.set_type(type);
  SendProtocol(req);
}

int GodGiftCtrl::CheckGodGift() const {
  // A flag, not a count: 5 draws left still give 1.
  return GodGiftData::Instance && GodGiftData::Instance->GetGodGiftRestTime() > 0 ? 1 : 0;
}

void GodGiftCtrl::RoleDataChangeCallback(int key) {
  if (key != OBJ_ATTR::ACTOR_RIDE_EXPIRED_TIME && key != OBJ_ATTR::PROP_ACTOR_GIFT_FLAG) return;
  // The icon's rule counts the bits of the gift flag, so the icon is announced. The red dot
  // depends on the draws left, which these attributes do not touch, so reminds stays empty.
  OfferLifecycle::Announce({.event = nullptr, .icon_view = ViewName::GodGiftView, .reminds = {}});
}

void GodGiftCtrl::OnGodGiftInfoBack(const SCGodGiftInfoBack& msg) {
  if (GodGiftData::Instance) GodGiftData::Instance->SetGodGiftRestTime(msg);
  OfferLifecycle::Announce(
      {.event = &WelfareEventType::GOD_GIFT_DATA_CHANGE, .icon_view = {}, .reminds = {RemindName::GodGift}});
}

void GodGiftCtrl::OnGodGiftResultBack(const SCGodGiftResultBack& msg) {
  // Changes the last result but not the draws left; a running draw picks it up at its next
  // CheckShowItem tick.
  if (GodGiftData::Instance) GodGiftData::Instance->SetGodGiftResult(msg);
  OfferLifecycle::Announce(
      {.event = &WelfareEventType::GOD_GIFT_DATA_CHANGE, .icon_view = {}, .reminds = {RemindName::GodGift}});
}
