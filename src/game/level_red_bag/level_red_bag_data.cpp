#include "game/level_red_bag/level_red_bag_data.h"

#include <algorithm>

#include "game/common/view_manager.h"
#include "game/common/view_name.h"
#include "game/events/welfare_event_type.h"

void LevelRedBagData::SetStateList(std::vector<int> states) {
  states_ = std::move(states);
  GlobalEventSystem::Fire(WelfareEventType::LEVEL_RED_BAG_DATA_CHANGE);
}

bool LevelRedBagData::IsShowLevelRedBagIcon() const {
  if (!std::any_of(states_.begin(), states_.end(), [](int s) { return s < kFetched; })) return false;
  ViewManager* vm = ViewManager::Instance;
  return vm && vm->CanShowUi(ViewName::LevelRedBagView);
}
