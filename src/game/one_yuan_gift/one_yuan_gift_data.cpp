#include "game/one_yuan_gift/one_yuan_gift_data.h"

#include <algorithm>

#include "game/common/obj_attr.h"
#include "game/events/welfare_event_type.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "runtime/script_globals.h"

OneYuanGiftData& OneYuanGiftData::Get() { return Globals().Slot<OneYuanGiftData>(); }

bool OneYuanGiftData::IsShowOneYuanGiftIcon() const {
  if (Globals().IS_ON_CROSSSERVER || !has_rule_) return false;
  const int day = OtherData::Instance ? OtherData::Instance->GetOpenServerDays() : 0;
  const std::int64_t level = RoleData::Instance ? RoleData::Instance->GetAttr(OBJ_ATTR::CREATURE_LEVEL) : 0;
  if (day < open_day_ || level < open_level_) return false;
  return std::none_of(states_.begin(), states_.end(), [](int s) { return s == kFetched; });
}

void OneYuanGiftData::SetGiftData(std::vector<int> states, int open_day, int open_level) {
  states_ = std::move(states);
  has_rule_ = true;
  open_day_ = open_day;
  open_level_ = open_level;
  GlobalEventSystem::Fire(WelfareEventType::ONE_YUAN_GIFT_CHANGE);
}
