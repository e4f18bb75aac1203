#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class KillBossRecordCtrl : public BaseController, public Singleton<KillBossRecordCtrl, SingletonPolicy::ReplaceFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[KillBossRecordCtrl]:Attempt to create singleton twice!";
};
