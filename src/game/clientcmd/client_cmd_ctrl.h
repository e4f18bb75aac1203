#pragma once
#include "game/common/base_controller.h"
#include "runtime/singleton_slot.h"

class ClientCmdCtrl : public BaseController, public Singleton<ClientCmdCtrl, SingletonPolicy::KeepFirst> {
 public:
  static constexpr std::string_view kTwiceText = "[ClientCmdCtrl] Attempt to create singleton twice!";
};
