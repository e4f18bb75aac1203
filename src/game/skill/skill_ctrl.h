#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class SkillCtrl : public BaseController, public Singleton<SkillCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[SkillCtrl]:Attempt to create singleton twice!";
};
