#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class TaskCtrl : public BaseController, public Singleton<TaskCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[TaskCtrl]:Attempt to create singleton twice!";
};
