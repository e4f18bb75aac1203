/*
 * Keeps the super-soul window's unlock rule, main screen icon and red dot up to date. Role info at
 * login and a change of the unlock attribute refresh the icon; an achievement change asks
 * RemindManager to check again, and the check registered here answers through GetRemindNum.
 */
#include "game/hunji_eq/hun_ji_eq_ctrl.h"

#include "core/login_event_type.h"
#include "game/common/obj_attr.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "game/common/view_name.h"
#include "game/events/achievement_event_type.h"
#include "game/guide/fun_open.h"
#include "game/hunji_eq/hun_ji_eq_view.h"
#include "game/hunji_eq/hun_ji_protect_view.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/role/role_data.h"
#include "runtime/fun_open_rules.h"

HunJiEqCtrl::HunJiEqCtrl() {
  if (Instance != this) return;
  // The rule goes through Instance and not a captured this, so it answers false when there is no
  // controller.
  FunOpenRules::Set(ViewName::HunJiEqView,
                    [] { return HunJiEqCtrl::Instance && HunJiEqCtrl::Instance->IsShowHunJiEqBtn(); });
  data_ = std::make_unique<HunJiEqData>();
  view_ = MakeView<HunJiEqView>();
  protect_view_ = MakeView<HunJiProtectView>();
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { UpdateIcon(); });
  Bind(AchievementEventType::ACHIEVE_DATA_CHANGE, [] {
    if (RemindManager::Instance) RemindManager::Instance->DoRemind(RemindName::HunJiEqView);
  });
  if (RoleData::Instance)
    attr_token_ = RoleData::Instance->NotifyAttrChange([this](int key, std::int64_t, std::int64_t) {
      // Other attributes change without any effect on the icon.
      if (key == OBJ_ATTR::PROP_ACTOR_EQUIP_UNLOCK) UpdateIcon();
    });
  if (RemindManager::Instance) {
    RemindManager::Instance->RegisterCheckRemind([this](std::string_view n) { return GetRemindNum(n); },
                                                 RemindName::HunJiEqView);
    RemindManager::Instance->SetRemindGroup(RemindGroupName::HunJiEqView, {std::string(RemindName::HunJiEqView)});
  }
}

HunJiEqCtrl::~HunJiEqCtrl() {
  view_.reset();
  protect_view_.reset();
  // Ends the attribute notification, whose callback captures this.
  attr_token_.Reset();
}

void HunJiEqCtrl::UpdateIcon() const {
  if (MainuiCtrl::Instance) MainuiCtrl::Instance->UpdateIconListByViewName(ViewName::HunJiEqView);
}

// One locked position out of the eight is enough; the button goes once all are open. Before role
// data exists it counts as shown.
bool HunJiEqCtrl::IsShowHunJiEqBtn() const {
  if (!RoleData::Instance) return true;
  for (int k = 0; k < kPositions; ++k)
    if (RoleData::Instance->IsOpenEqByType(k) == 0) return true;
  return false;
}

// Gives a flag, not a count: the first claimable achievement on a position in state 0 ends the
// search with 1, and three of them still give 1. Positions in another state are passed over.
int HunJiEqCtrl::GetRemindNum(std::string_view name) const {
  if (name != RemindName::HunJiEqView) return 0;
  if (!FunOpen::Instance || !FunOpen::Instance->CheckFunOpen(ViewName::HunJiEqView).ok) return 0;
  for (const HunJiPosRecord& pos : HunJiEqData::GetPositions()) {
    if (pos.state != 0) continue;
    for (int id : pos.achievArr)
      if (HunJiEqData::IsClaimable(id)) return 1;
  }
  return 0;
}
