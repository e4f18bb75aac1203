/*
 * Sends the sprite's upgrade request and keeps its red dot current. The constructor registers the
 * check with RemindManager, and a change of the cycle level or soul attribute runs that remind
 * again.
 */
#include "game/role_cycle/role_cycle_ctrl.h"

#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/role/role_data.h"
#include "game/role_cycle/role_cycle_data.h"
#include "role_cycle.pb.h"

RoleCycleCtrl::RoleCycleCtrl() {
  // Only the object holding the Instance slot registers, so a second one adds no duplicate check
  // or listener.
  if (Instance != this) return;
  if (RemindManager* rm = RemindManager::Instance)
    rm->RegisterCheckRemind(
        [](std::string_view) { return RoleCycleCtrl::Instance && RoleCycleCtrl::Instance->OnRecvMainRoleInfo() ? 1 : 0; },
        RemindName::ActivitySoulExp);
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([](int key, std::int64_t, std::int64_t) {
      if ((key == OBJ_ATTR::ACTOR_CYCLE_LEVEL || key == OBJ_ATTR::ACTOR_CYCLE_SOUL) && RemindManager::Instance)
        RemindManager::Instance->DoRemind(RemindName::ActivitySoulExp);
    });
}

RoleCycleCtrl::~RoleCycleCtrl() = default;

void RoleCycleCtrl::CycleReq() {
  if (!Instance) return;
  Instance->SendProtocol(Instance->NewProtocol<CSCycleReq>());
}

bool RoleCycleCtrl::OnRecvMainRoleInfo() const { return RoleCycleData::CanUpgradeRole(); }
