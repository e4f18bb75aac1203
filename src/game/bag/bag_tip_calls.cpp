#include "game/bag/bag_tip_calls.h"

#include <utility>

#include "engine/log.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"

namespace {
ItemTipCalls& Calls() { return Globals().Slot<ItemTipCalls>(); }
}  // namespace

void SetItemTipCalls(ItemTipCalls calls) { Calls() = std::move(calls); }

void BagOpenItemTip(const ItemDataWrapper& item, int source) {
  if (Calls().open_item) {
    Calls().open_item(item, source);
    return;
  }
  Log("[Bag] no item tip for item ", item.item_id);
}

void BagItemHandler(int action, const ItemDataWrapper& item, int source) {
  if (Calls().item_handler) {
    Calls().item_handler(action, item, source);
    return;
  }
  Log("[Bag] no item action ", action, " for item ", item.item_id);
}

bool BagHasVipPower(int level, const BagVipTip& tip) {
  if (Calls().has_vip_power) return Calls().has_vip_power(level, tip);
  return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) >= level;
}

void BagHasPrivilegePower(int attr, const BagVipTip& tip) {
  if (Calls().has_privilege_power) Calls().has_privilege_power(attr, tip);
}
