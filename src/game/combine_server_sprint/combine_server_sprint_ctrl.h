#pragma once
#include <string>

#include "game/common/base_controller.h"
#include "game/common/remind_manager.h"
#include "game/common/remind_name.h"
#include "runtime/singleton_slot.h"

class CombineServerSprintCtrl : public BaseController,
                                public Singleton<CombineServerSprintCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[CombineServerSprintCtrl]:Attempt to create singleton twice!";

  // Re-evaluates the sprint red dot named after the act; a name the list lacks does nothing.
  void DoRemindByActID(int act_id) {
    const std::string name = "CombineServerSprintPage" + std::to_string(act_id);
    if (RemindName::IsKnown(name) && RemindManager::Instance) RemindManager::Instance->DoRemind(name);
  }
};
