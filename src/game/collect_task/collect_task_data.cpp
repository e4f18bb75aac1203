#include "game/collect_task/collect_task_data.h"

#include <string>

#include "engine/log.h"
#include "game/common/client_common_button_dic.h"
#include "game/events/main_ui_event_type.h"
#include "runtime/event_system.h"

void CollectTaskData::SetCollectTaskData(const std::vector<CollectTaskRound>& rounds) {
  rounds_ = rounds;
  if (rounds_.empty()) {
    cur_stage_ = 0;
    Log("CollectTaskData: no rounds");
    return;
  }
  cur_stage_ = static_cast<int>(rounds_.size());
  for (std::size_t i = 0; i < rounds_.size(); ++i)
    if (rounds_[i].state < 2) {
      cur_stage_ = static_cast<int>(i) + 1;
      break;
    }
  if (cur_stage_ > static_cast<int>(ShowIconResID.size())) {
    Log("CollectTaskData: no picture for stage ", cur_stage_);
    return;
  }
  GlobalEventSystem::Fire(MainUIEventType::ICON_SHOW_CHANGE, std::string(CommonButtonType::NAV_COLLECT_TASK_BTN),
                          std::string(ShowIconResID[static_cast<std::size_t>(cur_stage_ - 1)]));
}
