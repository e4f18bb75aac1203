#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class MailCtrl : public BaseController, public Singleton<MailCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[MailCtrl]:Attempt to create singleton twice!";
};
