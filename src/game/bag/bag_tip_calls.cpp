/*
 * Sends item taps, item actions and power checks to registered callbacks, with a fallback for most
 * of them while a callback is unset. The callbacks and the one pending tip timer sit in global
 * slots, so all bag windows share them.
 */
#include "game/bag/bag_tip_calls.h"

#include <utility>

#include "engine/log.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/base_grid.h"
#include "game/common/obj_attr.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"
#include "runtime/timer_quest.h"

namespace {
ItemTipCalls& Calls() { return Globals().Slot<ItemTipCalls>(); }
// Slots are picked by type, so this wrapper keeps the timer apart from any other TimerHandle slot.
struct PendingCellTip {
  TimerHandle timer;
};
TimerHandle& PendingTip() { return Globals().Slot<PendingCellTip>().timer; }
}  // namespace

// Replaces the whole set: a callback left empty here returns to its fallback even if it was set
// before.
void SetItemTipCalls(ItemTipCalls calls) { Calls() = std::move(calls); }

void BagOpenItemTip(const ItemDataWrapper& item, int source) {
  if (Calls().open_item) {
    Calls().open_item(item, source);
    return;
  }
  Log("[Bag] no item tip for item ", item.item_id);
}

void BagOpenCellItemTip(const ItemDataWrapper& item, int source) {
  // The item is captured by copy because the caller's reference may be gone when the timer fires.
  PendingTip() = TimerHandle(
      GlobalTimerQuest::AddDelayTimer([item, source] { BagOpenItemTip(item, source); }, BaseGrid::kDoubleTapSeconds));
}

void BagItemHandler(int action, const ItemDataWrapper& item, int source) {
  // Cleared first, so the waiting tip is dropped whichever branch the action takes.
  PendingTip() = TimerHandle();
  if (Calls().item_handler) {
    Calls().item_handler(action, item, source);
    return;
  }
  // Without the item-tip controller the actions run the requests they stand for.
  BagCtrl* ctrl = BagCtrl::Instance;
  if (!ctrl || !item.series) return;
  if (action == EquipTip::HANDLE_USE) {
    ctrl->SendUseItemByItem(item);
  } else if (action == EquipTip::HANDLE_INPUT) {
    ctrl->PutItemIntoStorage(item);
  } else if (action == EquipTip::HANDLE_TAKEOUT) {
    ctrl->TakeItemOutOfStorage(item);
  } else {
    Log("[Bag] no item action ", action, " for item ", item.item_id);
  }
}

bool BagHasVipPower(int level, const VipTipRecord& tip) {
  if (Calls().has_vip_power) return Calls().has_vip_power(level, tip);
  // Without role data the answer is false, even for level 0.
  return RoleData::Instance && RoleData::Instance->GetAttr(OBJ_ATTR::ACTOR_VIP_GRADE) >= level;
}

void BagHasPrivilegePower(int attr, const VipTipRecord& tip) {
  if (Calls().has_privilege_power) Calls().has_privilege_power(attr, tip);
}
