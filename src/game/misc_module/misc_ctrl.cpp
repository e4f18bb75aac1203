/*
 * Turns two server messages into something the player or other modules can see. A delivery offer
 * is checked against the teleport and scene tables and, when the role stands in another scene,
 * becomes a confirmation whose OK button asks for the move. A free award answer is stored first
 * and announced by an event second, so listeners find the new values. The arrival of the main role
 * info sends the request that brings such an answer.
 */
#include "game/misc_module/misc_ctrl.h"

#include <string>

#include "config/config_manager.h"
#include "config/table.h"
#include "core/login_event_type.h"
#include "game/activity/activity_data.h"
#include "game/common/alert.h"
#include "game/common/language.h"
#include "game/events/welfare_event_type.h"
#include "game/scene/scene.h"
#include "misc.pb.h"
#include "runtime/format_text.h"

MiscCtrl::MiscCtrl() {
  // A second instance stops here and registers nothing, so messages are handled once.
  if (Instance != this) return;
  data_ = std::make_unique<MiscData>();
  alert_ = MakeView<Alert>();
  REGISTER_PROTOCOL(SCCommonDeliveryInfoBack, OnCommonDeliveryInfoBack);
  REGISTER_PROTOCOL(SCTimeFreeAwardInfoBack, OnTimeFreeAwardInfoBack);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
}

MiscCtrl::~MiscCtrl() {
  alert_.reset();
  data_.reset();
}

void MiscCtrl::GetTimeFreeAwardReq(int type) {
  auto& req = NewProtocol<CSGetTimeFreeAwardReq>();
  req.set_type(type);
  SendProtocol(req);
}

void MiscCtrl::OnRecvMainRoleInfo() { GetTimeFreeAwardReq(kAwardStateReq); }

void MiscCtrl::OnCommonDeliveryInfoBack(const SCCommonDeliveryInfoBack& msg) {
  const int tele_id = msg.teleid();
  if (tele_id <= 0 || !alert_) return;
  const std::optional<CommonTeleCfg> tele = ActivityData::GetCommonTeleCfg(tele_id);
  if (!tele) return;
  TablePtr scene = ConfigManager::Instance ? ConfigManager::Instance->GetSceneConfig(tele->sceneId) : nullptr;
  if (!scene) {
    Log("[MiscCtrl] delivery offer ", tele_id, ": no scene ", tele->sceneId);
    return;
  }
  if (Scene::Instance && Scene::Instance->GetSceneId() == tele->sceneId) return;
  const std::string name = FieldText(*scene, "name").value_or("");
  alert_->SetLableString(FormatText(Language::Text("Misc", "DeliveryTips"), name));
  alert_->SetOkString(Language::Get("Misc", "BtnText", 1).value_or(""));
  alert_->SetCancelString(Language::Get("Misc", "BtnText", 2).value_or(""));
  // The id is captured by value because the callback outlives this call; the scene is looked up
  // again when OK is pressed.
  alert_->SetOkFunc([tele_id] {
    if (Scene::Instance) Scene::Instance->CommonSwitchTransmitSceneReq(tele_id);
  });
  // The dialog is reused, so its cancel action is emptied along with the other settings.
  alert_->SetCancelFunc({});
  alert_->SetShowCheckBox(true);
  alert_->Open();
}

void MiscCtrl::OnTimeFreeAwardInfoBack(const SCTimeFreeAwardInfoBack& msg) {
  data_->SetTimeFreeAwardInfo(msg);
  Fire(WelfareEventType::TIME_FREE_AWARD_DATA_CHANGE);
}
