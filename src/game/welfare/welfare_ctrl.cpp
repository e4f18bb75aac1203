/*
 * Builds the welfare model, stamps it with the role's online seconds whenever the main-role info
 * arrives, and lets the guide ask whether a login gift can be fetched. Its one request claims the
 * offline reward.
 */
#include "game/welfare/welfare_ctrl.h"

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/guide/client_guide_types.h"
#include "game/guide/guide_conditions.h"
#include "game/role/role_data.h"
#include "runtime/status.h"
#include "welfare.pb.h"

WelfareCtrl::WelfareCtrl() {
  if (Instance != this) return;
  data_ = std::make_unique<WelfareData>();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] {
    // Without role data the count starts at 0.
    const std::int64_t online = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_ONLINE_TIME) : 0;
    data_->SetOnlineTime(online, Status::NowTime);
  });
  GuideConditions::Set(ClientGuideConditionType::WelfareLoginFetch, [](const ClientGuideCondition&) {
    return WelfareData::Instance && WelfareData::Instance->GetRemindNum(WelfareData::kSevenDaysLogin) > 0;
  });
}

WelfareCtrl::~WelfareCtrl() {
  // Destroying a controller that is not the registered one must leave the guide condition in
  // place.
  if (Instance != this) return;
  GuideConditions::Clear(ClientGuideConditionType::WelfareLoginFetch);
}

void WelfareCtrl::FetchOfflineAwardReq(int num, int type) {
  auto& req = NewProtocol<CSFetchOfflineAwardReq>();
  req.set_num(num);
  req.set_type(type);
  SendProtocol(req);
}
